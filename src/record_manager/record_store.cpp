#include "record_manager/record_store.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "record_manager/recovery.h"

namespace zevro {
namespace {

constexpr std::int64_t kScanBytes = 128 * 1024;

// On a network, a file that another machine has replaced may refuse the lock.
bool LockUnlessGone(File& file, LockKind kind) {
  try {
    file.Lock(kind);
    return true;
  } catch (const DiskError&) {
    if (!file.Version().Removed) throw;
    return false;
  }
}

bool BearsItsName(const File& file) {
  const FileVersion open = file.Version();
  const FileVersion named = file.VersionUnderItsName();
  return !open.Removed && !named.Removed && open.Device == named.Device &&
         open.Inode == named.Inode;
}

// The host's clock moves in ticks, so a write by another program just after ours could leave the
// file's times as they are. Cutting ours to the even second makes any later write show.
FileVersion Seal(File& data) {
  try {
    data.SetStamp(data.Stamp());
  } catch (const DiskError& error) {
    if (error.Code() != DosError::kAccessDenied) throw;  // only the file's owner may do it
  }
  return data.Version();
}

// Programs that read the data file directly should not meet half a record, as on a full disk.
template <typename Work, typename Cure>
void DoOrUndo(Work work, Cure undo) {
  try {
    work();
  } catch (const DiskError& first_error) {
    try {
      undo();
    } catch (const DiskError&) {
      throw first_error;  // the log still holds the change, for the next operation to undo
    }
    throw;
  }
}

}  // namespace

RecordStore::RecordStore(Drives& drives, std::string_view name)
    : drives_(drives),
      data_name_(drives.FullName(std::string(TrimRight(name)) + ".DAT")),
      index_name_(drives.FullName(std::string(TrimRight(name)) + ".IDX")) {
  const DriveSettings* drive = drives.SettingsOf(data_name_.front());
  on_network_ = drive != nullptr && !drive->Volume.empty();
}

void RecordStore::MakeEmpty(const IndexFileHeader& header) { ReplaceIndex(header, true); }

void RecordStore::RenewIndex(const IndexFileHeader& header) { ReplaceIndex(header, false); }

void RecordStore::ReplaceIndex(const IndexFileHeader& header, bool empty_data) {
  const std::string bytes = NewIndex(header, index_name_);
  File replacement = drives_.OpenReplacement(index_name_);
  replacement.WriteAt(0, bytes);
  LockInPlace(data_, data_name_, empty_data ? OpenMode::kOpenOrCreate : OpenMode::kReadWrite,
              LockKind::kExclusive);
  if (empty_data) {
    data_.Resize(0);
    data_.Flush();
  } else {
    try {
      LockIndex(LockKind::kExclusive);
      Recover(data_, index_, ReadIndex(index_, index_name_).Log);
    } catch (const NumberedError& error) {
      if (error.Number() != ErrorNumber::kFileIndex) throw;  // that one is being mended here
    }
    index_ = File();
  }
  drives_.Commit(std::move(replacement));
  Abandon();
}

News RecordStore::Begin(Access access) {
  const LockKind kind = access == Access::kRead ? LockKind::kShared : LockKind::kExclusive;
  // Reads, and the appends of a run, have a short way for when nobody else has done anything.
  if (known_ && access == (log_.Unfinished ? Access::kAppend : Access::kRead)) {
    const bool locked = LockUnlessGone(data_, kind);
    // A network client trusts its cache of a file until it locks that very file.
    index_locked_ = on_network_ && !data_version_.OnLocalDisk && LockUnlessGone(index_, kind);
    if (locked && IsUnchanged()) return {};
    End();
  }
  std::optional<News> news = CatchUp(kind);
  while (!news) {
    End();
    news = CatchUp(LockKind::kExclusive);
  }
  return *std::move(news);
}

void RecordStore::End() noexcept {
  if (std::exchange(index_locked_, false)) index_.Unlock();
  data_.Unlock();
}

void RecordStore::Abandon() noexcept {
  known_ = index_locked_ = false;
  index_ = File();
  data_ = File();
}

void RecordStore::LockInPlace(File& file, const std::string& name, OpenMode mode, LockKind kind) {
  for (;; file = File()) {
    if (!file.IsOpen()) {
      known_ = false;
      file = drives_.Open(name, mode);
    }
    if (LockUnlessGone(file, kind) && BearsItsName(file)) return;
  }
}

void RecordStore::LockIndex(LockKind kind) {
  try {
    LockInPlace(index_, index_name_, OpenMode::kReadWrite, kind);
  } catch (const DiskError& error) {
    if (error.Code() == DosError::kFileNotFound) RaiseIndexError(index_name_, "missing");
    throw;
  }
  index_locked_ = true;
}

bool RecordStore::IsUnchanged() const {
  if (index_.Version() != index_version_ || ReadLogChecksum(index_) != log_checksum_) return false;
  const FileVersion data = data_.Version();
  // A run does not note the times that its own appends leave. It only ever adds, and whatever ends
  // it reads the whole file again.
  return log_.Unfinished ? !data.Removed && data.Size == Size() : data == data_version_;
}

// Nothing when the log must be started anew, which takes the exclusive lock.
std::optional<News> RecordStore::CatchUp(LockKind kind) {
  LockInPlace(data_, data_name_, OpenMode::kReadWrite, kind);
  LockIndex(kind);
  IndexContents found = ReadIndex(index_, index_name_);
  const FileVersion data = data_.Version();
  News news{.Everything = true};

  if (found.Log && !found.Log->Unfinished && found.Log->DataVersion == FingerprintOf(data)) {
    const auto places = ChangesSince(log_, *found.Log);
    if (known_ && !log_.Unfinished && places) news = {.Places = *places};
    log_ = *found.Log;
    log_checksum_ = found.LogChecksum;
    data_version_ = data;
    index_version_ = index_.Version();
  } else if (kind == LockKind::kExclusive) {
    Recover(data_, index_, found.Log);
    log_ = NewLog(found.LogChecksum, data);
    Publish();
  } else {
    return std::nullopt;
  }
  if (news.Everything) shape_ = std::move(found.Shape);
  known_ = true;
  return news;
}

std::string RecordStore::Read(RecordPosition position) const {
  std::string record(shape_.RecordLength, '\0');
  if (position >= 1 && position <= Places()) data_.ReadAt((position - 1) * Length(record), record);
  return record;
}

void RecordStore::ReadEach(
    const std::function<void(RecordPosition, std::string_view)>& visit) const {
  const int length = shape_.RecordLength;
  std::string block;
  for (RecordPosition done = 0; done < Places();) {
    block.assign(std::min(kScanBytes / length, Places() - done) * length, '\0');
    data_.ReadAt(done * length, block);
    for (std::string_view rest = block; !rest.empty(); rest.remove_prefix(length)) {
      visit(++done, rest.substr(0, length));
    }
  }
}

void RecordStore::Write(RecordPosition position, std::string_view old_record,
                        std::string_view record) {
  const Change change = Announce(position, old_record, record, false);
  DoOrUndo(
      [&] {
        data_.WriteAt((position - 1) * Length(record), record);
        data_.Flush();
      },
      [&] { Undo(data_, change); });
  FinishChange(log_);
  Publish();
}

void RecordStore::Append(std::string_view record) {
  const RecordPosition places = Places();
  has_appended_ = true;
  if (!log_.Unfinished) Announce(places + 1, Read(places + 1), record, true);
  DoOrUndo([&] { data_.WriteAt(places * Length(record), record); }, [&] { data_.Resize(Size()); });
  data_version_.Size = (places + 1) * Length(record);
}

void RecordStore::FinishAppending() {
  if (!std::exchange(has_appended_, false)) return;
  if (data_.IsOpen()) data_.Flush();  // whatever has become of the index
  Begin(Access::kWrite);
  End();
}

// The change is on the disk before the data file is touched.
Change RecordStore::Announce(RecordPosition position, std::string_view old_record,
                             std::string_view record, bool starts_run) {
  Change change{.Position = position,
                .OldSize = Size(),
                .StartsRun = starts_run,
                .Files = IdentityOf(data_, index_),
                .Old = std::string(old_record),
                .New = std::string(record)};
  log_.Unfinished = change;
  log_checksum_ = WriteLog(index_, log_);
  index_.Flush();
  index_version_ = index_.Version();
  return change;
}

// Needs no flush: should this be lost, the next operation finds the data whole and starts a new
// log.
void RecordStore::Publish() {
  data_version_ = Seal(data_);
  log_.DataVersion = FingerprintOf(data_version_);
  log_checksum_ = WriteLog(index_, log_);
  index_version_ = index_.Version();
}

}  // namespace zevro
