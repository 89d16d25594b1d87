// libFuzzer target: any bytes as the records of the subscription's seven CSV files (the input
// split at form feeds, each part after its file's header of the columns the builder needs),
// then the whole build from them and every writer, in memory. No content may crash the
// builder or overflow anything.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/text/file_io.h"
#include "tools/databuild/build_pipeline.h"

namespace {

struct CsvFile {
  const char* name;
  const char* header;
};

constexpr CsvFile kFiles[] = {
    {"APT_BASE.csv",
     "EFF_DATE,SITE_NO,SITE_TYPE_CODE,ARPT_ID,ICAO_ID,ARPT_NAME,CITY,STATE_CODE,COUNTRY_CODE,ARPT_"
     "STATUS,"
     "LAT_DECIMAL,LONG_DECIMAL,ELEV,MAG_VARN,MAG_HEMIS,MAG_VARN_YEAR,CHART_NAME,FSS_ID,OWNERSHIP_"
     "TYPE_CODE,"
     "FACILITY_USE_CODE,FUEL_TYPES,AIRFRAME_REPAIR_SER_CODE,PWR_PLANT_REPAIR_SER,TWR_TYPE_"
     "CODE\r\n"},
    {"APT_RWY.csv", "SITE_NO,RWY_ID,RWY_LEN,RWY_WIDTH,SURFACE_TYPE_CODE,RWY_LGT_CODE\r\n"},
    {"APT_RWY_END.csv", "SITE_NO,RWY_ID,RWY_END_ID,LAT_DECIMAL,LONG_DECIMAL\r\n"},
    {"FRQ.csv",
     "FACILITY_TYPE,SERVICED_FACILITY,PRIMARY_APPROACH_RADIO_CALL,FREQ,FREQ_USE,REMARK\r\n"},
    {"NAV_BASE.csv",
     "NAV_ID,NAV_TYPE,STATE_CODE,NAV_STATUS,NAME,LAT_DECIMAL,LONG_DECIMAL,ELEV,MAG_VARN,MAG_VARN_"
     "HEMIS,FREQ,"
     "ALT_CODE,"
     "NDB_CLASS_CODE\r\n"},
    {"FIX_BASE.csv", "FIX_ID,LAT_DECIMAL,LONG_DECIMAL,FIX_USE_CODE\r\n"},
    {"AWY_SEG_ALT.csv",
     "AWY_LOCATION,AWY_ID,POINT_SEQ,FROM_POINT,FROM_PT_TYPE,AWY_SEG_GAP_FLAG\r\n"},
};

// The model's dipole alone: the airports' variation only needs to be some model's.
constexpr const char* kDipoleModel =
    "{\"epoch\": 2025, \"start_date\": \"2024-11-13T03:00:00.000Z\", \"end_date\": "
    "\"2029-11-13T03:00:00.000Z\","
    " \"n_max\": 1, \"main_field_coeff_g\": [0, -29351.8, -1410.8], \"main_field_coeff_h\": [0, 0, "
    "4545.4],"
    " \"secular_var_coeff_g\": [0, 0, 0], \"secular_var_coeff_h\": [0, 0, 0]}";

// The folder the files are written to, made once and removed when the fuzzer ends.
class FuzzFolder {
 public:
  FuzzFolder() {
    char name[] = "/tmp/nasr-fuzz-XXXXXX";
    if (mkdtemp(name) != nullptr) path_ = name;
    if (!path_.empty()) common::writeWholeFile(model(), kDipoleModel);
  }
  ~FuzzFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string model() const { return path_ + "/wmm.json"; }

 private:
  std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  if (folder.path().empty()) return 0;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const CsvFile& file : kFiles) {
    const std::size_t end = std::min(input.find('\f'), input.size());
    common::writeWholeFile(folder.path() + "/" + file.name,
                           std::string(file.header) + std::string(input.substr(0, end)));
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  databuild::BuiltData built;
  databuild::SourceReport report;
  std::string error;
  if (!databuild::buildNasrData(folder.path(), folder.model(), 2026.0, built, report, error))
    return 0;
  databuild::OutputFiles out = databuild::writeData(built);
  (void)out;
  return 0;
}
