#pragma once
// Whether a value fits the field a writer puts it in, checked the same way for
// every file the program writes, and the refusal that says why it does not.
// Each writer words its refusals in its own way (`RefusalWords`); the checks and
// the shape of the sentences are these. All texts are Windows-1250.
#include <cstdint>
#include <string>
#include <string_view>

namespace vorda {

// How a writer says that a value does not fit: where ("nem fér el a fájlban")
// and what closes the sentence ("", "." or ", a lap nem lett mentve.").
struct RefusalWords {
  std::string where;
  std::string end;
};

// A text value and its field: one line that the reader keeps at most `width`
// characters of.
struct TextField {
  std::string subject;  // what the refusal names: "a(z) 3. számla EMAIL értéke"
  std::string_view value;
  std::size_t width = std::string::npos;  // npos: any length
  bool show_value = true;                 // quoted in the refusal (never a password)
  bool say_width = true;                  // "hosszabb <width> karakternél, " is said
  bool one_line = true;                   // a line break is refused too
};

// Empty when the value fits; otherwise, a line break first:
//   <subject> sortörést tartalmaz<end>
//   <subject>[ (<value, printable>)][ hosszabb <width> karakternél,] <where><end>
std::string FieldRefusal(const TextField& field, const RefusalWords& words);

// A number field that holds `low` to `high`: empty when the value is in it,
// otherwise
//   <subject> (<value>) <where><end>
std::string NumberFieldRefusal(std::string_view subject, std::int64_t value, std::int64_t low, std::int64_t high,
                               const RefusalWords& words);

}  // namespace vorda
