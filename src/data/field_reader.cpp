/*
 * Implements the reader's scanning over one byte view, where every call moves the shared position
 * `pos_`, so fields must be read in the file's order. Numbers skip separators and parse a decimal
 * integer, trying short unsigned digit runs first. Text reads stop before a line end without
 * consuming it. Only SkipLine consumes the break itself.
 */
#include "data/field_reader.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace vorda {

namespace {
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

bool FieldReader::ReadNumber(std::int32_t& value) {
  value = 0;
  while (!Eof() && IsSeparator(data_[pos_])) ++pos_;
  if (Eof()) return true;
  const std::size_t start = pos_;
  // Most numbers are a few plain digits followed by a separator: read at once.
  {
    std::int32_t digits = 0;
    std::size_t at = pos_;
    // At most 9 digits, so `digits` stays at or below 999,999,999 and cannot overflow 32 bits.
    for (; at < data_.size() && at - start < 9 && data_[at] >= '0' && data_[at] <= '9'; ++at)
      digits = digits * 10 + (data_[at] - '0');
    // A run such as "12x" fails the separator test and goes on to the full parse, which refuses
    // it.
    if (at > start && (at == data_.size() || IsSeparator(data_[at]))) {
      pos_ = at;
      value = digits;
      return true;
    }
  }
  while (!Eof() && !IsSeparator(data_[pos_]) && pos_ - start < 32) ++pos_;
  std::string_view run = data_.substr(start, pos_ - start);
  // from_chars takes no leading '+', so one is stripped here. "+-5" is refused, since from_chars
  // would accept the minus left behind.
  if (!run.empty() && run.front() == '+') {
    run.remove_prefix(1);
    if (!run.empty() && run.front() == '-') return false;
  }
  if (run.empty()) return false;
  std::int32_t parsed = 0;
  const auto [end, ec] = std::from_chars(run.data(), run.data() + run.size(), parsed);
  // A partly parsed run or an overflow fails with `value` still 0, as it was set on entry.
  if (ec != std::errc() || end != run.data() + run.size()) return false;
  value = parsed;
  return true;
}

char FieldReader::ReadChar() {
  if (AtLineEnd()) return '\0';
  return data_[pos_++];
}

std::string_view FieldReader::TextView(std::size_t max_chars) {
  const std::size_t start = pos_;
  while (!AtLineEnd() && pos_ - start < max_chars) ++pos_;
  return data_.substr(start, pos_ - start);
}

std::string_view FieldReader::RestOfLineView() {
  const char* const begin = data_.data();
  const char* const end = begin + data_.size();
  const char* p = begin + pos_;
  // The line break is looked for a few hundred bytes at a time with memchr:
  // first a LF, then a CR before it (a lone CR ends a line too).
  while (p < end) {
    const std::size_t span = std::min<std::size_t>(static_cast<std::size_t>(end - p), 256);
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', span));
    const char* const stop = lf ? lf : p + span;
    // The CR is sought only before the LF, so in "ab\r\n" the line stops at the CR and SkipLine
    // consumes both bytes.
    if (const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(stop - p)))) {
      p = cr;
      break;
    }
    p = stop;
    if (lf) break;
  }
  const std::size_t start = pos_;
  pos_ = static_cast<std::size_t>(p - begin);
  return data_.substr(start, pos_ - start);
}

void FieldReader::SkipLine() {
  while (!AtLineEnd()) ++pos_;
  if (Eof()) return;
  if (data_[pos_] == '\r') {
    ++pos_;
    if (!Eof() && data_[pos_] == '\n') ++pos_;
  } else {
    ++pos_;
  }
}

}  // namespace vorda
