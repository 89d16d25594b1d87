#include "platform/display/terminfo/terminfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "platform/base/pc_keys.h"
#include "platform/display/display.h"
#include "platform/display/terminal_host.h"

// term.h defines macros named like capabilities (lines, columns, ...): include it last.
#include <curses.h>
#include <term.h>

namespace platform {

namespace {

// Padding ("$<2>") is a delay for old terminals that tputs would make; written as it
// stands it would show as text.
std::string withoutPadding(std::string s) {
  for (size_t at; (at = s.find("$<")) != std::string::npos;) {
    size_t end = s.find('>', at);
    if (end == std::string::npos) break;
    s.erase(at, end - at + 1);
  }
  return s;
}

std::string str(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return withoutPadding(s);
}

std::string param(const std::string& fmt, long a, long b = 0) {
  if (fmt.empty()) return {};
  char* s = tiparm(fmt.c_str(), a, b);
  return s ? withoutPadding(s) : std::string();
}

struct KeyCap {
  const char* name;
  uint16_t word;
};

}  // namespace

TermCaps loadTermCaps(const char* term) {
  // setupterm keeps global state; one loader at a time.
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);

  TermCaps caps;
  if (term == nullptr) term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return caps;
  caps.term = term;

  TERMINAL* previous = cur_term;
  int devnull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  int err = 0;
  if (setupterm(term, devnull >= 0 ? devnull : STDOUT_FILENO, &err) != OK) {
    if (devnull >= 0) ::close(devnull);
    set_curterm(previous);
    return caps;
  }
  if (devnull >= 0) ::close(devnull);
  caps.known = true;

  caps.colors = tigetnum("colors");
  if (caps.colors < 0) caps.colors = 0;
  caps.autoMargins = tigetflag("am") > 0;
  caps.eatNewlineGlitch = tigetflag("xenl") > 0;
  caps.sgr0 = str("sgr0");
  caps.bold = str("bold");
  caps.blink = str("blink");
  caps.reverse = str("rev");
  caps.civis = str("civis");
  caps.cnorm = str("cnorm");
  caps.clear = str("clear");
  caps.bel = str("bel");
  caps.smkx = str("smkx");
  caps.rmkx = str("rmkx");
  caps.smam = str("smam");
  caps.rmam = str("rmam");
  caps.smcup = str("smcup");
  caps.rmcup = str("rmcup");
  caps.mouse = !str("kmous").empty();

  std::string cupFmt = str("cup");
  if (!cupFmt.empty()) {
    caps.cupTable.reserve(kRows * kCols);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) caps.cupTable.push_back(param(cupFmt, r, c));
    caps.canPosition = true;
  }
  std::string af = str("setaf"), ab = str("setab");
  int fgCount = caps.colors >= 16 ? 16 : (caps.colors >= 8 ? 8 : 0);
  for (int i = 0; i < fgCount; ++i) caps.setaf[i] = param(af, i);
  if (caps.colors >= 8)
    for (int i = 0; i < 8; ++i) caps.setab[i] = param(ab, i);

  static const KeyCap kKeyCaps[] = {
      {"kf1", key::f(1)},        {"kf2", key::f(2)},         {"kf3", key::f(3)},
      {"kf4", key::f(4)},        {"kf5", key::f(5)},         {"kf6", key::f(6)},
      {"kf7", key::f(7)},        {"kf8", key::f(8)},         {"kf9", key::f(9)},
      {"kf10", key::f(10)},      {"kf11", key::kF11},        {"kf12", key::kF12},
      {"kcuu1", key::kUp},       {"kcud1", key::kDown},      {"kcub1", key::kLeft},
      {"kcuf1", key::kRight},    {"khome", key::kHome},      {"kend", key::kEnd},
      {"kpp", key::kPgUp},       {"knp", key::kPgDn},        {"kich1", key::kIns},
      {"kdch1", key::kDel},      {"kcbt", key::kShiftTab},   {"kbs", key::kBackspace},
      {"kent", key::kEnter},     {"ka1", key::kHome},        {"ka3", key::kPgUp},
      {"kb2", key::kCentre},     {"kc1", key::kEnd},         {"kc3", key::kPgDn},
      {"kLFT", key::kShiftLeft}, {"kRIT", key::kShiftRight}, {"kri", key::kShiftUp},
      {"kind", key::kShiftDown}, {"kHOM", key::kShiftHome},  {"kEND", key::kShiftEnd},
      {"kPRV", key::kShiftPgUp}, {"kNXT", key::kShiftPgDn},
  };
  for (const KeyCap& k : kKeyCaps) {
    std::string s = str(k.name);
    if (!s.empty()) caps.keys.emplace_back(std::move(s), k.word);
  }

  del_curterm(cur_term);
  set_curterm(previous);
  return caps;
}

void useTerminfo(ScreenMode mode) {
  setTermCapsLoader(loadTermCaps);
  setScreenMode(mode);
}

}  // namespace platform
