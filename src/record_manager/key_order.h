// The records of a file in the order of one key, in memory. Equal keys stand in the order of their
// places, which is the same at every station.
//
// Entries are packed into sorted blocks, so that each costs its key and eight bytes, and a change
// moves no more than one block.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record_manager/record_file.h"

namespace zevro {

struct KeyEntry {
  std::string_view Key;
  RecordPosition Position = 0;

  auto operator<=>(const KeyEntry&) const = default;  // NOLINT(modernize-use-nullptr): misfires
};

class KeyOrder {
 public:
  // Filling a new order with `packed` entries, in any order, is much quicker than inserting them.
  static void Pack(KeyEntry entry, std::string& packed);
  explicit KeyOrder(int key_length, std::string_view packed = {});

  // The key of an entry that is found is valid until the next change.
  std::optional<KeyEntry> AtOrAfter(KeyEntry entry) const;
  std::optional<KeyEntry> Before(KeyEntry entry) const;
  std::optional<KeyEntry> First() const { return AtOrAfter({}); }
  std::optional<KeyEntry> Last() const;
  bool Contains(KeyEntry entry) const { return AtOrAfter(entry) == entry; }

  // Each key that several entries have.
  std::vector<std::string> RepeatedKeys() const;

  void Insert(KeyEntry entry);
  // These do nothing when there is no such entry. Without the key, the whole order is searched.
  void Erase(KeyEntry entry);
  void Erase(RecordPosition position);

 private:
  struct Spot {
    std::size_t Block = 0;
    std::size_t Offset = 0;
  };

  KeyEntry EntryAt(std::string_view packed, std::size_t offset) const;
  KeyEntry LastOf(std::string_view block) const;
  Spot Find(KeyEntry entry) const;
  void EraseAt(Spot spot);

  std::size_t entry_length_;
  std::vector<std::string> blocks_;  // none is empty
};

}  // namespace zevro
