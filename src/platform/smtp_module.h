#pragma once
// The two entry points of the SMTP module (src/platform/curl/), looked up by
// name when the program loads it. The module is built with the program from the
// same sources; both carry the identity of their build (a hash of the headers
// whose types cross the module's edge and of the compiler and flags, made by
// the build), and a module of another build, whose types might not match, is
// refused before anything of it runs but its identity.
#include "platform/mail_transport.h"
#include "smtp_module_build.h"

namespace vorda {

constexpr const char* SmtpModuleBuild() { return kSmtpModuleBuild; }

}  // namespace vorda

extern "C" {
// SmtpModuleBuild() as the module was built.
using VordaSmtpModuleBuild = const char* (*)();
// A new transport with these settings, owned by the caller.
using VordaSmtpTransportNew = vorda::MailTransport* (*)(const vorda::SmtpSettings* settings);
}

#define VORDA_SMTP_MODULE_BUILD_SYMBOL "vorda_smtp_module_build"
#define VORDA_SMTP_TRANSPORT_NEW_SYMBOL "vorda_smtp_transport_new"
