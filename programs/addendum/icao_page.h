#pragma once
// The printed page of the international flight plan, in the layout of FAA Form 7233-4: its
// title, the items 7 to 19 in the form's boxes and order, framed in code page 437, then the
// filed-plan message as written to its file, or what the plan lacks for one. At most 78
// columns, every line ended by CR LF; it begins with a form feed, on a sheet of its own.
#include <string>

#include "addendum/icao_plan.h"

namespace addendum {

inline constexpr const char* kIcaoTitle = "INTERNATIONAL FLIGHT PLAN";
inline constexpr const char* kIcaoFormName = "FAA Form 7233-4";

// messageNote says where the message went ("Written to fpl.txt"), or why it did not.
std::string icaoPage(const IcaoPlan& plan, const std::string& messageNote);

}  // namespace addendum
