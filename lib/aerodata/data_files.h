#pragma once
// The names of the national data files in the data directory: the databases and their
// indexes (laid out in aerodata/record_layout.h), the chart's own files and the airway
// cross-references (aerodata/chart_layout.h). The data builder writes these names and every
// reader opens them.

namespace aerodata::files {

inline constexpr const char* kAirportIndex = "apt.idx";
inline constexpr const char* kAirportData = "apt.dat";
inline constexpr const char* kRunwayData = "rwy.dat";
inline constexpr const char* kFrequencyIndex = "freq.idx";
inline constexpr const char* kFrequencyData = "freq.dat";
inline constexpr const char* kNavaidIndex = "nav.idx";
inline constexpr const char* kNavaidData = "nav.dat";
inline constexpr const char* kIntersectionIndex = "intx.idx";
inline constexpr const char* kIntersectionData = "intx.dat";
inline constexpr const char* kLowAirwayIndex = "low.idx";
inline constexpr const char* kLowAirwayData = "low.dat";
inline constexpr const char* kJetAirwayIndex = "jet.idx";
inline constexpr const char* kJetAirwayData = "jet.dat";

inline constexpr const char* kAirportLocations = "apt.loc";
inline constexpr const char* kAirportCellIndex = "apt.ldx";
inline constexpr const char* kNavaidLocations = "nav.loc";
inline constexpr const char* kNavaidLatitudeIndex = "nav.ldx";
inline constexpr const char* kLowCrossReference = "nav2low.xrf";
inline constexpr const char* kJetCrossReference = "nav2jet.xrf";

}  // namespace aerodata::files
