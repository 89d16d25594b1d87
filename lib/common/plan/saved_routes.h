#pragma once
// "myroutes.sav": the saved routings of origin-destination pairs, kept by the shell (F9
// saves, F10 recalls) and tidied by routebook. A binary file of fixed 170-byte records with
// no header; every text is zero-terminated in its slot and every byte after a terminator is
// 0. This header owns the format: both programs read and write it only through here.
//
// Every change is written as a whole new file renamed over the old one, so after a crash,
// a full disk or a kill the file is either the old one or the new one, never half written.
// The programs change it only through saved_route_change.h, which locks it for the change.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/plan/work_file_names.h"
#include "common/text/file_io.h"
#include "common/text/input_file.h"

namespace common {

namespace saved_route {
inline constexpr std::size_t kSize = 170;
inline constexpr std::size_t kOriginOffset = 0;
inline constexpr std::size_t kIdentWidth = 5;
inline constexpr std::size_t kDestinationOffset = 5;
inline constexpr std::size_t kRoutingOffset = 10;
inline constexpr std::size_t kRoutingWidth = 160;
// The longest texts a slot holds with its terminator. The shell saves at most the 147
// characters of the form's two routing lines; a file written by other means may hold more.
inline constexpr std::size_t kIdentMax = kIdentWidth - 1;
inline constexpr std::size_t kRoutingMax = kRoutingWidth - 1;
// Origin, destination and routing follow one another and fill the record.
static_assert(kOriginOffset == 0 && kDestinationOffset == kOriginOffset + kIdentWidth &&
              kRoutingOffset == kDestinationOffset + kIdentWidth &&
              kRoutingOffset + kRoutingWidth == kSize);
}  // namespace saved_route

// One record's texts: idents of at most 4 characters, a routing of at most 159.
struct SavedRoute {
  std::string origin;
  std::string destination;
  std::string routing;
};

// A record exactly as it lies in the file.
using SavedRouteBytes = std::array<unsigned char, saved_route::kSize>;

// The record of route: the record cleared, then each text copied in, cut to its slot's
// longest text so its terminator always fits.
SavedRouteBytes encodeSavedRoute(const SavedRoute& route);
// The texts of a record, each up to its terminator and never past its slot's longest text
// (a record written by other means may lack terminators). Other bytes are kept as they are.
SavedRoute decodeSavedRoute(const SavedRouteBytes& record);

// The file's content: its records in file order, kept byte for byte so that a delete or a
// sort writes the other records back unchanged, and a short tail (a size that is no
// multiple of 170) that is never read as a record but written back after the records.
struct SavedRouteFile {
  std::vector<SavedRouteBytes> records;
  std::string tail;

  std::size_t count() const { return records.size(); }
  SavedRoute route(std::size_t i) const { return decodeSavedRoute(records.at(i)); }
  bool operator==(const SavedRouteFile&) const = default;
};

// Splits the bytes of a file into records and tail.
SavedRouteFile parseSavedRoutes(std::string_view bytes);
// The bytes of the file: the records, then the tail.
std::string serializeSavedRoutes(const SavedRouteFile& file);

// The index of the first record of the pair (the texts as decoded); none when no record has it.
std::optional<std::size_t> findSavedRoute(const SavedRouteFile& file, std::string_view origin,
                                          std::string_view destination);
// Where the record shown at index i of a copy of the file lies in file, matched by its
// bytes: the occurrence of those bytes with as many equal records before it as in the copy,
// else the last one; none when file no longer holds those bytes.
std::optional<std::size_t> findSavedRecord(const SavedRouteFile& file, const SavedRouteFile& copy,
                                           std::size_t i);
// F9's two outcomes: the record at i replaced in its place, or a new record after the last.
void replaceSavedRoute(SavedRouteFile& file, std::size_t i, const SavedRoute& route);
void appendSavedRoute(SavedRouteFile& file, const SavedRoute& route);
// Removes record i, the records after it moving up by one; nothing when there is no record i.
void deleteSavedRoute(SavedRouteFile& file, std::size_t i);
// Orders the records by destination (byte-wise, as zero-terminated texts compare); records
// with equal destinations keep their order.
void sortSavedRoutesByDestination(SavedRouteFile& file);

// Reads the whole file. False when it cannot be opened (failure.error ENOENT: there is no
// file), is no regular file, or a read fails (failure.error set): a caller must then not
// write, or it would lose the records it could not read.
bool readSavedRouteFile(SavedRouteFile& out, OpenFailure& failure,
                        const std::string& path = kSavedRouteFile);
// Replaces the file by file's bytes through writeWholeFile.
WriteResult writeSavedRouteFile(const SavedRouteFile& file,
                                const std::string& path = kSavedRouteFile);

}  // namespace common
