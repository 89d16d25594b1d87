// Any "info.dft" reads into values no longer than their fields, and what is written from
// them reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "plandesk/defaults_file.h"
#include "plandesk/form_layout.h"

using plandesk::DefaultValues;
using plandesk::formatDefaults;
using plandesk::formField;
using plandesk::kPlanText3;
using plandesk::parseDefaults;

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
  for (int field = DefaultValues::kFirstField; field <= DefaultValues::kLastField; ++field) {
    const size_t limit = field == kPlanText3 ? 26 : static_cast<size_t>(formField(field).width());
    if (values.of(field).size() > limit) std::abort();
  }
  // Values as the shell stores them (one word each but field 13's line, none empty).
  DefaultValues stored = values;
  for (int field = DefaultValues::kFirstField; field <= DefaultValues::kLastField; ++field) {
    std::string& v = stored.of(field);
    for (char& c : v)
      if (static_cast<unsigned char>(c) < 32 || (field != kPlanText3 && c == ' ')) c = '_';
    while (!v.empty() && static_cast<unsigned char>(v.back()) <= 32) v.pop_back();
    if (v.empty()) v = "!";
  }
  DefaultValues again = parse(formatDefaults(stored));
  for (int field = DefaultValues::kFirstField; field <= DefaultValues::kLastField; ++field)
    if (again.of(field) != stored.of(field)) std::abort();
  return 0;
}
