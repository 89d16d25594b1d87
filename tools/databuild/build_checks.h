#pragma once
// What a build must yield before anything is written: no source file with more than a small
// share of its records not understood, and airports, navaids and airways at all. A build that
// fails either is refused, so the data directory keeps the cycle it had.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "aerodata/record_layout.h"
#include "common/text/data_cycle.h"
#include "tools/databuild/built_data.h"
#include "tools/databuild/key_index.h"

namespace databuild {

// Records of a file read for their content (those left out on purpose, outside the US area,
// taxiways and the like, are none of them) and those among them not understood.
struct FileTally {
  enum class Yields { other, airports, navaids, airways };
  std::string file;
  std::size_t records = 0, refused = 0;
  Yields yields = Yields::other;  // the built data that comes from this file
  // Understood but of no use, as an airway point in neither the navaids nor the fixes: told
  // among the records skipped, no part of the share.
  std::size_t unplaced = 0;
};

// The largest share of a file's records that may be refused, in percent.
inline constexpr std::size_t kMostRefusedPercent = 5;

// Why the built data may not be written ("APT_BASE.csv: 3 of 40 records not understood (more
// than 5 %): nothing written"); "" when it may.
std::string buildRefusal(const std::vector<FileTally>& files, const BuiltData& data);

// The idents of one file: a blank one, one longer than the suite's records hold, or one met
// before in the file (of the same kind) is not understood.
class IdentCheck {
 public:
  explicit IdentCheck(std::size_t longest) : longest_(longest) {}
  bool accept(const std::string& ident, std::string_view kind = "");
  void reserve(std::size_t idents) { seen_.reserve(idents); }
  // For an accept of ident a little later (KeyIndex::prefetch).
  void prefetch(const std::string& ident, std::string_view kind = "");

 private:
  std::size_t longest_;
  KeyIndex seen_;    // "kind|ident"
  std::string key_;  // the key being looked up, its room kept
};

inline constexpr std::size_t kAirportIdentLength = aerodata::layout::airport::ident.width;
inline constexpr std::size_t kNavaidIdentLength = aerodata::layout::navaid::ident.width;
inline constexpr std::size_t kFixIdentLength = aerodata::layout::intersection::ident.width;

// Why an effective date cannot be the data's on day today: before 1990 or more than a year
// after it; "" when it can.
std::string effectiveDateRefusal(const common::DataCycle& cycle, std::chrono::sys_days today);

}  // namespace databuild
