#include "aerodata/record_lookup.h"

#include <cstring>
#include <string>

namespace aerodata {

Fatal openFailure(const DatabaseFile& file, int error) {
  if (file.cannotOpen) return Fatal{file.cannotOpen, file.exitStatus};
  return Fatal{std::string(file.name) + ": " + std::strerror(error) + "\n", file.exitStatus};
}

std::optional<Fatal> openFailure(const DatabaseFile& file, const FileSource& opened) {
  if (opened.isOpen()) return std::nullopt;
  return openFailure(file, opened.openError());
}

IndexSearch searchIndex(const DatabaseFile& index, std::string_view ident, int offsetsPerLine) {
  IndexFileSearch search = searchIdentIndexFile(index.name, ident, offsetsPerLine);
  if (!search.opened) return {std::nullopt, openFailure(index, search.error)};
  return {search.entry, std::nullopt};
}

}  // namespace aerodata
