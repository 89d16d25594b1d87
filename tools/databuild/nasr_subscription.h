#pragma once
// The subscription as named on the command line: a folder (its CSV files anywhere below it),
// the zip the FAA publishes, or a folder of the FAA's per-group zips ("19_Feb_2026_APT_CSV.zip",
// ..._FRQ_, _NAV_, _FIX_, _AWY_; the other groups' zips beside them are not opened). A zip's CSV
// files and the zips inside it are unpacked, bounded, into a temporary folder, gathered there
// into one folder, and removed again, also when SIGTERM or SIGINT ends the build. Messages name
// the zip or folder given, never the temporary folder.
#include <string>

namespace databuild {

class NasrSubscription {
 public:
  NasrSubscription() = default;
  ~NasrSubscription();
  NasrSubscription(const NasrSubscription&) = delete;
  NasrSubscription& operator=(const NasrSubscription&) = delete;

  // Finds the folder that holds APT_BASE.csv; false with error when there is none. One
  // subscription is open at a time (the signal handler removes its folder).
  bool open(const std::string& path, std::string& error);
  // The folder of the CSV files.
  const std::string& csvDir() const { return csvDir_; }
  // error with the temporary folder named as the zip the user gave.
  void nameTheZip(std::string& error) const;

 private:
  void removeTempDir();

  std::string path_, tempDir_, csvDir_;
};

}  // namespace databuild
