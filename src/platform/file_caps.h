#pragma once
// The longest file each reader takes. A file far longer than its format can
// hold is a damaged or a wrong file; reading it whole would hold up the
// program and take its size in memory (a 2 GB file: seconds and gigabytes).
// Each cap is about ten times the largest valid file, or more; the length is
// taken from the file before it is read. The README lists the same caps.
#include <cstddef>
#include <cstdint>

namespace vorda {

inline constexpr std::uintmax_t kKiB = 1024;
inline constexpr std::uintmax_t kMiB = 1024 * kKiB;

// The ini file: some thirty keys and ten recent sheets, a few kilobytes.
inline constexpr std::uintmax_t kIniFileCap = 256 * kKiB;
// SZAMLAK.CFG: 100 accounts of 16 short lines, some 80 kilobytes.
inline constexpr std::uintmax_t kAccountFileCap = 1 * kMiB;
// beallit.cfg: 100 lines of about 60 characters.
inline constexpr std::uintmax_t kSettingsFileCap = 1 * kMiB;
// Each of the six game tables: at most 9999 records of a short line.
inline constexpr std::uintmax_t kGameTableCap = 16 * kMiB;
// MAP.LST and SF_MAP.LST: a full list is about 5 megabytes.
inline constexpr std::uintmax_t kMapNameListCap = 64 * kMiB;
// A character's notebook: free text, kept in a memo.
inline constexpr std::uintmax_t kNotebookCap = 16 * kMiB;
// A turn report (HTML) of one character.
inline constexpr std::uintmax_t kTurnReportCap = 32 * kMiB;
// TEXT.IDX: at most 32767 records of 13 bytes after its 2-byte count.
inline constexpr std::uintmax_t kEncyclopediaIndexCap = 4 * kMiB;
// A ".UL" sheet or an e-mail order form: 40 lines of a few fields.
inline constexpr std::uintmax_t kSheetFileCap = 1 * kMiB;
// An ".emv" file: one order form with its header lines.
inline constexpr std::uintmax_t kEmvFileCap = 1 * kMiB;
// lexor_tables.txt: two small unpacking tables.
inline constexpr std::uintmax_t kPackingTablesCap = 1 * kMiB;
// The first line of TEXT.DTA that tells how it is packed: a line holds at
// most 255 characters, so this much always holds it and its line end.
inline constexpr std::size_t kFirstLineBytes = 1024;

}  // namespace vorda
