#pragma once
// Little-endian field codecs for the database records, independent of the host's byte order.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "aerodata/record_layout.h"

namespace aerodata::bytes {

inline std::uint16_t getU16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t getU32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::int8_t getI8(const unsigned char* p) { return static_cast<std::int8_t>(p[0]); }
inline std::int16_t getI16(const unsigned char* p) { return static_cast<std::int16_t>(getU16(p)); }
inline float getF32(const unsigned char* p) { return std::bit_cast<float>(getU32(p)); }

inline void putU16(unsigned char* p, std::uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
inline void putU32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
inline void putI8(unsigned char* p, std::int8_t v) { p[0] = static_cast<unsigned char>(v); }
inline void putI16(unsigned char* p, std::int16_t v) { putU16(p, static_cast<std::uint16_t>(v)); }
inline void putF32(unsigned char* p, float v) { putU32(p, std::bit_cast<std::uint32_t>(v)); }

// Text of a field: at most its width, ending early at a NUL.
inline std::string getText(const unsigned char* record, const layout::Field& f) {
  const char* p = reinterpret_cast<const char*>(record + f.offset);
  std::size_t n = 0;
  while (n < f.width && p[n] != '\0') ++n;
  return std::string(p, n);
}

// Writes text into a field, cut to its width and padded as the field says.
inline void putText(unsigned char* record, const layout::Field& f, std::string_view text) {
  std::size_t n = text.size() < f.width ? text.size() : f.width;
  std::memcpy(record + f.offset, text.data(), n);
  std::memset(record + f.offset + n, f.pad == layout::Pad::Blank ? ' ' : '\0', f.width - n);
}

}  // namespace aerodata::bytes
