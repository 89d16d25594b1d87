#include "common/plan/route_export_name.h"

namespace common {

namespace {

std::string fileWord(std::string_view ident) {
  std::string word;
  for (const char c : ident)
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
      word += c;
    else if (c >= 'a' && c <= 'z')
      word += static_cast<char>(c - 'a' + 'A');
  return word.empty() ? "ROUTE" : word;
}

}  // namespace

std::string routeExportName(const Endpoint& origin, const Endpoint& destination,
                            std::string_view extension) {
  return fileWord(origin.ident) + "-" + fileWord(destination.ident) + "." + std::string(extension);
}

}  // namespace common
