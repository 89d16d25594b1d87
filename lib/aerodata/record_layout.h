#pragma once
// Byte layout of every database record and index line. The data builder writes with these
// definitions and the readers read with them, so the two can never disagree.
//
// All records are packed one after another with no separators; multi-byte numbers are
// little-endian, reals 32-bit IEEE floats (see aerodata/byte_order.h for the codecs).
// Records are always encoded and decoded field by field, never by casting structs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace aerodata::layout {

// How a text field is filled when its text is shorter than the slot.
enum class Pad { Nul, Blank };

struct Field {
  std::size_t offset;
  std::size_t width;
  Pad pad = Pad::Nul;  // text fields only
};

// True when the fields, in order, follow one another from offset 0 with neither gap nor
// overlap, and the last ends at the record's size.
constexpr bool fillsRecord(std::size_t size, std::initializer_list<Field> fields) {
  std::size_t at = 0;
  for (const Field& f : fields) {
    if (f.offset != at) return false;
    at += f.width;
  }
  return at == size;
}

// "apt.dat": one record per airport. Texts are NUL-terminated within their slot; a text that
// fills its slot has no NUL.
namespace airport {
inline constexpr std::size_t kSize = 95;
inline constexpr Field ident{0, 4};
inline constexpr Field name{4, 42};
inline constexpr Field city{46, 26};
inline constexpr Field fss{72, 3};
inline constexpr Field magVar{75, 1};          // int8, whole degrees, west positive
inline constexpr Field sectionalIndex{76, 1};  // uint8, 37 = none
inline constexpr Field stateIndex{77, 1};      // uint8, 49 = none
inline constexpr Field latitude{78, 4};        // float, north positive
inline constexpr Field longitude{82, 4};       // float, west positive
inline constexpr Field ctaf{86, 4};            // float, MHz
inline constexpr Field elevation{90, 2};       // int16, feet
inline constexpr Field usage{92, 1};           // bits 0-2 ownership, 3-4 use, 5-7 airframe repair
inline constexpr Field services{93,
                                1};  // bits 0-2 engine repair, 3 tower, 4-7 fuels 80/100/100LL/115
inline constexpr Field jetFuels{94, 1};  // bits 0-5 JET-A/JET-A1/JET-A1+/JET-B/JET-B+/car gas
static_assert(fillsRecord(kSize,
                          {ident, name, city, fss, magVar, sectionalIndex, stateIndex, latitude,
                           longitude, ctaf, elevation, usage, services, jetFuels}));
}  // namespace airport

// "rwy.dat": one record per runway, an airport's runways consecutive.
namespace runway {
inline constexpr std::size_t kSize = 73;
inline constexpr Field airportIdent{0, 4};
inline constexpr Field runwayIdent{4, 7};
inline constexpr Field surface{11, 12};
// Displays read lights up to 6 and the near navaid up to 11 characters, past their slots:
// the writer must leave a NUL in both, so their texts are at most width - 1 long.
inline constexpr Field lights{23, 5};
inline constexpr Field nearNavaid{28, 10};
inline constexpr Field farNavaid{38, 26};  // displays show at most 11 characters
inline constexpr Field length{64, 2};      // int16, feet
inline constexpr Field width{66, 2};       // int16, feet
inline constexpr Field unused{68, 5};      // written as zeros, never read
inline constexpr std::size_t kLightsMaxText = lights.width - 1;
inline constexpr std::size_t kNearNavaidMaxText = nearNavaid.width - 1;
static_assert(fillsRecord(kSize, {airportIdent, runwayIdent, surface, lights, nearNavaid, farNavaid,
                                  length, width, unused}));
}  // namespace runway

// "freq.dat": one record per airport that has frequencies. A frequency of 0 means none.
namespace frequency {
inline constexpr std::size_t kSize = 136;
inline constexpr Field unused{0, 4};  // never read; the builder may put the airport ident here
inline constexpr Field primaryApchName{4, 18};
inline constexpr Field secondaryApchName{22, 18};
inline constexpr Field primaryApchFreq{40, 4};
inline constexpr Field secondaryApchFreq{44, 4};
inline constexpr Field apchDep{48, 40};    // 10 floats
inline constexpr Field tower{88, 16};      // 4 floats
inline constexpr Field ground{104, 16};    // 4 floats
inline constexpr Field atis{120, 8};       // 2 floats
inline constexpr Field clearance{128, 8};  // 2 floats
inline constexpr std::size_t kApchDepCount = 10;
inline constexpr std::size_t kTowerCount = 4;
inline constexpr std::size_t kGroundCount = 4;
inline constexpr std::size_t kAtisCount = 2;
inline constexpr std::size_t kClearanceCount = 2;
static_assert(fillsRecord(kSize, {unused, primaryApchName, secondaryApchName, primaryApchFreq,
                                  secondaryApchFreq, apchDep, tower, ground, atis, clearance}));
static_assert(apchDep.width == kApchDepCount * sizeof(float) &&
              tower.width == kTowerCount * sizeof(float) &&
              ground.width == kGroundCount * sizeof(float) &&
              atis.width == kAtisCount * sizeof(float) &&
              clearance.width == kClearanceCount * sizeof(float));
}  // namespace frequency

// "nav.dat": character fields have no terminator; readers stop early at a NUL. The name and
// type are blank-padded to full width (the fixed columns of the route file rely on it); a
// short ident is NUL-padded.
namespace navaid {
inline constexpr std::size_t kSize = 49;
inline constexpr Field ident{0, 3};
inline constexpr Field name{3, 19, Pad::Blank};
inline constexpr Field state{22, 2};
inline constexpr Field navClass{24, 1};
inline constexpr Field spare{25, 3, Pad::Blank};  // carried, never read
inline constexpr Field navType{28, 6, Pad::Blank};
inline constexpr Field magVar{34, 1};     // int8, whole degrees, west positive
inline constexpr Field latitude{35, 4};   // float
inline constexpr Field longitude{39, 4};  // float
inline constexpr Field frequency{43, 4};  // float, MHz for a VOR, kHz for an NDB
inline constexpr Field elevation{47, 2};  // int16, feet
static_assert(fillsRecord(kSize, {ident, name, state, navClass, spare, navType, magVar, latitude,
                                  longitude, frequency, elevation}));
}  // namespace navaid

// "intx.dat": same conventions as "nav.dat"; a description shorter than 24 is NUL-padded.
namespace intersection {
inline constexpr std::size_t kSize = 39;
inline constexpr Field ident{0, 5};
inline constexpr Field fixType{5, 2};
inline constexpr Field latitude{7, 4};
inline constexpr Field longitude{11, 4};
inline constexpr Field description{15, 24};
static_assert(fillsRecord(kSize, {ident, fixType, latitude, longitude, description}));
}  // namespace intersection

// Index files (".idx"): sorted by plain byte comparison of the ident, all lines of one file
// the same length, CR LF ends. The ident is left-justified in kIdentWidth columns, then each
// offset right-justified in kOffsetWidth columns after one blank. "apt.idx" carries two
// offsets (apt.dat, rwy.dat); every other index one.
namespace index {
inline constexpr std::size_t kIdentWidth = 7;  // longest ident an index may hold
inline constexpr std::size_t kOffsetWidth = 10;
inline constexpr std::size_t lineLength(std::size_t offsets) {
  return kIdentWidth + offsets * (1 + kOffsetWidth) + 2;
}

// The one line of an index for ident and its offsets, CR LF included.
inline std::string line(std::string_view ident, std::initializer_list<std::int32_t> offsets) {
  std::string out(ident.substr(0, kIdentWidth));
  out.resize(kIdentWidth, ' ');
  for (std::int32_t offset : offsets) {
    char number[16];
    std::snprintf(number, sizeof number, " %*ld", static_cast<int>(kOffsetWidth),
                  static_cast<long>(offset));
    out += number;
  }
  out += "\r\n";
  return out;
}
}  // namespace index

// "low.dat" / "jet.dat": text lines "airway fix latitude longitude navFlag", CR LF ends; the
// airway is the normalised name ("%c%03d"), the fix 1-3 characters (navaid) or 5
// (intersection), navFlag '0' for a fix not needed for navigation, 'Y' otherwise.
namespace airway {
inline constexpr std::size_t kNameMax = 5;
inline constexpr std::size_t kFixMax = 5;

inline std::string line(std::string_view name, std::string_view fix, float latitude,
                        float longitude, char navFlag) {
  char text[96];
  std::snprintf(text, sizeof text, "%-5.5s %-5.5s %9.4f %9.4f %c\r\n", std::string(name).c_str(),
                std::string(fix).c_str(), static_cast<double>(latitude),
                static_cast<double>(longitude), navFlag);
  return text;
}
}  // namespace airway

}  // namespace aerodata::layout
