#include "platform/display/term_caps.h"

#include <cstring>

#include "platform/display/display.h"

namespace platform {

const std::string& TermCaps::cup(int row, int col) const {
  static const std::string none;
  if (cupTable.empty() || row < 0 || col < 0 || row >= kRows || col >= kCols) return none;
  return cupTable[size_t(row) * kCols + size_t(col)];
}

namespace {

// Layout: numbers as 4 bytes little-endian, texts as a number and their bytes, lists as a
// count and their items, in the order of the fields below.
class Writer {
 public:
  Writer(uint8_t* out, size_t capacity) : out_(out), capacity_(capacity) {}
  void number(uint32_t v) {
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    bytes(b, 4);
  }
  void text(const std::string& s) {
    number(uint32_t(s.size()));
    bytes(s.data(), s.size());
  }
  bool ok() const { return ok_; }
  size_t size() const { return used_; }

 private:
  void bytes(const void* p, size_t n) {
    if (!ok_ || n > capacity_ - used_) {
      ok_ = false;
      return;
    }
    std::memcpy(out_ + used_, p, n);
    used_ += n;
  }
  uint8_t* out_;
  size_t capacity_, used_ = 0;
  bool ok_ = true;
};

class Reader {
 public:
  Reader(const uint8_t* in, size_t size) : in_(in), size_(size) {}
  uint32_t number() {
    if (!ok_ || size_ - used_ < 4) return fail();
    const uint8_t* b = in_ + used_;
    used_ += 4;
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  }
  std::string text() {
    uint32_t n = number();
    if (!ok_ || n > size_ - used_) return fail(), std::string();
    std::string s(reinterpret_cast<const char*>(in_ + used_), n);
    used_ += n;
    return s;
  }
  // A count of items that each take at least minBytes: never more than what is left.
  uint32_t count(size_t minBytes) {
    uint32_t n = number();
    if (ok_ && n > (size_ - used_) / minBytes) return fail();
    return n;
  }
  bool ok() const { return ok_; }

 private:
  uint32_t fail() {
    ok_ = false;
    return 0;
  }
  const uint8_t* in_;
  size_t size_, used_ = 0;
  bool ok_ = true;
};

}  // namespace

bool storeTermCaps(const TermCaps& caps, uint8_t* out, size_t capacity, uint32_t& size) {
  const TermCaps& c = caps;
  Writer w(out, capacity);
  w.text(c.term);
  w.number(uint32_t(c.known) | uint32_t(c.canPosition) << 1 | uint32_t(c.autoMargins) << 2 |
           uint32_t(c.eatNewlineGlitch) << 3 | uint32_t(c.mouse) << 4);
  w.number(uint32_t(c.colors));
  const std::string* fields[] = {&c.sgr0,  &c.bold, &c.blink, &c.reverse, &c.civis, &c.cnorm,
                                 &c.clear, &c.bel,  &c.smkx,  &c.rmkx,    &c.smam,  &c.rmam};
  for (const std::string* f : fields) w.text(*f);
  for (const std::string& s : c.setaf) w.text(s);
  for (const std::string& s : c.setab) w.text(s);
  w.number(uint32_t(c.cupTable.size()));
  for (const std::string& s : c.cupTable) w.text(s);
  w.number(uint32_t(c.keys.size()));
  for (const auto& [bytes, word] : c.keys) {
    w.text(bytes);
    w.number(word);
  }
  if (!w.ok()) return false;
  size = uint32_t(w.size());
  return true;
}

bool restoreTermCaps(const uint8_t* bytes, size_t size, TermCaps& caps) {
  TermCaps c;
  Reader r(bytes, size);
  c.term = r.text();
  uint32_t flags = r.number();
  c.known = flags & 1;
  c.canPosition = flags & 2;
  c.autoMargins = flags & 4;
  c.eatNewlineGlitch = flags & 8;
  c.mouse = flags & 16;
  c.colors = int(r.number() & 0xffff);
  std::string* fields[] = {&c.sgr0,  &c.bold, &c.blink, &c.reverse, &c.civis, &c.cnorm,
                           &c.clear, &c.bel,  &c.smkx,  &c.rmkx,    &c.smam,  &c.rmam};
  for (std::string* f : fields) *f = r.text();
  for (std::string& s : c.setaf) s = r.text();
  for (std::string& s : c.setab) s = r.text();
  uint32_t cups = r.count(4);
  if (cups != 0 && cups != uint32_t(kRows * kCols)) return false;
  for (uint32_t i = 0; r.ok() && i < cups; ++i) c.cupTable.push_back(r.text());
  uint32_t keys = r.count(8);
  for (uint32_t i = 0; r.ok() && i < keys; ++i) {
    std::string seq = r.text();
    c.keys.emplace_back(std::move(seq), uint16_t(r.number()));
  }
  if (!r.ok()) return false;
  caps = std::move(c);
  return true;
}

}  // namespace platform
