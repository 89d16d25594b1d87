#include "plandesk/plan_reversal.h"

#include <vector>

#include "common/text/strfmt.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/notice_box.h"
#include "plandesk/plan_form.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"

using common::strfmt;

namespace plandesk {

namespace {

// Runs of characters above code 32; any run of codes 32 or less separates them.
std::vector<std::string_view> reversalWords(std::string_view routing) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < routing.size()) {
    while (at < routing.size() && static_cast<unsigned char>(routing[at]) <= 32) ++at;
    const size_t start = at;
    while (at < routing.size() && static_cast<unsigned char>(routing[at]) > 32) ++at;
    if (at > start) words.push_back(routing.substr(start, at - start));
  }
  return words;
}

}  // namespace

namespace {

// reversedRoutingCells; whole tells whether every character of the words found a cell.
std::string layOutReversed(std::string_view routing, bool& whole) {
  const FormField& line1 = formField(kRouting1);
  const size_t line1Cells = static_cast<size_t>(line1.width());
  const size_t allCells = line1Cells + static_cast<size_t>(formField(kRouting2).width());
  std::string cells(allCells, ' ');
  const std::vector<std::string_view> words = reversalWords(routing);
  size_t at = 0;  // the cursor, as a cell of the joined lines
  bool first = true;
  whole = true;
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    const int col = line1.firstCol + static_cast<int>(at);
    const int length = static_cast<int>(word->size());
    if (!first && at < line1Cells && col > line1.lastCol - (length + 1)) at = line1Cells;
    first = false;
    for (char c : *word) {
      if (at < allCells)
        cells[at++] = c;
      else
        whole = false;
    }
    if (at < allCells) ++at;  // the blank after the word
  }
  return cells;
}

}  // namespace

std::string reversedRoutingCells(std::string_view routing) {
  bool whole;
  return layOutReversed(routing, whole);
}

bool reversedRoutingFits(std::string_view routing) {
  bool whole;
  layOutReversed(routing, whole);
  return whole;
}

bool reversePlan() {
  const PlanForm plan = readPlanForm();
  bool whole;
  const std::string cells = layOutReversed(plan.routing, whole);
  if (!whole) {
    showRow25Notice("The reversed routing does not fit in the routing fields");
    homeField();
    return false;
  }

  const FormField& origin = formField(kOrigin);
  const FormField& destination = formField(kDestination);
  writeAt(origin.row, origin.firstCol, strfmt("%-4.4s", plan.destination.c_str()), kTypedAttr);
  writeAt(destination.row, destination.firstCol, strfmt("%-4.4s", plan.origin.c_str()), kTypedAttr);

  writeRoutingCells(cells);

  shell().routeChanged = true;
  homeField();
  return true;
}

}  // namespace plandesk
