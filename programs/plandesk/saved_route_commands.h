#pragma once
// F9 and the second half of F10: the form's routing kept in "myroutes.sav" under its two
// idents, and a kept routing copied back into the form. The file changes only through
// common/plan/saved_route_change, under the lock routebook takes too.

namespace plandesk {

// saveRoute: saves the routing of the form's pair, replacing an older one after a question.
// The form and the route's changed mark stay as they are.
void saveRoute();

// loadRouting: the routing kept for the form's pair into routing1 and routing2.
void loadRouting();

}  // namespace plandesk
