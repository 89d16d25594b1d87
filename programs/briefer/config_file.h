#pragma once
// "briefer.cfg": blank-separated tokens (line breaks count as blanks) giving the number to
// dial, the line speed, the port and up to ten strings that Insert sends in turn.
#include <array>
#include <string>
#include <string_view>

namespace briefer {

inline constexpr const char* kConfigFile = "briefer.cfg";

// The longest text each field keeps; a longer token is cut to it.
inline constexpr std::size_t kPhoneNumberMax = 15;
inline constexpr std::size_t kBaudTextMax = 29;
inline constexpr std::size_t kPortTextMax = 9;
inline constexpr std::size_t kAutoSendMax = 49;
inline constexpr int kAutoSendCount = 10;

inline constexpr int kDefaultBaud = 2400;
inline constexpr int kDefaultPort = 1;

struct BrieferConfig {
  std::string phoneNumber;
  std::string baudText;
  std::string portText;
  std::array<std::string, kAutoSendCount> autoSend;  // empty when not given
};

// Token 1 the number, 2 the speed, 3 the port, 4 to 13 the strings; missing tokens leave
// their fields empty and tokens after the thirteenth are ignored.
BrieferConfig parseBrieferConfig(std::string_view text);

// The largest configuration read: thirteen tokens need far less.
inline constexpr std::size_t kConfigMaxBytes = 64 * 1024;

// Reads and parses the file; false when it cannot be read. refusal is then "" when there
// is no such file, else why it was not read, the file named ("briefer.cfg: not a regular
// file" for a FIFO, a device or a directory; "briefer.cfg: larger than 64 KB").
bool readBrieferConfig(const char* name, BrieferConfig& config, std::string& refusal);

// The speed and port the texts convert to (leading decimal digits); a value of 0 or less
// keeps the built-in one.
int lineSpeedOf(const BrieferConfig& config);
int portNumberOf(const BrieferConfig& config);

}  // namespace briefer
