/*
 * Reads a PSF1 or PSF2 font from bytes and answers glyph and pixel queries on it. parsePsf picks
 * the format by its magic; each parser checks the header, copies the bitmaps, then hands the
 * remaining bytes to the shared readTable with its own item decoder. A failure along the way
 * returns a fresh font holding only the error, so no half-read glyphs escape. The lookup relies on
 * the table being sorted when it is finished.
 */
#include "platform/graphics/psf_font.h"

#include <algorithm>

#include "platform/base/cp437.h"

namespace platform::graphics {

namespace {

constexpr uint8_t kPsf1Magic[2] = {0x36, 0x04};
constexpr uint8_t kPsf1Has512 = 0x01, kPsf1HasTable = 0x02, kPsf1HasSequences = 0x04;
constexpr uint16_t kPsf1Sequence = 0xfffe, kPsf1GlyphEnd = 0xffff;

constexpr uint8_t kPsf2Magic[4] = {0x72, 0xb5, 0x4a, 0x86};
constexpr uint32_t kPsf2HeaderBytes = 32;
constexpr uint32_t kPsf2HasTable = 0x01;
constexpr uint8_t kPsf2Sequence = 0xfe, kPsf2GlyphEnd = 0xff;

// Beyond any console font; keeps a hostile header from asking for gigabytes.
constexpr uint32_t kMaxGlyphs = 65536;
constexpr uint32_t kMaxSide = 64;

// The cast keeps bytes above 0x7f from turning negative where char is signed, which would spoil
// the shifts and comparisons built on it.
uint8_t byteAt(std::string_view b, size_t at) { return static_cast<uint8_t>(b[at]); }
uint32_t le32(std::string_view b, size_t at) {
  // Lowest byte first: 20 00 00 00 reads as 32.
  return uint32_t(byteAt(b, at)) | uint32_t(byteAt(b, at + 1)) << 8 |
         uint32_t(byteAt(b, at + 2)) << 16 | uint32_t(byteAt(b, at + 3)) << 24;
}
bool startsWith(std::string_view b, const uint8_t* magic, size_t n) {
  if (b.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (byteAt(b, i) != magic[i]) return false;
  return true;
}

PsfFont refused(std::string why) {
  PsfFont font;
  font.error = std::move(why);
  return font;
}

// Copies the glyphs; false when the file is shorter than they are.
bool takeGlyphs(PsfFont& font, std::string_view bytes, size_t at) {
  const size_t size = size_t(font.glyphCount) * size_t(font.height) * size_t(font.rowBytes);
  // Callers guarantee that at is within the file, so the subtraction cannot wrap. With the limits
  // on count and sides, size is at most 65536 * 64 * 8 bytes.
  if (bytes.size() - at < size) return false;
  font.bitmaps.assign(bytes.begin() + long(at), bytes.begin() + long(at + size));
  return true;
}

// One entry per glyph: the single code points before the first sequence mark.
class TableBuilder {
 public:
  void single(char32_t u, int glyph) { entries_.emplace_back(u, glyph); }
  void finish(PsfFont& font) {
    // Entries arrive in glyph order and the stable sort keeps that order among equal code points,
    // so unique retains the lowest glyph: if glyphs 3 and 7 both claim U+0041, glyph 3 wins.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   entries_.end());
    font.table = std::move(entries_);
    font.hasTable = true;
  }

 private:
  std::vector<std::pair<char32_t, int>> entries_;
};

// One entry of a table: a code point, the mark before a glyph's sequences, or its end.
enum class TableItem { CodePoint, Sequence, GlyphEnd, Malformed };

// A table gives each glyph in turn its code points, then its sequences, then an end mark;
// next reads one item at `at` (never at the table's end) and moves past it.
template <class Next>
std::string readTable(PsfFont& font, std::string_view t, Next next) {
  TableBuilder table;
  size_t at = 0;
  for (int glyph = 0; glyph < font.glyphCount; ++glyph) {
    bool inSequences = false;
    for (;;) {
      // Checked before each item because the decoders read at least one byte without testing for
      // the end. A last glyph without its end mark is therefore an error too.
      if (at == t.size()) return "the table ends inside glyph " + std::to_string(glyph);
      char32_t u = 0;
      const TableItem item = next(t, at, u);
      if (item == TableItem::GlyphEnd) break;
      if (item == TableItem::Malformed)
        return "malformed UTF-8 in the table at glyph " + std::to_string(glyph);
      if (item == TableItem::Sequence)
        inSequences = true;
      else if (!inSequences)
        table.single(u, glyph);
    }
  }
  if (at != t.size()) return "bytes after the table";
  // The font receives its table only here, once every glyph has been read and no bytes remain.
  table.finish(font);
  return "";
}

// PSF1: UCS-2 little-endian.
std::string readPsf1Table(PsfFont& font, std::string_view t) {
  // An even length lets the decoder read two bytes at a time without a further bounds check.
  if (t.size() % 2 != 0) return "the table has an odd number of bytes";
  return readTable(font, t, [](std::string_view b, size_t& at, char32_t& u) {
    u = uint16_t(byteAt(b, at) | byteAt(b, at + 1) << 8);
    at += 2;
    return u == kPsf1GlyphEnd   ? TableItem::GlyphEnd
           : u == kPsf1Sequence ? TableItem::Sequence
                                : TableItem::CodePoint;
  });
}

// PSF2: UTF-8, with two bytes that UTF-8 never uses as the marks.
std::string readPsf2Table(PsfFont& font, std::string_view t) {
  return readTable(font, t, [](std::string_view b, size_t& at, char32_t& u) {
    const uint8_t first = byteAt(b, at);
    // The marks must be tested before decoding, since as UTF-8 they would count as malformed.
    if (first == kPsf2GlyphEnd || first == kPsf2Sequence) {
      ++at;
      return first == kPsf2GlyphEnd ? TableItem::GlyphEnd : TableItem::Sequence;
    }
    return platform::decodeUtf8(b, at, u) ? TableItem::CodePoint : TableItem::Malformed;
  });
}

PsfFont parsePsf1(std::string_view bytes) {
  if (bytes.size() < 4) return refused("PSF1 header cut short");
  const uint8_t mode = byteAt(bytes, 2);
  if (mode & ~(kPsf1Has512 | kPsf1HasTable | kPsf1HasSequences))
    return refused("PSF1 mode " + std::to_string(mode) + " unknown");
  PsfFont font;
  font.width = 8;
  font.rowBytes = 1;
  font.height = byteAt(bytes, 3);
  font.glyphCount = mode & kPsf1Has512 ? 512 : 256;
  if (font.height == 0 || uint32_t(font.height) > kMaxSide)
    return refused("PSF1 glyph height out of range");
  if (!takeGlyphs(font, bytes, 4)) return refused("PSF1 glyphs cut short");
  // With 256 glyphs of height 16 the bitmaps take 4096 bytes, so the table starts at byte 4100.
  const std::string_view rest = bytes.substr(4 + font.bitmaps.size());
  // Either flag alone means that a table follows.
  if (mode & (kPsf1HasTable | kPsf1HasSequences)) {
    if (std::string why = readPsf1Table(font, rest); !why.empty()) return refused("PSF1: " + why);
  } else if (!rest.empty()) {
    return refused("PSF1: bytes after the glyphs");
  }
  return font;
}

PsfFont parsePsf2(std::string_view bytes) {
  if (bytes.size() < kPsf2HeaderBytes) return refused("PSF2 header cut short");
  const uint32_t version = le32(bytes, 4), headerSize = le32(bytes, 8), flags = le32(bytes, 12),
                 count = le32(bytes, 16), charSize = le32(bytes, 20), height = le32(bytes, 24),
                 width = le32(bytes, 28);
  if (version != 0) return refused("PSF2 version " + std::to_string(version) + " unknown");
  if (flags & ~kPsf2HasTable) return refused("PSF2 flags unknown");
  // The glyphs start at headerSize, which may exceed 32. The upper bound also keeps the
  // subtraction in takeGlyphs from wrapping.
  if (headerSize < kPsf2HeaderBytes || headerSize > bytes.size())
    return refused("PSF2 header size out of range");
  if (count == 0 || count > kMaxGlyphs) return refused("PSF2 glyph count out of range");
  if (width == 0 || width > kMaxSide || height == 0 || height > kMaxSide)
    return refused("PSF2 glyph size out of range");
  // Rows are padded to whole bytes: 12 by 24 pixels need 2 bytes a row, 48 a glyph. The side
  // limits above come first, so the product cannot overflow.
  if (charSize != height * ((width + 7) / 8))
    return refused("PSF2 glyph bytes do not match its size");
  PsfFont font;
  font.width = int(width);
  font.height = int(height);
  font.rowBytes = int((width + 7) / 8);
  font.glyphCount = int(count);
  if (!takeGlyphs(font, bytes, headerSize)) return refused("PSF2 glyphs cut short");
  const std::string_view rest = bytes.substr(headerSize + font.bitmaps.size());
  if (flags & kPsf2HasTable) {
    if (std::string why = readPsf2Table(font, rest); !why.empty()) return refused("PSF2: " + why);
  } else if (!rest.empty()) {
    return refused("PSF2: bytes after the glyphs");
  }
  return font;
}

}  // namespace

PsfFont parsePsf(std::string_view bytes) {
  if (startsWith(bytes, kPsf2Magic, sizeof kPsf2Magic)) return parsePsf2(bytes);
  if (startsWith(bytes, kPsf1Magic, sizeof kPsf1Magic)) return parsePsf1(bytes);
  return refused("not a PSF font");
}

int psfGlyphOf(const PsfFont& font, char32_t u) {
  // A binary search for the first entry not below u; the entry must still be compared, since it
  // may belong to a higher code point. An empty table gives -1.
  auto at = std::lower_bound(font.table.begin(), font.table.end(), u,
                             [](const auto& entry, char32_t v) { return entry.first < v; });
  return at != font.table.end() && at->first == u ? at->second : -1;
}

bool psfPixel(const PsfFont& font, int glyph, int x, int y) {
  if (glyph < 0 || glyph >= font.glyphCount || x < 0 || x >= font.width || y < 0 ||
      y >= font.height)
    return false;
  // Glyph 2 of an 8 by 16 font starts at row 32, so y = 3 is byte 35. In a wider font, x = 10 lies
  // in the row's second byte under mask 0x20.
  const size_t row = (size_t(glyph) * size_t(font.height) + size_t(y)) * size_t(font.rowBytes);
  return font.bitmaps[row + size_t(x / 8)] & (0x80 >> (x % 8));
}

}  // namespace platform::graphics
