/*
 * Holds one comparison of two turns' item counts, fills either turn from a report file, and lists
 * the items that differ between the two turns. LoadTurnReport fills a turn's current and start
 * counts and its file name, and CompareTurns reads both turns from the same shared state.
 */
#include "editor/turn_comparison.h"

#include "data/text.h"
#include "platform/message_box.h"
#include "platform/win1250.h"

namespace vorda {

namespace {

// The single state behind TurnComparison, ResetTurnComparison, LoadTurnReport and CompareTurns.
TurnComparisonState g_comparison;

const std::string kNoSuchItem = " -= NINCS ILYEN TÁRGY =-"_w;

// Subtracts in unsigned arithmetic so overflow wraps: INT32_MAX minus -1 gives INT32_MIN.
std::int32_t Wrap32Sub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// "from -> to = difference", each item text padded so that the columns line up.
std::string ChangeLine(std::int32_t from, std::int32_t to, int code) {
  return PadRight(ComparisonItemText(from, code), kItemTextWidth) + " -> " +
         PadRight(ComparisonItemText(to, code), kItemTextWidth) + " = " +
         IntToStrPadded(Wrap32Sub(to, from), kDifferenceWidth);
}

}  // namespace

TurnComparisonState& TurnComparison() { return g_comparison; }

void ResetTurnComparison() { g_comparison = TurnComparisonState{}; }

// Turn 1 selects Turn1's slots and any other value selects Turn2's. On failure, the file name is
// cleared and the message is the refusal if one was given, otherwise the converted path.
bool LoadTurnReport(int turn, const std::string& path) {
  auto& s = g_comparison;
  const bool first = turn == 1;
  ItemCounts& now = first ? s.Turn1Now : s.Turn2Now;
  ItemCounts& start = first ? s.Turn1Start : s.Turn2Start;
  std::string& file = first ? s.Turn1File : s.Turn2File;
  std::string refusal;
  if (ReadReportItems(path, now, start, &refusal)) {
    file = path;
    return true;
  }
  file.clear();
  Messages().Show(refusal.empty() ? "A forduló nem olvasható be: "_w + Utf8ToWin1250(path) : refusal,
                  MessageKind::Error);
  return false;
}

// A count of 3 with code 12 gives "3 " followed by the table's name and " (#12)".
std::string ComparisonItemText(std::int32_t count, int code) {
  return std::to_string(count) + " " + Reports().ItemNameTable[static_cast<std::size_t>(code)] + " (#" +
         std::to_string(code) + ")";
}

// Goes over codes 1 to kComparedItemCodes: items only in turn 2, items only in turn 1, items in
// both with different counts, and items whose turn-2 start differs from turn 1's current count.
// Only the first two lists get kNoSuchItem when empty.
ComparisonLists CompareTurns() {
  const auto& s = g_comparison;
  ComparisonLists out;
  for (int i = 1; i <= kComparedItemCodes; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::int32_t a1 = s.Turn1Now[k], a2 = s.Turn2Now[k], b2 = s.Turn2Start[k];
    if (a1 == 0 && a2 != 0) out.NLKar2.push_back(ComparisonItemText(a2, i));
    if (a1 != 0 && a2 == 0) out.NLKar1.push_back(ComparisonItemText(a1, i));
    if (a1 != 0 && a2 != 0 && a1 != a2) out.VDB.push_back(ChangeLine(a1, a2, i));
    if (b2 != a1) out.VTDB.push_back(ChangeLine(a1, b2, i));
  }
  if (out.NLKar1.empty()) out.NLKar1.push_back(kNoSuchItem);
  if (out.NLKar2.empty()) out.NLKar2.push_back(kNoSuchItem);
  return out;
}

}  // namespace vorda
