// The directories of the drives: searching them, attributes, and the volume label.
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/text.h"
#include "station/dos_name.h"
#include "station/drives.h"
#include "station/file_stamp.h"
#include "station/folder.h"
#include "station/folder_notes.h"

namespace zevro {
namespace {

constexpr int kFoundOnRequest =
    attribute::kHidden | attribute::kSystem | attribute::kDirectory | attribute::kVolumeLabel;

int OrdinaryAttributes(const HostStatus& status) { return status.IsFile ? attribute::kArchive : 0; }

int AttributesOf(const std::string& name, const HostStatus& status, const FolderNotes& notes) {
  const auto noted = notes.Attributes.find(name);
  const int attributes =
      noted == notes.Attributes.end() ? OrdinaryAttributes(status) : noted->second;
  if (status.IsFolder) return attributes | attribute::kDirectory;
  return IsReadOnly(status) ? attributes | attribute::kReadOnly : attributes;
}

// A search shows a label like any name, with a dot after its eighth character.
std::string LabelAsName(std::string label) {
  if (label.size() > kBaseNameLength) label.insert(kBaseNameLength, ".");
  return label;
}

std::vector<DirectoryEntry> Listing(const Folder& folder, bool is_root) {
  const FolderNotes notes = ReadNotes(folder);
  const FileStamp stamp = StampOf(StatusOf(folder).Version);
  std::vector<DirectoryEntry> listing;
  if (!is_root) {
    listing = {{".", attribute::kDirectory, 0, stamp}, {"..", attribute::kDirectory, 0, stamp}};
  } else if (!notes.Label.empty()) {
    listing = {{LabelAsName(notes.Label), attribute::kVolumeLabel, 0, stamp}};
  }
  for (const auto& [name, entry] : EntriesOf(folder)) {
    const HostStatus& status = entry.Status;
    listing.push_back({name, AttributesOf(name, status, notes),
                       status.IsFile ? status.Version.Size : 0, StampOf(status.Version)});
  }
  std::ranges::stable_sort(listing, {}, &DirectoryEntry::Name);
  return listing;
}

const FolderEntry& Existing(const NameInFolder& place) {
  if (!place.Found) throw DiskError(DosError::kFileNotFound, place.Parent.Subject);
  return *place.Found;
}

void SetReadOnly(const Folder& folder, const FolderEntry& entry, bool read_only) {
  const Descriptor file = OpenExisting(folder, entry.HostName, false);
  if (!file.IsOpen()) throw DiskError(DosError::kFileNotFound, folder.Subject);
  const unsigned writers = IsShared(folder.Drive) ? 0220 : 0200;
  const unsigned mode = read_only ? entry.Status.Mode & ~kWriteBits : entry.Status.Mode | writers;
  Checked(folder.Host.SetMode(file.Number(), mode), folder.Subject, CriticalError::kWriteFault);
}

// The host grants root everything; a right that the folder gives to nobody is refused to root too.
bool Grants(const Folder& folder, int right) {
  constexpr unsigned kForEveryClass = 0111;
  if ((StatusOf(folder).Mode & right * kForEveryClass) == 0) return false;
  const int result = folder.Host.Access(folder.Handle.Number(), right);
  if (result == -EACCES || result == -EPERM || result == -EROFS) return false;
  Checked(result, folder.Subject);
  return true;
}

}  // namespace

void Drives::MakeDirectory(std::string_view name) {
  const NameInFolder place = Locate(name);
  if (!place.Found) {
    ForgetAttributes(place.Parent, place.Name);
    if (CreateSubfolder(place.Parent, place.Name)) return;
  }
  throw DiskError(DosError::kAccessDenied, place.Parent.Subject);
}

int Drives::Attributes(std::string_view name) {
  if (Parse(name).Parts.empty()) {
    EnterDirectory(name);
    return attribute::kDirectory;
  }
  const NameInFolder place = Locate(name);
  return AttributesOf(place.Name, Existing(place).Status, ReadNotes(place.Parent));
}

void Drives::SetAttributes(std::string_view name, int attributes) {
  const NameInFolder place = Locate(name);
  const FolderEntry& entry = Existing(place);
  RequireUnprotected(place.Parent);
  const bool read_only = (attributes & attribute::kReadOnly) != 0;
  if (entry.Status.IsFile && read_only != IsReadOnly(entry.Status)) {
    SetReadOnly(place.Parent, entry, read_only);
  }
  const int noted = attributes & kNotedAttributes;
  ChangeNotes(place.Parent, [&](FolderNotes& notes) {
    notes.Attributes.erase(place.Name);
    if (noted != OrdinaryAttributes(entry.Status)) notes.Attributes[place.Name] = noted;
  });
}

std::vector<DirectoryEntry> Drives::Find(std::string_view pattern, int attributes) {
  DosPath directory = Parse(pattern);
  std::string wanted;
  if (!directory.Parts.empty()) {
    wanted = std::move(directory.Parts.back());
    directory.Parts.pop_back();
  }
  std::vector<DirectoryEntry> found = Listing(Enter(directory, pattern), directory.Parts.empty());
  std::erase_if(found, [&](const DirectoryEntry& entry) {
    return (entry.Attributes & kFoundOnRequest & ~attributes) != 0 ||
           !MatchesPattern(entry.Name, wanted);
  });
  return found;
}

bool Drives::IsSameDirectory(std::string_view first, std::string_view second) {
  try {
    return IsSameFile(StatusOf(EnterDirectory(first)).Version,
                      StatusOf(EnterDirectory(second)).Version);
  } catch (const DiskError& error) {
    // Any other failure leaves the question open, and a wrong "no" could cost the caller its files.
    if (error.Code() != DosError::kPathNotFound && error.Code() != DosError::kInvalidDrive) throw;
    return false;
  }
}

DirectoryAccess Drives::AccessTo(std::string_view directory) {
  try {
    const Folder folder = EnterDirectory(directory);
    return {.Read = Grants(folder, R_OK),
            .Write = !IsProtected(folder) && Grants(folder, W_OK),
            .Search = Grants(folder, X_OK)};
  } catch (const DiskError& error) {
    if (error.Code() != DosError::kAccessDenied) throw;
    return {};
  }
}

std::string Drives::VolumeLabel(char drive) { return ReadNotes(EnterRoot(drive)).Label; }

void Drives::SetVolumeLabel(char drive, std::string_view label) {
  const Folder root = EnterRoot(drive);
  const std::string text(TrimRight(label));
  if (!IsValidLabel(text)) throw DiskError::BadName(text);
  RequireUnprotected(root);
  ChangeNotes(root, [&](FolderNotes& notes) { notes.Label = text; });
}

}  // namespace zevro
