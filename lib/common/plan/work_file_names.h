#pragma once
// The names of the files the programs hand on to one another in the flight's working
// directory, and of those kept there from one flight to the next.
namespace common {

// The plan's work files.
inline constexpr const char* kEndpointFile = "origdest.$$$";
inline constexpr const char* kRouteFile = "route$$$.$$$";
inline constexpr const char* kTempRouteFile = "tmproute.$$$";
inline constexpr const char* kWindFile = "planwind.$$$";
inline constexpr const char* kNavLogFile = "fplanout.$$$";
inline constexpr const char* kSupplementFile = "plansupp.$$$";

// Kept between flights.
inline constexpr const char* kBriefingLogFile = "briefer.afp";
inline constexpr const char* kSavedRouteFile = "myroutes.sav";
inline constexpr const char* kShownAirwaysFile = "lastshow.nav";

}  // namespace common
