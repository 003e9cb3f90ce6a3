/*
 * Builds the order of a key on first use by reading the whole data file, and from then on keeps it
 * up to date change by change. Follow takes in places that others changed, where only the new
 * record can be read; Note takes this station's writes, where both records are known. Either way
 * NoteUse then updates the free places.
 */
#include "record_manager/record_index.h"

#include <algorithm>
#include <string>

#include "base/text.h"

namespace zevro {

const KeyOrder& RecordIndex::Order(int key_number) {
  if (const auto known = orders_.find(key_number); known != orders_.end()) return known->second;

  const KeyShape& key = store_.Shape().Keys[key_number];
  std::string used;
  std::string deleted;
  store_.ReadEach([&](RecordPosition position, std::string_view record) {
    if (IsAllNul(record)) {
      KeyOrder::Pack({.Position = position}, deleted);
    } else {
      KeyOrder::Pack({KeyOf(key, record), position}, used);
    }
  });
  // Every scan sees all deleted places, so this list is simply replaced, whichever key was asked
  // for.
  deleted_ = KeyOrder(0, deleted);
  places_ = store_.Places();
  const KeyOrder& order = orders_.try_emplace(key_number, KeyLength(key), used).first->second;
  if (key_number == 0 && !order.RepeatedKeys().empty()) key_0_has_repeated_ = true;
  return order;
}

RecordPosition RecordIndex::FreePlace() {
  // Called for its side effect: without any order, the list of deleted places means nothing.
  Order(0);
  const std::optional<KeyEntry> deleted = deleted_.First();
  return deleted ? deleted->Position : store_.Places() + 1;
}

void RecordIndex::Follow(const News& news) {
  if (news.Everything) Forget();
  // With no order there is nothing to correct, as the next call of Order reads everything.
  if (orders_.empty()) return;
  for (const RecordPosition position : news.Places) FollowPlace(position);
}

// The record's old keys are not known, so its entries are searched for; but only when it has gone
// or a key has changed, which few changes do.
void RecordIndex::FollowPlace(RecordPosition position) {
  const std::string record = store_.Read(position);
  const bool in_use = !IsAllNul(record);
  // A place beyond the last one known had no entries, which saves searching whole orders for them.
  const bool was_in_use = position <= places_ && !deleted_.Contains({.Position = position});
  for (auto& [key_number, order] : orders_) {
    const std::string key = KeyOf(store_.Shape().Keys[key_number], record);
    if (in_use && order.Contains({key, position})) continue;
    if (was_in_use) order.Erase(position);
    if (in_use) order.Insert({key, position});
  }
  NoteUse(position, in_use);
}

void RecordIndex::Note(RecordPosition position, std::string_view old_record,
                       std::string_view record) {
  const bool in_use = !IsAllNul(record);
  for (auto& [key_number, order] : orders_) {
    const KeyShape& key = store_.Shape().Keys[key_number];
    // With the old key at hand the entry is found by binary search.
    if (!IsAllNul(old_record)) order.Erase({KeyOf(key, old_record), position});
    if (in_use) order.Insert({KeyOf(key, record), position});
  }
  NoteUse(position, in_use);
}

void RecordIndex::NoteUse(RecordPosition position, bool in_use) {
  // Erased first in either case, so that a place never stands in the list twice.
  deleted_.Erase(KeyEntry{.Position = position});
  if (!in_use) deleted_.Insert({.Position = position});
  places_ = std::max(places_, position);
}

}  // namespace zevro
