#include "platform/mail_transport.h"

#include <dlfcn.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/smtp_module.h"
#include "platform/win1250.h"

namespace vorda {

namespace {

MailTransport* g_installed = nullptr;

// Fails every send with the reason the module could not be loaded.
class UnavailableTransport : public MailTransport {
 public:
  explicit UnavailableTransport(std::string why) : why_(std::move(why)) {}
  MailResult Send(const MailServer&, const MailEnvelope&) override {
    MailResult r;
    r.fault = MailFault::Unavailable;
    r.detail = why_;
    return r;
  }

 private:
  std::string why_;
};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// dlopen's words name the library that is missing: "libcurl.so.4: cannot open
// shared object file: ...".
std::string MissingLibrary(const std::string& error) {
  const std::size_t at = error.find(": cannot open shared object file");
  if (at == std::string::npos) return std::string();
  const std::size_t from = error.rfind(' ', at);
  return error.substr(from == std::string::npos ? 0 : from + 1, at - (from == std::string::npos ? 0 : from + 1));
}

// The group is its owner's alone: the owner's primary group, with no other
// member and the primary group of no other account (Debian's per-user groups).
bool OwnersOwnGroup(uid_t owner, gid_t gid) {
  std::vector<char> buffer(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (::getpwuid_r(owner, &pw, buffer.data(), buffer.size(), &found) != 0 || !found || pw.pw_gid != gid) return false;
  const std::string name = pw.pw_name;
  std::vector<char> group_buffer(65536);
  group gr{};
  group* group_found = nullptr;
  if (::getgrgid_r(gid, &gr, group_buffer.data(), group_buffer.size(), &group_found) != 0 || !group_found)
    return false;
  for (char** member = gr.gr_mem; member && *member; ++member)
    if (name != *member) return false;
  bool alone = true;
  ::setpwent();
  passwd other{};
  for (passwd* next = nullptr; ::getpwent_r(&other, buffer.data(), buffer.size(), &next) == 0 && next;)
    if (other.pw_gid == gid && other.pw_uid != owner) alone = false;
  ::endpwent();
  return alone;
}

// Why a file or folder that the module comes from could have been changed by
// someone else than the user (or root), or empty.
std::string ChangeableByOthers(const std::string& path, bool folder) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return (folder ? "a mappa nem olvasható: "_w : "a fájl nem olvasható: "_w) + path;
  if (st.st_uid != ::geteuid() && st.st_uid != 0)
    return (folder ? "a mappa nem a felhasználóé és nem a rendszergazdáé: "_w
                   : "a fájl nem a felhasználóé és nem a rendszergazdáé: "_w) +
           path;
  if ((st.st_mode & S_IWOTH) != 0 || ((st.st_mode & S_IWGRP) != 0 && !OwnersOwnGroup(st.st_uid, st.st_gid)))
    return (folder ? "a mappát más felhasználók is módosíthatják: "_w : "a fájlt más felhasználók is módosíthatják: "_w) +
           path;
  return std::string();
}

std::string Parent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// The module stays loaded for the rest of the run: the transports it made may
// still be in use, and libcurl and OpenSSL are not made to be unloaded.
std::unique_ptr<MailTransport> Load(const SmtpSettings& settings, const std::string& folder, std::string& why) {
  if (folder.empty()) {
    // Never the current folder: a library found there could be anybody's.
    why = "nem található a program mappája, így a modul sem: "_w + kSmtpModuleName;
    return nullptr;
  }
  const std::string path = JoinPath(folder, kSmtpModuleName);
  struct stat st {};
  char* resolved = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? ::realpath(path.c_str(), nullptr) : nullptr;
  if (!resolved) {
    why = "nincs meg a fájl: "_w + path;
    return nullptr;
  }
  const std::string real = resolved;
  std::free(resolved);
  // Code that anyone else could have put there is not run: the module, the
  // folder it is looked for in, and the folder it really stands in.
  for (const auto& [checked, is_folder] : {std::pair{path, false}, std::pair{folder, true}, std::pair{Parent(real), true}}) {
    why = ChangeableByOthers(checked, is_folder);
    if (!why.empty()) return nullptr;
  }
  void* module = ::dlopen(real.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* text = ::dlerror();
    const std::string missing = MissingLibrary(text ? text : "");
    why = missing.empty() ? "a fájl hibás vagy nem ehhez a programhoz készült: "_w + path
                          : "hiányzik egy könyvtár, amely a levélküldéshez kell: "_w + missing;
    return nullptr;
  }
  auto build = reinterpret_cast<VordaSmtpModuleBuild>(::dlsym(module, VORDA_SMTP_MODULE_BUILD_SYMBOL));
  auto make = reinterpret_cast<VordaSmtpTransportNew>(::dlsym(module, VORDA_SMTP_TRANSPORT_NEW_SYMBOL));
  const char* identity = build ? build() : nullptr;
  if (!identity || !make || std::strcmp(identity, SmtpModuleBuild()) != 0) {
    why = "a fájl nem ehhez a programhoz készült: "_w + path;
    return nullptr;
  }
  std::unique_ptr<MailTransport> transport(make(&settings));
  if (!transport) why = "a levélküldő könyvtár nem indult el"_w;
  return transport;
}

}  // namespace

SmtpSettings SmtpSettings::SystemStore() {
  SmtpSettings s;
  s.ca_file = Environment("SSL_CERT_FILE");
  s.ca_dir = Environment("SSL_CERT_DIR");
  return s;
}

std::unique_ptr<MailTransport> LoadSmtpTransport(const SmtpSettings& settings, const std::string& folder) {
  std::string why;
  auto transport = Load(settings, folder.empty() ? ProgramFolder() : folder, why);
  if (transport) return transport;
  return std::make_unique<UnavailableTransport>(why);
}

MailTransport& Mailer() {
  if (g_installed) return *g_installed;
  static std::unique_ptr<MailTransport> real;
  static bool loaded = false;
  if (!loaded) {
    real = LoadSmtpTransport(SmtpSettings::SystemStore());
    loaded = dynamic_cast<UnavailableTransport*>(real.get()) == nullptr;
  }
  return *real;
}

void InstallMailTransport(MailTransport* transport) { g_installed = transport; }

void WipeSecret(std::string& secret) {
  volatile char* p = secret.data();
  for (std::size_t i = 0; i < secret.size(); ++i) p[i] = 0;
  secret.clear();
}

}  // namespace vorda
