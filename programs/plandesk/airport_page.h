#pragma once
// F3: the airport data page. The two airports of the form side by side on "afd.scd",
// origin on the left half and destination on the right, until any key or click. A data file
// that cannot be read is said on row 25 until a key, and the form comes back as it was.

namespace plandesk {

void airportDataPage();

}  // namespace plandesk
