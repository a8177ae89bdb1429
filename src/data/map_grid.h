#pragma once
// The player's map of the game world and the names of what lies on it.
//
// MAP.DAT is 840 x 128 squares of 88 bytes each, X-major (the square (X, Y)
// starts at byte (X * 128 + Y) * 88), little-endian, no header. The grid in
// memory has exactly the file's layout, so a load is one block read.
//
// MAP.LST and SF_MAP.LST are Windows-1250 text, one name a line: the kind, the
// number, one separating character, the name. Kinds 1..17 name features (cut to
// 30 characters), kind 999 names landscapes (cut to 40).
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace vorda {

inline constexpr int kMapWidth = 840;   // X 0..839
inline constexpr int kMapHeight = 128;  // Y 0..127
inline constexpr int kMapFeatureSlots = 20;
inline constexpr int kFeatureKinds = 17;        // kinds 1..17
inline constexpr int kMaxFeatureNumber = 10000;  // numbers 0..10000
inline constexpr int kMaxLandscapeNumber = 1000;  // numbers 1..1000
inline constexpr int kLandscapeListKind = 999;
inline constexpr std::size_t kFeatureNameLength = 30;
inline constexpr std::size_t kLandscapeNameLength = 40;

// One feature slot of a square.
struct MapFeature {
  std::uint8_t Kind = 0;  // 0 = empty slot, 1..17 a feature kind
  std::uint8_t Reserved = 0;
  std::uint16_t Number = 0;  // the name's number within its kind, 0..10000
};

// One square, byte for byte as in MAP.DAT.
struct MapCell {
  std::uint8_t Terrain = 0;  // terrain code 0..22
  std::uint8_t Reserved1 = 0;
  std::uint16_t Reserved2 = 0;
  std::uint8_t Known = 0;  // 0 = the square is unknown to the player
  std::uint8_t Reserved3 = 0;
  std::array<MapFeature, kMapFeatureSlots> Features{};
  std::uint16_t LandscapeIndex = 0;  // 0 = none, else 1..1000 into LandscapeNames
};

// The whole map: Cells[x][y].
struct TMapGrid {
  std::array<std::array<MapCell, kMapHeight>, kMapWidth> Cells{};
};

inline constexpr std::size_t kMapCellSize = 88;
inline constexpr std::size_t kMapDatSize = std::size_t{kMapWidth} * kMapHeight * kMapCellSize;  // 9,461,760

// The block read relies on the memory layout being the file's.
static_assert(std::endian::native == std::endian::little, "MAP.DAT is read as little-endian memory");
static_assert(sizeof(MapFeature) == 4);
static_assert(offsetof(MapFeature, Kind) == 0);
static_assert(offsetof(MapFeature, Number) == 2);
static_assert(sizeof(MapCell) == kMapCellSize);
static_assert(offsetof(MapCell, Terrain) == 0);
static_assert(offsetof(MapCell, Known) == 4);
static_assert(offsetof(MapCell, Features) == 6);
static_assert(offsetof(MapCell, LandscapeIndex) == 86);
static_assert(sizeof(TMapGrid) == kMapDatSize);

// The grid's memory comes zeroed from the system, untouched until a map is
// read into it: a program that loads MAP.DAT holds the map once.
struct MapGridRelease {
  void operator()(TMapGrid* grid) const noexcept;
};
using MapGridPtr = std::unique_ptr<TMapGrid, MapGridRelease>;
// An all-zero grid (every square unknown, terrain 0, no features).
MapGridPtr MakeZeroMapGrid();

// Names by number that hold only the names a list gave; every other number
// reads as the empty name. A game's full list has some 170,000 short names, so
// they lie in one block of bytes, each as its length byte and its bytes, and an
// index by number gives where each one starts (0: no name). The index is made
// of pieces of 64 numbers, made as names come, so that a short list costs a few
// of them and a full one 680 KB. A name stored over another takes its place
// when it fits there, else goes to the end; the block is packed again once more
// of it is overwritten names than live ones.
class NameList {
 public:
  // Numbers 0 .. `numbers` - 1; names of up to 255 bytes.
  explicit NameList(std::uint32_t numbers) : numbers_(numbers) {}

  // The name stored under `key`, or the empty name. Valid until the next Store.
  std::string_view Find(std::uint32_t key) const {
    const std::size_t piece = key / kPiece;
    if (piece >= pieces_.size() || pieces_[piece] == 0) return {};
    const std::uint32_t at = slots_[pieces_[piece] - 1 + key % kPiece];
    if (at == 0) return {};
    return std::string_view(bytes_.get() + at + 1, static_cast<unsigned char>(bytes_[at]));
  }
  // Stores `name` (cut to 255 bytes) under `key`, a number below the list's
  // count; an empty name is as good as none.
  void Store(std::uint32_t key, std::string_view name);
  // Room for about `more` bytes of names about to be stored: the pages not
  // written stay the system's.
  void Reserve(std::size_t more);
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  void clear();
  // The bytes the names take at most: block and index (for the tests).
  std::size_t StorageBytes() const {
    return size_ + (pieces_.size() + slots_.size()) * sizeof(std::uint32_t);
  }

 private:
  static constexpr std::uint32_t kPiece = 64;
  // Where the name of `key` is noted, its piece made when there is none.
  std::uint32_t& Slot(std::uint32_t key);
  void Pack();
  // Room for `more` bytes behind the names, doubling; what is not written stays unset.
  void Grow(std::size_t more);
  void Reallocate(std::size_t capacity);

  std::uint32_t numbers_;
  std::unique_ptr<char[]> bytes_;      // the names from offset 1 on; offset 0 means "none"
  std::size_t size_ = 0;               // bytes used
  std::size_t capacity_ = 0;
  std::vector<std::uint32_t> pieces_;  // by key / 64: 1 + where its piece starts in slots_; 0: none
  std::vector<std::uint32_t> slots_;   // the pieces, 64 offsets each
  std::size_t count_ = 0;              // names held
  std::size_t dead_ = 0;               // bytes of names overwritten or removed
};

// FeatureNames is keyed by kind 1..17 and number 0..10000 together.
constexpr std::uint32_t FeatureKey(std::int32_t kind, std::int32_t number) {
  return static_cast<std::uint32_t>(kind) * (kMaxFeatureNumber + 1) + static_cast<std::uint32_t>(number);
}

struct MapState {
  // The grid is large (9.5 MB), so it lives on the heap; the pointer is never null.
  MapGridPtr MapGrid = MakeZeroMapGrid();
  // No map has been put into MapGrid yet: its pages are still the system's
  // untouched zero pages, so MAP.DAT can be read straight into them.
  bool GridUntouched = true;
  // FeatureKey(kind, number): names of up to 30 characters.
  NameList FeatureNames{FeatureKey(kFeatureKinds, kMaxFeatureNumber) + 1};
  NameList LandscapeNames{kMaxLandscapeNumber + 1};  // number 1..1000: names of up to 40 characters
  // The highest landscape number read from a name list so far; 0 while none.
  std::int16_t LandscapeCount = 0;
  // How MAP.DAT is read (tests put a failing reader here).
  ExactFileRead (*ReadMapDatFile)(const std::string& path, std::span<std::byte> memory) = ReadRegularFileExactly;
  // The folder whose MAP.DAT is to be read when a square is first asked for
  // (NoteMapDatDue); empty when none is due.
  std::string MapDatDue;
  // What that read said when it failed, until TakeDueMapDatError.
  std::string MapDatDueError;
};

MapState& MapModel();
// An all-zero grid (every square unknown, terrain 0, no features) and empty
// name lists, as at program start.
void ResetMapState();

// The square (x, y), or nullptr when it lies outside the map. A map that is
// due is read first.
const MapCell* MapCellAt(std::int32_t x, std::int32_t y);
// The name of feature `number` of `kind`; empty outside the tables or where no
// list line named it. The view is valid until a name list is read again.
std::string_view FeatureName(std::int32_t kind, std::int32_t number);
// The name of landscape `number`; empty outside 1..1000 or where no line named it.
std::string_view LandscapeName(std::int32_t number);

// Reads MAP.DAT (found in any case) of the map folder straight into MapGrid in
// one block. A file that cannot be opened, is no regular file, or is not
// exactly 9,461,760 bytes long, is refused before anything is read. A read
// that fails once it has begun (a disk error, the file cut or grown meanwhile)
// changes nothing either: the first map is read straight into the untouched
// grid, which goes back to all zero; a map that replaces another is read into
// fresh memory and takes the old one's place only when whole. On a failure
// the grid keeps what it held and `error` gets a message for the user. The
// callers test that the file exists first.
bool LoadMapDat(const std::string& map_folder, std::string& error);
// The same from bytes already in memory (the size rule included).
bool LoadMapDatBytes(std::string_view bytes, std::string& error);

// The start reads MAP.DAT of `map_folder` only when a square is first asked
// for (MapCellAt, a load of another map) or ReadDueMapDat is called: a sheet
// needs a square of the map only now and then, and the map is 9.5 MB. A read
// that fails keeps its message for TakeDueMapDatError; the grid stays as a
// failed LoadMapDat leaves it.
void NoteMapDatDue(const std::string& map_folder);
bool MapDatIsDue();
// Reads the map that is due, if one is.
void ReadDueMapDat();
// The message of a due read that failed, once; empty when there is none.
std::string TakeDueMapDatError();

enum class MapListKind {
  MapLst,    // MAP.LST: feature kinds 1..17 and landscapes
  SfMapLst,  // SF_MAP.LST: feature kinds 1..14 and landscapes
};

// Stores the names of a list into FeatureNames / LandscapeNames, overwriting
// only the entries that it names. A line of another kind, with a number outside
// its table, or whose kind or number is not a number is skipped.
void ReadMapNameList(std::string_view bytes, MapListKind kind);
// Reads the list file at `path`; false (and `error` set) when it cannot be read
// or is longer than kMapNameListCap (then it is not read at all).
bool LoadMapNameList(const std::string& path, MapListKind kind, std::string& error);

}  // namespace vorda
