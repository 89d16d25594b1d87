#include "aerodata/ident_index.h"

#include <algorithm>
#include <cstring>

#include "aerodata/record_lookup.h"
#include "common/text/data_path.h"
#include "common/text/strfmt.h"

using common::strfmt;

namespace aerodata {
namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct IndexLine {
  std::string_view ident;
  bool offsetsOk = false;
  IndexEntry entry;
};

// One signed decimal number after optional white space, as "%ld" reads it, limited to the
// 32-bit range the files use.
bool readOffset(std::string_view& text, std::int32_t& value) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::size_t digits = i;
  std::int64_t number = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    number = number * 10 + (text[i++] - '0');
    if (number > 0x80000000LL) return false;
  }
  if (i == digits) return false;
  if (negative) number = -number;
  if (number > INT32_MAX || number < INT32_MIN) return false;
  value = static_cast<std::int32_t>(number);
  text.remove_prefix(i);
  return true;
}

// Reads "%s%ld" (or "%s%ld%ld"): the ident is the first run of non-blank characters, empty
// when the line holds none.
IndexLine parseLine(std::string_view text, int offsetsPerLine) {
  IndexLine line;
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  std::size_t start = i;
  while (i < text.size() && !isSpace(text[i])) ++i;
  line.ident = text.substr(start, i - start);
  text.remove_prefix(i);
  line.offsetsOk = readOffset(text, line.entry.offset) &&
                   (offsetsPerLine < 2 || readOffset(text, line.entry.secondOffset));
  return line;
}

// Reads through one aligned block, as a stdio buffer would: the last probes of a search lie
// close together and cost no further read.
class BlockReader {
 public:
  explicit BlockReader(const ByteSource& source) : source_(source) {}

  std::size_t read(std::int64_t pos, char* out, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
      std::int64_t at = pos + static_cast<std::int64_t>(done);
      if (start_ < 0 || at < start_ || at >= start_ + static_cast<std::int64_t>(have_)) {
        start_ = at - at % static_cast<std::int64_t>(sizeof block_);
        have_ = source_.readAt(start_, block_, sizeof block_);
        if (at >= start_ + static_cast<std::int64_t>(have_)) break;
      }
      std::size_t from = static_cast<std::size_t>(at - start_);
      std::size_t take = std::min(n - done, have_ - from);
      std::memcpy(out + done, block_ + from, take);
      done += take;
    }
    return done;
  }

 private:
  const ByteSource& source_;
  char block_[4096];
  std::int64_t start_ = -1;
  std::size_t have_ = 0;
};

std::optional<IndexEntry> hit(const IndexLine& line) {
  if (!line.offsetsOk) return std::nullopt;
  return line.entry;
}

}  // namespace

std::optional<IndexEntry> searchIdentIndex(const ByteSource& index, std::string_view ident,
                                           int offsetsPerLine) {
  BlockReader reader(index);
  // L: the byte length of the first line, its line end included.
  char first[kMaxIndexLine];
  std::size_t got = reader.read(0, first, sizeof first);
  const char* lf = static_cast<const char*>(std::memchr(first, '\n', got));
  if (!lf) return std::nullopt;
  const std::int64_t length = lf - first + 1;
  const std::int64_t lines = index.size() / length;

  std::int64_t k = lines / 2;
  std::int64_t step = k / 2;
  int hits = 0;
  char probe[kMaxIndexLine];
  // The steps end by themselves (step shrinks to 1, then hits runs out); the bound is a guard.
  for (int probes = 0; probes < 200; ++probes) {
    std::size_t n = reader.read(k * length, probe, static_cast<std::size_t>(length));
    IndexLine line = parseLine(std::string_view(probe, n), offsetsPerLine);
    if (line.ident == ident) return hit(line);
    if (ident < line.ident)
      k -= step;
    else
      k += step;
    step = (step + 1) / 2;
    if (k < 4) {
      k = 0;
      break;
    }
    if (k >= lines) {
      k -= 2 * step;
      break;
    }
    if (step == 1 && ++hits > 2) break;
  }

  // The scan only moves forward from line k.
  LineCursor cursor(index, std::max<std::int64_t>(k, 0) * length, kMaxIndexLine);
  std::string text;
  for (int scanned = 0; scanned < 16 && cursor.next(text); ++scanned) {
    IndexLine line = parseLine(text, offsetsPerLine);
    if (line.ident == ident) return hit(line);
  }
  return std::nullopt;
}

IndexFileSearch searchIdentIndexFile(const std::string& indexFile, std::string_view ident,
                                     int offsetsPerLine) {
  IndexFileSearch result;
  FileSource index(common::dataFilePath(indexFile));
  if (!index.isOpen()) {
    result.failure = index.failure();
    return result;
  }
  result.opened = true;
  // Every line ends in a line feed: an index without one at its end is cut short, and a
  // search in it would call idents unknown that the data holds.
  char last = 0;
  result.cut = index.size() == 0 || !index.readExact(index.size() - 1, &last, 1) || last != '\n';
  if (!result.cut) result.entry = searchIdentIndex(index, ident, offsetsPerLine);
  return result;
}

IdentLookup findIdent(std::string_view ident, const std::string& indexFile) {
  IdentLookup result;
  IndexFileSearch search = searchIdentIndexFile(indexFile, ident);
  if (search.failure.notRegular) {
    result.fatal = Fatal{common::notRegularFile(indexFile), 255};
  } else if (!search.opened) {
    result.fatal =
        cannotOpen(strfmt("Can't open %s, err=%d", indexFile.c_str(), search.failure.error), 255);
  } else if (search.cut) {
    result.fatal = damaged(indexFile.c_str(), 255);
  } else if (search.entry) {
    result.offset = search.entry->offset;
  }
  return result;
}

}  // namespace aerodata
