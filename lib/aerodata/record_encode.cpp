/*
 * Builds the byte image of each kind of database record. An encoder starts from a zeroed buffer of
 * the record's full size, writes the fields at the offsets of the layout and returns the buffer,
 * so bytes that no field writes stay zero. Texts are written from the start of the record, since
 * the Field itself carries the offset, while numbers get the address of their slot.
 */
#include "aerodata/record_encode.h"

#include "aerodata/byte_order.h"

namespace aerodata {
namespace {

// A zeroed record of size bytes, as unsigned bytes for the codecs.
struct Buffer {
  explicit Buffer(std::size_t size) : bytes(size, '\0') {}
  unsigned char* at(const layout::Field& f) { return data() + f.offset; }
  // The pointer stays valid only while bytes keeps its size; the encoders write in place and never
  // grow it.
  unsigned char* data() { return reinterpret_cast<unsigned char*>(bytes.data()); }
  std::string bytes;
};

template <std::size_t N>
void putFloats(Buffer& b, const layout::Field& f, const std::array<float, N>& values) {
  // Stops at the end of the array or of the slot, whichever comes first: a 16-byte slot takes i =
  // 0 to 3, as (3 + 1) * 4 = 16, while i = 4 would need 20 bytes.
  for (std::size_t i = 0; i < N && (i + 1) * 4 <= f.width; ++i)
    bytes::putF32(b.at(f) + 4 * i, values[i]);
}

}  // namespace

std::string encodeAirport(const AirportRecord& r) {
  namespace apt = layout::airport;
  Buffer b(apt::kSize);
  bytes::putText(b.data(), apt::ident, r.ident);
  bytes::putText(b.data(), apt::name, r.name);
  bytes::putText(b.data(), apt::city, r.city);
  bytes::putText(b.data(), apt::fss, r.fss);
  bytes::putI8(b.at(apt::magVar), r.magVar);
  *b.at(apt::sectionalIndex) = r.sectionalIndex;
  *b.at(apt::stateIndex) = r.stateIndex;
  bytes::putF32(b.at(apt::latitude), r.latitude);
  bytes::putF32(b.at(apt::longitude), r.longitude);
  bytes::putF32(b.at(apt::ctaf), r.ctaf);
  bytes::putI16(b.at(apt::elevation), r.elevation);
  *b.at(apt::usage) = r.usage;
  *b.at(apt::services) = r.services;
  *b.at(apt::jetFuels) = r.jetFuels;
  return b.bytes;
}

std::string encodeRunway(const RunwayRecord& r) {
  namespace rwy = layout::runway;
  // The last five bytes, from 68 on, are not written below and keep the buffer's zeros.
  Buffer b(rwy::kSize);
  bytes::putText(b.data(), rwy::airportIdent, r.airportIdent);
  bytes::putText(b.data(), rwy::runwayIdent, r.runwayIdent);
  bytes::putText(b.data(), rwy::surface, r.surface);
  // Displays read these two past their slots: keep a NUL in each.
  bytes::putText(b.data(), rwy::lights, std::string_view(r.lights).substr(0, rwy::kLightsMaxText));
  // The slot has ten bytes and the text is cut to nine, which leaves byte 37 as the NUL.
  bytes::putText(b.data(), rwy::nearNavaid,
                 std::string_view(r.nearNavaid).substr(0, rwy::kNearNavaidMaxText));
  bytes::putText(b.data(), rwy::farNavaid, r.farNavaid);
  bytes::putI16(b.at(rwy::length), r.length);
  bytes::putI16(b.at(rwy::width), r.width);
  return b.bytes;
}

std::string encodeFrequencies(const FrequencyRecord& r, std::string_view airportIdent) {
  namespace freq = layout::frequency;
  Buffer b(freq::kSize);
  bytes::putText(b.data(), freq::unused, airportIdent);
  bytes::putText(b.data(), freq::primaryApchName, r.primaryApchName);
  bytes::putText(b.data(), freq::secondaryApchName, r.secondaryApchName);
  bytes::putF32(b.at(freq::primaryApchFreq), r.primaryApchFreq);
  bytes::putF32(b.at(freq::secondaryApchFreq), r.secondaryApchFreq);
  putFloats(b, freq::apchDep, r.apchDep);
  putFloats(b, freq::tower, r.tower);
  putFloats(b, freq::ground, r.ground);
  putFloats(b, freq::atis, r.atis);
  putFloats(b, freq::clearance, r.clearance);
  return b.bytes;
}

std::string encodeNavaid(const NavaidRecord& r) {
  namespace nav = layout::navaid;
  Buffer b(nav::kSize);
  bytes::putText(b.data(), nav::ident, r.ident);
  // Padded with blanks, not NULs: a name of 7 characters is followed by 12 blanks to fill the 19
  // columns.
  bytes::putText(b.data(), nav::name, r.name);
  bytes::putText(b.data(), nav::state, r.state);
  *b.at(nav::navClass) = static_cast<unsigned char>(r.navClass);
  // Written although it carries nothing, because the slot is blank-padded; skipped, its three
  // bytes would stay NUL.
  bytes::putText(b.data(), nav::spare, "");
  bytes::putText(b.data(), nav::navType, r.navType);
  bytes::putI8(b.at(nav::magVar), r.magVar);
  bytes::putF32(b.at(nav::latitude), r.latitude);
  bytes::putF32(b.at(nav::longitude), r.longitude);
  bytes::putF32(b.at(nav::frequency), r.frequency);
  bytes::putI16(b.at(nav::elevation), r.elevation);
  return b.bytes;
}

std::string encodeIntersection(const IntersectionRecord& r) {
  namespace intx = layout::intersection;
  Buffer b(intx::kSize);
  bytes::putText(b.data(), intx::ident, r.ident);
  bytes::putText(b.data(), intx::fixType, r.fixType);
  bytes::putF32(b.at(intx::latitude), r.latitude);
  bytes::putF32(b.at(intx::longitude), r.longitude);
  bytes::putText(b.data(), intx::description, r.description);
  return b.bytes;
}

}  // namespace aerodata
