#pragma once
// The plan's work files: origin and destination ("origdest.$$$"), the waypoints in flight
// order ("route$$$.$$$", through "tmproute.$$$" when waypoints are dropped) and the wind at
// each point ("planwind.$$$"). Text, one record per line, CR LF on disk; readers accept LF.
#include <string>
#include <string_view>
#include <vector>

#include "common/plan/route_limits.h"
#include "common/plan/work_file_names.h"
#include "common/text/input_file.h"

namespace common {

struct Endpoint {
  std::string ident;    // up to 4 characters
  std::string name;     // trailing blanks and control characters removed
  std::string city;     // the same
  std::string state;    // two letters
  std::string fss;      // carried, never used; written as one word
  float latitude = 0;   // decimal degrees, north positive
  float longitude = 0;  // decimal degrees, west positive
  int magVar = 0;       // whole degrees, west positive
  int elevation = 0;    // feet
  float ctaf = 0;
  std::string nameLine;  // the raw name line, at most 81 characters
};

enum class WaypointForm { Navaid, Intersection };

struct Waypoint {
  WaypointForm form = WaypointForm::Navaid;
  std::string ident;  // up to 5 characters
  float latitude = 0;
  float longitude = 0;
  char navFlag = 'Y';  // '0': not needed for navigation
  // Navaid form.
  float frequency = 0;        // written "%6.2f"
  std::string frequencyText;  // as read: the first six characters of the frequency
  std::string name;           // 19 characters, blank-padded
  std::string state;          // 2
  std::string navType;        // 6, blank-padded
  char navClass = ' ';
  int magVar = 0;
  // Intersection form.
  std::string fixType;      // 2
  std::string description;  // up to 24 characters
};

struct WindEntry {
  std::string ident;
  int windDir = 0;  // from, whole degrees
  int windVel = 0;  // knots; -1: none entered at this point
};

// Every reader returns false with a message naming the file (and the line) on failure:
// "Unable to open %s" when the file is missing, "%s: not a regular file" for a directory,
// FIFO or device under its name, "%s: line %d cannot be read" for content that does not
// hold its record.

// The writers show a control character in a text as a blank (it would break the line or
// shift its columns); the station is written as one word, a blank or control character in it
// as '-' and none as "---", since its line is read by tokens. The columns of every line are
// those of common/plan/work_file_layout.h.
// Every writer replaces its file whole or leaves the old one as it was; on failure its
// message is "UNABLE TO WRITE %s" with the file's name.
bool writeEndpointFile(const Endpoint& origin, const Endpoint& destination, std::string& error);
bool readEndpointFile(Endpoint& origin, Endpoint& destination, std::string& error);

// Whether an ident names an intersection: intersection idents have five characters, navaid
// idents fewer. A waypoint line takes its form from it.
bool isIntersectionIdent(std::string_view ident);

std::string formatWaypoint(const Waypoint& waypoint);
// Parses one line of the waypoint file; false when its fixed columns do not hold a waypoint.
bool parseWaypoint(const std::string& line, Waypoint& waypoint);
// Reads every waypoint of "route$$$.$$$" (at most kMaxWaypoints).
bool readRouteFile(std::vector<Waypoint>& waypoints, std::string& error);

// Reads at most maxEntries entries of "planwind.$$$" in order.
bool readWindFile(std::vector<WindEntry>& winds, std::string& error,
                  size_t maxEntries = kMaxLegs + 1);
bool writeWindFile(const std::vector<WindEntry>& winds, std::string& error);

// Rewrites "route$$$.$$$" to hold the lines of the given idents, in order.
bool keepWaypoints(const std::vector<std::string>& idents, std::string& error);

// Message texts shared by every reader.
std::string unableToOpen(const std::string& file);
// The message for a file that did not open for reading: one of the first two above.
std::string openFailed(const std::string& file, const OpenFailure& failure);
std::string lineCannotBeRead(const std::string& file, int line);

}  // namespace common
