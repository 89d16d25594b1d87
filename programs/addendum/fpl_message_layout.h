#pragma once
// The filed flight plan (FPL) message of FAA Form 7233-4, the international flight plan, and
// the code lists its items take. The message builder writes and the profile reader checks
// with these definitions, so the two can never disagree.
//
// The format's owner is the Aeronautical Information Manual: 5-1-9 "International Flight
// Plan (FAA Form 7233-4) - IFR Flights (For Domestic or International Flights)", with its
// TBL 5-1-4 and TBL 5-1-5 (editions of 2014 to 2021), and its Appendix 4 "FAA Form 7233-4 -
// International Flight Plan" (edition of 4/20/23; the FAA's AIP carries the same text as its
// Appendix 1). The message's punctuation and the item 18 order are ICAO Doc 4444 Appendix 2,
// which the AIM follows and FAA Order JO 7110.10 Appendix A "ICAO Flight Plans" restates.
//
// The message, items in order, each opened by a hyphen:
//   (FPL-N123AB-VG -C172/L-S/C -KSFO1430 -N0120VFR SFO V25 RZS -KLAX0209 -DOF/270104
//    -E/0415 P/2 A/WHITE BLUE C/A PILOT 4155551234)
//   item 7   aircraft identification: "not exceed seven alphanumeric characters", and "must
//            begin with a letter followed by 1-6 additional alphanumeric characters" (AIM
//            5-1-9, Item 7), no hyphens or symbols;
//   item 8   flight rules and type of flight, joined to item 7 by a hyphen: one letter each;
//   item 9   type of aircraft "/" wake turbulence category; the type is the ICAO Doc 8643
//            designator, "or, if no such designator has been assigned ... insert ZZZZ, and
//            specify in Item 18 ... the type(s) of aircraft preceded by TYP/" (5-1-9, Item 9);
//   item 10  equipment (10a) "/" surveillance (10b), joined to item 9 by a hyphen;
//   item 13  departure aerodrome and time, 4 digits of UTC. For "non-ICAO airport
//            identifiers ... Enter four Z's (ZZZZ) in Item 13 and include the non-ICAO
//            airport location identifier ... in Item 18 DEP/" (Appendix 4; Item 16 and
//            DEST/ alike);
//   item 15  cruising speed, level and route with no blank between speed and level: speed
//            "an N followed by four digits", level "A followed by 3 digits" in hundreds of
//            feet, or "for uncontrolled VFR flights, the letters VFR" (Doc 4444); in the
//            route "consecutive fixes ... should be separated by the characters DCT"
//            (Appendix 4), and a flight along no route at all is DCT;
//   item 16  destination aerodrome and total EET (4 digits, hours and minutes), then the
//            alternates after a blank;
//   item 18  other information: "0" when there is none, else the indicators below in their
//            order, each "XXX/" and its text, a blank between. DOF/, the date of flight as
//            YYMMDD, the AIM asks for "when date of flight is not today" (Appendix 4, TBL
//            4-1); it is always given here, so that a message filed later keeps its date;
//   item 19  supplementary information: "Item 19 data must be included when completing FAA
//            Form 7233-4" (5-1-9, Item 19); E/ endurance in 4 digits, P/ persons on board, A/
//            colour and markings, C/ pilot in command, in the order below.
#include <array>
#include <cstddef>
#include <string_view>

namespace addendum::fpl_layout {

inline constexpr std::string_view kOpening = "(FPL";
inline constexpr std::string_view kClosing = ")";
inline constexpr std::string_view kNoRoute = "DCT";           // item 15, between points off airways
inline constexpr std::string_view kNoIdent = "ZZZZ";          // items 9, 13, 16
inline constexpr std::string_view kNoOtherInformation = "0";  // item 18
inline constexpr std::string_view kVfrLevel = "VFR";

inline constexpr std::size_t kIdentificationMax = 7;  // item 7
inline constexpr std::size_t kTypeDesignatorMin = 2;  // item 9, ICAO Doc 8643
inline constexpr std::size_t kTypeDesignatorMax = 4;
inline constexpr std::size_t kSurveillanceMax = 20;  // item 10b, "to a maximum of 20 characters"
inline constexpr int kPersonsMax = 999;              // item 19 P/, three figures

// Item 8: the flight rules IFR or VFR. Y (IFR first) and Z (VFR first) need the point where
// the rules change written into the route, which the plan's routing cannot say: not filed.
inline constexpr std::string_view kFlightRules = "IV";
// The type of flight: scheduled, non-scheduled, general aviation, military, other.
inline constexpr std::string_view kFlightTypes = "SNGMX";
// Item 9, "an oblique stroke followed by one of the following letters": J SUPER, H HEAVY,
// M MEDIUM, L LIGHT (L: a maximum certificated take-off mass of 7000 kg or less).
inline constexpr std::string_view kWakeCategories = "JHML";

// Item 10a, AIM TBL 5-1-4 "Aircraft COM, NAV, and Approach Equipment Qualifiers": "N if no
// COM/NAV/approach aid equipment for the route to be flown is carried, or the equipment is
// unserviceable, (OR) S if standard COM/NAV/approach aid equipment ... is carried and
// serviceable (AND/OR) one or more of the following letters". S stands for VHF RTF, VOR and
// ILS within U.S. domestic airspace (Note 1). The table as the AIM gives it:
//   A   GBAS landing system          J7  CPDLC FANS 1/A SATCOM (Iridium)
//   B   LPV (APV with SBAS)          L   ILS
//   C   LORAN C                      M1  ATC RTF SATCOM (INMARSAT)
//   D   DME                          M2  ATC RTF (MTSAT)
//   E1  FMC WPR ACARS                M3  ATC RTF (Iridium)
//   E2  D-FIS ACARS                  O   VOR
//   E3  PDC ACARS                    P1  CPDLC RCP 400
//   F   ADF                          P2  CPDLC RCP 240
//   G   (GNSS)                       P3  SATVOICE RCP 400
//   H   HF RTF                       P4-P9  reserved for RCP
//   I   Inertial navigation          R   PBN approved
//   J1  CPDLC ATN VDL Mode 2         T   TACAN
//   J2  CPDLC FANS 1/A HFDL          U   UHF RTF
//   J3  CPDLC FANS 1/A VDL Mode 4    V   VHF RTF
//   J4  CPDLC FANS 1/A VDL Mode 2    W   RVSM approved
//   J5  CPDLC FANS 1/A SATCOM (INMARSAT)  X  MNPS / NAT HLA approved
//   J6  CPDLC FANS 1/A SATCOM (MTSAT)     Y  VHF with 8.33 kHz channel spacing
//                                         Z  other equipment carried (see Item 18)
inline constexpr std::string_view kNoEquipment = "N";
inline constexpr std::string_view kStandardEquipment = "S";
inline constexpr std::array<std::string_view, 40> kEquipmentCodes{
    "A",  "B",  "C",  "D",  "E1", "E2", "E3", "F",  "G", "H",  "I",  "J1", "J2", "J3",
    "J4", "J5", "J6", "J7", "L",  "M1", "M2", "M3", "O", "P1", "P2", "P3", "P4", "P5",
    "P6", "P7", "P8", "P9", "R",  "T",  "U",  "V",  "W", "X",  "Y",  "Z"};

// Item 10b, AIM TBL 5-1-5 "Aircraft Surveillance Equipment, Including Designators for
// Transponder, ADS-B, ADS-C, and Capabilities": N for none, or descriptors, at most one of
// them a transponder (Appendix 4: "no more than one transponder code (Modes A, C, or S)"):
//   SSR Modes A and C:  A  Mode A (4 digits - 4096 codes)
//                       C  Mode A (4 digits - 4096 codes) and Mode C
//   SSR Mode S:         E  aircraft identification, pressure-altitude and extended squitter
//                       H  aircraft identification, pressure-altitude and enhanced
//                          surveillance
//                       I  aircraft identification, no pressure-altitude
//                       L  aircraft identification, pressure-altitude, extended squitter and
//                          enhanced surveillance
//                       P  pressure-altitude, no aircraft identification
//                       S  both pressure-altitude and aircraft identification
//                       X  neither aircraft identification nor pressure-altitude
//   ADS-B:  B1 1090 MHz "out"   B2 1090 MHz "out" and "in"
//           U1 UAT "out"        U2 UAT "out" and "in"
//           V1 VDL Mode 4 "out" V2 VDL Mode 4 "out" and "in"
//   ADS-C:  D1 with FANS 1/A    G1 with ATN
inline constexpr std::string_view kNoSurveillance = "N";
inline constexpr std::string_view kTransponderCodes = "ACEHILPSX";
inline constexpr std::array<std::string_view, 8> kSurveillanceCodes{"B1", "B2", "U1", "U2",
                                                                    "V1", "V2", "D1", "G1"};

// Item 18's indicators in the order the message must give them (Doc 4444 Appendix 2; AIM
// 5-1-9, Item 18, lists them so).
inline constexpr std::array<std::string_view, 23> kOtherInformationOrder{
    "STS/",  "PBN/", "NAV/",  "COM/",  "DAT/",  "SUR/",  "DEP/", "DEST/",
    "DOF/",  "REG/", "EET/",  "SEL/",  "TYP/",  "CODE/", "DLE/", "OPR/",
    "ORGN/", "PER/", "ALTN/", "RALT/", "TALT/", "RIF/",  "RMK/"};

// Item 19's indicators in the order of the form (5-1-9, Item 19).
inline constexpr std::array<std::string_view, 9> kSupplementaryOrder{"E/", "P/", "R/", "S/", "J/",
                                                                     "D/", "A/", "N/", "C/"};

}  // namespace addendum::fpl_layout
