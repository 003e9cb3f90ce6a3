/*
 * Carries out the reads of a keyed file. All but GetAt go through Get, to which they pass a
 * function that picks an entry from the key's order. Get then reads the record at that place,
 * checks that it still has the key, and makes it current. GetAt is given place and key by the
 * caller and needs no order.
 */
#include <limits>
#include <utility>

#include "record_manager/open_record_file.h"
#include "record_manager/record_file.h"

namespace zevro {
namespace {

constexpr RecordPosition kAfterEveryPlace = std::numeric_limits<RecordPosition>::max();

// Reads the record whose entry `choose` picks, given the key's order and shape.
template <typename Choose>
FileStatus Get(OpenRecordFile& file, int key_number, RecordBuffer& record, Choose choose) {
  return Operate(file, Access::kRead, [&] {
    RequireLength(file, record);
    const KeyShape& key = KeyShapeOf(file, key_number);
    const std::optional<KeyEntry> entry = choose(file.Index.Order(key_number), key);
    if (!entry) return FileStatus::kNotFound;
    std::optional<std::string> found = RecordOf(file, key_number, *entry);
    // `record` is still untouched here, so when Operate runs the work again the same key is looked
    // up in the rebuilt order.
    if (!found) throw StaleIndex(file);
    record = RecordBuffer(*std::move(found));
    return MakeCurrent(file, entry->Position, record);
  });
}

}  // namespace

FileStatus RecordFile::GetEqual(int key_number, RecordBuffer& record) {
  return Get(Opened(), key_number, record, [&](const KeyOrder& order, const KeyShape& key) {
    return FindEqual(order, KeyOf(key, record.Bytes()));
  });
}

FileStatus RecordFile::GetAtOrAfter(int key_number, RecordBuffer& record) {
  return Get(Opened(), key_number, record, [&](const KeyOrder& order, const KeyShape& key) {
    return order.AtOrAfter({KeyOf(key, record.Bytes())});
  });
}

FileStatus RecordFile::GetFirst(int key_number, RecordBuffer& record) {
  return Get(Opened(), key_number, record,
             [](const KeyOrder& order, const KeyShape&) { return order.First(); });
}

FileStatus RecordFile::GetLast(int key_number, RecordBuffer& record) {
  return Get(Opened(), key_number, record,
             [](const KeyOrder& order, const KeyShape&) { return order.Last(); });
}

// Where keys are unique the place plays no part, so that a record that was deleted and added again
// elsewhere is not its own neighbour.
FileStatus RecordFile::GetNext(int key_number, RecordBuffer& record) {
  OpenRecordFile& file = Opened();
  return Get(file, key_number, record, [&](const KeyOrder& order, const KeyShape& key) {
    if (!file.Current) return std::optional<KeyEntry>();
    // SetCurrent accepts an image of any length, so it is checked before a key is taken from it.
    RequireLength(file, file.Current->Image);
    // From key K at place 7, a repeating key searches from K at place 8, which may find another K.
    // A unique key searches from K past every place, and so finds the next greater key. MayRepeat
    // is asked only after Get has fetched the order, since building that of key 0 is what
    // discovers repeats.
    return order.AtOrAfter(
        {KeyOf(key, file.Current->Image.Bytes()),
         file.Index.MayRepeat(key_number) ? file.Current->Position + 1 : kAfterEveryPlace});
  });
}

FileStatus RecordFile::GetPrevious(int key_number, RecordBuffer& record) {
  OpenRecordFile& file = Opened();
  return Get(file, key_number, record, [&](const KeyOrder& order, const KeyShape& key) {
    if (!file.Current) return std::optional<KeyEntry>();
    RequireLength(file, file.Current->Image);
    // The mirror image: from K at place 7, a repeating key finds a K at a lower place or else a
    // smaller key. With place 0 every K is passed over.
    return order.Before({KeyOf(key, file.Current->Image.Bytes()),
                         file.Index.MayRepeat(key_number) ? file.Current->Position : 0});
  });
}

FileStatus RecordFile::GetAt(RecordPosition position, std::string_view key, RecordBuffer& record) {
  OpenRecordFile& file = Opened();
  return Operate(file, Access::kRead, [&] {
    RequireLength(file, record);
    // A place outside the file reads as NULs and so ends as kNotFound, not as an error.
    std::optional<std::string> found = RecordOf(file, 0, {key, position});
    if (!found) return FileStatus::kNotFound;
    record = RecordBuffer(*std::move(found));
    return MakeCurrent(file, position, record);
  });
}

}  // namespace zevro
