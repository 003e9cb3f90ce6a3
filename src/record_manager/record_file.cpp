#include "record_manager/record_file.h"

#include <limits>
#include <utility>

#include "base/error.h"
#include "base/text.h"
#include "record_manager/record_index.h"
#include "record_manager/record_store.h"

namespace zevro {

struct OpenRecordFile {
  OpenRecordFile(Drives& drives, std::string_view name) : Store(drives, name) {}

  RecordStore Store;
  RecordIndex Index{Store};
  std::optional<CurrentRecord> Current;
  bool BeingFilled = false;  // just created, and this station has done nothing but insert
};

namespace {

constexpr RecordPosition kAfterEveryPlace = std::numeric_limits<RecordPosition>::max();

// Thrown when the data is not what the index promised: it was rewritten and left no other trace.
class StaleIndex : public NumberedError {
 public:
  explicit StaleIndex(const OpenRecordFile& file)
      : NumberedError(ErrorNumber::kInputOutput,
                      file.Store.DataName() + " is being changed by another program.") {}
};

// Does the work under the lock, with the index up to date.
template <typename Work>
FileStatus Operate(OpenRecordFile& file, Access access, Work work) {
  if (access != Access::kAppend) file.BeingFilled = false;
  try {
    file.Index.Follow(file.Store.Begin(access));
    FileStatus status{};
    try {
      status = work();
    } catch (const StaleIndex&) {
      file.Index.Forget();
      status = work();
    }
    file.Store.End();
    return status;
  } catch (...) {
    file.Store.Abandon();
    throw;
  }
}

void RequireLength(const OpenRecordFile& file, const RecordBuffer& record) {
  if (record.Length() != file.Store.Shape().RecordLength) {
    Raise(ErrorNumber::kIllegalValue,
          "The records of " + file.Store.DataName() + " are not of the length expected.");
  }
}

void RequireStorable(const OpenRecordFile& file, const RecordBuffer& record) {
  RequireLength(file, record);
  if (IsAllNul(record.Bytes())) {
    Raise(ErrorNumber::kIllegalValue,
          "A record of nothing but NULs cannot be stored in " + file.Store.DataName() + ".");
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

// Nothing unless the record at the entry's place has the entry's key.
std::optional<std::string> RecordOf(const OpenRecordFile& file, int key_number, KeyEntry entry) {
  std::string record = file.Store.Read(entry.Position);
  if (IsAllNul(record) || KeyOf(KeyShapeOf(file, key_number), record) != entry.Key) {
    return std::nullopt;
  }
  return record;
}

std::optional<KeyEntry> FindEqual(const KeyOrder& order, std::string_view key) {
  const std::optional<KeyEntry> entry = order.AtOrAfter({key});
  return entry && entry->Key == key ? entry : std::nullopt;
}

bool IsTaken(OpenRecordFile& file, std::string_view key_0) {
  const std::optional<KeyEntry> entry = FindEqual(file.Index.Order(0), key_0);
  if (entry && !RecordOf(file, 0, *entry)) throw StaleIndex(file);
  return entry.has_value();
}

FileStatus MakeCurrent(OpenRecordFile& file, RecordPosition position, const RecordBuffer& record) {
  if (!file.Current) file.Current.emplace();
  file.Current->Position = position;
  file.Current->Image = record;
  return FileStatus::kDone;
}

// Reads the record whose entry `choose` picks, given the key's order and shape.
template <typename Choose>
FileStatus Get(OpenRecordFile& file, int key_number, RecordBuffer& record, Choose choose) {
  return Operate(file, Access::kRead, [&] {
    RequireLength(file, record);
    const KeyShape& key = KeyShapeOf(file, key_number);
    const std::optional<KeyEntry> entry = choose(file.Index.Order(key_number), key);
    if (!entry) return FileStatus::kNotFound;
    std::optional<std::string> found = RecordOf(file, key_number, *entry);
    if (!found) throw StaleIndex(file);
    record = RecordBuffer(*std::move(found));
    return MakeCurrent(file, entry->Position, record);
  });
}

// The current record, if it is still on file as it was.
std::optional<CurrentRecord> Unchanged(const OpenRecordFile& file) {
  if (!file.Current || IsAllNul(file.Current->Image.Bytes())) return std::nullopt;
  if (file.Store.Read(file.Current->Position) != file.Current->Image.Bytes()) return std::nullopt;
  return file.Current;
}

void Write(OpenRecordFile& file, RecordPosition position, std::string_view old_record,
           std::string_view record) {
  file.Store.Write(position, old_record, record);
  file.Index.Note(position, old_record, record);
}

}  // namespace

RecordFile RecordFile::Open(Drives& drives, std::string_view name) {
  auto file = std::make_unique<OpenRecordFile>(drives, name);
  Operate(*file, Access::kRead, [] { return FileStatus::kDone; });
  return RecordFile(std::move(file));
}

RecordFile RecordFile::Create(Drives& drives, std::string_view name,
                              const IndexFileHeader& header) {
  RecordStore(drives, name).MakeEmpty(header);
  RecordFile created = Open(drives, name);
  created.file_->BeingFilled = true;
  return created;
}

RecordFile::RecordFile(std::unique_ptr<OpenRecordFile> file) : file_(std::move(file)) {}

RecordFile::RecordFile(RecordFile&& other) noexcept = default;

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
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
    RequireLength(file, file.Current->Image);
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
    return order.Before({KeyOf(key, file.Current->Image.Bytes()),
                         file.Index.MayRepeat(key_number) ? file.Current->Position : 0});
  });
}

FileStatus RecordFile::GetAt(RecordPosition position, std::string_view key, RecordBuffer& record) {
  OpenRecordFile& file = Opened();
  return Operate(file, Access::kRead, [&] {
    RequireLength(file, record);
    std::optional<std::string> found = RecordOf(file, 0, {key, position});
    if (!found) return FileStatus::kNotFound;
    record = RecordBuffer(*std::move(found));
    return MakeCurrent(file, position, record);
  });
}

FileStatus RecordFile::Insert(const RecordBuffer& record) {
  OpenRecordFile& file = Opened();
  return Operate(file, file.BeingFilled ? Access::kAppend : Access::kWrite, [&] {
    RequireStorable(file, record);
    if (IsTaken(file, KeyOf(KeyShapeOf(file, 0), record.Bytes()))) return FileStatus::kDuplicateKey;
    if (file.BeingFilled) {
      file.Store.Append(record.Bytes());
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
    Write(file, old->Position, old->Image.Bytes(), Repeated('\0', old->Image.Length()));
    return FileStatus::kDone;
  });
}

}  // namespace zevro
