// The frequency section of the airport page: its headings, the table of approach/departure,
// ATIS, tower, ground and clearance frequencies (a column left blank where there is none),
// and the named approach facilities.
#include "addendum/airport_page.h"
#include "addendum/page_frame.h"
#include "common/text/strfmt.h"

using aerodata::FrequencyRecord;
using common::strfmt;

namespace addendum {

namespace {

constexpr const char* kBlankColumn = "         ";

std::string column(float frequency) {
  return frequency != 0 ? strfmt("%7.2f  ", double(frequency)) : std::string(kBlankColumn);
}

// The first column carries the frame.
std::string firstColumn(float frequency) {
  return frequency != 0 ? strfmt("%c     %7.2f  ", kVertical, double(frequency))
                        : strfmt("%c              ", kVertical);
}

std::string fullRow(const FrequencyRecord& f, size_t i) {
  return firstColumn(f.apchDep[i]) + column(f.atis[i]) + column(f.tower[i]) + column(f.ground[i]) +
         column(f.clearance[i]) + strfmt("               %c\r\n", kVertical);
}

// Rows 3 and 4 have no ATIS or clearance frequency.
std::string shortRow(const FrequencyRecord& f, size_t i) {
  return firstColumn(f.apchDep[i]) + kBlankColumn + column(f.tower[i]) + column(f.ground[i]) +
         strfmt("                        %c\r\n", kVertical);
}

std::string frequencyTable(const FrequencyRecord& f) {
  std::string text = strfmt("%c     APCH/DEP   ATIS    TOWER    GROUND   ", kVertical) +
                     strfmt("CL/DEL                 %c\r\n", kVertical);
  text += strfmt("%c     ====================================", kVertical) +
          strfmt("=======                 %c\r\n", kVertical);
  text += fullRow(f, 0);
  if (f.apchDep[1] + f.tower[1] + f.ground[1] + f.clearance[1] > 0) text += fullRow(f, 1);
  for (size_t i = 2; i <= 3; ++i)
    if (f.apchDep[i] + f.tower[i] + f.ground[i] > 0) text += shortRow(f, i);
  for (size_t i = 4; i < f.apchDep.size(); ++i)
    if (f.apchDep[i] != 0)
      text += strfmt("%c     %7.2f", kVertical, double(f.apchDep[i])) +
              "                         " + strfmt("                            %c\r\n", kVertical);
  text += strfmt("%c     ===================================", kVertical) +
          strfmt("========                 %c\r\n", kVertical);
  return text;
}

std::string approachLine(const char* which, const std::string& name, float frequency) {
  return strfmt("%c       %s Apch-Dep: %-18.18s %6.2f", kVertical, which, name.c_str(),
                double(frequency)) +
         strfmt("                  %c\r\n", kVertical);
}

}  // namespace

std::string frequencySection(const FrequencyRecord& f) {
  std::string text = frameRule(kLeftTee, kRightTee);
  text += strfmt("%c                       FREQUENCY INFORMATION                     %c\r\n",
                 kVertical, kVertical);
  text += frameRule(kLeftTee, kRightTee);
  if (f.tower[0] != 0) text += frequencyTable(f);
  if (f.primaryApchFreq != 0) text += approachLine("Pri.", f.primaryApchName, f.primaryApchFreq);
  if (f.secondaryApchFreq != 0)
    text += approachLine("Sec.", f.secondaryApchName, f.secondaryApchFreq);
  return text;
}

}  // namespace addendum
