#include "tests/modem_sim/modem.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "tests/modem_sim/hayes_command.h"

namespace modem_sim {

namespace {

constexpr uint8_t kXon = 17;
constexpr uint8_t kXoff = 19;
constexpr std::size_t kMaxCommandLine = 256;
constexpr std::size_t kWriteChunk = 4096;

int openRecord(const std::string& path) {
  if (path.empty()) return -1;
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

void append(int fd, const void* bytes, std::size_t count) {
  if (fd < 0) return;
  const char* p = static_cast<const char*>(bytes);
  while (count > 0) {
    ssize_t n = ::write(fd, p, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    count -= std::size_t(n);
  }
}

}  // namespace

Modem::Modem(const SimOptions& options, SessionScript script, int master)
    : options_(options), script_(std::move(script)), master_(master) {
  recordIn_ = openRecord(options.recordIn);
  recordOut_ = openRecord(options.recordOut);
  events_ = openRecord(options.eventsFile);
}

Modem::~Modem() {
  for (int fd : {recordIn_, recordOut_, events_})
    if (fd >= 0) ::close(fd);
  if (master_ >= 0) ::close(master_);
}

void Modem::event(const std::string& text) {
  std::string line = text + "\n";
  append(events_, line.data(), line.size());
}

void Modem::reset() {
  echo_ = true;
  connected_ = online_ = false;
  session_.clear();
  sessionSent_ = 0;
  step_ = 0;
}

void Modem::hangUp() {
  event("hangup");
  ::close(master_);
  master_ = -1;
  hungUp_ = true;
}

int Modem::run() {
  while (!hungUp_) {
    advanceScript();
    if (hungUp_) break;
    bool wantOut = !paused_ && (!reply_.empty() || sessionSent_ < session_.size());
    pollfd p{master_, short(POLLIN | (wantOut ? POLLOUT : 0)), 0};
    if (::poll(&p, 1, pollTimeoutMs()) < 0) {
      if (errno == EINTR) continue;
      return 1;
    }
    if (p.revents & POLLIN) {
      uint8_t bytes[4096];
      ssize_t n = ::read(master_, bytes, sizeof bytes);
      if (n < 0 && errno != EAGAIN && errno != EINTR && errno != EIO) return 1;
      if (n > 0) received(bytes, std::size_t(n));
    }
    if (hungUp_) break;
    if ((p.revents & POLLOUT) && !paused_ && !writePending()) return 1;
    if (pluses_ == 3 && Clock::now() >= escapeAt_) {
      pluses_ = 0;
      online_ = false;
      event("escape");
      reply_ += "OK\r\n";
    }
  }
  return 0;
}

int Modem::pollTimeoutMs() const {
  auto now = Clock::now();
  long long wait = -1;
  auto until = [&](Clock::time_point t) {
    long long ms =
        std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(t - now).count());
    wait = wait < 0 ? ms : std::min(wait, ms);
  };
  if (online_ && pauseUntil_ > now) until(pauseUntil_);
  if (pluses_ == 3) until(escapeAt_);
  return int(std::min<long long>(wait, 60000));
}

bool Modem::writePending() {
  std::string* out = &reply_;
  std::size_t from = 0;
  bool connected = reply_.empty();
  std::size_t limit = kWriteChunk;
  if (connected) {
    out = &session_;
    from = sessionSent_;
    if (options_.hangUpAfter >= 0)
      limit = std::size_t(std::min<long long>(limit, options_.hangUpAfter - sentConnected_));
  }
  std::size_t count = std::min(limit, out->size() - from);
  ssize_t n = count == 0 ? 0 : ::write(master_, out->data() + from, count);
  if (n < 0) return errno == EAGAIN || errno == EINTR;
  if (!connected) {
    reply_.erase(0, std::size_t(n));
    return true;
  }
  append(recordOut_, session_.data() + sessionSent_, std::size_t(n));
  sessionSent_ += std::size_t(n);
  sentConnected_ += n;
  if (sessionSent_ == session_.size()) {
    session_.clear();
    sessionSent_ = 0;
  }
  if (options_.hangUpAfter >= 0 && sentConnected_ >= options_.hangUpAfter) hangUp();
  return true;
}

void Modem::advanceScript() {
  while (online_ && !hungUp_ && session_.empty() && step_ < script_.steps.size()) {
    if (Clock::now() < pauseUntil_) return;
    const ScriptStep& step = script_.steps[step_];
    switch (step.kind) {
      case ScriptStep::Send:
        session_ = step.bytes;
        sessionSent_ = 0;
        break;
      case ScriptStep::WaitLine:
        if (linesWaited_ == linesReceived_) return;
        ++linesWaited_;
        break;
      case ScriptStep::Pause:
        pauseUntil_ = Clock::now() + std::chrono::milliseconds(step.pauseMs);
        break;
      case ScriptStep::HangUp:
        hangUp();
        return;
    }
    ++step_;
  }
}

void Modem::received(const uint8_t* bytes, std::size_t count) {
  append(recordIn_, bytes, count);
  for (std::size_t i = 0; i < count && !hungUp_; ++i) {
    uint8_t byte = bytes[i];
    if (!options_.hangUpOn.empty()) {
      tail_ += char(byte);
      if (tail_.size() > options_.hangUpOn.size())
        tail_.erase(0, tail_.size() - options_.hangUpOn.size());
      if (tail_ == options_.hangUpOn) {
        hangUp();
        return;
      }
    }
    if (!options_.ignoreFlow && (byte == kXon || byte == kXoff)) {
      paused_ = byte == kXoff;
      event(std::string(paused_ ? "xoff " : "xon ") + std::to_string(sentConnected_));
      continue;
    }
    if (online_)
      connectedByte(byte);
    else
      commandByte(byte);
  }
}

void Modem::connectedByte(uint8_t byte) {
  auto now = Clock::now();
  bool quiet = !anyReceived_ || now - lastReceived_ >= std::chrono::milliseconds(options_.guardMs);
  if (byte == '+' && (pluses_ > 0 ? pluses_ < 3 : quiet)) {
    if (++pluses_ == 3) escapeAt_ = now + std::chrono::milliseconds(options_.guardMs);
  } else {
    pluses_ = 0;
  }
  if (byte == '\r') ++linesReceived_;
  lastReceived_ = now;
  anyReceived_ = true;
}

void Modem::commandByte(uint8_t byte) {
  lastReceived_ = Clock::now();
  anyReceived_ = true;
  if (echo_) reply_ += char(byte);
  if (byte == '\r') {
    std::string line;
    line.swap(commandLine_);
    runCommand(line);
  } else if (byte == 8 && !commandLine_.empty()) {
    commandLine_.pop_back();
  } else if (byte >= ' ' && commandLine_.size() < kMaxCommandLine) {
    commandLine_ += char(byte);
  }
}

void Modem::runCommand(const std::string& line) {
  HayesCommand command = readCommand(line);
  if (!command.isAt) return;
  if (command.reset) {
    if (connected_) event("hangup-call");
    reset();
  }
  if (command.echo) echo_ = *command.echo;
  if (command.hangUp && connected_) {
    event("hangup-call");
    connected_ = online_ = false;
    session_.clear();
    sessionSent_ = 0;
  }
  if (command.dial && options_.noAnswer) {
    event("no-answer " + *command.dial);
    return;
  }
  if (command.dial && !options_.dialAnswer.empty()) {
    event("answer " + options_.dialAnswer + " " + *command.dial);
    reply_ += "\r\n" + options_.dialAnswer + "\r\n";
    return;
  }
  if (command.dial) {
    event("connect " + *command.dial);
    reply_ += "CONNECT 2400\r\n";
    connected_ = online_ = true;
    step_ = 0;
    linesReceived_ = linesWaited_ = 0;
    pauseUntil_ = {};
    return;
  }
  if (command.online && connected_) {
    reply_ += "CONNECT 2400\r\n";
    online_ = true;
    return;
  }
  reply_ += "OK\r\n";
}

}  // namespace modem_sim
