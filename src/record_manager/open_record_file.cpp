/*
 * Holds the checks and small steps that reads and writes share, to be run inside Operate once the
 * index is up to date.
 */
#include "record_manager/open_record_file.h"

#include "base/text.h"

namespace zevro {

void RequireLength(const OpenRecordFile& file, const RecordBuffer& record) {
  if (record.Length() != file.Store.Shape().RecordLength) {
    Raise(ErrorNumber::kIllegalValue,
          "The records of " + file.Store.DataName() + " are not of the length expected.");
  }
}

const KeyShape& KeyShapeOf(const OpenRecordFile& file, int key_number) {
  const std::vector<KeyShape>& keys = file.Store.Shape().Keys;
  if (key_number < 0 || key_number >= std::ssize(keys)) {
    Raise(ErrorNumber::kIllegalValue,
          file.Store.DataName() + " has no key " + std::to_string(key_number) + ".");
  }
  return keys[key_number];
}

// A place outside the file reads as NULs, so it gives nothing, just as a deleted record does.
std::optional<std::string> RecordOf(const OpenRecordFile& file, int key_number, KeyEntry entry) {
  std::string record = file.Store.Read(entry.Position);
  if (IsAllNul(record) || KeyOf(KeyShapeOf(file, key_number), record) != entry.Key) {
    return std::nullopt;
  }
  return record;
}

std::optional<KeyEntry> FindEqual(const KeyOrder& order, std::string_view key) {
  // Without a position the entry has place 0, before every real one, so the lowest place among
  // equal keys is found.
  const std::optional<KeyEntry> entry = order.AtOrAfter({key});
  return entry && entry->Key == key ? entry : std::nullopt;
}

FileStatus MakeCurrent(OpenRecordFile& file, RecordPosition position, const RecordBuffer& record) {
  if (!file.Current) file.Current.emplace();
  // Position and image change together, since Update and Delete later compare the one with what is
  // stored at the other.
  file.Current->Position = position;
  file.Current->Image = record;
  return FileStatus::kDone;
}

}  // namespace zevro
