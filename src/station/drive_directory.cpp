// The directories of the drives: searching them, attributes, and the volume label.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <span>

#include "base/text.h"
#include "station/dos_name.h"
#include "station/drives.h"
#include "station/file_stamp.h"
#include "station/folder.h"
#include "station/folder_notes.h"

namespace zevro {
namespace {

// An entry with one of these bits stays out of a search unless the caller asks for that bit.
// Read-only and archive never hide an entry.
constexpr int kFoundOnRequest =
    attribute::kHidden | attribute::kSystem | attribute::kDirectory | attribute::kVolumeLabel;

// What an entry has when nothing is noted for it. SetAttributes stores only what differs from
// this, so the two must use the same rule.
int OrdinaryAttributes(const HostStatus& status) { return status.IsFile ? attribute::kArchive : 0; }

// The notes replace the ordinary attributes, but the directory and read-only bits are added from
// the host's own status. A folder returns before its permissions are looked at, so they never make
// it read-only.
int AttributesOf(const std::string& name, const HostStatus& status, const FolderNotes& notes) {
  const auto noted = notes.Attributes.find(name);
  const int attributes =
      noted == notes.Attributes.end() ? OrdinaryAttributes(status) : noted->second;
  if (status.IsFolder) return attributes | attribute::kDirectory;
  return IsReadOnly(status) ? attributes | attribute::kReadOnly : attributes;
}

// A search shows a label like any name, with a dot after its eighth character.
std::string LabelAsName(std::string label) {
  // "BACKUPDISK" is shown as "BACKUPDI.SK", while a label of eight characters or fewer gets no
  // dot. MatchesPattern can then split it like a file name.
  if (label.size() > kBaseNameLength) label.insert(kBaseNameLength, ".");
  return label;
}

std::vector<DirectoryEntry> Listing(const Folder& folder, bool is_root) {
  const FolderNotes notes = ReadNotes(folder);
  // The entries made up here have no file of their own, so they carry the folder's time.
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
  // The label was added first, and a stable sort keeps it ahead of a file with the same name.
  std::ranges::stable_sort(listing, {}, &DirectoryEntry::Name);
  return listing;
}

// The result points into `place`, which must outlive it.
const FolderEntry& Existing(const NameInFolder& place) {
  if (!place.Found) throw DiskError(DosError::kFileNotFound, place.Parent.Subject);
  return *place.Found;
}

void SetReadOnly(const Folder& folder, const FolderEntry& entry, bool read_only) {
  // Opened without asking for write access, which a read-only file would refuse. Changing the mode
  // needs ownership of the file, not the right to write it.
  const Descriptor file = OpenExisting(folder, entry.HostName, false);
  if (!file.IsOpen()) throw DiskError(DosError::kFileNotFound, folder.Subject);
  // On a shared drive the group gets its write bit back too: 0444 becomes 0664 there, and 0644
  // elsewhere.
  const unsigned writers = IsShared(folder.Drive) ? 0220 : 0200;
  const unsigned mode = read_only ? entry.Status.Mode & ~kWriteBits : entry.Status.Mode | writers;
  Checked(folder.Host.SetMode(file.Number(), mode), folder.Subject, CriticalError::kWriteFault);
}

// The host grants root everything; a right that the folder gives to nobody is refused to root too.
bool Grants(const Folder& folder, int right) {
  constexpr unsigned kForEveryClass = 0111;
  // The multiplication copies the right to owner, group and others: W_OK is 2, which gives 0222.
  // If none of the three bits is set, the host is not asked.
  if ((StatusOf(folder).Mode & right * kForEveryClass) == 0) return false;
  const int result = folder.Host.Access(folder.Handle.Number(), right);
  // These three mean "no". Another failure says nothing about the right, so Checked throws it.
  if (result == -EACCES || result == -EPERM || result == -EROFS) return false;
  Checked(result, folder.Subject);
  return true;
}

// Beyond any real folder's depth, so that a host whose ".." never ends cannot hold the work up.
constexpr std::size_t kDeepestFolder = 4096;

// The folder, and every folder above it on the host up to its root.
std::vector<FileVersion> Lineage(const Folder& folder) {
  // The folder itself comes first, so the list is never empty and Compare may take its front.
  std::vector<FileVersion> lineage{StatusOf(folder).Version};
  Descriptor above;
  int current = folder.Handle.Number();
  while (lineage.size() < kDeepestFolder) {
    // Each step starts from the descriptor of the last one, so no path text is trusted. O_PATH
    // lets it pass through folders that this user may not read.
    const int result = folder.Host.Open(current, "..", O_PATH | O_DIRECTORY, 0);
    above = Descriptor(static_cast<int>(Checked(result, folder.Subject)));
    // The assignment to `above` closed the descriptor that `current` named, so it has to be
    // renewed in each round.
    current = above.Number();
    const FileVersion version = StatusOf(folder, above).Version;
    // The host's root is its own parent, so meeting the same folder twice means the top is
    // reached.
    if (IsSameFile(version, lineage.back())) return lineage;
    lineage.push_back(version);
  }
  throw DiskError(CriticalError::kGeneralFailure, folder.Subject);
}

bool IsAmong(std::span<const FileVersion> folders, const FileVersion& folder) {
  return std::ranges::any_of(folders,
                             [&](const FileVersion& each) { return IsSameFile(each, folder); });
}

// A directory that is not there yet (not `whole`) can be inside another folder, and nothing more.
Nesting Compare(std::span<const FileVersion> directory, bool whole,
                std::span<const FileVersion> other) {
  if (whole && IsSameFile(directory.front(), other.front())) return Nesting::kSame;
  // When the directory is not there yet, the list starts at its nearest existing folder, which
  // already contains it. For \A\NEW without NEW the front is A, so comparing with A gives kInside.
  // When it is whole, its own entry is skipped.
  if (IsAmong(directory.subspan(whole ? 1 : 0), other.front())) return Nesting::kInside;
  if (whole && IsAmong(other.subspan(1), directory.front())) return Nesting::kAround;
  return Nesting::kApart;
}

}  // namespace

void Drives::MakeDirectory(std::string_view name) {
  const NameInFolder place = Locate(name);
  if (!place.Found) {
    // Attributes noted for something that once had this name must not pass to the new directory.
    ForgetAttributes(place.Parent, place.Name);
    if (CreateSubfolder(place.Parent, place.Name)) return;
  }
  // Reached when the name is taken, by a file or a directory, and when CreateSubfolder answers
  // false.
  throw DiskError(DosError::kAccessDenied, place.Parent.Subject);
}

int Drives::Attributes(std::string_view name) {
  // A root has no entry in a parent, and Locate would refuse it. It is entered only so that a
  // missing drive or a fault still throws.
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
  // Comes before both changes, so that a protected drive refuses before the mode or the notes are
  // touched.
  RequireUnprotected(place.Parent);
  const bool read_only = (attributes & attribute::kReadOnly) != 0;
  // The mode is changed only for a file whose read-only state really differs. A directory's
  // permissions are left as they are.
  if (entry.Status.IsFile && read_only != IsReadOnly(entry.Status)) {
    SetReadOnly(place.Parent, entry, read_only);
  }
  const int noted = attributes & kNotedAttributes;
  ChangeNotes(place.Parent, [&](FolderNotes& notes) {
    // The old note goes first, and a new one is written only for something out of the ordinary.
    // Setting a file back to plain archive thus leaves no note.
    notes.Attributes.erase(place.Name);
    if (noted != OrdinaryAttributes(entry.Status)) notes.Attributes[place.Name] = noted;
  });
}

std::vector<DirectoryEntry> Drives::Find(std::string_view pattern, int attributes) {
  DosPath directory = Parse(pattern);
  std::string wanted;
  // The last part is the pattern and the rest is the directory: "\DATA\*.TXT" looks for *.TXT in
  // DATA. For a bare root the pattern stays empty.
  if (!directory.Parts.empty()) {
    wanted = std::move(directory.Parts.back());
    directory.Parts.pop_back();
  }
  std::vector<DirectoryEntry> found = Listing(Enter(directory, pattern), directory.Parts.empty());
  std::erase_if(found, [&](const DirectoryEntry& entry) {
    // Every special bit of the entry must have been asked for, so a hidden directory needs both
    // kHidden and kDirectory.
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
    // The three rights are asked one by one; writing also needs a drive that is not protected.
    return {.Read = Grants(folder, R_OK),
            .Write = !IsProtected(folder) && Grants(folder, W_OK),
            .Search = Grants(folder, X_OK)};
  } catch (const DiskError& error) {
    // Being refused entry is itself an answer, the default DirectoryAccess. Other failures go to
    // the caller.
    if (error.Code() != DosError::kAccessDenied) throw;
    return {};
  }
}

// If part of the name is missing, the list starts at the deepest folder that exists and `whole` is
// false.
std::vector<FileVersion> Drives::LineageOf(std::string_view name, bool& whole) {
  return Lineage(EnterFarthest(Parse(name), name, whole));
}

Nesting Drives::NestingOf(std::string_view directory, std::string_view other) {
  bool whole = false;
  const std::vector<FileVersion> lineage = LineageOf(directory, whole);
  bool other_whole = false;
  std::optional<Folder> found;
  try {
    found.emplace(EnterFarthest(Parse(other), other, other_whole));
  } catch (const DiskError& error) {
    // A drive that this station lacks can hold nothing, so `other` is then apart. The same failure
    // for `directory` is not caught.
    if (error.Code() != DosError::kInvalidDrive) throw;
  }
  if (!found || !other_whole) return Nesting::kApart;
  return Compare(lineage, whole, Lineage(*found));
}

Nesting Drives::NestingToHost(std::string_view directory,
                              const std::filesystem::path& host_folder) {
  bool whole = false;
  const std::vector<FileVersion> lineage = LineageOf(directory, whole);
  const std::string subject(TrimRight(directory));
  // A relative path counts from the working folder of the process.
  const int result = disk_.Open(AT_FDCWD, host_folder, O_PATH | O_DIRECTORY, 0);
  if (result == -ENOENT || result == -ENOTDIR) return Nesting::kApart;
  // Built by hand, since this folder need not lie on a drive. It owns the descriptor and closes it
  // on return.
  const Folder folder{
      disk_, {}, subject, host_folder, Descriptor(static_cast<int>(Checked(result, subject))), {}};
  return Compare(lineage, whole, Lineage(folder));
}

std::string Drives::VolumeLabel(char drive) { return ReadNotes(EnterRoot(drive)).Label; }

void Drives::SetVolumeLabel(char drive, std::string_view label) {
  const Folder root = EnterRoot(drive);
  const std::string text(TrimRight(label));
  // The label is checked after trimming, so padding is neither judged nor stored.
  if (!IsValidLabel(text)) throw DiskError::BadName(text);
  RequireUnprotected(root);
  ChangeNotes(root, [&](FolderNotes& notes) { notes.Label = text; });
}

}  // namespace zevro
