// The row-25 line after F5, from each printing child's run and report.
#include "plandesk/print_outcome.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

using plandesk::PrintedJob;
using platform::ChildResult;
using platform::printer::JobOutcome;

const JobOutcome kNone{};
const JobOutcome kAppended{JobOutcome::Printed, "Appended to out.prn"};
const JobOutcome kNoWinds{JobOutcome::Failed, "Unable to open planwind.$$$"};

struct LineCase {
  const char* name;
  JobOutcome log, supplement;
  const char* line;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class PrintOutcomeLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PrintOutcomeLine, NamesEachJobOnlyWhenOneFailed) {
  const LineCase& c = GetParam();
  EXPECT_EQ(plandesk::printOutcomeLine({{"log", c.log}, {"supplement", c.supplement}},
                                       "Appended to out.prn"),
            c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintOutcomeLine,
    ::testing::Values(LineCase{"BothPrinted", kAppended, kAppended, "Appended to out.prn"},
                      LineCase{"NoneReported", kNone, kNone, "Appended to out.prn"},
                      LineCase{"LogFailed", kNoWinds, kAppended,
                               "log: Unable to open planwind.$$$; supplement: appended to out.prn"},
                      LineCase{"SupplementFailed",
                               kAppended,
                               {JobOutcome::Failed, "lp exited with status 1"},
                               "log: appended to out.prn; supplement: lp exited with status 1"},
                      LineCase{"SilentJobLeftOut", kNone, kNoWinds,
                               "supplement: Unable to open planwind.$$$"},
                      LineCase{"BothFailedAlike",
                               {JobOutcome::Failed, "pdf logs/missing-folder: Permission denied"},
                               {JobOutcome::Failed, "pdf logs/missing-folder: Permission denied"},
                               "log and supplement: pdf logs/missing-folder: Permission denied"}),
    namedAsPrinted);

TEST(ChildJobOutcome, AReportStandsElseAChildThatDidNotRunFailed) {
  const ChildResult exited{ChildResult::Exited, 255};
  const ChildResult notStarted{ChildResult::NotStarted, -1};
  const ChildResult signalled{ChildResult::Signalled, 9};
  EXPECT_EQ(plandesk::childJobOutcome(exited, kNoWinds).text, kNoWinds.text);
  EXPECT_EQ(plandesk::childJobOutcome(signalled, kAppended).kind, JobOutcome::Printed);
  EXPECT_EQ(plandesk::childJobOutcome(exited, kNone).kind, JobOutcome::None);
  const JobOutcome missing = plandesk::childJobOutcome(notStarted, kNone);
  EXPECT_EQ(missing.kind, JobOutcome::Failed);
  EXPECT_EQ(missing.text, "did not start");
  EXPECT_EQ(plandesk::childJobOutcome(signalled, kNone).text, "ended by a signal");
}

}  // namespace
