#include "tools/databuild/wind_stations.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

namespace databuild {

const std::vector<std::string>& windBulletinIdents() {
  static const std::vector<std::string> idents = [] {
    std::istringstream in(
        "ABI ABQ ABR ACK ACY AGC ALB ALS AMA AST ATL AVP AXN BAM BCE BDL BFF BGR BHM BIH BIL "
        "BLH BML BNA BOI BOS BRL BRO BUF CAE CAR CGI CHS CLE CLL CMH COU CRP CRW CSG CVG CZI "
        "DAL DBQ DEN DIK DLH DLN DRT DSM ECK EKN ELP ELY EMI EVV EYW FAT GPI FLO FMN FOT FSD "
        "FSM FWA GAG GCK GEG GFK GGW GJT GLD GRB GRI GSP GTF H51 H52 H61 HAT HOU HSV ICT ILM "
        "IMB IND INK INL JAN JAX JFK JOT LAS LBB LCH LIT LKV LND LOU LRD LSE LWS MBW MCW MEM "
        "MGM MIA MKC MKG MLB MLS MOB MOT MQT MRF MSP MSY OKC OMA ONL ONT ORF OTH PDX PFN PHX "
        "PIE PIH PIR PLB PRC PSB PSX PUB PWM RAP RBL RDM RDU RIC RKS RNO ROA ROW SAC SAN SAT "
        "SAV SBA SEA SFO SGF SHV SIY SLC SLN SPI SPS SSM STL SYR T01 T06 T07 TCC TLH TRI TUL "
        "TUS TVC TYS WJF YKM ZUN 2XG 4J3");
    std::vector<std::string> out;
    for (std::string ident; in >> ident;) out.push_back(ident);
    return out;
  }();
  return idents;
}

namespace {

// The first US city row of each station's airport ident ("K" + ident), none where there is
// none: found in one pass, as the rows may be a national subscription's.
std::unordered_map<std::string, const CityRow*> stationCityRows(
    const std::vector<CityRow>& cities) {
  std::unordered_map<std::string, const CityRow*> rows;
  for (const std::string& ident : windBulletinIdents()) rows.emplace("K" + ident, nullptr);
  for (const CityRow& row : cities) {
    if (row.country != "US") continue;
    if (auto it = rows.find(row.icao); it != rows.end() && it->second == nullptr) it->second = &row;
  }
  return rows;
}

}  // namespace

void deriveWindStations(BuiltData& data, const std::vector<CityRow>& cities,
                        const ModelVariation& variation) {
  const auto cityRows = stationCityRows(cities);
  data.windStations.clear();
  data.windIdentsLeftOut.clear();
  for (const std::string& ident : windBulletinIdents()) {
    auto vor = std::lower_bound(
        data.navaids.begin(), data.navaids.end(), ident,
        [](const BuiltNavaid& n, const std::string& id) { return n.record.ident < id; });
    std::string airportIdent = "K" + ident;
    auto airport = std::lower_bound(
        data.airports.begin(), data.airports.end(), airportIdent,
        [](const BuiltAirport& a, const std::string& id) { return a.record.ident < id; });
    WindStation station{ident, {}, 0};
    if (vor != data.navaids.end() && vor->record.ident == ident && vor->isVor) {
      station.pos = vor->pos;
      station.magVar = vor->record.magVar;
    } else if (airport != data.airports.end() && airport->record.ident == airportIdent) {
      station.pos = airport->pos;
      station.magVar = airport->record.magVar;
    } else {
      const CityRow* city = cityRows.at(airportIdent);
      if (city == nullptr) {
        data.windIdentsLeftOut.push_back(ident);
        continue;
      }
      station.pos = city->pos;
      station.magVar = variation.at(city->pos, 0.0);
    }
    if (data.windStations.size() == kMaxWindStations) {
      data.windIdentsLeftOut.push_back(ident);
      continue;
    }
    data.windStations.push_back(station);
  }
}

}  // namespace databuild
