// Any "info.dft" reads into values no longer than their fields, and what is written from
// them reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "plandesk/defaults_file.h"
#include "plandesk/defaults_layout.h"

using plandesk::DefaultValues;
using plandesk::formatDefaults;
using plandesk::parseDefaults;
using plandesk::defaults_layout::Entry;
using plandesk::defaults_layout::kEntries;
using plandesk::defaults_layout::keptWidth;
using plandesk::defaults_layout::Stored;

namespace {

DefaultValues parse(std::string bytes) {
  bytes.push_back('\0');  // fmemopen needs room for at least one byte
  std::FILE* file = fmemopen(bytes.data(), bytes.size() - 1 > 0 ? bytes.size() - 1 : 1, "rb");
  if (file == nullptr) std::abort();
  DefaultValues values = parseDefaults(file);
  std::fclose(file);
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DefaultValues values = parse(std::string(reinterpret_cast<const char*>(data), size));
  for (const Entry& e : kEntries)
    if (values.of(e.field).size() > keptWidth(e)) std::abort();
  // Values as the shell stores them (one word each but the line's, none empty).
  DefaultValues stored = values;
  for (const Entry& e : kEntries) {
    std::string& v = stored.of(e.field);
    for (char& c : v)
      if (static_cast<unsigned char>(c) < 32 || (e.stored == Stored::Word && c == ' ')) c = '_';
    while (!v.empty() && static_cast<unsigned char>(v.back()) <= 32) v.pop_back();
    if (v.empty()) v = "!";
  }
  DefaultValues again = parse(formatDefaults(stored));
  for (const Entry& e : kEntries)
    if (again.of(e.field) != stored.of(e.field)) std::abort();
  return 0;
}
