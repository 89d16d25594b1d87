#include "platform/base/locale_check.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace platform {

bool localeIsUtf8() {
  const char* value = nullptr;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') {
      value = v;
      break;
    }
  }
  if (value == nullptr) return false;
  std::string s;
  for (const char* p = value; *p; ++p)
    if (*p != '-' && *p != '_') s += char(std::tolower(static_cast<unsigned char>(*p)));
  return s.find("utf8") != std::string::npos;
}

}  // namespace platform
