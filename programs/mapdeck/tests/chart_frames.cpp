/*
 * Runs mapdeck on a scripted list of events and turns the PNG files it leaves into frames of
 * palette indexes. Everything happens under relative paths, so the caller's current directory must
 * be the one that holds the data files.
 */
#include "mapdeck/tests/chart_frames.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/graphics/graphics.h"

namespace mapdeck::testing {

namespace fs = std::filesystem;

std::optional<Frame> readFrame(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  if (image.width != 640 || image.height != 480) {
    // Only png_image_finish_read releases the image by itself, so leaving before it needs this
    // call.
    png_image_free(&image);
    return std::nullopt;
  }
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  Frame frame;
  // Pixels start as 255 and keep it when none of the 16 palette entries matches exactly.
  frame.pixels.assign(640 * 480, 255);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i)
    for (int c = 0; c < 16; ++c) {
      const platform::graphics::Rgb& p = platform::graphics::kPalette[c];
      if (rgb[3 * i] == p.r && rgb[3 * i + 1] == p.g && rgb[3 * i + 2] == p.b) {
        frame.pixels[i] = static_cast<std::uint8_t>(c);
        break;
      }
    }
  return frame;
}

ChartRun runChart(const std::vector<std::string>& args, const std::vector<std::string>& events,
                  const std::function<void()>& prepare) {
  // Frames of an earlier run would otherwise be read back as this run's.
  fs::remove_all("frames");
  fs::create_directory("frames");
  std::ofstream("platform.cfg") << "graphics = headless frames\n";
  {
    // The block closes the stream, so the events are on disk before mapdeck starts.
    std::ofstream out("frames/events");
    for (const std::string& e : events) out << e << "\n";
  }
  if (prepare) prepare();
  ChartRun run;
  run.program = runProgram("mapdeck", args, "", 60000);
  for (const auto& entry : fs::directory_iterator("frames")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".png") continue;
    // An unreadable picture is left out of the map, so tests see it as a missing number. stoi
    // stops at the dot: "0001.png" becomes 1.
    if (std::optional<Frame> f = readFrame(entry.path().string()))
      run.frames[std::stoi(name)] = std::move(*f);
  }
  return run;
}

}  // namespace mapdeck::testing
