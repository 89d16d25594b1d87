// Feeds arbitrary bytes to the "myroutes.sav" reader as the whole file, and runs every
// operation of the shell and routebook on what it read: the texts stay within their
// slots, and the file's bytes come back unchanged from a read and a write.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/plan/saved_routes.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  common::SavedRouteFile file = common::parseSavedRoutes(bytes);
  check(common::serializeSavedRoutes(file) == bytes);
  check(file.tail.size() == size % common::saved_route::kSize);

  for (std::size_t i = 0; i < file.count(); ++i) {
    const common::SavedRoute route = file.route(i);
    check(route.origin.size() <= common::saved_route::kIdentMax);
    check(route.destination.size() <= common::saved_route::kIdentMax);
    check(route.routing.size() <= common::saved_route::kRoutingMax);
    check(common::decodeSavedRoute(common::encodeSavedRoute(route)).routing == route.routing);
    const auto found = common::findSavedRoute(file, route.origin, route.destination);
    check(found && *found <= i);
  }

  const std::size_t count = file.count();
  common::sortSavedRoutesByDestination(file);
  check(file.count() == count);
  for (std::size_t i = 1; i < file.count(); ++i)
    check(!(file.route(i).destination < file.route(i - 1).destination));
  if (count > 0) {
    const std::size_t index = size > 0 ? data[0] % count : 0;
    common::replaceSavedRoute(file, index, {"KSFO", "KLAX", "SFO V23 LAX"});
    common::deleteSavedRoute(file, index);
    check(file.count() == count - 1);
  }
  common::appendSavedRoute(file, {"KLAX", "KSFO", "LAX V23 SFO"});
  check(common::serializeSavedRoutes(file).size() ==
        file.count() * common::saved_route::kSize + size % common::saved_route::kSize);
  return 0;
}
