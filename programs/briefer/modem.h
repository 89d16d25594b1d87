#pragma once
// The modem's command strings and how they are sent over the link.
#include <string_view>

namespace briefer {

// Each "~" is a pause of one second.
inline constexpr const char* kModemReset = "ATZ\r~";
inline constexpr const char* kModemSetUp = "AT&C1E0M1S7=60S11=55V1X3S0=0\r~";
inline constexpr const char* kDialCommand = "ATDT";
inline constexpr const char* kModemHangUp = "~+++~ATH0\rATS0=0\r~";

// Sends the characters in order, a "~" as a one-second pause instead; stops at the first
// byte that cannot be sent, and once the link has hung up.
void sendModemString(std::string_view text);

}  // namespace briefer
