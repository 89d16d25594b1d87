#pragma once
// A briefing log held in a string, read as INS reads the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/winds/winds_aloft_log.h"

namespace common::winds_log {

inline WindForecast parseText(const std::string& text) {
  FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  EXPECT_NE(file, nullptr);
  TextLineReader lines(file, kMaxLineLength);
  WindForecast forecast = parseWindsLog(lines);
  std::fclose(file);
  return forecast;
}

}  // namespace common::winds_log
