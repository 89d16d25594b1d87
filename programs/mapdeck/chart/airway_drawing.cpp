/*
 * Draws one airway in two passes: the line through its fixes, then its name in filled boxes. The
 * index gives the offset at which the airway's records are read; drawLine turns them into screen
 * points, and labelPositions picks the label places from those. The line goes first so that the
 * labels lie over it.
 */
#include "mapdeck/chart/airway_drawing.h"

#include <vector>

#include "aerodata/ident_index.h"
#include "mapdeck/chart/chart_fatal.h"

namespace mapdeck {

namespace gfx = platform::graphics;

namespace {
// With both edges counted a label is 27 by 11 pixels: placed at (100, 50) it covers x 87-113 and y
// 50-60.
constexpr int kLabelHalfWidth = 13, kLabelHeight = 10;

std::vector<AirwayPoint> drawLine(const ChartView& view,
                                  const std::vector<aerodata::AirwayRecord>& records) {
  std::vector<AirwayPoint> points;
  points.reserve(records.size());
  for (const aerodata::AirwayRecord& r : records) {
    const gfx::Point p = toScreen(view, r.latitude, r.longitude);
    // The first fix only sets the pen's position; each later one draws a segment from the fix
    // before it.
    if (points.empty())
      gfx::moveTo(p.x, p.y);
    else
      gfx::lineTo(p.x, p.y);
    points.push_back({p.x, p.y, static_cast<int>(r.fix.size())});
  }
  return points;
}

void drawLabel(gfx::Point at, const std::string& name, int colour) {
  // The edge has to be in the colour that the fills below take as their border. The fill colour
  // itself is set by drawAirway.
  gfx::setColour(colour);
  gfx::rectangle(at.x - kLabelHalfWidth, at.y, at.x + kLabelHalfWidth, at.y + kLabelHeight);
  // Two seeds: a route line of the label's colour may cut the box in two.
  gfx::floodFill(at.x + kLabelHalfWidth - 1, at.y + 1, colour);
  gfx::floodFill(at.x - kLabelHalfWidth + 1, at.y + 1, colour);
  gfx::setColour(0);
  gfx::textAt(at.x, at.y, name);
}
}  // namespace

void drawAirway(const ChartView& view, const std::string& name, const AirwayStyle& style,
                AirwayLabels& labels) {
  const aerodata::IdentLookup found =
      aerodata::findIdent(name, aerodata::airwayIndexFile(style.kind));
  if (found.fatal) chartFatal(*found.fatal);
  // A negative offset means that the index does not hold the name.
  if (found.offset < 0) return;
  const aerodata::AirwayLines lines = aerodata::readAirway(style.kind, name, found.offset);
  if (lines.fatal) chartFatal(*lines.fatal);

  gfx::setColour(style.lineColour);
  const std::vector<AirwayPoint> points = drawLine(view, lines.records);
  gfx::setFillColour(style.labelColour);
  gfx::setTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Top);
  gfx::setTextSize(4);
  for (const gfx::Point nominal : labelPositions(points))
    drawLabel(labels.place(nominal), name, style.labelColour);
}

}  // namespace mapdeck
