/*
 * Builds the sentence telling why a text or number field cannot be written as it stands, or an
 * empty string when it can; callers treat an empty result as fit.
 */
#include "data/field_fit.h"

#include "data/text.h"
#include "platform/win1250.h"

namespace vorda {

std::string FieldRefusal(const TextField& field, const RefusalWords& words) {
  // A line break is refused before width is checked, so even a short value with a break fails;
  // npos as width means no length limit.
  if (field.one_line && HasLineBreak(field.value)) return field.subject + " sortörést tartalmaz"_w + words.end;
  if (field.width == std::string::npos || field.value.size() <= field.width) return {};
  std::string why = field.subject;
  if (field.show_value) why += " (" + PrintableText(field.value) + ")";
  if (field.say_width) why += " hosszabb "_w + std::to_string(field.width) + " karakternél,"_w;
  return why + " " + words.where + words.end;
}

std::string NumberFieldRefusal(std::string_view subject, std::int64_t value, std::int64_t low, std::int64_t high,
                               const RefusalWords& words) {
  // Both bounds are inclusive: with low 0 and high 255, both 0 and 255 pass.
  if (value >= low && value <= high) return {};
  return std::string(subject) + " (" + std::to_string(value) + ") " + words.where + words.end;
}

}  // namespace vorda
