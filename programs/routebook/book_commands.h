#pragma once
// routebook's keys: moving the highlight, deleting the highlighted record and sorting the
// file by destination. Each change is made on the file as it is on disk at that moment,
// under the lock every program takes for a change, so the list always shows what the file
// holds and no other program's change is lost.
#include "routebook/book_state.h"

namespace routebook {

void moveUp(RouteBook& book);
void moveDown(RouteBook& book);
// Deletes the record the highlight shows, found in the current file by its bytes. Nothing
// when no record lies under the highlight (an empty file, or the row of a record just
// deleted from the end).
void deleteHighlighted(RouteBook& book);
// Nothing with an empty file. False when there was no memory for the sort: the pilot has
// been told, and the program ends.
bool sortByDestination(RouteBook& book);

}  // namespace routebook
