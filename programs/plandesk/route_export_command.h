#pragma once
// Alt-G: the verified plan's route for the cockpit's GPS and the pilot's tablet, written by
// planexport beside the plan as GPX and as Garmin's flight plan XML, with row 25 saying
// where. Refused while the route has changed since the last verification.

namespace plandesk {

void exportRoute();

}  // namespace plandesk
