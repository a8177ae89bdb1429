/*
 * Checks the encyclopedia look-up step by step and as a whole: the key chosen for a sheet cell,
 * the conversion of one line to RTF, the cutting of an entry from TEXT.DTA text, the search back
 * to its header line and the RTF document around the body. The full look-up is then run against
 * files written by the fixture in plain form and in both packed forms. Each case sets a sheet line
 * through SetLine and calls LookupEncyclopediaEntryAtCursor with a cell and a folder. It then
 * reads the result from Encyclopedia(), from a recording view or from the recorded message boxes.
 */
#include "encyclopedia/encyclopedia_lookup.h"

#include <gtest/gtest.h>

#include "data/order_sheet.h"
#include "encyclopedia/encyclopedia_fixture.h"
#include "platform/win1250.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

using testing::EncyclopediaTest;
using testing::FixtureEntry;

// The line index is used as given, with no bounds check, and the three parameters fill that line's
// SheetParams slot.
void SetLine(int line, const std::string& code, std::int32_t p1, std::int32_t p2, std::int32_t p3) {
  auto& sheet = SheetModel().Lines;
  sheet.SheetCodes[static_cast<std::size_t>(line)] = code;
  sheet.SheetParams[static_cast<std::size_t>(line)] = {p1, p2, p3};
}

TEST_F(EncyclopediaTest, KeyByCodeColumnAndParameter) {
  struct Case {
    std::string code;
    std::int32_t p1, p2, p3;
    std::array<std::string, 4> keys;  // columns 0..3
  };
  const std::vector<Case> cases = {
      {"BB", 5, 7, 9, {"", "T5", "T7", "T9"}},
      {"KB", 5, 0, 9, {"", "T5", "", "T9"}},
      {"FOG", 12, 30, 0, {"", "S12", "T30", ""}},
      {"FTV", 4, 8, 0, {"", "V4", "S8", ""}},
      {"T", 7, 8, 9, {"", "S7", "S8", "S9"}},
      {"IN", 1, 4, 6, {"", "", "S4", "T6"}},
      {"RM", 1, 2, 3, {"", "T1", "T2", ""}},
      {"VV", 1, 2, 3, {"", "V1", "V2", "V3"}},
      {"EK", 5, 6, 7, {"", "EK5", "", ""}},
      {"AV", -3, 6, 7, {"", "AV-3", "", ""}},
      {"A", 19, 1, 1, {"", "T18", "", ""}},  // looked up under the item it shares its entry with
      {"A", 190, 1, 1, {"", "T190", "", ""}},
      {"A", 70000, 0, 0, {"", "T70000", "", ""}},
      {"bb", 5, 7, 9, {"", "", "", ""}},  // codes are compared case-sensitively
      {"XYZ", 5, 7, 9, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SetLine(3, c.code, c.p1, c.p2, c.p3);
    for (int column = 0; column <= 3; ++column)
      EXPECT_EQ(EncyclopediaKeyOfCell(static_cast<std::uint16_t>(30 + column)), c.keys[column]) << c.code << " " << column;
  }
}

// ^B opens a bold group in colour 3 that stays open to the line's end, and every further ^B nests
// another group. ^b is dropped without closing anything. Groups and control words from the input
// are removed, and a caret removes the character after it.
TEST(EncyclopediaLineToRtf, ConvertsOneLine) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"^Bword^b x", "{\\cf3\\b word x}"},
      {"^B1 ^B2", "{\\cf3\\b 1 {\\cf3\\b 2}}"},
      {"text {\\b bold} more", "text  more"},
      {"a\\b c", "a"},            // a control word without "}" ends at the line's end
      {"x}y\\z", "xy"},           // a "}" before the "\" is not its end
      {"a} b}", "a b"},           // stray braces would close the document
      {"a^}bc", "abc"},           // a caret takes a stray brace with it
      {"^^Bx", "{\\cf3\\b x}"},   // a caret before a bold mark goes alone
      {"end^", "end"},
      {"\xA0 \x82 \xFE *", "\xE1 \xE9 \x7F *"},
  };
  for (const Case& c : cases) EXPECT_EQ(EncyclopediaLineToRtf(c.in), c.out) << c.in;
}

// The entry starts at the header line whose offset is given. Each kept line ends with CR LF and
// \par, lines starting with $ or byte A8 are dropped, and the text stops at the next # header or
// at the data's end.
TEST_F(EncyclopediaTest, EntryRunsFromItsHeaderToTheNext) {
  struct Case {
    std::string data;
    std::string text;
  };
  // A 300-byte line is cut to its first 255 bytes.
  const std::string long_line(300, 'a');
  const std::vector<Case> cases = {
      {"#T1\r\nab\r\n$hidden\r\n\xA8hidden\r\ncd\r\n#T2\r\nnext", "ab\r\n\\par cd\r\n\\par "},
      {"#T1\nab\rXcd\r\rz", "abcd\r\n\\par z\r\n\\par "},  // CR X drops X; CR CR ends a line
      {"#T1\r\nlast\r", "last\r\n\\par "},
      {"#T1\r\n" + long_line + "\r\n", std::string(255, 'a') + "\r\n\\par "},
      // The mark-up may take a line past 255 bytes; its group is still closed.
      {"#T1\r\n^B" + std::string(250, 'a'), "{\\cf3\\b " + std::string(250, 'a') + "}\r\n\\par "},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadEncyclopediaEntry(c.data, 0), c.text) << c.data;
}

// Given an offset just after a header line, it returns where that line starts. The line may end in
// CR LF, LF or CR CR, and the header may be three or four bytes long.
TEST(HeaderLineStart, FindsTheHeaderWhateverItsLength) {
  EXPECT_EQ(HeaderLineStart("#T1\r\nx", 5), 0u);
  EXPECT_EQ(HeaderLineStart("x\r\n#T12\r\ny", 9), 3u);
  EXPECT_EQ(HeaderLineStart("x\n#T12\ny", 7), 2u);
  EXPECT_EQ(HeaderLineStart("x\r\r#T12\r\ry", 9), 3u);
  EXPECT_EQ(HeaderLineStart("#T1\r", 4), 0u);
}

// Colour 3 in the table is red 180 (entry 0 is the empty one before the first semicolon), which is
// what \cf3 from a bold mark selects. \f5\fs18 sets Courier New CE at 18 half-points, that is 9
// points. The run of closing braces closes any groups the body left open.
TEST(RtfDocument, IsTheDocumentAroundTheBody) {
  EXPECT_EQ(EncyclopediaRtfDocument("a\r\n\\par "),
            "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl\r\n"
            "{\\f4\\froman\\fcharset238\\fprq2 Times New Roman CE;}\r\n"
            "{\\f5\\fmodern\\fcharset238\\fprq1 Courier New CE;}}\r\n"
            "{\\colortbl;\r\n"
            "\\red0\\green0\\blue0;\r\n"
            "\\red0\\green128\\blue0;\r\n"
            "\\red180\\green0\\blue0;\r\n"
            "\\red40\\green150\\blue200;\r\n"
            "\\red255\\green0\\blue166;}\r\n"
            "\\f5\\fs18 \r\n"
            "a\r\n\\par \r\n"
            "}}}}}}}}}}}}}}}}}}}}}}}}}}\r\n");
}

// An invented encyclopedia, the same in each of the three forms.
const std::vector<FixtureEntry> kEntries = {
    {"T5", {"A kard ^Bs\xA0rk\xA0ny^b vas", "$rejtett", "gyakorlat szerint T1 egy"}},
    {"T12", {"Pajzs"}},
    {"S7", {"Var\xA1zslat {\\i d\x82lt} en t"}},
    {"T4464", {"Nagy t\xA0rgy"}},
    {"EK9", {"Utols\xA2"}},
    {"EK-2553", {"Negat\xA1v"}},
};

// The parameter is the text mode: 0 plain, 1 and 2 the two packing methods.
class EncyclopediaFilesTest : public EncyclopediaTest, public ::testing::WithParamInterface<int> {};

// The packing tables are loaded from the program folder first, because the fixture's Pack reads
// them from Encyclopedia().Packing. An empty string from LoadEncyclopediaPacking means the tables
// were accepted.
TEST_P(EncyclopediaFilesTest, EntryUnderTheCursorIsShown) {
  const int mode = GetParam();
  testing::TempDir program, lexor;
  program.Write("lexor_tables.txt", testing::kTestPackingFile);
  ASSERT_EQ(LoadEncyclopediaPacking(program.path()), "");
  testing::WriteEncyclopedia(lexor, mode, kEntries);
  ASSERT_EQ(DetectEncyclopediaTextMode(lexor.path()), mode);
  RecordingRichTextView view;
  InstallEncyclopediaView(&view);

  struct Case {
    std::string code;
    std::int32_t param;
    std::string text;
    std::string status;
  };
  const std::vector<Case> cases = {
      // The first entry of the file.
      {"A", 5,
       "A kard {\\cf3\\b s\xE1rk\xE1ny vas}\r\n\\par gyakorlat szerint T1 egy\r\n\\par ",
       "Keresett  tárgy: #5"_w},
      // Its header is shorter packed than unpacked.
      {"A", 12, "Pajzs\r\n\\par ", "Keresett  tárgy: #12"_w},
      {"FOG", 7, "Var\xEDzslat  en t\r\n\\par ", "Keresett  tárgy: #7"_w},
      {"A", 70000, "Nagy t\xE1rgy\r\n\\par ", "Keresett  tárgy: #4464"_w},  // 16-bit numbers
      {"EK", 9, "Utols\xF3\r\n\\par ", "Keresett  tárgy: #9"_w},
      // 40000 wraps to -25536, and "#EK-25536" is cut to 8 characters; the
      // last entry ends with the file.
      {"EK", 40000, "Negat\xEDv\r\n\\par ", "Keresett  tárgy: #-25536"_w},
  };
  for (const Case& c : cases) {
    SetLine(2, c.code, c.param, 0, 0);
    LookupEncyclopediaEntryAtCursor(21, lexor.path());
    EXPECT_EQ(Encyclopedia().EncyclopediaText, c.text) << c.code << c.param;
    EXPECT_EQ(Encyclopedia().StatusText, c.status);
    EXPECT_EQ(view.rtf, EncyclopediaRtfDocument(c.text));
  }
  EXPECT_TRUE(boxes.shown.empty());

  // The bold mark-up of the first entry, as the view reads it.
  SetLine(2, "A", 5, 0, 0);
  // The first entry is looked up again so that the view's parsed form can be checked. It gives
  // three paragraphs: the two kept lines, each ended by \par, and what follows the last one.
  LookupEncyclopediaEntryAtCursor(21, lexor.path());
  ASSERT_EQ(view.shown.paragraphs.size(), 3u);
  const auto& first = view.shown.paragraphs[0];
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].text, "A kard ");
  EXPECT_FALSE(first[0].format.bold);
  EXPECT_EQ(first[1].text, "s\xE1rk\xE1ny vas");
  EXPECT_TRUE(first[1].format.bold);
  // Red 180 comes from \cf3, the font from \f5 and the 18 half-points from \fs18 in the document
  // header.
  EXPECT_EQ(first[1].format.color, (RichColor{false, 180, 0, 0}));
  EXPECT_EQ(first[1].format.font, "Courier New CE");
  EXPECT_EQ(first[1].format.half_points, 18);
  // The view is a local object, so it is uninstalled before it goes out of scope.
  InstallEncyclopediaView(nullptr);
}

INSTANTIATE_TEST_SUITE_P(PlainAndPacked, EncyclopediaFilesTest, ::testing::Values(0, 1, 2));

// A successful look-up first fills EncyclopediaText, so each failing case must actively clear it
// rather than merely leave it empty.
TEST_F(EncyclopediaTest, NothingFoundSaysSoAndShowsNoEarlierEntry) {
  testing::TempDir lexor;
  testing::WriteEncyclopedia(lexor, 0, kEntries);
  SetLine(1, "A", 5, 0, 0);
  LookupEncyclopediaEntryAtCursor(11, lexor.path());
  ASSERT_FALSE(Encyclopedia().EncyclopediaText.empty());

  struct Case {
    std::string code;
    std::int32_t param;
    std::uint16_t cell;
    std::string message;
  };
  // T6 is not in the index, so the message names the key. A zero or negative parameter, or cell 10
  // (column 0), yields no key at all and gives the general message.
  const std::vector<Case> cases = {
      {"A", 6, 11, "Az enciklopédiában nincs szócikk ehhez: T6"_w},
      {"A", 0, 11, "A kurzor alatti mezőhöz nem tartozik enciklopédia-szócikk."_w},
      {"A", -5, 11, "A kurzor alatti mezőhöz nem tartozik enciklopédia-szócikk."_w},
      {"A", 5, 10, "A kurzor alatti mezőhöz nem tartozik enciklopédia-szócikk."_w},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    SetLine(1, c.code, c.param, 0, 0);
    LookupEncyclopediaEntryAtCursor(c.cell, lexor.path());
    EXPECT_EQ(Encyclopedia().EncyclopediaText, "");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, c.message);
  }
}

// Only the entry is read from TEXT.DTA, in reads that grow until they hold it:
// whatever its length, and wherever a read ends (inside a line, between CR and
// LF, just before the next header), the text is the one the whole file gives.
TEST_F(EncyclopediaTest, AnEntryOfAnyLengthReadsAsFromTheWholeFile) {
  SetLine(1, "A", 5, 0, 0);
  testing::TempDir program;
  program.Write("lexor_tables.txt", testing::kTestPackingFile);
  ASSERT_EQ(LoadEncyclopediaPacking(program.path()), "");
  const std::string line(98, 'x');  // 100 bytes with CR LF
  for (const int mode : {0, 1, 2}) {
    // The line counts include 0, 1 and a large one, and 163 and 164 sit one 100-byte line apart.
    // Pad moves the final 36..44-byte line, and so the next header, a byte at a time.
    for (const std::size_t lines : {0u, 1u, 163u, 164u, 1000u}) {
      for (int pad = -4; pad <= 4; ++pad) {
        for (const bool last : {false, true}) {
          // Lines of 100 bytes, and one whose length moves the next header around
          // the end of a read.
          std::vector<std::string> body(lines, line);
          body.push_back(std::string(static_cast<std::size_t>(40 + pad), 'y'));
          std::vector<FixtureEntry> entries = {{"T4", {"elotte"}}, {"T5", body}};
          // When last is true, T5 is the final entry and ends with the file rather than at a
          // header.
          if (!last) entries.push_back({"T12", {"Pajzs"}});
          testing::TempDir lexor;
          testing::WriteEncyclopedia(lexor, mode, entries);
          ASSERT_EQ(DetectEncyclopediaTextMode(lexor.path()), mode);
          const std::string whole = lexor.Read("TEXT.DTA");
          const std::string header = testing::Pack(mode, "#T5") + "\r\n";
          // The expected text is computed from the whole file: the packed header is found, and
          // HeaderLineStart walks back from the offset just past it.
          const std::size_t position = whole.find(header) + header.size();
          const std::string expected = ReadEncyclopediaEntry(whole, HeaderLineStart(whole, position));
          boxes.shown.clear();
          LookupEncyclopediaEntryAtCursor(11, lexor.path());
          EXPECT_TRUE(boxes.shown.empty()) << lines << " " << pad;
          EXPECT_EQ(Encyclopedia().EncyclopediaText, expected) << mode << " " << lines << " " << pad << " " << last;
        }
      }
    }
  }
}

// A damaged TEXT.DTA whose entry never ends (no next header for megabytes) is
// not read to its end: the look-up stops at the bound and says the file is
// damaged; an entry that ends with the file within the bound is shown.
TEST_F(EncyclopediaTest, AnEntryWithoutAnEndStopsAtTheBound) {
  SetLine(1, "A", 5, 0, 0);
  const std::string line(98, 'x');
  // Each 98-byte line plus CR LF takes 100 bytes, so this is the number of lines that fit within
  // kEntryReadLimit. Ten fewer must be shown and ten more must be refused.
  const std::size_t lines_in_bound = kEntryReadLimit / 100;
  struct Case {
    std::size_t lines;
    bool shown;
  };
  for (const Case& c : {Case{lines_in_bound - 10, true}, Case{lines_in_bound + 10, false},
                        Case{3 * lines_in_bound, false}}) {
    testing::TempDir lexor;
    testing::WriteEncyclopedia(lexor, 0, {{"T5", std::vector<std::string>(c.lines, line)}});
    boxes.shown.clear();
    LookupEncyclopediaEntryAtCursor(11, lexor.path());
    if (c.shown) {
      EXPECT_TRUE(boxes.shown.empty()) << c.lines;
      // Each 98-byte line comes back with CR LF and \par  added, 7 bytes more, so 10 lines give
      // 1050 bytes.
      EXPECT_EQ(Encyclopedia().EncyclopediaText.size(), c.lines * (line.size() + 7)) << c.lines;
    } else {
      EXPECT_EQ(Encyclopedia().EncyclopediaText, "") << c.lines;
      ASSERT_EQ(boxes.shown.size(), 1u) << c.lines;
      EXPECT_EQ(boxes.shown[0].text,
                "Sérült a TEXT.DTA (a szócikk 1 MB után sem ér véget)\n\nTEXT.DTA útvonala:\n"_w + lexor.path());
    }
  }
}

TEST_F(EncyclopediaTest, MissingOrDamagedFilesGiveMessages) {
  SetLine(1, "A", 5, 0, 0);
  struct Case {
    std::string name;
    std::string dta;  // "-": no file
    std::string idx;
    std::string message;  // after the folder: "" = the folder is empty
  };
  // An index record is a length byte, the key padded with NUL to 8 bytes and a 4-byte
  // little-endian offset into TEXT.DTA. A length argument of -1 means the key's own length.
  auto record = [](std::string key, std::int32_t position, int length = -1) {
    std::string r(1, static_cast<char>(length < 0 ? static_cast<int>(key.size()) : length));
    r += key + std::string(8 - key.size(), '\0');
    for (int i = 0; i < 4; ++i) r += static_cast<char>((static_cast<std::uint32_t>(position) >> (8 * i)) & 0xFF);
    return r;
  };
  const std::string dta = "#T5\r\nkard\r\n";
  const std::string damaged = "Sérült a TEXT.IDX ("_w;
  // The data file holds 11 bytes, so offset 500 is past its end. Offset -1, written as FF FF FF
  // FF, is reported the same way.
  const std::vector<Case> cases = {
      {"no data", "-", "", "Nem találok TEXT.DTA-t a megadott útvonalon\n\nTEXT.DTA útvonala:\n"_w},
      {"no index", dta, "-", "Nem találok TEXT.IDX-et a megadott útvonalon\n\nTEXT.IDX útvonala:\n"_w},
      {"one byte", dta, "\x01", damaged + "rövidebb két bájtnál)\n\nTEXT.IDX útvonala:\n"_w},
      {"cut short", dta, std::string("\x02\x00", 2) + record("T4", 5) + "\x02T5",
       damaged + "rövidebb, mint amennyi szócikket jelez)\n\nTEXT.IDX útvonala:\n"_w},
      {"long key", dta, std::string("\x01\x00", 2) + record("T5", 5, 9),
       damaged + "egy kulcs 8 bájtnál hosszabb)\n\nTEXT.IDX útvonala:\n"_w},
      {"past the end", dta, std::string("\x01\x00", 2) + record("T5", 500),
       damaged + "egy szócikk helye a TEXT.DTA-n kívül esik)\n\nTEXT.IDX útvonala:\n"_w},
      {"negative", dta, std::string("\x01\x00", 2) + record("T5", -1),
       damaged + "egy szócikk helye a TEXT.DTA-n kívül esik)\n\nTEXT.IDX útvonala:\n"_w},
  };
  for (const Case& c : cases) {
    testing::TempDir lexor;
    // The files are written as text.dta and Text.Idx while the messages name TEXT.DTA and
    // TEXT.IDX. The no-index case expects only the index to be missing, so the data file is found
    // under a name in different case.
    if (c.dta != "-") lexor.Write("text.dta", c.dta);
    if (c.idx != "-") lexor.Write("Text.Idx", c.idx);
    boxes.shown.clear();
    // The folder is passed with a trailing slash, and each message ends with the folder exactly as
    // it was given.
    LookupEncyclopediaEntryAtCursor(11, lexor.path() + "/");
    EXPECT_EQ(Encyclopedia().EncyclopediaText, "") << c.name;
    ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
    EXPECT_EQ(boxes.shown[0].text, c.message + lexor.path() + "/") << c.name;
  }
  // An empty folder is the current one and is shown as such.
  boxes.shown.clear();
  // With an empty folder, the message ends with a fixed text instead of a path.
  LookupEncyclopediaEntryAtCursor(11, "");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Nem találok TEXT.DTA-t a megadott útvonalon\n\nTEXT.DTA útvonala:\nnincs megadva útvonal!"_w);
}

TEST_F(EncyclopediaTest, TheIndexFileReadInPartsFindsWhatItsWholeBytesGive) {
  // Builds index files whose bytes are valid, cut short, carry a key longer than 8 bytes or a
  // negative count. Each one is searched whole and in reads of 1, 2, 3 and 4096 bytes.
  auto record = [](const std::string& key, std::int32_t position, int length = -1) {
    std::string r(1, static_cast<char>(length < 0 ? static_cast<int>(key.size()) : length));
    r += key + std::string(8 - key.size(), '\0');
    for (int i = 0; i < 4; ++i) r += static_cast<char>((static_cast<std::uint32_t>(position) >> (8 * i)) & 0xFF);
    return r;
  };
  auto index = [&](int count, int records, int long_key_at = -1) {
    // The count is written little-endian in two bytes, so -3 becomes FD FF, a count of 65533.
    std::string bytes{static_cast<char>(count & 0xFF), static_cast<char>((count >> 8) & 0xFF)};
    for (int i = 1; i <= records; ++i) bytes += record("T" + std::to_string(i), 100 + i, i == long_key_at ? 9 : -1);
    return bytes;
  };
  const std::vector<std::string> indexes = {
      "", "\x05", index(0, 0), index(7, 7), index(7, 7, 5), index(7, 4), index(7, 7) + "\x02T", index(-3, 2),
      index(7, 6) + record("T7", 107).substr(0, 6),
  };
  for (const std::string& bytes : indexes) {
    testing::TempDir dir;
    dir.Write("TEXT.IDX", bytes);
    const RegularFileParts file(dir.path() + "/TEXT.IDX");
    // T9 is absent from every index, and T6 and T7 fall past the records in the shorter ones.
    for (const char* key : {"T1", "T2", "T3", "T4", "T6", "T7", "T9"}) {
      const IndexSearch whole = FindKeyInIndex(bytes, key);
      for (const std::size_t part : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4096}}) {
        IndexSearch read;
        // True means the file could be read. The result, offset and reason must then match the
        // search over the whole bytes, whatever the read size.
        ASSERT_TRUE(FindKeyInIndexFile(file, key, read, part));
        EXPECT_EQ(read.result, whole.result) << bytes.size() << " " << key << " " << part;
        EXPECT_EQ(read.position, whole.position) << bytes.size() << " " << key << " " << part;
        EXPECT_EQ(read.why, whole.why) << bytes.size() << " " << key << " " << part;
      }
    }
  }
}

}  // namespace
}  // namespace vorda
