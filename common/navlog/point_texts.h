#pragma once
// The texts that describe each point of the navigation log.
#include <string>

#include "common/plan/work_files.h"

namespace common {

struct PointTexts {
  std::string label;
  std::string subLabel;
  std::string identText;
  std::string freqText;
  std::string latText;      // the printed log only
  std::string lonText;
};

// The two programs that show the log lay the point texts out differently.
enum class LogProgram { Logcalc, Hardlog };

PointTexts pointTexts(const Endpoint& endpoint, bool isDestination, LogProgram program);
PointTexts pointTexts(const Waypoint& waypoint, LogProgram program);

}  // namespace common
