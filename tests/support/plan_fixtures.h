#pragma once
// The plan's points the tests share, with the fields the national data gives them: the Los
// Angeles VORTAC as a waypoint and Los Angeles International as an endpoint.
#include "common/plan/work_files.h"

// As its waypoint line reads:
// "LAX   33.9331 118.4320 Y 113.60 LOS ANGELES         CA VORTAC H  15".
inline common::Waypoint laxVortac() {
  common::Waypoint w;
  w.form = common::WaypointForm::Navaid;
  w.ident = "LAX";
  w.latitude = 33.9331f;
  w.longitude = 118.432f;
  w.frequency = 113.6f;
  w.frequencyText = "113.60";
  w.name = "LOS ANGELES        ";
  w.state = "CA";
  w.navType = "VORTAC";
  w.navClass = 'H';
  w.magVar = 15;
  return w;
}

inline common::Endpoint klaxAirport() {
  common::Endpoint e;
  e.ident = "KLAX";
  e.name = "LOS ANGELES INTL";
  e.city = "LOS ANGELES";
  e.state = "CA";
  e.fss = "HHR";
  e.latitude = 33.9425f;
  e.longitude = 118.4081f;
  e.magVar = -14;
  e.elevation = 126;
  e.ctaf = 133.9f;
  return e;
}
