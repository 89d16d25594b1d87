#include "logcalc/point_texts.h"

#include "common/navlog/point_columns.h"
#include "common/text/strfmt.h"

namespace logcalc {

using common::IdentAndFrequency;
using common::identAndFrequency;
using common::strfmt;

PointTexts endpointTexts(const common::Endpoint& endpoint) {
  IdentAndFrequency columns = identAndFrequency(endpoint);
  return {strfmt("%-31.31s", endpoint.name.c_str()), strfmt("%-26.26s", endpoint.city.c_str()),
          columns.identText, columns.freqText};
}

PointTexts waypointTexts(const common::Waypoint& waypoint) {
  IdentAndFrequency columns = identAndFrequency(waypoint);
  if (waypoint.form == common::WaypointForm::Intersection)
    return {common::intersectionLabel(waypoint), strfmt("%-24.24s", waypoint.description.c_str()),
            columns.identText, columns.freqText};
  return {strfmt("%-18.18s, %-2.2s", waypoint.name.c_str(), waypoint.state.c_str()),
          strfmt("%-6.6s-%c", waypoint.navType.c_str(), waypoint.navClass), columns.identText,
          columns.freqText};
}

std::vector<PointTexts> logPointTexts(const common::PlanFiles& plan, const common::NavLog& log) {
  return common::textsOfLogPoints<PointTexts>(plan, log, endpointTexts, waypointTexts,
                                              endpointTexts);
}

}  // namespace logcalc
