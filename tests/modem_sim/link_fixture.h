#pragma once
// A serial link test against modem_sim, in a scratch directory: text sent and taken byte by
// byte through the link's own operations.
#include <gtest/gtest.h>

#include <string>

#include "platform/serial/serial_link.h"
#include "tests/modem_sim/sim_process.h"
#include "tests/support/scratch_dir.h"

class LinkTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::serial::serialClose(); }

  static platform::serial::LinkSettings settings(int timeoutSeconds = 1) {
    platform::serial::LinkSettings s;
    s.timeoutSeconds = timeoutSeconds;
    return s;
  }
  static void writeScript(const std::string& text) { ScratchDir::write("session.txt", text); }

  // Sends every byte; false at the first that did not go.
  static bool sendText(const std::string& text) {
    for (char c : text)
      if (!platform::serial::sendByte(uint8_t(c))) return false;
    return true;
  }
  // Takes bytes until the text received ends with `end`, or a wait times out.
  static std::string receiveUntil(const std::string& end) {
    std::string got;
    while (!got.ends_with(end)) {
      if (!platform::serial::byteWaiting() && !waitByte()) break;
      got += char(platform::serial::receiveByte());
    }
    return got;
  }
  // Takes exactly count bytes (fewer when a wait times out).
  static std::string receiveCount(std::size_t count) {
    std::string got;
    while (got.size() < count && (platform::serial::byteWaiting() || waitByte()))
      got += char(platform::serial::receiveByte());
    return got;
  }
  static bool waitByte() {
    return SimProcess::waitFor([] { return platform::serial::byteWaiting(); }, 3000);
  }

  // Dials and reads the CONNECT line, echo off first.
  static void connect() {
    ASSERT_TRUE(sendText("ATE0\r"));
    ASSERT_EQ(receiveUntil("OK\r\n"), "ATE0\rOK\r\n");
    ASSERT_TRUE(sendText("ATDT5551212\r"));
    ASSERT_EQ(receiveUntil("\r\n"), "CONNECT 2400\r\n");
  }

  ScratchDir dir;
};
