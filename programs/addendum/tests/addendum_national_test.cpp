// addendum on the national data: the pages of KSFO and KLAX equal, byte for byte, the page
// layout filled in here from their records as aerodata reads them back; the international
// plan of KSFO to KLAX via SFO V25 RZS on the printer file, in the PDF and in fpl.txt.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "addendum/tests/filed_plan_checks.h"
#include "aerodata/airport_file.h"
#include "aerodata/decode_tables.h"
#include "aerodata/dms.h"
#include "aerodata/frequency_file.h"
#include "aerodata/variation_text.h"
#include "common/plan/work_files.h"
#include "platform/printer/tests/pdf_text_boxes.h"
#include "tests/support/airport_endpoint.h"
#include "tests/support/national_data.h"
#include "tests/support/national_plan.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

std::string f(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string f(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

const char V = char(186);
std::string rule(char left, char right) {
  return left + std::string(65, char(205)) + right + "\r\n";
}

std::string money(float v) { return v != 0 ? f("%7.2f  ", double(v)) : std::string(9, ' '); }

// The airport page as laid out for the supplement, from the record, runways and frequencies.
std::string expectedPage(const aerodata::LoadedAirport& l, const aerodata::FrequencyRecord* q) {
  const aerodata::AirportRecord& a = l.airport;
  std::string p = "\r\n" + rule(char(201), char(187));
  p += f("%c ID: %-4.4s  NAME: %-48.48s%c\r\n", V, a.ident.c_str(), a.name.c_str(), V);
  p += f("%c %-45.45s %-18.18s%c\r\n", V,
         f("%-.26s, %s  CTAF: %7.2f", a.city.c_str(), aerodata::stateText(a.stateIndex),
           double(a.ctaf))
             .c_str(),
         f("  TOWER %s", (a.services & 8) ? "Y" : "N").c_str(), V);
  p += f("%c FSS: %-3.3s    SECTIONAL: %-16.16s  MAGVAR: %3s            %c\r\n", V, a.fss.c_str(),
         aerodata::sectionalText(a.sectionalIndex), aerodata::variationText(a.magVar).c_str(), V);
  const aerodata::Dms la = aerodata::toDms(a.latitude), lo = aerodata::toDms(a.longitude);
  p += f("%c COORDINATES: %2d-%02d-%02d N   %03d-%02d-%02d W ", V, la.degrees, la.minutes,
         la.seconds, lo.degrees, lo.minutes, lo.seconds);
  p += f("   ELEVATION: %5d       %c\r\n", a.elevation, V);
  p += f("%c OWNERSHIP: %-9.9s  USE: %-36.36s %c\r\n", V, aerodata::ownershipText(a.usage),
         aerodata::useText(a.usage), V);
  p += f("%c REPAIR FACILTIES: ", V);
  p += (a.usage >> 5) ? f(" AIRFRAME %-5.5s ", aerodata::facilityWord(a.usage >> 5))
                      : " AIRFRAME      ";
  p += (a.services & 7) ? f("ENGINE %-5.5s", aerodata::facilityWord(a.services & 7))
                        : " ENGINE      ";
  p += f("                  %c\r\n", V);
  p += f("%-65.65s %c\r\n",
         (f("%c FUEL: ", V) + aerodata::fuelsText(a.services, a.jetFuels)).c_str(), V);
  p += rule(char(204), char(185)) +
       f("%c                       RUNWAY INFORMATION                        %c\r\n", V, V) +
       rule(char(204), char(185)) +
       f("%c RUNWAYS   LENGTHxWID   SURFACE    LIGHTS NEAR NAVAID FAR NAVAID %c\r\n", V, V);
  for (int i = 0; i < l.runways.count; ++i) {
    const aerodata::RunwayRecord& r = l.runways.entries[size_t(i)];
    p += f("%c %-7.7s    %5dx%3d %-12.12s %-6.6s %-11.11s %-11.11s%c\r\n", V, r.runwayIdent.c_str(),
           r.length, r.width, r.surface.c_str(), r.lights.c_str(), r.nearNavaid.c_str(),
           r.farNavaid.c_str(), V);
  }
  if (q) {
    p += rule(char(204), char(185)) +
         f("%c                       FREQUENCY INFORMATION                     %c\r\n", V, V) +
         rule(char(204), char(185));
    if (q->tower[0] != 0) {
      p += f("%c     APCH/DEP   ATIS    TOWER    GROUND   CL/DEL                 %c\r\n", V, V);
      p += f("%c     ===========================================                 %c\r\n", V, V);
      auto first = [&](float v) {
        return V + (v != 0 ? f("     %7.2f  ", double(v)) : std::string(14, ' '));
      };
      p += first(q->apchDep[0]) + money(q->atis[0]) + money(q->tower[0]) + money(q->ground[0]) +
           money(q->clearance[0]) + std::string(15, ' ') + V + "\r\n";
      if (q->apchDep[1] + q->tower[1] + q->ground[1] + q->clearance[1] > 0)
        p += first(q->apchDep[1]) + money(q->atis[1]) + money(q->tower[1]) + money(q->ground[1]) +
             money(q->clearance[1]) + std::string(15, ' ') + V + "\r\n";
      for (size_t i = 2; i <= 3; ++i)
        if (q->apchDep[i] + q->tower[i] + q->ground[i] > 0)
          p += first(q->apchDep[i]) + std::string(9, ' ') + money(q->tower[i]) +
               money(q->ground[i]) + std::string(24, ' ') + V + "\r\n";
      for (size_t i = 4; i < 10; ++i)
        if (q->apchDep[i] != 0) p += f("%c     %7.2f%53s%c\r\n", V, double(q->apchDep[i]), "", V);
      p += f("%c     ===========================================                 %c\r\n", V, V);
    }
    if (q->primaryApchFreq != 0)
      p += f("%c       Pri. Apch-Dep: %-18.18s %6.2f%18s%c\r\n", V, q->primaryApchName.c_str(),
             double(q->primaryApchFreq), "", V);
    if (q->secondaryApchFreq != 0)
      p += f("%c       Sec. Apch-Dep: %-18.18s %6.2f%18s%c\r\n", V, q->secondaryApchName.c_str(),
             double(q->secondaryApchFreq), "", V);
  }
  return p + rule(char(200), char(188));
}

std::string expectedPage(const std::string& ident) {
  aerodata::LoadedAirport airport;
  const aerodata::Lookup found = aerodata::findAirport(ident, airport);
  EXPECT_TRUE(found.found && !found.fatal) << ident;
  aerodata::FrequencyRecord frequencies;
  const aerodata::Lookup tuned = aerodata::findFrequencies(ident, frequencies);
  EXPECT_FALSE(tuned.fatal);
  return expectedPage(airport, tuned.found ? &frequencies : nullptr);
}

// The national data's fixed files in the scratch directory, with the form image and a
// printer file.
void copyNationalFiles() {
  const fs::path run = nationalDataDir();
  for (const char* name : {"apt.idx", "apt.dat", "rwy.dat", "freq.idx", "freq.dat"})
    fs::copy(run / name, name);
  fs::copy(fs::path(NAVSUITE_SCREENS_DIR) / "faaplan.scd", "faaplan.scd");
  ScratchDir::write("platform.cfg", "printer = file job.prn\n");
}

std::string supplement(const std::string& origin, const std::string& destination) {
  return origin + "\r\n" + destination +
         "\r\nC172\r\nN123AB\r\n04500\r\n120\r\n\r\n\r\n\r\n\r\n\r\n! \r\n! \r\n!\r\nSFO V27 "
         "LAX\r\n";
}

TEST(AddendumNational, PagesOfKsfoAndKlaxAreTheLayoutOfTheirRecords) {
  if (!requireNationalData({"apt.idx", "freq.idx"})) return;
  ScratchDir dir;
  copyNationalFiles();
  ScratchDir::write("plansupp.$$$", supplement("KSFO", "KLAX"));
  ASSERT_EQ(runProgram("addendum", {}).status, 0);
  const std::string job = ScratchDir::read("job.prn");
  const std::string pages = std::string("\f")
                                .append(17, ' ')
                                .append("SKYFARER FLIGHT PLAN SUPPLEMENT")
                                .append(expectedPage("KSFO"))
                                .append(expectedPage("KLAX"))
                                .append("\f");
  EXPECT_EQ(job.substr(0, pages.size()), pages);
}

// The side a chart gives: San Francisco's variation is some 13 degrees east, Boston's some
// 14 west.
TEST(AddendumNational, TheVariationIsOnTheSideTheChartsGive) {
  if (!requireNationalData({"apt.idx", "freq.idx"})) return;
  ScratchDir dir;
  copyNationalFiles();
  ScratchDir::write("plansupp.$$$", supplement("KSFO", "KBOS"));
  ASSERT_EQ(runProgram("addendum", {}).status, 0);
  const std::string job = ScratchDir::read("job.prn");
  std::vector<std::string> variations;
  for (size_t at = job.find("MAGVAR: "); at != std::string::npos; at = job.find("MAGVAR: ", at + 1))
    variations.push_back(job.substr(at + 8, 3));
  ASSERT_EQ(variations.size(), 2u) << job;
  EXPECT_EQ(variations[0].back(), 'E');
  EXPECT_EQ(variations[1].back(), 'W');
  for (const std::string& v : variations) {
    const int degrees = std::stoi(v);
    EXPECT_TRUE(degrees >= 11 && degrees <= 16) << v;
  }
}

// KSFO to KLAX via SFO V25 RZS at 6500 ft and 120 kt, the route built by routegen, 42 on
// board at 10 an hour, two aboard a white and blue aircraft.
class NationalFiledPlan : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!requireNationalData({"apt.idx", "freq.idx", "nav.idx", "low.idx"})) GTEST_SKIP();
    copyNationalData(dir_.path());
    ASSERT_NO_FATAL_FAILURE(routeOnNationalData("KSFO", "KLAX", {"SFO", "V25", "RZS"}));
    ScratchDir::write("planwind.$$$", "");
    ScratchDir::write("aircraft.pro", "persons = 2\ncolour = White Blue\n");
    departure_ = filed_plan_checks::departureIn(240);
    ScratchDir::write("plansupp.$$$",
                      "KSFO\r\nKLAX\r\nC172\r\nN123AB\r\n06500\r\n120\r\n42\r\nG\r\n080\r\n"
                      "0500\r\n10\r\nA_PILOT\r\n415-555-1234\r\n" +
                          departure_.time + "\r\nSFO V25 RZS\r\n");
    eet_ = filed_plan_checks::logFlightTime({"06500", "120", "42", "G", "080", "0500", "10"});
  }

  std::string message() const {
    return "(FPL-N123AB-VG -C172/L-S/C -KSFO" + departure_.time + " -N0120VFR SFO V25 RZS -KLAX" +
           eet_ + " -DOF/" + departure_.date + " -E/0412 P/2 A/WHITE BLUE C/A PILOT 4155551234)";
  }

  ScratchDir dir_;
  filed_plan_checks::Departure departure_;
  std::string eet_;
};

TEST_F(NationalFiledPlan, ThePrinterFileAndFplTxtHoldThePlansItems) {
  ScratchDir::write("platform.cfg", "printer = file job.prn\n");
  ASSERT_EQ(runProgram("addendum", {}).status, 0);
  // The log's total for some 300 NM at 120 kt: two and a half hours and more.
  EXPECT_GT(eet_, "0230");
  EXPECT_LT(eet_, "0300");
  EXPECT_EQ(ScratchDir::read("fpl.txt"), message() + "\r\n");
  const std::string page = filed_plan_checks::icaoPage(ScratchDir::read("job.prn"));
  for (const std::string& expected : std::vector<std::string>{
           "INTERNATIONAL FLIGHT PLAN\r\n", "FAA Form 7233-4\r\n", "N123AB",
           "TIME  " + departure_.time, "N0120     LEVEL  VFR", "ROUTE  SFO V25 RZS ",
           "KLAX     TOTAL EET  " + eet_, "DOF/" + departure_.date,
           "E/0412       PERSONS ON BOARD  P/2", "A/WHITE BLUE", "C/A PILOT 4155551234"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

// The PDF's text as poppler reads it: the form's title and name, the items, and the message.
TEST_F(NationalFiledPlan, ThePdfHoldsThePageAndTheMessage) {
  if (!printer_pdf::popplerInstalled()) GTEST_SKIP() << "poppler-utils is not installed";
  fs::create_directory("out");
  ScratchDir::write("platform.cfg", "printer = pdf out\n");
  ASSERT_EQ(runProgram("addendum", {}).status, 0);
  std::vector<fs::path> pdfs;
  for (const auto& entry : fs::directory_iterator("out")) pdfs.push_back(entry.path());
  ASSERT_EQ(pdfs.size(), 1u);
  const std::string text =
      printer_pdf::commandOutput("pdftotext -layout '" + pdfs[0].string() + "' -");
  // The airport pages, the domestic form, then the international plan on a sheet of its own.
  const size_t sheet = text.find("INTERNATIONAL FLIGHT PLAN");
  ASSERT_NE(sheet, std::string::npos) << text;
  const size_t sheetStart = text.rfind('\f', sheet);
  ASSERT_NE(sheetStart, std::string::npos);
  EXPECT_EQ(text.substr(sheetStart + 1, sheet - sheetStart - 1).find_first_not_of(" \n"),
            std::string::npos)
      << "the title heads its sheet";
  EXPECT_NE(text.find("SKYFARER FLIGHT PLAN SUPPLEMENT"), std::string::npos);
  const std::string page = text.substr(sheet);
  for (const std::string& expected : std::vector<std::string>{
           "FAA Form 7233-4", "7 AIRCRAFT IDENTIFICATION N123AB", "ROUTE SFO V25 RZS",
           "TOTAL EET " + eet_, "E/0412", "P/2", "C/A PILOT 4155551234"}) {
    // Runs of blanks are one in the comparison: the layout's spacing is poppler's.
    std::string squeezed;
    for (char c : page)
      if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
    EXPECT_NE(squeezed.find(expected), std::string::npos) << expected << "\n" << page;
  }
  const std::string m = message();
  const size_t brokenAt = m.rfind(' ', 78);
  EXPECT_NE(page.find(m.substr(0, brokenAt)), std::string::npos) << page;
  EXPECT_NE(page.find(m.substr(brokenAt + 1)), std::string::npos) << page;
}

}  // namespace
