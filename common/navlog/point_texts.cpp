#include "common/navlog/point_texts.h"

#include <cmath>

#include "common/text/strfmt.h"
#include "common/text/text_fields.h"

namespace common {

namespace {

const char* fixKindText(const std::string& fixType) {
  char kind = fixType.empty() ? ' ' : fixType[0];
  char second = fixType.size() > 1 ? fixType[1] : ' ';
  switch (kind) {
    case 'C': return "(COORDN  FIX)";
    case 'R': return "(RPRTING PNT)";
    case 'T': return second == 'F' ? "(APPRCH  FIX)" : "(TURNING PNT)";
    case 'W': return "(IA WAYPOINT)";
    case 'X': return "(AIRWAY XING)";
    default: return "(INTERSXTION)";
  }
}

// Degrees and decimal minutes, the minutes counted from whole seconds.
std::string degreesMinutes(float value) {
  double v = value;
  int degrees = static_cast<int>(v);
  int minutes = static_cast<int>((v - degrees) * 60);
  int seconds = static_cast<int>((v - degrees - minutes / 60.0) * 3600);
  return strfmt("%3d %04.1f", degrees, minutes + seconds / 60.0);
}

}  // namespace

PointTexts pointTexts(const Endpoint& endpoint, bool isDestination, LogProgram program) {
  PointTexts texts;
  const char* name = endpoint.name.c_str();
  const char* city = endpoint.city.c_str();
  if (program == LogProgram::Logcalc) {
    texts.label = strfmt("%-31.31s", name);
    texts.subLabel = strfmt("%-26.26s", city);
  } else if (!isDestination) {
    texts.label = strfmt("%-25.25s", name);
    texts.subLabel = strfmt("%-.22s %-2.2s", city, endpoint.state.c_str());
  } else {
    texts.label = strfmt("%-27.27s", name);
    texts.subLabel = strfmt("%-.23s %-2.2s", city, endpoint.state.c_str());
  }
  texts.identText = strfmt("%-5.5s", endpoint.ident.c_str());
  texts.freqText = strfmt("%5.1f", endpoint.ctaf);
  return texts;
}

PointTexts pointTexts(const Waypoint& waypoint, LogProgram program) {
  PointTexts texts;
  if (waypoint.form == WaypointForm::Intersection) {
    texts.label = strfmt("%-5.5s %13.13s", waypoint.ident.c_str(), fixKindText(waypoint.fixType));
    texts.subLabel = strfmt(program == LogProgram::Logcalc ? "%-24.24s" : "%-25.25s", waypoint.description.c_str());
    texts.identText = " ";
    texts.freqText = " ";
  } else {
    if (program == LogProgram::Logcalc) {
      texts.label = strfmt("%-18.18s, %-2.2s", waypoint.name.c_str(), waypoint.state.c_str());
      texts.subLabel = strfmt("%-6.6s-%c", waypoint.navType.c_str(), waypoint.navClass);
    } else {
      texts.label = strfmt("%-.18s, %-2.2s", trimTrailing(waypoint.name).c_str(), waypoint.state.c_str());
      texts.subLabel =
          strfmt("%-6.6s-%c   VAR: %3d", waypoint.navType.c_str(), waypoint.navClass, waypoint.magVar);
    }
    texts.identText = strfmt("%-5.5s", waypoint.ident.c_str());
    texts.freqText = strfmt("%-5.5s", waypoint.frequencyText.c_str());
  }
  if (program == LogProgram::Hardlog) {
    texts.latText = degreesMinutes(waypoint.latitude);
    texts.lonText = degreesMinutes(waypoint.longitude);
  }
  return texts;
}

}  // namespace common
