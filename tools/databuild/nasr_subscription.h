#pragma once
// The subscription as named on the command line: a folder (its CSV files anywhere below it)
// or the zip the FAA publishes (unpacked, with any zip inside it, by unzip into a temporary
// folder that is removed again).
#include <string>

namespace databuild {

class NasrSubscription {
 public:
  NasrSubscription() = default;
  ~NasrSubscription();
  NasrSubscription(const NasrSubscription&) = delete;
  NasrSubscription& operator=(const NasrSubscription&) = delete;

  // Finds the folder that holds APT_BASE.csv; false with error when there is none.
  bool open(const std::string& path, std::string& error);
  // The folder of the CSV files.
  const std::string& csvDir() const { return csvDir_; }

 private:
  std::string tempDir_, csvDir_;
};

}  // namespace databuild
