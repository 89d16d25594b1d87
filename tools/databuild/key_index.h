#pragma once
// Short text keys (idents, site numbers) to the position of what they name, in one flat
// table: a national build looks up a million keys, where a node of its own for each would
// cost more memory than the records and most of the time. The first value given a key stays.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace databuild {

class KeyIndex {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // Room for this many keys without growing.
  void reserve(std::size_t keys);
  // Adds key with value (not kNone) when it is not there yet: kNone then, else the value the
  // key already has (which stays).
  std::uint32_t insert(std::string_view key, std::uint32_t value);
  // Starts bringing the slot of key into the cache, for an insert or find of it a little
  // later: with a million keys nearly every slot is far from the one before.
  void prefetch(std::string_view key) const;
  // The value of key; kNone when it is not there.
  std::uint32_t find(std::string_view key) const;
  std::size_t size() const { return size_; }

 private:
  struct Slot {
    std::uint32_t check = 0;  // the hash's high bits, to skip most other keys unread
    std::uint32_t keyAt = 0;  // the key's offset in keys_
    std::uint32_t keyLength = 0;
    std::uint32_t value = kNone;  // kNone: an empty slot
  };
  // The slot holding key, or the empty one where it would go.
  std::size_t slotOf(std::string_view key, std::uint64_t hash) const;
  void grow(std::size_t capacity);

  std::vector<Slot> slots_;  // a power of two of them, at most half used
  std::string keys_;         // every key's bytes, one after another
  std::size_t size_ = 0;
};

}  // namespace databuild
