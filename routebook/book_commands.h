#pragma once
// routebook's keys: moving the highlight, deleting the highlighted record and sorting the
// file by destination. A change is written as a whole new file and the file then reread,
// so the list always shows what the file holds.
#include "routebook/book_state.h"

namespace routebook {

void moveUp(RouteBook& book);
void moveDown(RouteBook& book);
// Nothing when no record lies under the highlight (an empty file, or the row of a record
// just deleted from the end).
void deleteHighlighted(RouteBook& book);
// Nothing with an empty file. False when there was no memory for the sort: the pilot has
// been told, and the program ends.
bool sortByDestination(RouteBook& book);

}  // namespace routebook
