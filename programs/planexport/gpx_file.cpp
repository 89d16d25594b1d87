#include "planexport/gpx_file.h"

#include "planexport/garmin_fpl.h"
#include "planexport/xml_text.h"

namespace planexport::gpx {

std::string formatGpx(const std::vector<ExportPoint>& points, std::string_view routeName,
                      std::string_view created) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<gpx xmlns=\"" + std::string(kNamespace) + "\"";
  out += " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
  out += " xsi:schemaLocation=\"" + std::string(kNamespace) + " " + std::string(kSchemaLocation) +
         "\"";
  out += " version=\"1.1\" creator=\"" + xmlText(kCreator) + "\">\n";
  out += "  <metadata>\n";
  appendElement(out, "    ", "name", routeName);
  appendElement(out, "    ", "time", created);
  out += "  </metadata>\n";
  out += "  <rte>\n";
  appendElement(out, "    ", "name", routeName);
  for (const ExportPoint& p : points) {
    out += "    <rtept lat=\"" + degreesText(p.latitude) + "\" lon=\"" + degreesText(p.longitude) +
           "\">\n";
    appendElement(out, "      ", "name", p.ident);
    if (!p.description.empty()) appendElement(out, "      ", "desc", p.description);
    // The same words as the Garmin file: what kind of fix the receiver looks for.
    appendElement(out, "      ", "type", fpl::typeWord(p.kind));
    out += "    </rtept>\n";
  }
  out += "  </rte>\n";
  out += "</gpx>\n";
  return out;
}

}  // namespace planexport::gpx
