#include "common/plan/saved_routes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace common {

namespace {

using namespace saved_route;

void putText(SavedRouteBytes& record, std::size_t offset, std::size_t max, std::string_view text) {
  text = text.substr(0, max);
  std::copy(text.begin(), text.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::string getText(const SavedRouteBytes& record, std::size_t offset, std::size_t max) {
  const unsigned char* start = record.data() + offset;
  const auto* end = static_cast<const unsigned char*>(std::memchr(start, 0, max));
  return std::string(reinterpret_cast<const char*>(start),
                     end ? static_cast<std::size_t>(end - start) : max);
}

std::string destinationOf(const SavedRouteBytes& record) {
  return getText(record, kDestinationOffset, kIdentMax);
}

}  // namespace

SavedRouteBytes encodeSavedRoute(const SavedRoute& route) {
  SavedRouteBytes record{};
  putText(record, kOriginOffset, kIdentMax, route.origin);
  putText(record, kDestinationOffset, kIdentMax, route.destination);
  putText(record, kRoutingOffset, kRoutingMax, route.routing);
  return record;
}

SavedRoute decodeSavedRoute(const SavedRouteBytes& record) {
  return {getText(record, kOriginOffset, kIdentMax), destinationOf(record),
          getText(record, kRoutingOffset, kRoutingMax)};
}

SavedRouteFile parseSavedRoutes(std::string_view bytes) {
  SavedRouteFile file;
  file.records.resize(bytes.size() / kSize);
  for (SavedRouteBytes& record : file.records) {
    std::memcpy(record.data(), bytes.data(), kSize);
    bytes.remove_prefix(kSize);
  }
  file.tail = bytes;
  return file;
}

std::string serializeSavedRoutes(const SavedRouteFile& file) {
  std::string bytes;
  bytes.reserve(file.records.size() * kSize + file.tail.size());
  for (const SavedRouteBytes& record : file.records)
    bytes.append(reinterpret_cast<const char*>(record.data()), kSize);
  bytes += file.tail;
  return bytes;
}

std::optional<std::size_t> findSavedRoute(const SavedRouteFile& file, std::string_view origin,
                                          std::string_view destination) {
  for (std::size_t i = 0; i < file.records.size(); ++i) {
    const SavedRoute route = file.route(i);
    if (route.origin == origin && route.destination == destination) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> findSavedRecord(const SavedRouteFile& file, const SavedRouteFile& copy,
                                           std::size_t i) {
  if (i >= copy.records.size()) return std::nullopt;
  const SavedRouteBytes& shown = copy.records[i];
  const auto equalsShown = [&](const SavedRouteBytes& record) { return record == shown; };
  std::size_t before = std::size_t(
      std::count_if(copy.records.begin(), copy.records.begin() + std::ptrdiff_t(i), equalsShown));
  std::optional<std::size_t> last;
  for (std::size_t at = 0; at < file.records.size(); ++at) {
    if (!equalsShown(file.records[at])) continue;
    if (before-- == 0) return at;
    last = at;
  }
  return last;
}

void replaceSavedRoute(SavedRouteFile& file, std::size_t i, const SavedRoute& route) {
  file.records.at(i) = encodeSavedRoute(route);
}

void appendSavedRoute(SavedRouteFile& file, const SavedRoute& route) {
  file.records.push_back(encodeSavedRoute(route));
}

void deleteSavedRoute(SavedRouteFile& file, std::size_t i) {
  if (i < file.records.size())
    file.records.erase(file.records.begin() + static_cast<std::ptrdiff_t>(i));
}

void sortSavedRoutesByDestination(SavedRouteFile& file) {
  // std::string compares its characters as unsigned bytes, a shorter text before a longer
  // one it begins: the order of strcmp on the zero-terminated idents.
  std::stable_sort(file.records.begin(), file.records.end(),
                   [](const SavedRouteBytes& a, const SavedRouteBytes& b) {
                     return destinationOf(a) < destinationOf(b);
                   });
}

bool readSavedRouteFile(SavedRouteFile& out, OpenFailure& failure, const std::string& path) {
  File file(openForReading(path, failure));
  if (!file) return false;
  std::string bytes;
  char buffer[1 << 16];
  std::size_t got;
  errno = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  if (std::ferror(file.get())) {
    failure.error = errno != 0 ? errno : EIO;
    return false;
  }
  out = parseSavedRoutes(bytes);
  return true;
}

WriteResult writeSavedRouteFile(const SavedRouteFile& file, const std::string& path) {
  return writeWholeFile(path, serializeSavedRoutes(file));
}

}  // namespace common
