#pragma once
// One HTTP GET through libcurl, bounded: certificates verified, the usual proxy variables
// honoured, a time-out to connect and one for the whole request, a largest body, and a
// question asked while it waits whether to give up (Escape on the screen).
#include <cstddef>
#include <functional>
#include <string>

namespace briefer {

struct HttpLimits {
  long connectSeconds = 10;
  long totalSeconds = 30;
  std::size_t maxBody = 2 * 1024 * 1024;
};

struct HttpReply {
  enum class Outcome {
    answered,     // a whole answer, of any status
    unreachable,  // no name resolution, no connection, no proxy
    timedOut,
    tooLarge,     // a body over maxBody: the transfer was stopped there
    brokenOff,    // the answer ended before it was whole
    certificate,  // the peer's certificate was not accepted
    givenUp,      // giveUp said so
    failed,       // anything else libcurl reports
  };
  Outcome outcome = Outcome::failed;
  long status = 0;    // the HTTP status, when answered
  std::string body;   // when answered
  std::string error;  // libcurl's words for what went wrong
};

// Asked several times a second while the request waits; true gives up at once.
using GiveUp = std::function<bool()>;

HttpReply httpGet(const std::string& url, const HttpLimits& limits, const GiveUp& giveUp);

}  // namespace briefer
