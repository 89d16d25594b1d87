#include "planexport/garmin_fpl.h"

#include <cmath>

#include "planexport/xml_text.h"

namespace planexport::fpl {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool letterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The work files hold four decimals: closer than half the last one is the same place.
bool samePlace(const ExportPoint& a, const ExportPoint& b) {
  return std::fabs(a.latitude - b.latitude) < 0.00005f &&
         std::fabs(a.longitude - b.longitude) < 0.00005f;
}

struct TableEntry {
  std::string identifier;
  const ExportPoint* point;
};

}  // namespace

std::string_view typeWord(PointKind kind) {
  switch (kind) {
    case PointKind::Airport:
      return "AIRPORT";
    case PointKind::Vor:
      return "VOR";
    case PointKind::Ndb:
      return "NDB";
    case PointKind::Intersection:
      return "INT";
    case PointKind::OtherNavaid:
      break;
  }
  return "USER WAYPOINT";
}

std::string garminText(std::string_view text) {
  std::string words;
  for (const char raw : text) {
    const char c = upper(raw);
    const bool kept = letterOrDigit(c) || c == '/';
    if (kept)
      words += c;
    else if (!words.empty() && words.back() != ' ')
      words += ' ';
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  if (words.size() <= kTextMax) return words;
  // Cut at the last blank within the limit, unless that leaves too little of the text.
  std::string cut = words.substr(0, kTextMax);
  if (words[kTextMax] != ' ') {
    const std::size_t blank = cut.rfind(' ');
    if (blank != std::string::npos && blank >= kTextMax / 2) cut.resize(blank);
  }
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut;
}

bool garminIdentifier(std::string_view ident, std::string& identifier) {
  identifier.clear();
  for (const char raw : ident) {
    const char c = upper(raw);
    if (!letterOrDigit(c)) return false;
    identifier += c;
  }
  return !identifier.empty() && identifier.size() <= kIdentifierMax;
}

bool formatGarminFpl(const std::vector<ExportPoint>& points, std::string_view routeName,
                     std::string_view created, std::string& text, std::string& error) {
  std::vector<TableEntry> table;
  std::vector<std::size_t> route;  // each point's entry in the table
  for (const ExportPoint& p : points) {
    std::string identifier;
    if (!garminIdentifier(p.ident, identifier)) {
      error = "Ident \"" + p.ident + "\" cannot be a Garmin identifier (1 to " +
              std::to_string(kIdentifierMax) + " letters and digits)";
      return false;
    }
    std::size_t entry = 0;
    while (entry < table.size() && (table[entry].identifier != identifier ||
                                    typeWord(table[entry].point->kind) != typeWord(p.kind)))
      ++entry;
    if (entry == table.size())
      table.push_back({identifier, &p});
    else if (!samePlace(*table[entry].point, p)) {
      error = "Two places named " + identifier + " in the route: the Garmin file holds one";
      return false;
    }
    route.push_back(entry);
  }

  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<flight-plan xmlns=\"" + std::string(kNamespace) + "\">\n";
  appendElement(out, "  ", "created", created);
  out += "  <waypoint-table>\n";
  for (const TableEntry& e : table) {
    out += "    <waypoint>\n";
    appendElement(out, "      ", "identifier", e.identifier);
    appendElement(out, "      ", "type", typeWord(e.point->kind));
    appendElement(out, "      ", "country-code", kCountryCode);
    appendElement(out, "      ", "lat", degreesText(e.point->latitude));
    appendElement(out, "      ", "lon", degreesText(e.point->longitude));
    appendElement(out, "      ", "comment", garminText(e.point->name));
    out += "    </waypoint>\n";
  }
  out += "  </waypoint-table>\n";
  out += "  <route>\n";
  appendElement(out, "    ", "route-name", garminText(routeName));
  appendElement(out, "    ", "flight-plan-index", "1");
  for (const std::size_t entry : route) {
    const TableEntry& e = table[entry];
    out += "    <route-point>\n";
    appendElement(out, "      ", "waypoint-identifier", e.identifier);
    appendElement(out, "      ", "waypoint-type", typeWord(e.point->kind));
    appendElement(out, "      ", "waypoint-country-code", kCountryCode);
    out += "    </route-point>\n";
  }
  out += "  </route>\n";
  out += "</flight-plan>\n";
  text = std::move(out);
  return true;
}

}  // namespace planexport::fpl
