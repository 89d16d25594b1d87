#include "tools/databuild/build_checks.h"

namespace databuild {

namespace {

constexpr const char* kNothingWritten = ": nothing written";

std::size_t builtCount(FileTally::Yields yields, const BuiltData& data) {
  switch (yields) {
    case FileTally::Yields::airports:
      return data.airports.size();
    case FileTally::Yields::navaids:
      return data.navaids.size();
    case FileTally::Yields::airways:
      return data.airways.size();
    case FileTally::Yields::other:
      break;
  }
  return 1;
}

const char* builtName(FileTally::Yields yields) {
  switch (yields) {
    case FileTally::Yields::airports:
      return "airports";
    case FileTally::Yields::navaids:
      return "navaids";
    case FileTally::Yields::airways:
      return "airways";
    case FileTally::Yields::other:
      break;
  }
  return "";
}

}  // namespace

std::string buildRefusal(const std::vector<FileTally>& files, const BuiltData& data) {
  for (const FileTally& f : files)
    if (f.refused * 100 > f.records * kMostRefusedPercent)
      return f.file + ": " + std::to_string(f.refused) + " of " + std::to_string(f.records) +
             " records not understood (more than " + std::to_string(kMostRefusedPercent) + " %)" +
             kNothingWritten;
  for (const FileTally& f : files)
    if (builtCount(f.yields, data) == 0)
      return f.file + ": no " + builtName(f.yields) + " from its " + std::to_string(f.records) +
             " records" + kNothingWritten;
  return "";
}

void IdentCheck::prefetch(const std::string& ident, std::string_view kind) {
  key_.assign(kind).append("|").append(ident);
  seen_.prefetch(key_);
}

bool IdentCheck::accept(const std::string& ident, std::string_view kind) {
  if (ident.empty() || ident.size() > longest_) return false;
  key_.assign(kind).append("|").append(ident);
  return seen_.insert(key_, 0) == KeyIndex::kNone;
}

std::string effectiveDateRefusal(const common::DataCycle& cycle, std::chrono::sys_days today) {
  using namespace std::chrono;
  const sys_days date{cycle.calendarDate()};
  if (date < sys_days{1990y / January / 1})
    return "the effective date " + cycle.effectiveDate() + " is before 1990";
  if (date > today + days{366})
    return "the effective date " + cycle.effectiveDate() + " is more than a year ahead";
  return "";
}

}  // namespace databuild
