// The station's drives: letters that stand for host folders, with the names and rules of DOS.
//
// A name is "F:\DATA\CLIENT.DAT", or relative to the current drive and directory. Its parts are
// 8.3 names, matched without regard to case and created in upper case; trailing blanks are
// ignored. Host files with other names are invisible. So are pipes, devices and symbolic links,
// wherever they point: no name leads out of its drive. Every failure is a DiskError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "station/disk.h"
#include "station/disk_error.h"
#include "station/file.h"
#include "station/settings.h"

namespace zevro {

// The bits of a directory entry's attribute byte.
namespace attribute {
inline constexpr int kReadOnly = 0x01;
inline constexpr int kHidden = 0x02;
inline constexpr int kSystem = 0x04;
inline constexpr int kVolumeLabel = 0x08;
inline constexpr int kDirectory = 0x10;
inline constexpr int kArchive = 0x20;
inline constexpr int kShareable = 0x80;
}  // namespace attribute

enum class OpenMode {
  kRead,
  kReadWrite,
  kOpenOrCreate,  // for reading and writing; a missing file is created empty
  kCreate,        // for reading and writing; an existing file is emptied
};

struct DirectoryEntry {
  std::string Name;  // "CLIENT.DAT"
  int Attributes = 0;
  std::int64_t Size = 0;
  FileStamp Stamp;
};

// How a directory stands to another folder: it is that folder, lies somewhere inside it, or holds
// it somewhere inside itself.
enum class Nesting { kApart, kSame, kInside, kAround };

// Whether the directory is the other folder or holds it.
constexpr bool Holds(Nesting nesting) {
  return nesting == Nesting::kSame || nesting == Nesting::kAround;
}
// Whether the directory is the other folder or lies inside it.
constexpr bool LiesWithin(Nesting nesting) {
  return nesting == Nesting::kSame || nesting == Nesting::kInside;
}

// What the host lets this station do in a directory.
struct DirectoryAccess {
  bool Read = false;
  bool Write = false;
  bool Search = false;
};

struct DosPath;
struct Folder;
struct NameInFolder;

class Drives {
 public:
  Drives(const Settings& settings, Disk& disk);

  // A file that this creates is known to its directory, on the medium, once it has been flushed.
  File Open(std::string_view name, OpenMode mode);

  // A new, empty file in the directory of `name`, which no program can see. It takes the place of
  // `name` in one step when it is committed, and otherwise vanishes with its File. Opening it
  // fails as creating `name` would: when that is read-only, for instance.
  File OpenReplacement(std::string_view name);
  // Flushes and closes the replacement, and puts it in place on the medium.
  void Commit(File replacement);

  // Whether there is a file, not a directory, of this name. A critical error is thrown, and so is
  // "access denied": the file may well be there.
  bool Exists(std::string_view name);
  void Delete(std::string_view name);
  void MakeDirectory(std::string_view name);

  int Attributes(std::string_view name);
  void SetAttributes(std::string_view name, int attributes);

  // The entries that match a name with the wildcards "*" and "?", sorted by name. Hidden, system,
  // directory ("." and ".." too, except in a root) and label entries are found only when their bit
  // is in `attributes`. No match is an empty list; a missing directory is an error.
  std::vector<DirectoryEntry> Find(std::string_view pattern, int attributes);

  char CurrentDrive() const;
  // "\ZEVRO", or "\" for the root.
  std::string CurrentDirectory(char drive) const;
  // With its drive, from the root, in upper case, without "." and "..". Looks at no disk.
  std::string FullName(std::string_view name) const;

  // Whether both names lead to one existing directory, also by way of different drives.
  bool IsSameDirectory(std::string_view first, std::string_view second);
  DirectoryAccess AccessTo(std::string_view directory);

  // Where the directory that a name leads to stands to another directory, or to a folder of the
  // host. The folders themselves are compared, as the host finds them by way of links and "..",
  // not their names. A directory that is not there yet lies inside the last folder on its way; a
  // missing other is apart from everything.
  Nesting NestingOf(std::string_view directory, std::string_view other);
  Nesting NestingToHost(std::string_view directory, const std::filesystem::path& host_folder);

  // Null for a letter that is no drive.
  const DriveSettings* SettingsOf(char drive) const;
  DriveSpace Space(char drive);

  // Tells the diskette that is in a drive from the one that was there before.
  std::pair<std::uint64_t, std::uint64_t> MediumIn(char drive);

  // Up to 11 characters; empty when there is none.
  std::string VolumeLabel(char drive);
  void SetVolumeLabel(char drive, std::string_view label);

  // While the verify switch is on, a file is flushed before its Close reports success.
  bool Verify() const { return *verify_; }
  void SetVerify(bool on) { *verify_ = on; }

 private:
  friend class Network;
  DosPath Parse(std::string_view name) const;
  Folder Enter(const DosPath& directory, std::string_view name);
  // As far as the parts lead; `whole` says whether that is all the way.
  Folder EnterFarthest(const DosPath& directory, std::string_view name, bool& whole);
  // The folders from the farthest that the name leads to up to the host's root.
  std::vector<FileVersion> LineageOf(std::string_view name, bool& whole);
  Folder EnterDirectory(std::string_view directory);
  Folder EnterRoot(char drive);
  NameInFolder Locate(std::string_view name);

  Disk& disk_;
  std::map<char, DriveSettings> drives_;
  char current_drive_;
  std::string current_directory_;
  std::shared_ptr<bool> verify_ = std::make_shared<bool>(false);  // open files look at it too
};

}  // namespace zevro
