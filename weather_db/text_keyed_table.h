#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace weathergen {

/// A hash of a text, eight bytes a step: the keys are long query texts, looked up several
/// times a day.
std::uint64_t TextHash(std::string_view text);

/// Values kept by text in an open-addressed table. A lookup reads a short run of slots, each
/// holding part of its entry's hash, and reads an entry's text only where that part matches, so
/// a lookup touches little memory however many texts are kept. Entries are dropped all at once.
template <class Value>
class TextKeyedTable {
 public:
  /// The value kept for `text`, whose TextHash is `hash`, or null; valid until the next Insert.
  Value* Find(std::string_view text, std::uint64_t hash);
  /// Keeps `value` for a text that is not in the table yet; returns the kept value, valid until
  /// the next Insert.
  Value& Insert(std::string_view text, std::uint64_t hash, Value value);
  void Clear() {
    entries_.clear();
    slots_.clear();
  }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string text;
    std::uint64_t hash;
    Value value;
  };
  struct Slot {
    std::uint32_t entry = 0;  // 1 + the entry's index; 0 for a free slot
    std::uint32_t tag = 0;    // the upper half of the entry's hash
  };
  static constexpr std::size_t kFirstSlots = 64;

  void Place(std::uint32_t entry, std::uint64_t hash);
  void Grow();

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  // a power of two of them, at most half taken
};

template <class Value>
Value* TextKeyedTable<Value>::Find(std::string_view text, std::uint64_t hash) {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  const auto tag = static_cast<std::uint32_t>(hash >> 32);
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.entry == 0) return nullptr;
    if (slot.tag == tag) {
      Entry& entry = entries_[slot.entry - 1];
      if (entry.text == text) return &entry.value;
    }
  }
}

template <class Value>
Value& TextKeyedTable<Value>::Insert(std::string_view text, std::uint64_t hash, Value value) {
  if (2 * (entries_.size() + 1) > slots_.size()) Grow();
  entries_.push_back(Entry{std::string(text), hash, std::move(value)});
  Place(static_cast<std::uint32_t>(entries_.size()), hash);
  return entries_.back().value;
}

template <class Value>
void TextKeyedTable<Value>::Place(std::uint32_t entry, std::uint64_t hash) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  while (slots_[at].entry != 0) at = (at + 1) & mask;
  slots_[at] = Slot{entry, static_cast<std::uint32_t>(hash >> 32)};
}

template <class Value>
void TextKeyedTable<Value>::Grow() {
  slots_.assign(slots_.empty() ? kFirstSlots : 2 * slots_.size(), Slot{});
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Place(static_cast<std::uint32_t>(i + 1), entries_[i].hash);
  }
}

}  // namespace weathergen
