#include "legtune/winds_aloft.h"

// Placeholder until the briefing-log reader lands: nothing is written.
bool fillWindsAloft(int32_t, const common::Endpoint&) { return false; }
