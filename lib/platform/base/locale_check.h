#pragma once

namespace platform {

// Whether the user's locale (LC_ALL, LC_CTYPE, LANG, the first one set) is UTF-8; read from
// the environment, so the program's own locale stays "C".
bool localeIsUtf8();

}  // namespace platform
