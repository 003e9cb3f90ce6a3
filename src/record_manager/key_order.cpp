/*
 * Keeps the entries of one key sorted in memory and answers searches among them. They lie packed
 * in strings, the key's bytes and then the place, so a byte offset is enough to name one. Find
 * does the searching, and the lookups, Insert and Erase work from the spot that it returns. That
 * holds only while entries are sorted within and across blocks and no block is empty.
 */
#include "record_manager/key_order.h"

#include <algorithm>
#include <cstring>

namespace zevro {
namespace {

constexpr std::size_t kBlockEntries = 128;

}  // namespace

// The key must have the length that the order was made with, since nothing in the packed bytes
// marks where an entry ends.
void KeyOrder::Pack(KeyEntry entry, std::string& packed) {
  packed += entry.Key;
  packed.append(reinterpret_cast<const char*>(&entry.Position), sizeof entry.Position);
}

KeyOrder::KeyOrder(int key_length, std::string_view packed)
    : entry_length_(key_length + sizeof(RecordPosition)) {
  // Offsets are sorted instead of entries, which are copied just once, into their blocks. 300
  // entries give blocks of 128, 128 and 44.
  std::vector<std::size_t> offsets(packed.size() / entry_length_);
  for (std::size_t i = 0; i < offsets.size(); ++i) offsets[i] = i * entry_length_;
  const auto entry_at = [&](std::size_t offset) { return EntryAt(packed, offset); };
  if (!std::ranges::is_sorted(offsets, {}, entry_at)) std::ranges::sort(offsets, {}, entry_at);

  for (std::size_t i = 0; i < offsets.size(); ++i) {
    if (i % kBlockEntries == 0) blocks_.emplace_back().reserve(kBlockEntries * entry_length_);
    blocks_.back() += packed.substr(offsets[i], entry_length_);
  }
}

KeyEntry KeyOrder::EntryAt(std::string_view packed, std::size_t offset) const {
  KeyEntry entry{.Key = {&packed[offset], entry_length_ - sizeof(RecordPosition)}};
  // The place may lie at any address, depending on the key's length, so it is copied out and not
  // read through a pointer.
  std::memcpy(&entry.Position, &packed[offset + entry.Key.size()], sizeof entry.Position);
  return entry;
}

KeyEntry KeyOrder::LastOf(std::string_view block) const {
  return EntryAt(block, block.size() - entry_length_);
}

// Where the entry stands or would stand; past the last block when it is greater than all.
KeyOrder::Spot KeyOrder::Find(KeyEntry entry) const {
  if (blocks_.empty() || LastOf(blocks_.back()) < entry) return {.Block = blocks_.size()};
  // The test above ensures that some block ends at or after the entry; the first such block is
  // where it belongs.
  const auto block = std::ranges::partition_point(
      blocks_, [&](const std::string& other) { return LastOf(other) < entry; });
  std::size_t low = 0;
  for (std::size_t high = block->size() / entry_length_; low < high;) {
    const std::size_t middle = (low + high) / 2;
    if (EntryAt(*block, middle * entry_length_) < entry) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  // The offset is in bytes: with keys of 4, entry 3 of a block is at 3 * 12 = 36.
  return {static_cast<std::size_t>(block - blocks_.begin()), low * entry_length_};
}

std::optional<KeyEntry> KeyOrder::AtOrAfter(KeyEntry entry) const {
  const Spot spot = Find(entry);
  if (spot.Block == blocks_.size()) return std::nullopt;
  return EntryAt(blocks_[spot.Block], spot.Offset);
}

std::optional<KeyEntry> KeyOrder::Before(KeyEntry entry) const {
  const Spot spot = Find(entry);
  if (spot.Offset > 0) return EntryAt(blocks_[spot.Block], spot.Offset - entry_length_);
  if (spot.Block > 0) return LastOf(blocks_[spot.Block - 1]);
  return std::nullopt;
}

std::optional<KeyEntry> KeyOrder::Last() const {
  if (blocks_.empty()) return std::nullopt;
  return LastOf(blocks_.back());
}

std::vector<std::string> KeyOrder::RepeatedKeys() const {
  std::vector<std::string> repeated;
  std::optional<std::string_view> previous;
  for (const std::string& block : blocks_) {
    for (std::size_t offset = 0; offset < block.size(); offset += entry_length_) {
      const std::string_view key = EntryAt(block, offset).Key;
      // Equal keys are neighbours, even across blocks. A key that stands three times is still
      // listed once.
      if (key == previous && (repeated.empty() || repeated.back() != key)) {
        repeated.emplace_back(key);
      }
      previous = key;
    }
  }
  return repeated;
}

void KeyOrder::Insert(KeyEntry entry) {
  Spot spot = Find(entry);
  if (spot.Block == blocks_.size()) {
    if (blocks_.empty()) blocks_.emplace_back();
    // An entry greater than all others goes at the end of the last block.
    spot = {blocks_.size() - 1, blocks_.back().size()};
  }
  std::string packed;
  Pack(entry, packed);
  std::string& block = blocks_[spot.Block];
  block.insert(spot.Offset, packed);
  if (block.size() < kBlockEntries * entry_length_) return;

  // A block that reaches 128 entries is split into 64 and 64; one that was filled to 128 at the
  // start splits into 64 and 65.
  const std::size_t half = kBlockEntries / 2 * entry_length_;
  std::string upper_half = block.substr(half);
  block.resize(half);
  block.shrink_to_fit();
  blocks_.insert(blocks_.begin() + spot.Block + 1, std::move(upper_half));
}

void KeyOrder::Erase(KeyEntry entry) {
  // For an absent entry Find gives the spot of the next one, which must not be erased in its
  // stead.
  if (Contains(entry)) EraseAt(Find(entry));
}

void KeyOrder::Erase(RecordPosition position) {
  for (Spot spot; spot.Block < blocks_.size(); ++spot.Block) {
    const std::string& block = blocks_[spot.Block];
    for (spot.Offset = 0; spot.Offset < block.size(); spot.Offset += entry_length_) {
      if (EntryAt(block, spot.Offset).Position == position) return EraseAt(spot);
    }
  }
}

void KeyOrder::EraseAt(Spot spot) {
  // An emptied block has to go, because LastOf would step back from its size of 0.
  if (blocks_[spot.Block].erase(spot.Offset, entry_length_).empty()) {
    blocks_.erase(blocks_.begin() + spot.Block);
  }
}

}  // namespace zevro
