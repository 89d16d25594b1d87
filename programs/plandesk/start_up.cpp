/*
 * Brings the planner from its title image to a form ready for typing. The title and the form share
 * one buffer, so the title has to be on the screen before the form is read over it; the airport
 * page has a buffer of its own, which airportPageImage hands out later.
 */
#include "plandesk/start_up.h"

#include <cstdlib>

#include "plandesk/data_cycle_notice.h"
#include "plandesk/defaults_file.h"
#include "plandesk/field_editing.h"
#include "plandesk/shell_output.h"
#include "platform/base/clock.h"
#include "platform/display/console.h"
#include "screen/mouse.h"
#include "screen/screen_image.h"

using screen::MouseShow, screen::MouseRangeX, screen::MouseRangeY, screen::ScreenImage,
    screen::ReadScreenImage, screen::ShowScreenImage, screen::LoadScreenImage;

namespace plandesk {

namespace {

constexpr int kTitleWaitMs = 1000;
constexpr const char* kTitleImageFile = "amfl.scd";
constexpr const char* kAirportPageImageFile = "afd.scd";
constexpr const char* kFormImageFile = "afpi.scd";

// The form buffer holds the title image first, then the plan form.
ScreenImage gFormImage{};
ScreenImage gAirportPageImage{};

[[noreturn]] void imageMissing(const char* format, const char* name) {
  platform::consolePrintf(format, name);
  std::exit(0);
}

}  // namespace

const ScreenImage& airportPageImage() { return gAirportPageImage; }

void startUp() {
  if (!LoadScreenImage(kTitleImageFile, gFormImage))
    imageMissing("file %s not found \n", kTitleImageFile);
  if (!ReadScreenImage(kAirportPageImageFile, gAirportPageImage))
    imageMissing("file %s not found \n", kAirportPageImageFile);
  // Overwrites the title in memory only; the screen keeps it until ShowScreenImage.
  if (!ReadScreenImage(kFormImageFile, gFormImage))
    imageMissing("file %s not found\n", kFormImageFile);
  setTextColours(14, 0);
  platform::delayMs(kTitleWaitMs);
  // The form goes up before the warning and the defaults, since drawing it later would cover them.
  ShowScreenImage(gFormImage);
  warnOfAnOldCycle();
  readDefaults();
  homeField();
  setTextColours(15, 0);
  MouseRangeX(0, 639);
  MouseRangeY(0, 199);
  MouseShow();
}

}  // namespace plandesk
