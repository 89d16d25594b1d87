/*
 * Builds the texts that the log's rows show for each point of the route. logPointTexts hands one
 * converter for each kind of point to textsOfLogPoints, and the converters cut names to fixed
 * lengths so that a long one cannot push the table's borders out. The two airports share
 * endpointTexts and differ only in their lengths.
 */
#include "hardlog/point_texts.h"

#include <utility>

#include "aerodata/variation_text.h"
#include "common/navlog/point_columns.h"
#include "common/text/strfmt.h"
#include "common/text/text_fields.h"

namespace hardlog {

using common::IdentAndFrequency;
using common::identAndFrequency;
using common::strfmt;

namespace {

PointTexts endpointTexts(const common::Endpoint& endpoint, std::string label,
                         std::string subLabel) {
  IdentAndFrequency columns = identAndFrequency(endpoint);
  return {std::move(label), std::move(subLabel), columns.identText, columns.freqText, "", ""};
}

}  // namespace

// The city is cut but not padded, so the state follows it after one blank: at most 22 + 1 + 2 = 25
// characters.
PointTexts originTexts(const common::Endpoint& origin) {
  return endpointTexts(origin, strfmt("%-25.25s", origin.name.c_str()),
                       strfmt("%-.22s %-2.2s", origin.city.c_str(), origin.state.c_str()));
}

PointTexts destinationTexts(const common::Endpoint& destination) {
  return endpointTexts(
      destination, strfmt("%-27.27s", destination.name.c_str()),
      strfmt("%-.23s %-2.2s", destination.city.c_str(), destination.state.c_str()));
}

PointTexts waypointTexts(const common::Waypoint& waypoint) {
  IdentAndFrequency columns = identAndFrequency(waypoint);
  PointTexts texts{"",
                   "",
                   columns.identText,
                   columns.freqText,
                   degreesMinutes(waypoint.latitude),
                   degreesMinutes(waypoint.longitude)};
  // An intersection shows its description on the second line, where a navaid shows its type, class
  // and variation.
  if (waypoint.form == common::WaypointForm::Intersection) {
    texts.label = common::intersectionLabel(waypoint);
    texts.subLabel = strfmt("%-25.25s", waypoint.description.c_str());
  } else {
    // At most 18 + 2 + 2 = 22 characters, which fits the 23 that the FROM cell prints.
    texts.label = strfmt("%-.18s, %-2.2s", common::trimTrailing(waypoint.name).c_str(),
                         waypoint.state.c_str());
    texts.subLabel = strfmt("%-6.6s-%c   VAR: %3s", waypoint.navType.c_str(), waypoint.navClass,
                            aerodata::variationText(waypoint.magVar).c_str());
  }
  return texts;
}

// printNavLog reads entries i and i + 1 for leg i, so the order here must match that of the legs.
std::vector<PointTexts> logPointTexts(const common::PlanFiles& plan, const common::NavLog& log) {
  return common::textsOfLogPoints<PointTexts>(plan, log, originTexts, waypointTexts,
                                              destinationTexts);
}

}  // namespace hardlog
