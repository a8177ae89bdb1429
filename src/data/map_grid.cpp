#include "data/map_grid.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>

#include "data/field_reader.h"
#include "platform/file_caps.h"
#include "platform/files.h"
#include "platform/win1250.h"
#include "platform/zero_pages.h"

namespace vorda {

namespace {

MapState& State() {
  static MapState state;
  return state;
}

std::string SizeError(std::uintmax_t size) {
  return "Hibás MAP.DAT: "_w + std::to_string(size) + " bájt hosszú, "_w + std::to_string(kMapDatSize) +
         " bájtnak kell lennie. A térkép nem változott."_w;
}

// A folder, FIFO or device bearing the file's name is never opened: a FIFO
// would hold the program up for good.
std::string NotAFileError(const std::string& name) {
  return "A(z) "_w + name + " nem közönséges fájl (hanem például mappa), ezért nem olvasható. A térkép nem változott."_w;
}

std::string UnreadableError() { return "A MAP.DAT nem olvasható. A térkép nem változott."_w; }

std::string PartwayError() {
  return "A MAP.DAT olvasása félbeszakadt (a fájl olvasás közben megváltozott, vagy hibás a lemez). A térkép nem "
         "változott."_w;
}

// A name's bytes, in word-sized moves: for a copy whose length it knows to be
// short the compiler otherwise emits a string instruction that is slow for
// short lengths on many processors, and a full list copies 170,000 names.
void CopyShort(char* out, std::string_view in) {
  const std::size_t n = in.size();
  const char* from = in.data();
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) std::memcpy(out + i, from + i, 8);
    std::memcpy(out + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(out, from, 4);
    std::memcpy(out + n - 4, from + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) out[i] = from[i];
  }
}

int HighestFeatureKind(MapListKind kind) { return kind == MapListKind::SfMapLst ? 14 : kFeatureKinds; }

}  // namespace

void MapGridRelease::operator()(TMapGrid* grid) const noexcept { FreeZeroPages(grid, sizeof(TMapGrid)); }

MapGridPtr MakeZeroMapGrid() {
  // The pages hold the bytes of a value-initialised grid (all zero) from the
  // start; nothing is written to them until a map is read in.
  return MapGridPtr(static_cast<TMapGrid*>(AllocateZeroPages(sizeof(TMapGrid))));
}

void NameList::Store(std::uint32_t key, std::string_view name) {
  if (key >= numbers_) return;
  if (name.size() > 255) name = name.substr(0, 255);
  if (name.empty() && Find(key).empty()) return;
  std::uint32_t& slot = Slot(key);
  std::uint32_t at = slot;
  const std::size_t old_size = at == 0 ? 0 : 1 + static_cast<unsigned char>(bytes_[at]);
  if (name.empty()) {
    slot = 0;
    dead_ += old_size;
    --count_;
  } else {
    if (at != 0 && old_size >= 1 + name.size()) {
      dead_ += old_size - 1 - name.size();  // over the old name, where it fits
    } else {
      dead_ += old_size;
      if (at == 0) ++count_;
      Grow(1 + name.size());
      at = static_cast<std::uint32_t>(size_);
      size_ += 1 + name.size();
    }
    bytes_[at] = static_cast<char>(name.size());
    CopyShort(bytes_.get() + at + 1, name);
    slot = at;
  }
  if (dead_ > 64 * 1024 && dead_ * 2 > size_) Pack();
}

void NameList::Grow(std::size_t more) {
  if (size_ == 0) size_ = 1;  // offset 0 stands for "no name"
  if (size_ + more > capacity_) Reallocate(std::max(size_ + more, 2 * capacity_));
}

void NameList::Reserve(std::size_t more) {
  // Exactly the room asked for: the pages of it not written stay the system's.
  const std::size_t used = std::max<std::size_t>(size_, 1);
  if (used + more > capacity_) Reallocate(used + more);
}

void NameList::Reallocate(std::size_t capacity) {
  auto fresh = std::make_unique_for_overwrite<char[]>(capacity);
  if (bytes_) std::memcpy(fresh.get(), bytes_.get(), size_);
  bytes_ = std::move(fresh);
  capacity_ = capacity;
}

std::uint32_t& NameList::Slot(std::uint32_t key) {
  const std::size_t piece = key / kPiece;
  if (pieces_.empty()) {
    pieces_.assign(numbers_ / kPiece + 1, 0);
    // Room for every piece at once, so that they are never moved: the pages
    // of it not written stay the system's.
    slots_.reserve(pieces_.size() * kPiece);
  }
  if (pieces_[piece] == 0) {
    pieces_[piece] = static_cast<std::uint32_t>(slots_.size() + 1);
    slots_.resize(slots_.size() + kPiece, 0);
  }
  return slots_[pieces_[piece] - 1 + key % kPiece];
}

void NameList::clear() {
  bytes_.reset();
  size_ = capacity_ = 0;
  std::vector<std::uint32_t>().swap(pieces_);
  std::vector<std::uint32_t>().swap(slots_);
  count_ = 0;
  dead_ = 0;
}

void NameList::Pack() {
  auto packed = std::make_unique_for_overwrite<char[]>(size_ - dead_);
  std::size_t used = 1;
  for (std::uint32_t& at : slots_) {
    if (at == 0) continue;
    const std::size_t size = 1 + static_cast<unsigned char>(bytes_[at]);
    std::memcpy(packed.get() + used, bytes_.get() + at, size);
    at = static_cast<std::uint32_t>(used);
    used += size;
  }
  bytes_ = std::move(packed);
  size_ = capacity_ = used;
  dead_ = 0;
}

MapState& MapModel() { return State(); }

void ResetMapState() { State() = MapState{}; }

const MapCell* MapCellAt(std::int32_t x, std::int32_t y) {
  if (!State().MapDatDue.empty()) ReadDueMapDat();
  if (x < 0 || x >= kMapWidth || y < 0 || y >= kMapHeight) return nullptr;
  return &State().MapGrid->Cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

std::string_view FeatureName(std::int32_t kind, std::int32_t number) {
  if (kind < 1 || kind > kFeatureKinds || number < 0 || number > kMaxFeatureNumber) return {};
  return State().FeatureNames.Find(FeatureKey(kind, number));
}

std::string_view LandscapeName(std::int32_t number) {
  if (number < 1 || number > kMaxLandscapeNumber) return {};
  return State().LandscapeNames.Find(static_cast<std::uint32_t>(number));
}

void NoteMapDatDue(const std::string& map_folder) { State().MapDatDue = map_folder; }

bool MapDatIsDue() { return !State().MapDatDue.empty(); }

void ReadDueMapDat() {
  MapState& m = State();
  if (m.MapDatDue.empty()) return;
  const std::string folder = std::exchange(m.MapDatDue, std::string());
  std::string error;
  if (!LoadMapDat(folder, error)) m.MapDatDueError = error;
}

std::string TakeDueMapDatError() { return std::exchange(State().MapDatDueError, std::string()); }

bool LoadMapDatBytes(std::string_view bytes, std::string& error) {
  // A map that was due comes first: this one replaces it.
  ReadDueMapDat();
  if (bytes.size() != kMapDatSize) {
    error = SizeError(bytes.size());
    return false;
  }
  std::memcpy(static_cast<void*>(State().MapGrid.get()), bytes.data(), kMapDatSize);
  State().GridUntouched = false;
  return true;
}

bool LoadMapDat(const std::string& map_folder, std::string& error) {
  // A map that was due comes first: this one replaces it, or stays behind it
  // when it cannot be read.
  ReadDueMapDat();
  MapState& m = State();
  const std::string path = ResolvePathNoCase(map_folder, "MAP.DAT");
  using Status = ExactFileRead::Status;
  // The file's layout is the grid's, and its kind and length are tested before
  // a byte is read. The first map goes straight into the untouched grid, so
  // the start holds the map once; a later one goes into fresh memory, so that
  // a read that breaks off leaves the map that was shown.
  const bool into_grid = m.GridUntouched;
  MapGridPtr fresh = into_grid ? nullptr : MakeZeroMapGrid();
  TMapGrid* target = into_grid ? m.MapGrid.get() : fresh.get();
  const ExactFileRead read = m.ReadMapDatFile(path, std::as_writable_bytes(std::span(target, 1)));
  switch (read.status) {
    case Status::Ok:
      if (!into_grid) m.MapGrid = std::move(fresh);
      m.GridUntouched = false;
      return true;
    case Status::WrongSize:
      error = SizeError(read.size);
      return false;
    case Status::NotRegular:
      error = NotAFileError("MAP.DAT");
      return false;
    case Status::FailedPartway:
      // Part of a map in the grid that held none: back to no map.
      if (into_grid) m.MapGrid = MakeZeroMapGrid();
      error = PartwayError();
      return false;
    case Status::Unreadable:
      break;
  }
  error = UnreadableError();
  return false;
}

namespace {

// Stores the names of the lines in `bytes`. When `more` follows (a part of the
// file), a line whose reading reaches the end of the part is left for the next
// part, which begins where this gives: its kind, number or name may go on there.
std::size_t ReadNameLines(std::string_view bytes, MapListKind list, bool more) {
  MapState& m = State();
  const int highest_feature_kind = HighestFeatureKind(list);
  FieldReader in(bytes);
  while (!in.Eof()) {
    const std::size_t line_start = in.Position();
    std::int32_t kind = 0;
    std::int32_t number = 0;
    const bool numbers_ok = in.ReadNumber(kind) && in.ReadNumber(number);
    const std::string_view text = in.RestOfLineView();
    in.SkipLine();
    if (more && in.Eof()) return line_start;
    if (!numbers_ok) continue;  // a line that is no name line is skipped, the rest still read
    // The one character between the number and the name is dropped, whatever it is.
    const std::string_view name = text.empty() ? std::string_view() : text.substr(1);
    if (kind >= 1 && kind <= highest_feature_kind) {
      if (number < 0 || number > kMaxFeatureNumber) continue;
      m.FeatureNames.Store(FeatureKey(kind, number), name.substr(0, kFeatureNameLength));
    } else if (kind == kLandscapeListKind) {
      if (number < 1 || number > kMaxLandscapeNumber) continue;
      m.LandscapeNames.Store(static_cast<std::uint32_t>(number), name.substr(0, kLandscapeNameLength));
      m.LandscapeCount = std::max(m.LandscapeCount, static_cast<std::int16_t>(number));
    }
  }
  return bytes.size();
}

}  // namespace

void ReadMapNameList(std::string_view bytes, MapListKind list) {
  // The names are fewer bytes than their lines: room for them all at once.
  State().FeatureNames.Reserve(bytes.size());
  ReadNameLines(bytes, list, false);
}

bool LoadMapNameList(const std::string& path, MapListKind kind, std::string& error) {
  if (!(error = SizeCapMessage(path, kMapNameListCap)).empty()) return false;
  const RegularFileParts file(path);
  if (file.status() == RegularFileRead::Status::NotRegular) {
    error = NotAFileError(std::filesystem::path(path).filename().string());
    return false;
  }
  if (file.status() != RegularFileRead::Status::Ok) {
    error = "A térkép névlistája nem olvasható."_w;
    return false;
  }
  State().FeatureNames.Reserve(static_cast<std::size_t>(file.size()));
  // The file in parts through one buffer: a full list is megabytes that would
  // be read once and thrown away. A line cut by the end of a part is read
  // again with the next one, the part read behind it.
  constexpr std::size_t kPart = 256 * 1024;
  std::string part;
  // Room for a part and the usual cut line before it, so that it is not moved.
  part.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(file.size() + 1, kPart)) + 4096);
  std::uintmax_t offset = 0;
  for (;;) {
    // A short list is read in one part of its own size (and one byte more, to
    // see its end).
    const std::uintmax_t left = file.size() > offset ? file.size() - offset : 0;
    const auto want = static_cast<std::size_t>(std::min<std::uintmax_t>(kPart, left + 1));
    const std::size_t kept = part.size();
    if (!file.ReadAppend(offset, want, part)) {
      // What was read before stays, as with a read that fails halfway anywhere.
      error = "A térkép névlistája nem olvasható."_w;
      return false;
    }
    const std::size_t got = part.size() - kept;
    offset += got;
    // A list that grows past its cap while it is read is refused as one that
    // was too long from the start.
    if (offset > kMapNameListCap) {
      error = SizeCapMessage(path, kMapNameListCap);
      if (error.empty()) error = "A térkép névlistája nem olvasható."_w;
      return false;
    }
    const bool more = got == want;
    const std::size_t used = ReadNameLines(part, kind, more);
    if (!more) return true;
    part.erase(0, used);
  }
}

}  // namespace vorda
