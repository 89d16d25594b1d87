#include "plandesk/tests/desk_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tools/databuild/tests/fixture_build.h"

namespace plandesk::e2e {
namespace {

namespace fs = std::filesystem;

const char* const kImages[] = {"amfl.scd", "afd.scd", "afpi.scd"};
const char* const kRecordedChildren[] = {"legtune",  "logcalc", "logshow",  "hardlog",
                                         "addendum", "mapdeck", "portseek", "briefer"};

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fixture databases, built once for the test program.
class FixtureData {
 public:
  FixtureData() : dir_("plandesk-data-") { error_ = buildFixtureData(dataDir().string()); }
  const std::string& error() const { return error_; }
  fs::path dataDir() const { return dir_.path() / "data"; }

 private:
  TempDir dir_;
  std::string error_;
};

const FixtureData& fixtureData() {
  static FixtureData data;
  return data;
}

// Every file a session's working directory starts with.
std::vector<fs::path> runFiles(const fs::path& dataDir, const std::vector<std::string>& without,
                               bool withEditorImage) {
  std::vector<fs::path> files;
  auto wanted = [&](const fs::path& p) {
    return std::find(without.begin(), without.end(), p.filename().string()) == without.end();
  };
  for (const auto& entry : fs::directory_iterator(dataDir))
    if (entry.is_regular_file() && wanted(entry.path())) files.push_back(entry.path());
  for (const char* image : kImages)
    if (wanted(image)) files.push_back(fs::path(NAVSUITE_SCREENS_DIR) / image);
  if (withEditorImage) files.push_back(fs::path(NAVSUITE_SCREENS_DIR) / "legtune.scd");
  return files;
}

}  // namespace

const std::string& formImage() {
  static const std::string image = readAll(fs::path(NAVSUITE_SCREENS_DIR) / "afpi.scd");
  return image;
}

std::string screenImage(const std::string& name) {
  return readAll(fs::path(NAVSUITE_SCREENS_DIR) / name);
}

Desk::Desk(DeskSetup setup) {
  EXPECT_EQ(fixtureData().error(), "");
  harness::SessionOptions options;
  options.program = "plandesk";
  options.files = setup.files;
  const fs::path dataDir =
      setup.dataDir.empty() ? fixtureData().dataDir() : fs::path(setup.dataDir);
  options.copyFiles = runFiles(dataDir, setup.without, setup.withEditorImage);
  options.start = false;
  options.rows = setup.rows;
  options.cols = setup.cols;
  options.term = setup.term;
  options.env = setup.env;
  if (setup.recordingChildren) {
    binDir_ = std::make_unique<TempDir>("plandesk-bin-");
    const fs::path& bin = binDir_->path();
    fs::copy_file(harness::programInBuild("plandesk"), bin / "plandesk");
    if (setup.recordRoutegen)
      fs::copy_file(PLANDESK_CHILD_RECORDER, bin / "routegen");
    else
      fs::copy_file(harness::programInBuild("routegen"), bin / "routegen");
    for (const char* child : kRecordedChildren) {
      const bool real = std::find(setup.realChildren.begin(), setup.realChildren.end(), child) !=
                        setup.realChildren.end();
      fs::copy_file(real ? harness::programInBuild(child) : fs::path(PLANDESK_CHILD_RECORDER),
                    bin / child);
    }
    options.program = (bin / "plandesk").string();
  }
  session_ = std::make_unique<harness::Session>(options);
  if (setup.start) session_->start();
}

Desk::~Desk() {
  session_.reset();  // before its programs' directory goes
}

std::string Desk::cells(int row, int col, int count) const {
  std::string text;
  for (int c = col; c < col + count; ++c) text += static_cast<char>(session_->ch(row, c));
  return text;
}

bool Desk::waitForForm(int timeoutMs) {
  const std::string& image = formImage();
  if (image.size() != 3840) return false;
  return session_->waitUntil(
      [&] {
        for (int row = 1; row <= 9; ++row)
          for (int col = 1; col <= 80; ++col) {
            size_t at = static_cast<size_t>(((row - 1) * 80 + (col - 1)) * 2);
            if (session_->ch(row, col) != static_cast<uint8_t>(image[at])) return false;
          }
        return true;
      },
      timeoutMs);
}

void Desk::typeInto(int field, const std::string& text) {
  session_->press(harness::Key::Home);
  session_->press(harness::Key::Tab, field);
  session_->type(text);
}

std::vector<std::vector<std::string>> Desk::childRuns(const std::string& name) const {
  std::vector<std::vector<std::string>> runs;
  std::istringstream in(session_->readFile(name + ".args"));
  std::vector<std::string> run;
  for (std::string line; std::getline(in, line);) {
    if (line == "--") {
      runs.push_back(run);
      run.clear();
    } else {
      run.push_back(line);
    }
  }
  return runs;
}

bool backOnTheForm(Desk& d) {
  return d->waitUntil(
      [&] { return d->cursorRow() == 10 && d->cursorCol() == 10 && d->attr(15, 40) != 52; }, 10000);
}

void typeFixturePlan(Desk& d) {
  d.typeInto(0, "KFIX");  // origin, then destination
  d->type("KSAC");
  d->type("FXA V2 FXB");           // routing1
  d->press(harness::Key::Tab, 2);  // past routing2 to planText1
  d->press(harness::Key::Tab, 2);  // planText1, planText2
  d->type("085");                  // altitude: 8500 ft with the form's 00
  d->type("120");                  // airspeed
  d->type("60");                   // fuel amount
  d->press(harness::Key::Tab);
  d->type("G");     // fuel unit
  d->type("080");   // climb speed
  d->type("0500");  // climb rate
  d->type("9.5");   // fuel flow
}

void verifyFixturePlan(Desk& d) {
  d->press(harness::Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(4, 3, 18) == "KFIX       AIRPORT"; }, 10000))
      << d->displayText();
  d->press(harness::Key::Esc);
  ASSERT_TRUE(d->waitForDisplayText("Hit ESC again if you really want to exit"));
  d->press(harness::Key::Esc);
  ASSERT_TRUE(d->waitUntil([&] { return d->readFile("planwind.$$$").size() > 0; }, 10000));
  ASSERT_TRUE(backOnTheForm(d));
}

}  // namespace plandesk::e2e
