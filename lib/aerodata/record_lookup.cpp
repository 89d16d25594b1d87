/*
 * Turns the ways a database file can fail into a Fatal with the message and exit status its
 * DatabaseFile calls for, and searches an index file on the same terms.
 */
#include "aerodata/record_lookup.h"

#include <cstring>
#include <string>

namespace aerodata {

namespace {

// The file's own messages end their line or not; the new ones follow them.
std::string lineEndOf(const DatabaseFile& file) {
  // A file without its own message gets the strerror text, which ends in a newline, so "\n" stands
  // for it here. "Can't open nav.dat" yields an empty ending, "Cant open nav.idx\n" a newline.
  std::string_view cannotOpen = file.cannotOpen ? file.cannotOpen : "\n";
  return cannotOpen.ends_with('\n') ? "\n" : "";
}

}  // namespace

Fatal openFailure(const DatabaseFile& file, const common::OpenFailure& failure) {
  // Tested first, so it takes precedence over the file's own message.
  if (failure.notRegular) {
    Fatal fatal = notRegular(file.name, file.exitStatus);
    fatal.message += lineEndOf(file);
    return fatal;
  }
  if (file.cannotOpen) return cannotOpen(file.cannotOpen, file.exitStatus);
  return cannotOpen(std::string(file.name) + ": " + std::strerror(failure.error) + "\n",
                    file.exitStatus);
}

std::optional<Fatal> openFailure(const DatabaseFile& file, const FileSource& opened) {
  if (opened.isOpen()) return std::nullopt;
  return openFailure(file, opened.failure());
}

Fatal damaged(const DatabaseFile& file) {
  Fatal fatal = damaged(file.name, file.exitStatus);
  fatal.message += lineEndOf(file);
  return fatal;
}

Fatal damaged(const char* name, int exitStatus) {
  return Fatal{std::string("Database fault: ") + name + " is damaged", exitStatus};
}

Fatal notRegular(const char* name, int exitStatus) {
  return Fatal{common::notRegularFile(name), exitStatus};
}

IndexSearch searchIndex(const DatabaseFile& index, std::string_view ident, int offsetsPerLine) {
  IndexFileSearch search = searchIdentIndexFile(index.name, ident, offsetsPerLine);
  if (!search.opened) return {std::nullopt, openFailure(index, search.failure)};
  if (search.cut) return {std::nullopt, damaged(index)};
  // With both members empty the ident is simply not in the index.
  return {search.entry, std::nullopt};
}

}  // namespace aerodata
