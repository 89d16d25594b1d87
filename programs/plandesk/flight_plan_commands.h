#pragma once
// F4 and F5: the navigation log of the last verified plan, computed by logcalc and shown by
// logshow, or printed by hardlog with the supplement by addendum. Both refuse while the
// route has changed since the last verification.

namespace plandesk {

void computeAndView();
void computeAndPrint();

}  // namespace plandesk
