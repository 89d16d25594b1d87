#pragma once
// The look-up that the record databases share: the ident in the ".idx" file, then the data
// file, then one fixed-size record at the stored offset. Each database names its files and
// the failure each one reports; nothing else differs.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "aerodata/byte_source.h"
#include "aerodata/fatal.h"
#include "aerodata/ident_index.h"
#include "common/text/data_path.h"

namespace aerodata {

// A database file and what its look-up reports when the file cannot be opened.
struct DatabaseFile {
  const char* name;
  // The message as the program shows it; nullptr: the file's name, ": " and the system's
  // text for the error, as perror writes it.
  const char* cannotOpen;
  int exitStatus;
};

// The failure of a file that did not open: its "cannot open" message, or "%s: not a regular
// file" with its name when something else stands under that name.
Fatal openFailure(const DatabaseFile& file, const common::OpenFailure& failure);

// The failure of a data file that did not open; nullopt when it did.
std::optional<Fatal> openFailure(const DatabaseFile& file, const FileSource& opened);

// A data file that holds no whole record where its index points (cut short, or the index
// belongs to other data): "Database fault: %s is damaged" with the file's name. Both this
// and a file that is not regular end the program with the status of its "cannot open".
Fatal damaged(const DatabaseFile& file);
Fatal damaged(const char* name, int exitStatus);
Fatal notRegular(const char* name, int exitStatus);

struct IndexSearch {
  std::optional<IndexEntry> entry;
  std::optional<Fatal> fatal;
};

// The entry stored for the ident; fatal when the index cannot be opened.
IndexSearch searchIndex(const DatabaseFile& index, std::string_view ident, int offsetsPerLine = 1);

// The record of Size bytes at offset, decoded into out; false (out unchanged) when the file
// holds no whole record there: it is damaged.
template <std::size_t Size, class Record>
bool readRecord(const ByteSource& data, std::int64_t offset,
                Record (&decode)(const unsigned char (&)[Size]), Record& out) {
  unsigned char bytes[Size];
  if (!data.readExact(offset, bytes, Size)) return false;
  out = decode(bytes);
  return true;
}

// Opens the data file and reads the record at offset.
template <std::size_t Size, class Record>
Lookup readRecordAt(const DatabaseFile& data, std::int32_t offset,
                    Record (&decode)(const unsigned char (&)[Size]), Record& out) {
  FileSource file(common::dataFilePath(data.name));
  if (std::optional<Fatal> fatal = openFailure(data, file)) return {false, std::move(fatal)};
  if (!readRecord(file, offset, decode, out)) return {false, damaged(data)};
  return {true, std::nullopt};
}

// The ident in the index, then its record. An ident not in the index needs no data file.
template <std::size_t Size, class Record>
Lookup findRecord(const DatabaseFile& index, const DatabaseFile& data, std::string_view ident,
                  Record (&decode)(const unsigned char (&)[Size]), Record& out) {
  IndexSearch search = searchIndex(index, ident);
  if (!search.entry) return {false, std::move(search.fatal)};
  return readRecordAt(data, search.entry->offset, decode, out);
}

}  // namespace aerodata
