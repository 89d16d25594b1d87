#pragma once
// Commands of the form whose own work is not built yet: each beeps after its plan summary,
// so the keys already show the summary.

// F9: keeps the routing under its two idents.
void saveRoute();
// F10: the list of kept routings; true when the pilot chose one.
bool chooseSavedRoute();
// F10 after a choice: the chosen routing into the form.
void loadRouting();
