// The six game tables read from any bytes, then looked up. Input: ITEM.TXT,
// KARAVAN.TXT, RECEPT.TXT, KARAKTER.TXT, MONSTER.TXT and SPELL.TXT, in this
// order, separated by the byte 1Eh.
#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

#include "data/game_tables.h"
#include "fuzz_support.h"

namespace {

using namespace vorda;

// The first record with `id` among the first `count`, 0 if none.
template <typename Table>
int FirstWith(const Table& table, int count, std::int32_t id) {
  // Slots start at 1, so slot 0 is never scanned, and the loop stops at the first match: with ids
  // 7, 3, 7 in slots 1..3, an id of 7 gives 1, never 3.
  for (int i = 1; i <= count; ++i)
    if (table[static_cast<std::size_t>(i)].Id == id) return i;
  return 0;
}

// A name lookup's answer: " " for 0, the first record's name, or "#" and the number.
template <typename Table>
std::string ExpectedName(const Table& table, int count, std::int32_t id) {
  // An id of 0 answers " " without a scan, even when a record holds id 0.
  if (id == 0) return " ";
  const int i = FirstWith(table, count, id);
  // A miss gives "#" and the decimal number, e.g. id -5 gives "#-5"; a hit gives the name of the
  // first record with that id.
  return i == 0 ? "#" + std::to_string(id) : table[static_cast<std::size_t>(i)].Name.str();
}

// A loaded name must fit kTableNameLength, hold no CR or LF, and not begin with a space; an empty
// name passes.
template <typename Table>
void CheckNames(const Table& table, int count) {
  for (int i = 1; i <= count; ++i) {
    const std::string_view name = table[static_cast<std::size_t>(i)].Name;
    FUZZ_CHECK(name.size() <= kTableNameLength);
    FUZZ_CHECK(name.find_first_of("\r\n") == std::string_view::npos);
    FUZZ_CHECK(name.empty() || name.front() != ' ');
  }
}

// Every lookup of `id` against a plain scan of the tables.
void CheckLookups(std::int32_t id) {
  const GameTables& t = Tables();
  FUZZ_CHECK(ItemName(id) == ExpectedName(t.ItemTable, t.ItemCount, id));
  const int item = id == 0 ? 0 : FirstWith(t.ItemTable, t.ItemCount, id);
  // The check comes right after ItemName because the next lookup overwrites LastFoundIndex; it
  // must be the slot ItemName found, or 0 for a miss and for id 0.
  FUZZ_CHECK(t.LastFoundIndex == item);
  // A missing item gives kind 0 and cost 0; the cost is the record's W1.
  FUZZ_CHECK(ItemKind(id) == (item == 0 ? 0 : t.ItemTable[static_cast<std::size_t>(item)].Kind));
  FUZZ_CHECK(ItemCost(id) == (item == 0 ? 0 : t.ItemTable[static_cast<std::size_t>(item)].W1));
  FUZZ_CHECK(RecipeName(id) == ExpectedName(t.RecipeTable, t.RecipeCount, id));
  const int recipe = id == 0 ? 0 : FirstWith(t.RecipeTable, t.RecipeCount, id);
  FUZZ_CHECK(t.LastFoundIndex == recipe);
  FUZZ_CHECK(RecipeCost(id) == (recipe == 0 ? 0 : t.RecipeTable[static_cast<std::size_t>(recipe)].W1));
  FUZZ_CHECK(CharacterName(id) == ExpectedName(t.CharacterTable, t.CharacterCount, id));
  FUZZ_CHECK(MonsterName(id) == ExpectedName(t.MonsterTable, t.MonsterCount, id));
  FUZZ_CHECK(SpellName(id) == ExpectedName(t.SpellTable, t.SpellCount, id));
  const int spell = id == 0 ? 0 : FirstWith(t.SpellTable, t.SpellCount, id);
  // The pointer is null for id 0 and for a miss, so the four spell values are then expected to be
  // '\0' and zeros.
  const TSpellRecord* s = spell == 0 ? nullptr : &t.SpellTable[static_cast<std::size_t>(spell)];
  FUZZ_CHECK(SpellKind(id) == (s ? s->Kind : '\0'));
  FUZZ_CHECK(SpellValue1(id) == (s ? s->N1 : 0));
  FUZZ_CHECK(SpellValue2(id) == (s ? s->N2 : 0));
  FUZZ_CHECK(SpellCost(id) == (s ? s->N3 : 0));
}

// The records 1..count of two tables are the same.
template <typename Table, typename Fields>
void CheckSameRecords(const Table& a, const Table& b, int count, Fields fields) {
  // Only slots 1..count are compared, so records past the count, which a load over earlier
  // contents may leave, do not matter.
  for (int i = 1; i <= count; ++i)
    FUZZ_CHECK(fields(a[static_cast<std::size_t>(i)]) == fields(b[static_cast<std::size_t>(i)]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto files = fuzz::SplitParts(input, 6);
  // The six loads sit in a lambda so that the same files can be loaded a second time into emptied
  // tables below.
  const auto load = [&] {
    LoadItemTable(files[0]);
    LoadCaravanTable(files[1]);
    LoadRecipeTable(files[2]);
    LoadCharacterTable(files[3]);
    LoadMonsterTable(files[4]);
    LoadSpellTable(files[5]);
  };
  // Nothing resets the tables before this load, so it goes over whatever the previous input left
  // in them.
  load();

  const GameTables& t = Tables();
  // Whatever the input's size, each count stays between 0 and its table's capacity.
  FUZZ_CHECK(t.ItemCount >= 0 && t.ItemCount <= kItemCapacity);
  FUZZ_CHECK(t.CaravanCount >= 0 && t.CaravanCount <= kCaravanCapacity);
  FUZZ_CHECK(t.RecipeCount >= 0 && t.RecipeCount <= kRecipeCapacity);
  FUZZ_CHECK(t.CharacterCount >= 0 && t.CharacterCount <= kCharacterCapacity);
  FUZZ_CHECK(t.MonsterCount >= 0 && t.MonsterCount <= kMonsterCapacity);
  FUZZ_CHECK(t.SpellCount >= 0 && t.SpellCount <= kSpellCapacity);
  CheckNames(t.ItemTable, t.ItemCount);
  CheckNames(t.RecipeTable, t.RecipeCount);
  CheckNames(t.CharacterTable, t.CharacterCount);
  CheckNames(t.MonsterTable, t.MonsterCount);
  CheckNames(t.SpellTable, t.SpellCount);

  // The numbers the files hold, and some that no table may hold.
  for (const std::int32_t id : {0, -1, 1, 2147483647, -2147483647 - 1}) CheckLookups(id);
  // At most 50 items, 50 spells and 20 characters are looked up again by their own ids, since each
  // CheckLookups scans every table in full.
  for (int i = 1; i <= std::min(t.ItemCount, 50); ++i) CheckLookups(t.ItemTable[static_cast<std::size_t>(i)].Id);
  for (int i = 1; i <= std::min(t.SpellCount, 50); ++i) CheckLookups(t.SpellTable[static_cast<std::size_t>(i)].Id);
  for (int i = 1; i <= std::min(t.CharacterCount, 20); ++i)
    CheckLookups(t.CharacterTable[static_cast<std::size_t>(i)].Id);
  for (int i = 1; i <= std::min(t.CaravanCount, 50); ++i) {
    const TCaravanRecord& row = t.CaravanTable[static_cast<std::size_t>(i)];
    // 9 stands for no matching row, but the row comes from the table itself, so the scan always
    // matches. The first row with the same A and B wins: with rows (1,2,V=4) and (1,2,V=6), both
    // give 4.
    std::uint16_t expected = 9;
    for (int k = 1; k <= t.CaravanCount; ++k) {
      const TCaravanRecord& r = t.CaravanTable[static_cast<std::size_t>(k)];
      if (r.A == row.A && r.B == row.B) {
        expected = r.V;
        break;
      }
    }
    FUZZ_CHECK(CaravanValue(row.A, row.B) == expected);
  }

  // The tables as loaded above, over what the inputs before left in them, and
  // the same files loaded into empty tables: the same records.
  const GameTables reloaded = Tables();
  // `reloaded` is a copy taken before this reset, so it keeps the tables from the first load.
  ResetGameTables();
  load();
  const GameTables& fresh = Tables();
  FUZZ_CHECK(reloaded.ItemCount == fresh.ItemCount && reloaded.CaravanCount == fresh.CaravanCount &&
             reloaded.RecipeCount == fresh.RecipeCount && reloaded.CharacterCount == fresh.CharacterCount &&
             reloaded.MonsterCount == fresh.MonsterCount && reloaded.SpellCount == fresh.SpellCount);
  const auto item = [](const TItemRecord& r) { return std::tie(r.Id, r.Kind, r.W1, r.W2, r.W3, r.W4, r.Name); };
  const auto named = [](const TNamedRecord& r) { return std::tie(r.Id, r.Name); };
  CheckSameRecords(reloaded.ItemTable, fresh.ItemTable, fresh.ItemCount, item);
  // The recipe table's records have the item record's fields, so the same tuple compares both.
  CheckSameRecords(reloaded.RecipeTable, fresh.RecipeTable, fresh.RecipeCount, item);
  CheckSameRecords(reloaded.CharacterTable, fresh.CharacterTable, fresh.CharacterCount, named);
  CheckSameRecords(reloaded.MonsterTable, fresh.MonsterTable, fresh.MonsterCount, named);
  CheckSameRecords(reloaded.SpellTable, fresh.SpellTable, fresh.SpellCount,
                   [](const TSpellRecord& r) { return std::tie(r.Id, r.Kind, r.N1, r.N2, r.N3, r.Name); });
  // Caravan rows have no name and are compared on A, B and V.
  CheckSameRecords(reloaded.CaravanTable, fresh.CaravanTable, fresh.CaravanCount,
                   [](const TCaravanRecord& r) { return std::tie(r.A, r.B, r.V); });
  return 0;
}
