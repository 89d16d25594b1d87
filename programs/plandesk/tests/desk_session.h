#pragma once
// plandesk end to end: a session of the shell on a pseudo-terminal in a scratch directory
// that holds the fixture databases and the screen images, as the run directory does.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/harness/program_session.h"
#include "tests/support/scratch_dir.h"

namespace plandesk::e2e {

struct DeskSetup {
  std::map<std::string, std::string> files{};  // written into the working directory
  std::vector<std::string> without{};          // run files left out ("afd.scd", "apt.idx"...)
  // plandesk runs from a directory of its own, beside stand-ins that record their argument
  // vectors (see child_recorder.cpp) for every child but routegen.
  bool recordingChildren = false;
  bool recordRoutegen = false;              // with recordingChildren: routegen records too
  std::vector<std::string> realChildren{};  // with recordingChildren: these run as built
  // The editor's image "legtune.scd" beside the others, so that the editor F2 starts stays
  // open for the test to drive; without it the editor ends at once.
  bool withEditorImage = false;
  bool start = true;
  // The databases are this directory's (a data directory databuild wrote) instead of the
  // fixture's.
  std::string dataDir{};
  int rows = 25, cols = 80;                  // the terminal's size
  std::map<std::string, std::string> env{};  // more environment ("" leaves a variable empty)
  std::string term = "xterm-256color";
};

class Desk {
 public:
  explicit Desk(DeskSetup setup = {});
  ~Desk();
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  harness::Session& s() { return *session_; }
  harness::Session* operator->() { return session_.get(); }

  // The plan form is on screen (rows 1-9 as the image draws them).
  bool waitForForm(int timeoutMs = 5000);
  // Output has been quiet for a while.
  void settle() { session_->settle(200, 10000); }

  // Types into a field after moving there with a click-free walk: Home, then Tab n times.
  void typeInto(int field, const std::string& text);

  // The argument vectors a recording child was started with, in order.
  std::vector<std::vector<std::string>> childRuns(const std::string& name) const;

  // Cells of a row as text (code page 437 bytes, not glyphs).
  std::string cells(int row, int col, int count) const;

 private:
  std::unique_ptr<TempDir> binDir_;
  std::unique_ptr<harness::Session> session_;
};

// The form image's bytes (3840), for comparisons with the screen.
const std::string& formImage();
// The bytes of a built screen image ("faaplan.scd"), for a session's files.
std::string screenImage(const std::string& name);

// Back on the form after a command: the cursor in the origin field, no notice box (waits up
// to 10 s).
bool backOnTheForm(Desk& d);

// A plan of the fixture data: KFIX to KSAC via FXA V2 FXB with reasonable figures.
void typeFixturePlan(Desk& d);

// F2 on the fixture plan, then out of the waypoint editor with Esc twice, no wind typed: back
// on the form with the plan verified and planwind.$$$ written. Call it under
// ASSERT_NO_FATAL_FAILURE.
void verifyFixturePlan(Desk& d);

}  // namespace plandesk::e2e
