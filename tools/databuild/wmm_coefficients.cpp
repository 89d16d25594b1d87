#include "tools/databuild/wmm_coefficients.h"

#include <cmath>
#include <fstream>

#include "common/text/number_text.h"
#include "tools/databuild/world_magnetic_model.h"

namespace databuild {

namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;  // the 2025 file has 4 KB

// A reader of the flat JSON the file holds: an object whose values are numbers, strings
// without escapes, or arrays of numbers. Anything else is refused.
class FlatJson {
 public:
  explicit FlatJson(std::string_view text) : text_(text) {}

  bool expect(char c) {
    skipBlanks();
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool peek(char c) {
    skipBlanks();
    return at_ < text_.size() && text_[at_] == c;
  }
  bool atEnd() {
    skipBlanks();
    return at_ == text_.size();
  }
  bool string(std::string_view& out) {
    if (!expect('"')) return false;
    std::size_t end = text_.find_first_of("\"\\", at_);
    if (end == std::string_view::npos || text_[end] != '"') return false;
    out = text_.substr(at_, end - at_);
    at_ = end + 1;
    return true;
  }
  bool number(double& out) {
    skipBlanks();
    std::size_t end = text_.find_first_not_of("+-.0123456789eE", at_);
    if (end == std::string_view::npos) end = text_.size();
    if (!common::wholeReal(text_.substr(at_, end - at_), out)) return false;
    at_ = end;
    return true;
  }
  bool numbers(std::vector<double>& out, std::size_t maxCount) {
    out.clear();
    if (!expect('[')) return false;
    if (expect(']')) return true;
    do {
      double v;
      if (out.size() == maxCount || !number(v)) return false;
      out.push_back(v);
    } while (expect(','));
    return expect(']');
  }

 private:
  void skipBlanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

// "2024-11-13T03:00:00.000Z": the date part as a decimal year.
bool isoDate(std::string_view text, double& year) {
  return text.size() >= 10 && parseModelDate(text.substr(0, 10), year);
}

}  // namespace

bool parseWmmCoefficients(std::string_view json, WmmCoefficients& out, std::string& error) {
  out = WmmCoefficients();
  const std::size_t maxCount = coefficientIndex(kWmmMaxDegree + 1, 0);
  FlatJson in(json);
  double nMax = -1;
  bool haveEpoch = false, haveFrom = false, haveTo = false;
  bool ok = in.expect('{');
  if (ok && !in.expect('}')) {
    do {
      std::string_view key, text;
      ok = in.string(key) && in.expect(':');
      if (!ok) break;
      if (key == "main_field_coeff_g")
        ok = in.numbers(out.g, maxCount);
      else if (key == "main_field_coeff_h")
        ok = in.numbers(out.h, maxCount);
      else if (key == "secular_var_coeff_g")
        ok = in.numbers(out.gDot, maxCount);
      else if (key == "secular_var_coeff_h")
        ok = in.numbers(out.hDot, maxCount);
      else if (key == "n_max")
        ok = in.number(nMax);
      else if (key == "epoch")
        ok = haveEpoch = in.number(out.epoch);
      else if (key == "start_date")
        ok = haveFrom = in.string(text) && isoDate(text, out.validFrom);
      else if (key == "end_date")
        ok = haveTo = in.string(text) && isoDate(text, out.validTo);
      else if (key == "name") {
        ok = in.string(text);
        out.name = std::string(text);
      } else if (in.peek('[')) {
        std::vector<double> ignored;
        ok = in.numbers(ignored, maxCount);
      } else if (in.peek('"'))
        ok = in.string(text);
      else {
        double ignored;
        ok = in.number(ignored);
      }
    } while (ok && in.expect(','));
    ok = ok && in.expect('}');
  }
  if (!ok || !in.atEnd()) {
    error =
        "not a coefficient file of the World Magnetic Model (JSON object of numbers and arrays)";
    return false;
  }
  if (!(nMax >= 1 && nMax <= kWmmMaxDegree && nMax == std::floor(nMax))) {
    error = "n_max missing or outside 1 to " + std::to_string(kWmmMaxDegree);
    return false;
  }
  out.nMax = static_cast<int>(nMax);
  const std::size_t count = coefficientIndex(out.nMax + 1, 0);
  for (const auto* a : {&out.g, &out.h, &out.gDot, &out.hDot})
    if (a->size() != count) {
      error = "the coefficient arrays must hold " + std::to_string(count) + " values for n_max " +
              std::to_string(out.nMax);
      return false;
    }
  if (!haveEpoch || !haveFrom || !haveTo || !(out.validFrom < out.validTo)) {
    error = "epoch, start_date or end_date missing";
    return false;
  }
  return true;
}

bool readWmmCoefficients(const std::string& path, WmmCoefficients& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string text;
  text.resize(kMaxFileBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) {
    error = path + ": larger than any coefficient file";
    return false;
  }
  if (!parseWmmCoefficients(text, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace databuild
