#include "encyclopedia/encyclopedia_lookup.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "data/order_sheet.h"
#include "data/text.h"
#include "encyclopedia/encyclopedia_state.h"
#include "encyclopedia/text_unpack.h"
#include "platform/file_caps.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/win1250.h"

namespace vorda {

namespace {

// Which kind of entry a parameter names, by the code of its line and its
// column: kinds[c - 1] for column c ("" forms no key). Rows are tested in order.
struct KeyRule {
  std::array<std::string_view, 4> codes;
  std::array<std::string_view, 3> kinds;
  bool second_only_positive = false;  // column 2 only when P2 > 0
};

constexpr std::array<KeyRule, 30> kKeyRules = {{
    {{"BB", "KB"}, {"T", "T", "T"}, true},
    {{"A"}, {"T", "", ""}},
    {{"AA"}, {"T", "T", "T"}},
    {{"D"}, {"T", "", ""}},
    {{"DD", "AL"}, {"T", "T", "T"}},
    {{"KF", "EA"}, {"T", "", ""}},
    {{"EE"}, {"T", "T", "T"}},
    {{"EP"}, {"T", "", ""}},
    {{"F", "FF"}, {"T", "T", "T"}},
    {{"FKT", "KT"}, {"T", "", ""}},
    {{"FL", "FLH"}, {"", "T", ""}},
    {{"FOG"}, {"S", "T", ""}},
    {{"FTV"}, {"V", "S", ""}},
    {{"FV", "GYJ", "GYK"}, {"T", "", ""}},
    {{"HU"}, {"T", "T", "T"}},
    {{"IN"}, {"", "S", "T"}},
    {{"L"}, {"", "T", ""}},
    {{"LE"}, {"T", "", ""}},
    {{"RM"}, {"T", "T", ""}},
    {{"VE", "ZIP", "H"}, {"T", "", ""}},
    {{"KRE"}, {"T", "T", ""}},
    {{"BA"}, {"S", "S", "S"}},
    {{"ID", "SZE", "SZK", "SZM"}, {"S", "", ""}},
    {{"T"}, {"S", "S", "S"}},
    {{"TAN"}, {"", "T", ""}},
    {{"TV"}, {"V", "V", "V"}},
    {{"VTN", "V", "P"}, {"V", "", ""}},
    {{"VV"}, {"V", "V", "V"}},
    {{"AV"}, {"AV", "", ""}},
    {{"EK"}, {"EK", "", ""}},
}};

// Items whose entry stands under another item's key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kEncyclopediaAliasTable = {{
    {"T19", "T18"},   {"T29", "T31"},   {"T36", "T35"},   {"T43", "T46"},   {"T56", "T55"},   {"T59", "T58"},
    {"T68", "T67"},   {"T69", "T77"},   {"T80", "T79"},   {"T92", "T91"},   {"T110", "T109"}, {"T114", "T113"},
    {"T116", "T115"}, {"T119", "T118"}, {"T133", "T132"}, {"T135", "T134"}, {"T201", "T200"}, {"T203", "T202"},
    {"T205", "T204"}, {"T207", "T206"}, {"T209", "T208"}, {"T312", "T311"}, {"T396", "T395"}, {"T403", "T402"},
    {"T429", "T428"}, {"T447", "T446"},
}};

// The kinds by the start of a key, in the order they are tested.
constexpr std::array<std::pair<std::string_view, std::int16_t>, 5> kKindLetters = {{
    {"T", KindItem}, {"S", KindSpell}, {"EK", KindEK}, {"AV", KindAV}, {"V", KindV},
}};

constexpr std::size_t kLineLimit = 255;
constexpr std::size_t kIndexRecord = 13;
constexpr std::size_t kKeyLimit = 8;

std::string_view LettersOfKind(std::int16_t kind) {
  for (const auto& [letters, k] : kKindLetters)
    if (k == kind) return letters;
  return {};
}

std::string ShownPath(std::string_view folder) {
  return folder.empty() ? "nincs megadva útvonal!"_w : std::string(folder);
}

std::string Unpacked(std::string_view text) {
  switch (Encyclopedia().EncyclopediaTextMode) {
    case 1: return EncyclopediaUnpack1(text);
    case 2: return EncyclopediaUnpack2(text);
    default: return std::string(text);
  }
}

std::int32_t ReadInt32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(v);
}

void NothingFound(std::string_view key) {
  Messages().Show("Az enciklopédiában nincs szócikk ehhez: "_w + std::string(key), MessageKind::Information);
}

}  // namespace

std::string EncyclopediaKeyOfCell(std::uint16_t cursor_cell) {
  const int line = cursor_cell / 10;
  const int column = cursor_cell % 10;
  if (line < 1 || line > kSheetLines || column < 1 || column > 3) return {};
  const auto& sheet = SheetModel().Lines;
  const std::string& code = sheet.SheetCodes[static_cast<std::size_t>(line)];
  const std::int32_t value = sheet.SheetParams[static_cast<std::size_t>(line)][static_cast<std::size_t>(column - 1)];
  std::string key;
  for (const auto& rule : kKeyRules) {
    bool listed = false;
    for (std::string_view c : rule.codes) listed = listed || (!c.empty() && c == code);
    const std::string_view kind = rule.kinds[static_cast<std::size_t>(column - 1)];
    if (!listed || kind.empty()) continue;
    if (column == 2 && rule.second_only_positive && value <= 0) continue;
    key = std::string(kind) + std::to_string(value);
    break;
  }
  for (const auto& [from, to] : kEncyclopediaAliasTable)
    if (key == from) key = std::string(to);
  return key;
}

void LookupEncyclopediaEntryAtCursor(std::uint16_t cursor_cell, std::string_view folder) {
  auto& state = Encyclopedia();
  state.EncyclopediaText.clear();
  const std::string key = EncyclopediaKeyOfCell(cursor_cell);
  for (const auto& [letters, kind] : kKindLetters) {
    if (key.empty() || !key.starts_with(letters)) continue;
    // The rest is the parameter in decimal, a 32-bit value.
    const long long number = std::stoll(key.substr(letters.size()));
    if (number <= 0) break;
    // The index was made with 16-bit numbers: a larger one wraps.
    ShowEncyclopediaEntry(kind, static_cast<std::int16_t>(static_cast<std::uint16_t>(number & 0xFFFF)), folder);
    return;
  }
  Messages().Show("A kurzor alatti mezőhöz nem tartozik enciklopédia-szócikk."_w, MessageKind::Information);
}

void ShowEncyclopediaEntry(std::int16_t kind, std::int16_t number, std::string_view folder) {
  auto& state = Encyclopedia();
  std::string key = "#" + std::string(LettersOfKind(kind)) + std::to_string(number);
  key = key.substr(1, kKeyLimit - 1);
  state.EncyclopediaText.clear();
  if (!FindEncyclopediaKey(folder, key)) return;
  if (state.EncyclopediaText.empty()) {
    NothingFound(key);
    return;
  }
  state.StatusText = "Keresett "_w + " tárgy: #"_w + std::to_string(number);
  EncyclopediaView().Clear();
  EncyclopediaView().LoadRtf(EncyclopediaRtfDocument(state.EncyclopediaText));
}

bool FindEncyclopediaKey(std::string_view folder, std::string_view key) {
  auto& state = Encyclopedia();
  state.EncyclopediaText.clear();
  const std::string shown = ShownPath(folder);
  const std::string data_path = FindFileNoCase(folder, "TEXT.DTA");
  if (data_path.empty()) {
    Messages().Show("Nem találok TEXT.DTA-t a megadott útvonalon\n\nTEXT.DTA útvonala:\n"_w + shown,
                    MessageKind::Information);
    return false;
  }
  const std::string index_path = FindFileNoCase(folder, "TEXT.IDX");
  if (index_path.empty()) {
    Messages().Show("Nem találok TEXT.IDX-et a megadott útvonalon\n\nTEXT.IDX útvonala:\n"_w + shown,
                    MessageKind::Information);
    return false;
  }
  // The index is read only as far as the key, in parts through one buffer: a
  // full one holds 30,000 keys, and a look-up wants one of them.
  const RegularFileParts index(index_path);
  if (index.status() == RegularFileRead::Status::Ok && index.size() > kEncyclopediaIndexCap) {
    // A file far longer than an index can be is said once a run.
    if (const std::string message = TooLargeMessageOnce(TooLargeRead(index_path, index.size(), kEncyclopediaIndexCap));
        !message.empty())
      Messages().Show(message, MessageKind::Error);
    return false;
  }
  IndexSearch found;
  if (index.status() != RegularFileRead::Status::Ok || !FindKeyInIndexFile(index, key, found)) {
    Messages().Show("A fájl nem olvasható: "_w + index_path, MessageKind::Error);
    return false;
  }
  auto damaged = [&](const std::string& why) {
    Messages().Show("Sérült a TEXT.IDX ("_w + why + ")\n\nTEXT.IDX útvonala:\n"_w + shown, MessageKind::Error);
    return false;
  };
  if (found.result == IndexSearch::Missing) return true;
  if (found.result == IndexSearch::Damaged) return damaged(found.why);
  auto unreadable = [&] {
    Messages().Show("A fájl nem olvasható: "_w + data_path, MessageKind::Error);
    return false;
  };
  // Only the entry is read: its header line just before its position, then
  // its lines up to the next header line, in reads that grow until they hold
  // them (the first one nearly always does).
  const RegularFileParts data(data_path);
  if (data.status() != RegularFileRead::Status::Ok) return unreadable();
  if (found.position <= 0 || static_cast<std::uintmax_t>(found.position) > data.size())
    return damaged("egy szócikk helye a TEXT.DTA-n kívül esik"_w);
  const auto position = static_cast<std::uintmax_t>(found.position);
  const auto back = static_cast<std::size_t>(std::min<std::uintmax_t>(position, kHeaderLookBack));
  std::string bytes;
  for (std::size_t length = 16 * 1024;; length = std::min(2 * length, kEntryReadLimit)) {
    if (!data.Read(position - back, back + length, bytes)) return unreadable();
    bool ended_at_header = false;
    std::string text = ReadEncyclopediaEntry(bytes, HeaderLineStart(bytes, back), &ended_at_header);
    const bool at_end_of_file = bytes.size() < back + length || position - back + bytes.size() >= data.size();
    if (ended_at_header || at_end_of_file) {
      state.EncyclopediaText = std::move(text);
      return true;
    }
    if (length == kEntryReadLimit) {
      Messages().Show("Sérült a TEXT.DTA (a szócikk 1 MB után sem ér véget)\n\nTEXT.DTA útvonala:\n"_w + shown,
                      MessageKind::Error);
      return false;
    }
  }
}

namespace {

IndexSearch Damaged(std::string why) {
  IndexSearch out;
  out.result = IndexSearch::Damaged;
  out.why = std::move(why);
  return out;
}

std::string ShortIndex() { return "rövidebb két bájtnál"_w; }
std::string FewerRecords() { return "rövidebb, mint amennyi szócikket jelez"_w; }

std::int32_t RecordCount(std::string_view index) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint8_t>(index[0]) |
                                                              (static_cast<std::uint8_t>(index[1]) << 8)));
}

// Whole records of the index, `count` of them at most, from their first
// byte: Found with its position, Damaged, or Missing when the search goes on
// (`count` then less the records looked at).
IndexSearch MatchRecords(std::string_view records, std::int32_t& count, std::string_view key) {
  IndexSearch out;
  const bool plain = Encyclopedia().EncyclopediaTextMode == 0;
  const char* const bytes = records.data();
  for (std::size_t at = 0; count > 0 && records.size() - at >= kIndexRecord; at += kIndexRecord, --count) {
    const auto length = static_cast<std::uint8_t>(bytes[at]);
    if (length > kKeyLimit) return Damaged("egy kulcs 8 bájtnál hosszabb"_w);
    // Plain keys are compared where they stand: a full index has 30,000.
    bool same = false;
    if (plain) {
      same = length == key.size() && std::memcmp(bytes + at + 1, key.data(), length) == 0;
    } else {
      std::string stored = Unpacked(records.substr(at + 1, length));
      if (stored.size() > kKeyLimit) stored.resize(kKeyLimit);
      same = stored == key;
    }
    if (same) {
      out.result = IndexSearch::Found;
      out.position = ReadInt32(records, at + 9);
      return out;
    }
  }
  return out;
}

}  // namespace

IndexSearch FindKeyInIndex(std::string_view index, std::string_view key) {
  if (index.size() < 2) return Damaged(ShortIndex());
  std::int32_t count = RecordCount(index);
  if (IndexSearch r = MatchRecords(index.substr(2), count, key); r.result != IndexSearch::Missing) return r;
  return count > 0 ? Damaged(FewerRecords()) : IndexSearch{};
}

bool FindKeyInIndexFile(const RegularFileParts& index, std::string_view key, IndexSearch& out,
                        std::size_t records_a_part) {
  out = {};
  std::string part;
  if (!index.Read(0, 2, part)) return false;
  if (part.size() < 2) {
    out = Damaged(ShortIndex());
    return true;
  }
  std::int32_t count = RecordCount(part);
  std::uintmax_t at = 2;
  while (count > 0) {
    const std::size_t want = std::min<std::size_t>(static_cast<std::size_t>(count), records_a_part) * kIndexRecord;
    if (!index.Read(at, want, part)) return false;
    if (IndexSearch r = MatchRecords(part, count, key); r.result != IndexSearch::Missing) {
      out = std::move(r);
      return true;
    }
    if (part.size() < want) break;  // the end of the file
    at += want;
  }
  if (count > 0) out = Damaged(FewerRecords());
  return true;
}

std::size_t HeaderLineStart(std::string_view data, std::size_t position) {
  std::size_t p = std::min(position, data.size());
  // The header's line break: CR LF, LF, or CR CR.
  if (p > 0 && (data[p - 1] == '\n' || data[p - 1] == '\r')) --p;
  if (p > 0 && data[p - 1] == '\r') --p;
  while (p > 0 && data[p - 1] != '\n' && data[p - 1] != '\r') --p;
  return p;
}

std::string ReadEncyclopediaEntry(std::string_view data, std::size_t start, bool* ended_at_header) {
  if (ended_at_header) *ended_at_header = false;
  std::string text;
  std::size_t pos = start;
  int headers = 0;
  while (pos < data.size()) {
    // A line ends at LF, at CR with the byte after it (CR LF, CR CR), or at the
    // end of the file; a CR before any other byte drops that byte and the line
    // goes on. Bytes past 255 are dropped.
    std::string line;
    bool line_break = false;  // else the line ran to the end of `data`
    while (pos < data.size()) {
      const char b = data[pos++];
      if (b == '\n') {
        line_break = true;
        break;
      }
      if (b == '\r') {
        if (pos >= data.size()) break;
        const char after = data[pos++];
        if (after == '\r' || after == '\n') {
          line_break = true;
          break;
        }
        continue;
      }
      if (line.size() < kLineLimit) line += b;
    }
    std::string unpacked = Unpacked(line);
    if (unpacked.size() > kLineLimit) unpacked.resize(kLineLimit);
    // The converted line is not cut: a cut would lose the closing braces of its
    // bold groups, and the rest of the entry would turn bold.
    const std::string converted = EncyclopediaLineToRtf(unpacked);
    if (converted.starts_with('#')) {
      if (++headers == 2) {  // the next entry's header
        // Only a whole line tells: a packed line's first character depends
        // on all of it, so a part of a line may read as a header.
        if (ended_at_header) *ended_at_header = line_break;
        break;
      }
      continue;  // the entry's own header is not shown
    }
    if (converted.starts_with('$') || converted.starts_with('\xA8')) continue;
    text += converted;
    text += "\r\n\\par ";
  }
  return text;
}

std::string EncyclopediaLineToRtf(std::string_view line) {
  std::string s;
  for (char c : line)
    if (c != '{') s += c;
  // An RTF control word of the operator's runs to the first "}" behind it, or
  // to the line's end when none follows.
  for (std::size_t back = s.find('\\'); back != std::string::npos; back = s.find('\\')) {
    const std::size_t close = s.find('}', back);
    s.erase(back, close == std::string::npos ? std::string::npos : close - back + 1);
  }
  // "^B" opens a bold red group that runs to the line's end; any other "^"
  // goes with the character after it, though never with a group just opened.
  // A "}" left now belongs to no group of ours: in the document it would close
  // the whole text, so it is dropped (after a "^" it goes with the caret).
  std::string out;
  int groups = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '^' && i + 1 < s.size() && s[i + 1] == 'B') {
      out += "{\\cf3\\b ";
      ++groups;
      i += 2;
    } else if (s[i] == '^') {
      const bool bold_follows = i + 2 < s.size() && s[i + 1] == '^' && s[i + 2] == 'B';
      i += bold_follows ? 1 : 2;
    } else if (s[i] == '}') {
      ++i;
    } else {
      out += s[i++];
    }
  }
  out.append(static_cast<std::size_t>(groups), '}');
  // The operator's bullet (FEh) is 7Fh in the rich text, not the sheet's "*".
  std::replace(out.begin(), out.end(), '\xFE', '\x7F');
  return CwiToWin1250(out);
}

std::string EncyclopediaRtfDocument(std::string_view body) {
  std::string doc;
  for (std::string_view piece : {
           "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl",
           "{\\f4\\froman\\fcharset238\\fprq2 Times New Roman CE;}",
           "{\\f5\\fmodern\\fcharset238\\fprq1 Courier New CE;}}",
           "{\\colortbl;",
           "\\red0\\green0\\blue0;",
           "\\red0\\green128\\blue0;",
           "\\red180\\green0\\blue0;",
           "\\red40\\green150\\blue200;",
           "\\red255\\green0\\blue166;}",
           "\\f5\\fs18 ",
       }) {
    doc += piece;
    doc += "\r\n";
  }
  doc += body;
  doc += "\r\n";
  doc += std::string(26, '}');
  doc += "\r\n";
  return doc;
}

}  // namespace vorda
