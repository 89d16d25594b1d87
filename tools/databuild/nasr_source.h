#pragma once
// Parsers of the FAA's 28-day NASR subscription: its CSV files (csv_table.h), columns found by
// their header names, read into the same source records as the FlightGear data. A missing
// file or needed column is refused (false, the error naming the file and column); a record
// whose values cannot be read, or whose ident is blank, longer than the suite's records hold or
// met before in its file, is skipped and counted (build_checks.h).
//
// Files and columns read (the layouts the FAA publishes with each subscription):
//   APT_BASE.csv    EFF_DATE SITE_NO SITE_TYPE_CODE ARPT_ID ICAO_ID ARPT_NAME CITY STATE_CODE
//                   COUNTRY_CODE ARPT_STATUS LAT_DECIMAL LONG_DECIMAL ELEV MAG_VARN MAG_HEMIS
//                   MAG_VARN_YEAR CHART_NAME FSS_ID OWNERSHIP_TYPE_CODE FACILITY_USE_CODE
//                   FUEL_TYPES AIRFRAME_REPAIR_SER_CODE PWR_PLANT_REPAIR_SER TWR_TYPE_CODE
//   APT_RWY.csv     SITE_NO RWY_ID RWY_LEN RWY_WIDTH SURFACE_TYPE_CODE RWY_LGT_CODE
//   APT_RWY_END.csv SITE_NO RWY_ID RWY_END_ID LAT_DECIMAL LONG_DECIMAL
//   FRQ.csv         FACILITY_TYPE SERVICED_FACILITY PRIMARY_APPROACH_RADIO_CALL FREQ FREQ_USE
//                   REMARK
//   NAV_BASE.csv    NAV_ID NAV_TYPE STATE_CODE NAV_STATUS NAME LAT_DECIMAL LONG_DECIMAL ELEV
//                   MAG_VARN MAG_VARN_HEMIS FREQ ALT_CODE NDB_CLASS_CODE
//   FIX_BASE.csv    FIX_ID LAT_DECIMAL LONG_DECIMAL FIX_USE_CODE
//   AWY_SEG_ALT.csv AWY_LOCATION AWY_ID POINT_SEQ FROM_POINT FROM_PT_TYPE AWY_SEG_GAP_FLAG
//
// Rules of the translation (the derivation rules then apply as to the FlightGear data):
// - site types A (airport), C (seaplane base), H (heliport) as apt.dat's header rows 1, 16,
//   17, others none; ARPT_STATUS CI or CP (closed) marks the airport closed;
// - ident: ICAO_ID where the airport has one ("KSFO"), else ARPT_ID ("CA12", "O27");
// - every airport with a reference point is also a row of the city/state source (its city,
//   state "US-" + STATE_CODE, its country), so the position and city rules match it to itself;
// - runways: RWY_ID "10L/28R" gives the two ends, their coordinates from the end file (blank
//   ones: both ends at the reference point); a runway "H1" (no second end) is a helipad;
//   surface codes ASPH CONC TURF DIRT GRVL WATER SNOW as the X-Plane surfaces, any other code
//   as given; lights HIGH, MED, LOW as high, medium and low intensity, NONE or blank none,
//   any other (NSTD, PERI, ...) present;
// - frequencies of FRQ.csv by SERVICED_FACILITY = ARPT_ID, whichever facility gives them (the
//   field's tower, the TRACON, a centre's RCAG), their rows and marks as nasr_frequency_use.h
//   reads FREQ_USE: ATIS/D-ATIS as row 50, CTAF (marked primary) and UNICOM as 51, CD 52,
//   GND 53, LCL 54, APCH (with or without DEP) 55, DEP alone 56; an approach or departure is
//   named by PRIMARY_APPROACH_RADIO_CALL ("SEATTLE"), an RCAG's by the centre its remark
//   names; frequencies outside 108-137 MHz (military UHF) are left out;
// - fuels: 80 100 100LL 115 and A (A+, A++) A1 A1+ B B+ MOGAS as the suite's fuel bits; repair
//   MAJOR MINOR NONE; ownership PU PR MA MN MR as public, private, air force, navy, army
//   (others unknown); use PU public, PR private, except a private-use air force or navy field
//   whose use is its owner's; a TWR_TYPE_CODE beginning ATCT is a tower;
// - navaids: VORTAC, VOR/DME, VOR as apt.dat's row 3, NDB and NDB/DME as row 2, TACAN as row
//   13; any other type (DME, VOT, FAN MARKER, ...) and a decommissioned or shut-down one is
//   none; the range that gives the class from ALT_CODE (H and VH 130 nm, L and VL 40, T 25),
//   for an NDB without one from NDB_CLASS_CODE by its leading code (HH 75, H 50, MH 25, a
//   compass locator L 15: "HW/LOM" is H, "MHW" MH, "LOMW" L); the state is STATE_CODE;
// - fixes: FIX_USE_CODE WP, NRS, MW, VFR (waypoints) as type W; others no type of their own;
// - airways: the contiguous US's (AWY_LOCATION C) rows of each AWY_ID in POINT_SEQ order
//   join each point to the next, except where AWY_SEG_GAP_FLAG is Y; a point is placed at the
//   navaid of its ident when FROM_PT_TYPE names a navaid kind, else at the fix (each falling
//   back to the other); a point placed at neither leaves its two segments out.
#include <cstddef>
#include <string>
#include <vector>

#include "common/text/data_cycle.h"
#include "tools/databuild/build_checks.h"
#include "tools/databuild/source_records.h"

namespace databuild {

// The airport, runway, runway-end and frequency files of csvDir; the cycle from APT_BASE's
// EFF_DATE ("2026/10/29"), source "FAA NASR"; each file read adds its tally to tallies.
bool readNasrAirports(const std::string& csvDir, std::vector<SourceAirport>& airports,
                      std::vector<CityRow>& cities, common::DataCycle& cycle,
                      std::vector<FileTally>& tallies, std::string& error);

// The navaid, fix and airway files of csvDir into s.navaids, s.fixes and s.segments.
bool readNasrEnroute(const std::string& csvDir, Sources& s, std::vector<FileTally>& tallies,
                     std::string& error);

}  // namespace databuild
