#include "aerodata/frequency_file.h"

#include <cstring>

#include "aerodata/byte_order.h"
#include "aerodata/byte_source.h"
#include "aerodata/ident_index.h"

namespace aerodata {
namespace {

namespace freq = layout::frequency;

template <std::size_t N>
void getFloats(const unsigned char* b, const layout::Field& f, std::array<float, N>& out) {
  static_assert(N > 0);
  for (std::size_t i = 0; i < N && (i + 1) * 4 <= f.width; ++i)
    out[i] = bytes::getF32(b + f.offset + 4 * i);
}

}  // namespace

FrequencyRecord decodeFrequencies(const unsigned char (&b)[freq::kSize]) {
  FrequencyRecord r;
  r.primaryApchName = bytes::getText(b, freq::primaryApchName);
  r.secondaryApchName = bytes::getText(b, freq::secondaryApchName);
  r.primaryApchFreq = bytes::getF32(b + freq::primaryApchFreq.offset);
  r.secondaryApchFreq = bytes::getF32(b + freq::secondaryApchFreq.offset);
  getFloats(b, freq::apchDep, r.apchDep);
  getFloats(b, freq::tower, r.tower);
  getFloats(b, freq::ground, r.ground);
  getFloats(b, freq::atis, r.atis);
  getFloats(b, freq::clearance, r.clearance);
  return r;
}

Lookup findFrequencies(std::string_view ident, FrequencyRecord& out) {
  Lookup result;
  IndexFileSearch search = searchIdentIndexFile("freq.idx", ident);
  if (!search.opened) {
    result.fatal = Fatal{"Cant open freq.idx\n", 255};
    return result;
  }
  if (!search.entry) return result;
  FileSource data("freq.dat");
  if (!data.isOpen()) {
    result.fatal = Fatal{std::string("freq.dat: ") + std::strerror(data.openError()) + "\n", 0};
    return result;
  }
  unsigned char record[freq::kSize];
  if (!data.readExact(search.entry->offset, record, sizeof record)) return result;
  out = decodeFrequencies(record);
  result.found = true;
  return result;
}

}  // namespace aerodata
