// What a station remembers of a data file: the order of each key that it has used, and the places
// that are free. All of it is read from the data when it is first needed, and can be forgotten at
// any time. Use it between the store's Begin and End.
#pragma once

#include <map>
#include <string_view>

#include "record_manager/key_order.h"
#include "record_manager/record_store.h"

namespace zevro {

class RecordIndex {
 public:
  explicit RecordIndex(const RecordStore& store) : store_(store) {}

  const KeyOrder& Order(int key_number);

  // Whether two records may have the same value of this key. With key 0 that is so only in a file
  // that another program has rewritten.
  bool MayRepeat(int key_number) const { return key_number != 0 || key_0_has_repeated_; }

  // The first place without a record: that of a deleted one, or the one after the last.
  RecordPosition FreePlace();

  // Other stations' changes, and this station's own.
  void Follow(const News& news);
  void Note(RecordPosition position, std::string_view old_record, std::string_view record);

  void Forget() { orders_.clear(); }

 private:
  void FollowPlace(RecordPosition position);
  void NoteUse(RecordPosition position, bool in_use);

  const RecordStore& store_;
  std::map<int, KeyOrder> orders_;  // by key number
  bool key_0_has_repeated_ = false;

  // These two mean something only while there is an order.
  KeyOrder deleted_{0};
  RecordPosition places_ = 0;
};

}  // namespace zevro
