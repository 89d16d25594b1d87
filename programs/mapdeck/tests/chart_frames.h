#pragma once
// Runs mapdeck on the headless graphics target in the current directory and reads back the
// pictures it wrote: a frame per handled event, as colour indexes of the 16 PC colours.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace mapdeck::testing {

struct Frame {
  std::vector<std::uint8_t>
      pixels;  // 640 x 480 colour indexes; 255 for a colour not in the palette
  // 255 outside the screen.
  std::uint8_t at(int x, int y) const {
    return x < 0 || y < 0 || x >= 640 || y >= 480 ? 255
                                                  : pixels[static_cast<std::size_t>(y) * 640 + x];
  }
  bool operator==(const Frame&) const = default;
};

// The frame of a PNG file; nullopt when it is missing or not 640 x 480 RGB.
std::optional<Frame> readFrame(const std::string& path);

struct ChartRun {
  ProgramRun program;
  std::map<int, Frame> frames;  // by the number of events handled
};

// Writes platform.cfg ("graphics = headless frames") and frames/events with the lines,
// runs mapdeck with the arguments, and reads every frames/NNNN.png. prepare runs just before
// mapdeck, with frames/ made.
ChartRun runChart(const std::vector<std::string>& args, const std::vector<std::string>& events,
                  const std::function<void()>& prepare = {});

}  // namespace mapdeck::testing
