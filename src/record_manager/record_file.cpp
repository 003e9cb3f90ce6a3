/*
 * Opens, creates and closes a keyed file and carries out its writes. Each write runs inside
 * Operate, which locks the file, brings the index up to date and runs the work a second time if it
 * throws StaleIndex. The work must therefore make all its checks before it changes anything. Data
 * goes to the store first and then to the index, and the record written becomes the current one.
 */
#include "record_manager/record_file.h"

#include <utility>

#include "base/error.h"
#include "base/text.h"
#include "record_manager/open_record_file.h"

namespace zevro {
namespace {

void RequireStorable(const OpenRecordFile& file, const RecordBuffer& record) {
  RequireLength(file, record);
  if (IsAllNul(record.Bytes())) {
    Raise(ErrorNumber::kIllegalValue,
          "A record of nothing but NULs cannot be stored in " + file.Store.DataName() + ".");
  }
}

bool IsTaken(OpenRecordFile& file, std::string_view key_0) {
  const std::optional<KeyEntry> entry = FindEqual(file.Index.Order(0), key_0);
  // An entry whose record no longer bears the key proves nothing about duplicates, so the index
  // has to be rebuilt before answering.
  if (entry && !RecordOf(file, 0, *entry)) throw StaleIndex(file);
  return entry.has_value();
}

// The current record, if it is still on file as it was.
std::optional<CurrentRecord> Unchanged(const OpenRecordFile& file) {
  // A deleted place reads as NULs and would match an image of NULs, which SetCurrent may have
  // supplied.
  if (!file.Current || IsAllNul(file.Current->Image.Bytes())) return std::nullopt;
  if (file.Store.Read(file.Current->Position) != file.Current->Image.Bytes()) return std::nullopt;
  return file.Current;
}

void Write(OpenRecordFile& file, RecordPosition position, std::string_view old_record,
           std::string_view record) {
  // If the store throws, the index has not yet noted a change that did not take place.
  file.Store.Write(position, old_record, record);
  file.Index.Note(position, old_record, record);
}

}  // namespace

RecordFile RecordFile::Open(Drives& drives, std::string_view name) {
  auto file = std::make_unique<OpenRecordFile>(drives, name);
  // There is no work to do, but Begin locks both files and reads the index, so the shape is known
  // and faults show at once.
  Operate(*file, Access::kRead, [] { return FileStatus::kDone; });
  return RecordFile(std::move(file));
}

RecordFile RecordFile::Create(Drives& drives, std::string_view name,
                              const IndexFileHeader& header) {
  RecordStore(drives, name).MakeEmpty(header);
  RecordFile created = Open(drives, name);
  // Set only now, because the read in Open clears it.
  created.file_->BeingFilled = true;
  return created;
}

RecordFile::RecordFile(std::unique_ptr<OpenRecordFile> file) : file_(std::move(file)) {}

RecordFile::RecordFile(RecordFile&& other) noexcept = default;

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  // The old file ends up in `closing`, whose destructor closes it. Moving an object to itself just
  // hands its file back.
  RecordFile closing(std::move(other));
  std::swap(file_, closing.file_);
  return *this;
}

RecordFile::~RecordFile() {
  try {
    Close();
  } catch (const std::exception&) {
    // Whoever needs to know calls Close. The next operation on the file finishes the work.
  }
}

void RecordFile::Close() {
  // The member is emptied first, so the object counts as closed even when FinishAppending throws.
  if (const std::unique_ptr<OpenRecordFile> file = std::move(file_)) file->Store.FinishAppending();
}

OpenRecordFile& RecordFile::Opened() const {
  if (!file_) Raise(ErrorNumber::kFileNotOpen, "A data file is used after it was closed.");
  return *file_;
}

const FileShape& RecordFile::Shape() const { return Opened().Store.Shape(); }

const std::optional<CurrentRecord>& RecordFile::Current() const { return Opened().Current; }

void RecordFile::SetCurrent(std::optional<CurrentRecord> current) {
  Opened().Current = std::move(current);
}

FileStatus RecordFile::Insert(const RecordBuffer& record) {
  OpenRecordFile& file = Opened();
  // Any access but kAppend clears BeingFilled, so after one read, update or delete all later
  // inserts look for free places.
  return Operate(file, file.BeingFilled ? Access::kAppend : Access::kWrite, [&] {
    RequireStorable(file, record);
    if (IsTaken(file, KeyOf(KeyShapeOf(file, 0), record.Bytes()))) return FileStatus::kDuplicateKey;
    if (file.BeingFilled) {
      file.Store.Append(record.Bytes());
      // The store already counts the new record, so Places() is its place.
      file.Index.Note(file.Store.Places(), {}, record.Bytes());
      return MakeCurrent(file, file.Store.Places(), record);
    }
    const RecordPosition place = file.Index.FreePlace();
    const std::string vacant = file.Store.Read(place);
    if (!IsAllNul(vacant)) throw StaleIndex(file);
    Write(file, place, vacant, record.Bytes());
    return MakeCurrent(file, place, record);
  });
}

FileStatus RecordFile::Update(const RecordBuffer& record) {
  OpenRecordFile& file = Opened();
  return Operate(file, Access::kWrite, [&] {
    RequireStorable(file, record);
    const std::optional<CurrentRecord> old = Unchanged(file);
    if (!old) return FileStatus::kChangedByOther;
    const std::string key = KeyOf(KeyShapeOf(file, 0), record.Bytes());
    // An unchanged key 0 is not looked up, as the record would be found to be its own duplicate.
    if (key != KeyOf(KeyShapeOf(file, 0), old->Image.Bytes()) && IsTaken(file, key)) {
      return FileStatus::kDuplicateKey;
    }
    Write(file, old->Position, old->Image.Bytes(), record.Bytes());
    return MakeCurrent(file, old->Position, record);
  });
}

FileStatus RecordFile::Delete() {
  OpenRecordFile& file = Opened();
  return Operate(file, Access::kWrite, [&] {
    const std::optional<CurrentRecord> old = Unchanged(file);
    if (!old) return FileStatus::kChangedByOther;
    // The current record stays set, so GetNext and GetPrevious can go on from it, while a second
    // Delete answers kChangedByOther.
    Write(file, old->Position, old->Image.Bytes(), Repeated('\0', old->Image.Length()));
    return FileStatus::kDone;
  });
}

}  // namespace zevro
