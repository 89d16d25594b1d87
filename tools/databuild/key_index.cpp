#include "tools/databuild/key_index.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace databuild {

namespace {

std::uint64_t hashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }
std::uint32_t checkOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

std::size_t KeyIndex::slotOf(std::string_view key, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t check = checkOf(hash);
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.value == kNone) return i;
    if (s.check == check && s.keyLength == key.size() &&
        std::string_view(keys_).substr(s.keyAt, s.keyLength) == key)
      return i;
  }
}

void KeyIndex::grow(std::size_t capacity) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(capacity, Slot{});
  const std::size_t mask = capacity - 1;
  for (const Slot& s : old) {
    if (s.value == kNone) continue;
    const std::uint64_t hash = hashOf(std::string_view(keys_).substr(s.keyAt, s.keyLength));
    std::size_t i = hash & mask;
    while (slots_[i].value != kNone) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

void KeyIndex::reserve(std::size_t keys) {
  const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, keys * 2));
  if (capacity > slots_.size()) grow(capacity);
}

std::uint32_t KeyIndex::insert(std::string_view key, std::uint32_t value) {
  if ((size_ + 1) * 2 > slots_.size()) grow(std::max<std::size_t>(16, slots_.size() * 2));
  const std::uint64_t hash = hashOf(key);
  Slot& s = slots_[slotOf(key, hash)];
  if (s.value != kNone) return s.value;
  s = Slot{checkOf(hash), static_cast<std::uint32_t>(keys_.size()),
           static_cast<std::uint32_t>(key.size()), value};
  keys_.append(key);
  ++size_;
  return kNone;
}

void KeyIndex::prefetch(std::string_view key) const {
  if (!slots_.empty()) __builtin_prefetch(&slots_[hashOf(key) & (slots_.size() - 1)]);
}

std::uint32_t KeyIndex::find(std::string_view key) const {
  if (slots_.empty()) return kNone;
  return slots_[slotOf(key, hashOf(key))].value;
}

}  // namespace databuild
