/*
 * Turns one sheet into the key=value text of an EMV file, and checks beforehand that every value
 * fits what that text can carry. PrepareEmvSheet cuts each code at its first blank, sets the KOD
 * text from the send flags and, on the older form, shortens a five-digit account number.
 * EmvRefusal then returns the first reason the sheet cannot be written, or an empty string, and
 * EmvFileText writes the text itself. Sheet40Lines sets how many lines are handled (kSheetLines on
 * the newer form, 20 on the older) and picks VERSION 2.0 or 1.1.
 */
#include "mail/emv_file.h"

#include <vector>

#include "data/field_fit.h"
#include "data/text.h"
#include "platform/win1250.h"
#include "editor/email_sheet_files.h"

namespace vorda {

namespace {

constexpr const char* kCrLf = "\r\n";

// Only ASCII capitals are changed, so accented Windows-1250 letters pass through unchanged; codes
// are written in lower case whatever case the sheet holds.
std::string LowerCode(std::string code) {
  for (char& c : code)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return code;
}

// Only the lines counted here are trimmed, checked for fit and written.
int LinesOf(const SheetState& sheet) { return sheet.Sheet40Lines ? kSheetLines : 20; }

}  // namespace

// The coding flags are tried in a fixed order and the first one set wins, but POSTA overrides them
// all. Example: B64 and UUE set gives "KOD=B64&", adding POSTA gives "KOD=POSTA&", and with no
// flag set the string stays empty, so no KOD key is written.
std::string KodText(const std::array<bool, kSendFlagCount>& flags) {
  std::string kod;
  if (flags[B64])
    kod = "KOD=B64&";
  else if (flags[B64P])
    kod = "KOD=B64&PRINT=OFF&";
  else if (flags[UUE])
    kod = "KOD=UUE&";
  else if (flags[UUEP])
    kod = "KOD=UUE&PRINT=OFF&";
  if (flags[POSTA]) kod = "KOD=POSTA&";
  return kod;
}

std::string EmvFileName(const SheetHeader& header) {
  // Example: KSZ "1234" and FORD "12" give "1234_12.emv", or "1234_12b.emv" when the BEALL flag is
  // set.
  return header.KSZ + "_" + header.FORD + (header.SendFlags[BEALL] ? "b" : "") + ".emv";
}

void PrepareEmvSheet(SheetState& sheet) {
  for (int l = 1; l <= LinesOf(sheet); ++l) {
    std::string& code = sheet.Lines.SheetCodes[static_cast<std::size_t>(l)];
    // Everything from the first blank on is dropped, so "AB CD" becomes "AB"; a code without
    // blanks is kept whole.
    if (const std::size_t blank = code.find(' '); blank != std::string::npos) code.erase(blank);
  }
  auto& h = sheet.Header;
  h.KOD = KodText(h.SendFlags);
  // The older form's reader takes four-digit account numbers.
  if (!sheet.Sheet40Lines && h.SZLA.size() == 5 && h.SZLA[0] == '0') h.SZLA.erase(0, 1);
}

void UpperCaseSheetCodes(SheetState& sheet) {
  // Runs over all kSheetLines lines whatever the form, unlike the functions bound by LinesOf.
  for (int l = 1; l <= kSheetLines; ++l)
    for (char& c : sheet.Lines.SheetCodes[static_cast<std::size_t>(l)])
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

std::string EmvRefusal(const SheetState& sheet, bool with_queue) {
  const auto& h = sheet.Header;
  // A value holding "&" or "=" would end early or read as another key.
  std::vector<std::pair<std::string, const std::string*>> values = {
      {"KSZ", &h.KSZ},     {"SZLA", &h.SZLA},         {"FORD", &h.FORD},     {"PSW", &h.PSW},
      {"email", &h.EMAIL}, {"NEWEMAIL", &h.NEWEMAIL}, {"PREKAR", &h.PREKAR}, {"PREFORD", &h.PREFORD}};
  // All kSheetLines codes are checked for the separators, even lines past the older form's 20.
  for (int l = 1; l <= kSheetLines; ++l)
    values.push_back({"C" + std::to_string(l), &sheet.Lines.SheetCodes[static_cast<std::size_t>(l)]});
  for (const auto& [key, value] : values)
    if (value->find_first_of("&=") != std::string::npos)
      return "Az e-mail UL-ben egy érték nem tartalmazhat & vagy = jelet (hibás: "_w + key + ").";

  // The header's values as the reader keeps them: at most `width` characters.
  struct Field {
    std::string label;
    // A reference into the header, so the list is valid only while sheet is.
    const std::string& value;
    std::size_t width;
    bool quote;  // the password is never quoted
  };
  std::vector<Field> fields = {{"A karakterszám"_w, h.KSZ, 4, true},
                               {"A számlaszám"_w, h.SZLA, 5, true},
                               {"A táplálási jelszó"_w, h.PSW, 8, false},
                               {"Az e-mail cím"_w, h.EMAIL, std::string::npos, true},
                               {"Az új e-mail cím"_w, h.NEWEMAIL, std::string::npos, true}};
  // The queued counts are measured only when they will be written, but their separators were
  // checked above either way.
  if (with_queue) {
    fields.push_back({"A sorbanálló karakterszám"_w, h.PREKAR, 4, true});
    fields.push_back({"A sorbanálló fordulószám"_w, h.PREFORD, 4, true});
  }
  const RefusalWords in_emv = {"nem fér el az e-mail UL-ben"_w, "."};
  // The first field that does not fit ends the check with its message; a width of npos puts no
  // bound on the two address fields.
  for (const Field& f : fields)
    if (std::string why = FieldRefusal({.subject = f.label, .value = f.value, .width = f.width, .show_value = f.quote}, in_emv); !why.empty()) return why;
  // The turn is written as a number, which the reader keeps to four places.
  if (std::string why = NumberFieldRefusal("A fordulószám"_w, LeadingNumber(h.FORD), 0, 9999, in_emv); !why.empty())
    return why;

  // Only the lines the form writes are checked, in order, so the message names the earliest line
  // that fails.
  for (int l = 1; l <= LinesOf(sheet); ++l) {
    const auto i = static_cast<std::size_t>(l);
    const std::string& code = sheet.Lines.SheetCodes[i];
    if (code.empty()) continue;  // its parameters are written as 0
    const std::string line = "A(z) "_w + std::to_string(l) + ". sor ";
    if (std::string why =
            FieldRefusal({.subject = line + "kódja"_w, .value = code, .width = kCodeLength, .say_width = false}, in_emv);
        !why.empty())
      return why;
    // The reader takes five characters of a parameter's value.
    for (std::size_t k = 0; k < 3; ++k)
      if (std::string why = NumberFieldRefusal(line + "P" + std::to_string(k + 1) + " értéke"_w,
                                               sheet.Lines.SheetParams[i][k], -9999, 99999, in_emv);
          !why.empty())
        return why;
  }
  return {};
}

std::string EmvFileText(const SheetState& sheet, std::int32_t check_sum, bool with_queue) {
  const auto& h = sheet.Header;
  const auto& f = h.SendFlags;
  // The keys go in this order: the header, one line per sheet line, the flags, the checksum, then
  // NEWEMAIL and KOD in an order set by the form, and finally Post=P.
  std::string out = sheet.Sheet40Lines ? "VERSION=2.0&" : "VERSION=1.1&";
  // The e-mail key sits on its own line, with a line break before and after it.
  if (!h.EMAIL.empty()) out += std::string(kCrLf) + "email=" + h.EMAIL + "&" + kCrLf;
  if (f[ELVESZETT]) out += "ELVESZETT=OFF&";
  out += "KSZ=" + h.KSZ + "&SZLA=" + h.SZLA + "&FORD=" + std::to_string(LeadingNumber(h.FORD)) + "&";
  if (f[BEALL]) out += "BEALL=OFF&";
  out += "PSW=" + h.PSW + "&" + kCrLf;

  for (int l = 1; l <= LinesOf(sheet); ++l) {
    const auto i = static_cast<std::size_t>(l);
    const std::string n = std::to_string(l);
    const std::string& code = sheet.Lines.SheetCodes[i];
    if (code.empty()) {
      out += "C" + n + "=&P" + n + "1=0&P" + n + "2=0&P" + n + "3=0&" + kCrLf;
      continue;
    }
    const auto& p = sheet.Lines.SheetParams[i];
    out += "C" + n + "=" + LowerCode(code) + "&P" + n + "1=" + std::to_string(p[0]) + "&P" + n + "2=" +
           std::to_string(p[1]) + "&P" + n + "3=" + std::to_string(p[2]) + "&" + kCrLf;
  }

  if (f[UL]) out += "UL=OFF&";
  if (f[JL]) out += "JL=OFF&";
  if (f[EXT]) out += "EXT=OFF&";
  if (f[SZL]) out += "SZL=OFF&";
  out += "ELLSZ=" + std::to_string(check_sum) + "&";
  const std::string new_email = h.NEWEMAIL.empty() ? std::string() : "NEWEMAIL=" + h.NEWEMAIL + "&";
  // The newer form writes KOD before NEWEMAIL; the older form writes NEWEMAIL before KOD.
  out += sheet.Sheet40Lines ? h.KOD + new_email : new_email + h.KOD;
  if (with_queue) out += "PREKAR=" + h.PREKAR + "&" + "PREFORD=" + h.PREFORD + "&";
  out += "Post=P";
  out += kCrLf;
  return out;
}

}  // namespace vorda
