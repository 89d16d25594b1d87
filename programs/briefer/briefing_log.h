#pragma once
// The session log an internet briefing writes, in the layout of a call's: the winds-aloft
// bulletin as the service published it, ended by "==" so the winds reader stops there, then
// each airport's METAR and TAF under a heading line of its own:
//
//   <the bulletin's lines>
//   ==
//   METAR KSFO
//   METAR KSFO 041756Z 29012KT 10SM FEW008 14/09 A3012
//   TAF KSFO
//   TAF KSFO 041720Z 0418/0524 29012KT P6SM FEW008
//         FM042100 30015KT P6SM SKC
//
// A report the service has none of reads "NONE" under its heading. Lines end CR LF, as a
// call's log does; bytes that are no printable ASCII (a tab aside) are left out, so that no
// answer can drive the terminal when the log is shown.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/winds/for_use_window.h"

namespace briefer {

struct AirportReports {
  std::string heading;  // "METAR KSFO"
  std::string text;     // as the service sent it; empty when it has none
};

std::string briefingLog(std::string_view bulletin, const std::vector<AirportReports>& reports);

// What the winds reader makes of a bulletin: whether it gives any station's winds, and the
// hours its first forecast is for.
struct BulletinCheck {
  bool winds = false;
  std::optional<common::winds_log::ForUseWindow> forUse;
};
BulletinCheck checkBulletin(std::string_view body);

// The body's first line that is not blank, trimmed, at most 60 characters, only printable
// ASCII: how a message quotes an answer. "(empty)" for a body without one.
std::string firstLineOf(std::string_view body);

// Whether a report body holds any report (a line not blank).
bool holdsReport(std::string_view body);

}  // namespace briefer
