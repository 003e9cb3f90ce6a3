// Names, and the files that they lead to. Directories and attributes are in drive_directory.cpp.
#include "station/drives.h"

#include "base/text.h"
#include "station/dos_name.h"
#include "station/folder.h"
#include "station/folder_notes.h"
#include "station/open_file.h"

namespace zevro {
namespace {

// Fails unless a file may be put under this name, or taken from it. What is there and cannot be
// seen, such as a link, is not ours to replace.
void RequireReplaceable(const Folder& folder, const std::string& host_name) {
  RequireChangeable(folder);
  // Nothing under the name is fine, since a new file may go there. A folder, a link or a read-only
  // file is refused.
  const std::optional<HostStatus> status = StatusOf(folder, host_name);
  if (status && (!status->IsFile || IsReadOnly(*status))) {
    throw DiskError(DosError::kAccessDenied, folder.Subject);
  }
}

// Requests are made relative to the open folder, so only the last part of the path is wanted.
std::string HostNameOf(const OpenDriveFile& file) {
  return std::filesystem::path(file.HostPath).filename();
}

}  // namespace

Drives::Drives(const Settings& settings, Disk& disk)
    : disk_(disk),
      drives_(settings.Drives),
      current_drive_(settings.CurrentDrive),
      current_directory_(settings.CurrentDirectory) {}

DosPath Drives::Parse(std::string_view name) const {
  return ParseDosPath(name, current_drive_, current_directory_);
}

Folder Drives::Enter(const DosPath& directory, std::string_view name) {
  bool whole = false;
  Folder folder = EnterFarthest(directory, name, whole);
  if (!whole) throw DiskError(DosError::kPathNotFound, folder.Subject);
  return folder;
}

// Opens one folder after another from the root of the drive, and stops at the first part that is
// missing or is not a folder. The result is then the deepest folder reached, with `whole` false;
// Enter turns that into "path not found".
Folder Drives::EnterFarthest(const DosPath& directory, std::string_view name, bool& whole) {
  const std::string subject(TrimRight(name));
  const DriveSettings* drive = SettingsOf(directory.Drive);
  if (drive == nullptr) throw DiskError(DosError::kInvalidDrive, subject);
  Folder folder = OpenRoot(disk_, *drive, subject);
  whole = false;
  for (const std::string& part : directory.Parts) {
    const std::optional<FolderEntry> entry =
        HasWildcards(part) ? std::nullopt : LookUp(folder, part);
    if (!entry || !entry->Status.IsFolder) return folder;
    Folder inner = OpenSubfolder(folder, entry->HostName);
    // Only the path and the handle move inwards. The subject and the root stay those of the start,
    // so errors name what the program gave.
    folder.Path = std::move(inner.Path);
    folder.Handle = std::move(inner.Handle);
  }
  whole = true;
  return folder;
}

Folder Drives::EnterDirectory(std::string_view directory) {
  return Enter(Parse(directory), directory);
}

Folder Drives::EnterRoot(char drive) { return EnterDirectory(std::string{drive, ':', '\\'}); }

NameInFolder Drives::Locate(std::string_view name) {
  DosPath path = Parse(name);
  // A blank name would parse as the current directory, and its last part would be taken for the
  // name that was meant.
  if (path.Parts.empty() || HasWildcards(path.Parts.back()) || IsBlank(name)) {
    throw DiskError::BadName(std::string(TrimRight(name)));
  }
  std::string last = std::move(path.Parts.back());
  path.Parts.pop_back();
  // The parent must exist, but the name itself may be missing; `Found` is then empty and the
  // caller decides what that means.
  Folder parent = Enter(path, name);
  std::optional<FolderEntry> found = LookUp(parent, last);
  return {std::move(parent), std::move(last), std::move(found)};
}

File Drives::Open(std::string_view name, OpenMode mode) {
  NameInFolder place = Locate(name);
  // Read before `place` is moved into the file below.
  const bool exists = place.Found.has_value();
  const bool is_directory = exists && place.Found->Status.IsFolder;
  const bool may_create = mode == OpenMode::kOpenOrCreate || mode == OpenMode::kCreate;
  File opened(std::make_unique<OpenDriveFile>(std::move(place), verify_));
  OpenDriveFile& file = opened.Opened();
  Folder& parent = file.Parent;

  file.Writable = mode != OpenMode::kRead;
  if (is_directory) throw DiskError(DosError::kAccessDenied, parent.Subject);
  // Protection is reported only when there is something to write. Opening a missing file without
  // leave to create it falls through to "file not found".
  if (file.Writable && (exists || may_create)) RequireUnprotected(parent);
  if (may_create) {
    // A new file must not take over attributes noted for an earlier one of this name.
    if (!exists) ForgetAttributes(parent, file.Name);
    file.Handle = OpenOrCreate(parent, HostNameOf(file));
  } else if (exists) {
    file.Handle = OpenExisting(parent, HostNameOf(file), file.Writable);
  }
  if (!file.Handle.IsOpen()) throw DiskError(DosError::kFileNotFound, parent.Subject);

  // The old contents are cut only after the file has been opened for writing, so a refused open
  // leaves them whole.
  if (exists && mode == OpenMode::kCreate) {
    ForgetAttributes(parent, file.Name);
    opened.Resize(0);
  }
  // The name of a file that was there may be as new as one that is made here.
  file.StatusUnflushed = may_create;
  // Without a name that might still need flushing, the folder's descriptor is closed now and not
  // held as long as the file.
  if (!may_create) parent.Handle = {};
  return opened;
}

File Drives::OpenReplacement(std::string_view name) {
  auto file = std::make_unique<OpenDriveFile>(Locate(name), verify_);
  // Refuses before any bytes are written. Commit asks again, because the file under the name may
  // have changed since.
  RequireReplaceable(file->Parent, HostNameOf(*file));
  // The rename would not ask whether this user may write the file.
  OpenExisting(file->Parent, HostNameOf(*file), true);
  file->Pending.emplace(file->Parent, file->Handle);
  file->StatusUnflushed = true;
  return File(std::move(file));
}

void Drives::Commit(File replacement) {
  OpenDriveFile& file = replacement.Opened();
  // A file from Open has nothing pending and cannot be committed.
  if (!file.Pending) throw DiskError(DosError::kAccessDenied, file.Parent.Subject);
  // The bytes must be on the disk before the name leads to them; otherwise a crash could leave the
  // name with an incomplete file.
  replacement.Flush();
  RequireReplaceable(file.Parent, HostNameOf(file));
  file.Pending->PutInPlaceOf(HostNameOf(file));
  // Done after the exchange, so that a failed one leaves the old file with its attributes.
  ForgetAttributes(file.Parent, file.Name);
}

bool Drives::Exists(std::string_view name) {
  try {
    const NameInFolder place = Locate(name);
    return place.Found && place.Found->Status.IsFile;
  } catch (const DiskError& error) {
    // A fault or a refusal leaves the question open, so it is passed on. A bad name or a missing
    // path simply means no.
    if (error.Critical() || error.Code() == DosError::kAccessDenied) throw;
    return false;
  }
}

void Drives::Delete(std::string_view name) {
  const NameInFolder place = Locate(name);
  if (!place.Found) throw DiskError(DosError::kFileNotFound, place.Parent.Subject);
  // Keeps directories and read-only files from being deleted.
  RequireReplaceable(place.Parent, place.Found->HostName);
  RemoveName(place.Parent, place.Found->HostName);
  ForgetAttributes(place.Parent, place.Name);
}

char Drives::CurrentDrive() const { return current_drive_; }

std::string Drives::CurrentDirectory(char drive) const {
  if (SettingsOf(drive) == nullptr) throw DiskError(DosError::kInvalidDrive, {drive, ':'});
  // Only the current drive has a directory other than its root, which agrees with how ParseDosPath
  // starts on another drive.
  return Upcase(drive) == current_drive_ ? current_directory_ : "\\";
}

std::string Drives::FullName(std::string_view name) const { return PathText(Parse(name)); }

// Accepts the letter in either case, and gives null for a drive that is not set up.
const DriveSettings* Drives::SettingsOf(char drive) const {
  const auto found = drives_.find(Upcase(drive));
  return found == drives_.end() ? nullptr : &found->second;
}

}  // namespace zevro
