#pragma once
// Unpacks the CSV files and the zips inside one zip into a folder, bounded: the sizes its
// central directory declares are checked before anything is written, and the bytes are counted
// again while they are written (a zip's declared sizes can lie). Such a member that is a
// symbolic link or any other non-file, or whose path is absolute or climbs out with "..", is
// refused; the zip's other members are left.
#include <csignal>
#include <cstdint>
#include <string>

namespace databuild {

struct UnpackLimits {
  // Far above a real cycle (its largest CSV file is tens of megabytes).
  std::uint64_t member = std::uint64_t{1} << 30;
  std::uint64_t total = std::uint64_t{4} << 30;
};

// Unpacks zip (named shownAs in messages) into dir. written counts the bytes unpacked so far,
// across calls, against limits.total. Stops, false with an empty error, once stop is set.
bool unpackZip(const std::string& zip, const std::string& shownAs, const std::string& dir,
               const UnpackLimits& limits, std::uint64_t& written,
               const volatile std::sig_atomic_t& stop, std::string& error);

}  // namespace databuild
