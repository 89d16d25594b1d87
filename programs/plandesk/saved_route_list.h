#pragma once
// F10's list of the saved pairs: a window of seven rows over "myroutes.sav" with a scroll
// bar, moved by Up and Down or the mouse. Enter or a double click chooses; Escape, End or
// the right button cancels.

namespace plandesk {

// chooseSavedRoute: true when a pair was chosen; its idents are then in the form's origin
// and destination fields and the route counts as changed.
bool chooseSavedRoute();

}  // namespace plandesk
