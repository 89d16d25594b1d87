// Alt-X: the confirmation, the defaults question, and the work files at the end.
#include <gtest/gtest.h>

#include "plandesk/tests/desk_session.h"
#include "tests/support/case_names.h"

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

const std::map<std::string, std::string> kWorkFiles = {
    {"planwind.$$$", "KFIX 0 -1\r\n"}, {"fplanout.$$$", "log\r\n"},
    {"origdest.$$$", "o\r\n"},         {"route$$$.$$$", ""},
    {"plansupp.$$$", "p\r\n"},
};

void expectWorkFilesAfterExit(Desk& d) {
  EXPECT_FALSE(d->fileExists("planwind.$$$"));
  EXPECT_FALSE(d->fileExists("fplanout.$$$"));
  EXPECT_TRUE(d->fileExists("origdest.$$$"));
  EXPECT_TRUE(d->fileExists("route$$$.$$$"));
  EXPECT_TRUE(d->fileExists("plansupp.$$$"));
}

TEST(Exit, AltXTwiceEndsWithStatus0AndRemovesTheLogAndWinds) {
  Desk d(DeskSetup{.files = kWorkFiles});
  ASSERT_TRUE(d.waitForForm());
  d->alt('x');
  ASSERT_TRUE(d->waitForDisplayText("Hit ALT-X again if you really want to exit"));
  EXPECT_EQ(d->attr(13, 17), 52);
  EXPECT_EQ(d->attr(17, 63), 52);
  EXPECT_EQ(d->displayText().find("Would you like"), std::string::npos);
  d->alt('x');
  EXPECT_EQ(d->waitExit(5000), 0);
  expectWorkFilesAfterExit(d);
  EXPECT_FALSE(d->fileExists("info.dft"));
  EXPECT_EQ(d.cells(10, 1, 80), std::string(80, ' '));  // the screen was cleared
}

TEST(Exit, AnyOtherKeyReturnsToTheFormAsItWas) {
  Desk d(DeskSetup{.files = kWorkFiles});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(2, "LAX V16");
  d.settle();
  const std::string before = d->displayText();
  d->alt('x');
  ASSERT_TRUE(d->waitForDisplayText("Hit ALT-X again"));
  d->type("n");
  ASSERT_TRUE(d->waitUntil([&] { return d->displayText() == before; }));
  EXPECT_EQ(d->cursorRow(), 18);
  EXPECT_EQ(d->cursorCol(), 17);
  EXPECT_TRUE(d->running());
  EXPECT_TRUE(d->fileExists("planwind.$$$"));
  d->type("X");  // the cursor's field is still the current one
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(18, 17, 1) == "X"; }));
}

struct Answer {
  const char* key;
  bool saved;
};

void PrintTo(const Answer& c, std::ostream* os) { *os << (*c.key == '\n' ? "Enter" : c.key); }

class ExitWithChangedDefaults : public ::testing::TestWithParam<Answer> {};

TEST_P(ExitWithChangedDefaults, AsksFirstAndSavesOnlyOnY) {
  Desk d(DeskSetup{.files = kWorkFiles});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(4, "C172");
  d->alt('x');
  ASSERT_TRUE(d->waitForDisplayText("Would you like to update the"));
  EXPECT_NE(d->displayRow(15).find("defaults before exiting? (y/[n])"), std::string::npos);
  d->type(GetParam().key);
  ASSERT_TRUE(d->waitForDisplayText("Hit ALT-X again if you really want to exit"));
  EXPECT_EQ(d->displayText().find("Would you like"), std::string::npos);
  EXPECT_EQ(d->fileExists("info.dft"), GetParam().saved);
  if (GetParam().saved) {
    EXPECT_EQ(d->readFile("info.dft").substr(0, 5), "C172 ");
  }
  d->alt('x');
  EXPECT_EQ(d->waitExit(5000), 0);
  expectWorkFilesAfterExit(d);
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitWithChangedDefaults,
                         ::testing::Values(Answer{"y", true}, Answer{"Y", true}, Answer{"n", false},
                                           Answer{"\n", false}),
                         namedAsPrinted);

TEST(Exit, AfterSavingTheDefaultsAnotherKeyStillReturnsToTheForm) {
  Desk d;
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(5, "N1");
  d->alt('x');
  ASSERT_TRUE(d->waitForDisplayText("Would you like"));
  d->type("y");
  ASSERT_TRUE(d->waitForDisplayText("Hit ALT-X again"));
  d->press(Key::F2);
  ASSERT_TRUE(
      d->waitUntil([&] { return d->displayText().find("Hit ALT-X again") == std::string::npos; }));
  EXPECT_TRUE(d->running());
  EXPECT_TRUE(d->fileExists("info.dft"));
  // Saved: the next exit does not ask again.
  d->alt('x');
  ASSERT_TRUE(d->waitForDisplayText("Hit ALT-X again"));
  EXPECT_EQ(d->displayText().find("Would you like"), std::string::npos);
}

}  // namespace
