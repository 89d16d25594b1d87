/*
 * Checks how link settings become termios flags: which speeds are accepted, which bits end up set
 * or cleared, and the exact text of each refusal. The cases are tables run on an in-memory
 * termios, so no device is needed.
 */
#include "platform/serial/line_settings.h"

#include <gtest/gtest.h>

namespace serial = platform::serial;

TEST(LineSettings, SpeedsGoToTheNearestStandardRateWithinTolerance) {
  struct Case {
    int baud, rate;
  };
  // 2340 is 2.5% below 2400 and accepted; 2300 is 4.2% below and gives 0, the answer for no match.
  // 14400 gives 0 as well, lying 25% under 19200.
  const Case cases[] = {
      {2400, 2400}, {2450, 2400},    {2340, 2400}, {300, 300}, {115200, 115200},
      {9700, 9600}, {2300, 0},       {1000, 0},    {0, 0},     {-2400, 0},
      {3, 0},       {2000000000, 0}, {50, 50},     {14400, 0}, {921600, 921600},
  };
  for (const Case& c : cases) EXPECT_EQ(serial::nearestStandardRate(c.baud), c.rate) << c.baud;
}

TEST(LineSettings, FramingBitsAndTheModemLines) {
  struct Case {
    int dataBits, parity, stopBits;
    tcflag_t size, parityBits;
    bool twoStops;
  };
  const Case cases[] = {
      {8, 0, 1, CS8, 0, false},
      {7, 2, 1, CS7, PARENB, false},
      {7, 1, 2, CS7, PARENB | PARODD, true},
      {5, 0, 2, CS5, 0, true},
      {6, 1, 1, CS6, PARENB | PARODD, false},
  };
  for (const Case& c : cases) {
    termios t{};
    // Flags that must end up cleared start set, so a setup that only adds bits fails; a leftover
    // PARODD would spoil the even and no-parity rows.
    t.c_cflag = CLOCAL | CRTSCTS | PARODD;
    t.c_iflag = IXON | IXOFF | ICRNL;
    t.c_lflag = ECHO | ICANON;
    serial::LinkSettings s;
    s.dataBits = c.dataBits;
    s.parity = c.parity;
    s.stopBits = c.stopBits;
    std::string error;
    ASSERT_TRUE(serial::applyLineSettings(t, s, error)) << error;
    EXPECT_EQ(t.c_cflag & CSIZE, c.size) << c.dataBits;
    EXPECT_EQ(t.c_cflag & (PARENB | PARODD), c.parityBits) << c.parity;
    EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStops);
    // The modem's lines are honoured and it is hung up at close; no hardware flow control.
    EXPECT_EQ(t.c_cflag & (CLOCAL | CRTSCTS), 0u);
    // HUPCL and CREAD are clear in the starting termios, so applyLineSettings itself has to set
    // them.
    EXPECT_NE(t.c_cflag & HUPCL, 0u);
    EXPECT_NE(t.c_cflag & CREAD, 0u);
    // Raw: every byte as it comes, XON and XOFF among them.
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(t.c_lflag & (ECHO | ICANON), 0u);
    // No row sets baud, so the default of 2400 applies.
    EXPECT_EQ(cfgetospeed(&t), speed_t(B2400));
    EXPECT_EQ(cfgetispeed(&t), speed_t(B2400));
  }
}

TEST(LineSettings, RefusalsSayWhat) {
  struct Case {
    int baud, dataBits, parity, stopBits;
    const char* error;
  };
  // Each row spoils one field and leaves the others valid, which ties the message to that field.
  const Case cases[] = {
      {1000, 8, 0, 1, "Unsupported speed 1000 bits per second"},
      {2400, 4, 0, 1, "Unsupported data bits 4"},
      {2400, 8, -1, 1, "Unsupported parity -1"},
      {2400, 8, 0, 0, "Unsupported stop bits 0"},
  };
  for (const Case& c : cases) {
    termios t{};
    serial::LinkSettings s;
    s.baud = c.baud;
    s.dataBits = c.dataBits;
    s.parity = c.parity;
    s.stopBits = c.stopBits;
    std::string error;
    EXPECT_FALSE(serial::applyLineSettings(t, s, error));
    EXPECT_EQ(error, c.error);
  }
}
