#pragma once
// Texts and numbers as the XML files carry them.
#include <ctime>
#include <string>
#include <string_view>

namespace planexport {

// Character data or an attribute value: the five markup characters as entities; a control
// character (which XML 1.0 cannot carry, or which would break a line) as a blank; the bytes
// from 0x7F on as the code page 437 characters the suite's texts are, in UTF-8.
std::string xmlText(std::string_view text);

// One element on a line of its own: indent, <name>, the text as xmlText makes it, </name>.
void appendElement(std::string& out, std::string_view indent, std::string_view name,
                   std::string_view text);

// A coordinate in decimal degrees, never with an exponent (xsd:decimal has none): the
// fewest decimals that read back as the same value, which are the work file's own, padded
// with zeros to six (0.11 m of latitude), "37.618800", so that no reader takes the text for
// a coarser position than it is.
std::string degreesText(float degrees);

// xsd:dateTime in UTC, "2027-01-05T14:30:00Z".
std::string utcTimeText(std::time_t time);

}  // namespace planexport
