// An open file on one of the station's drives. Every failure is a DiskError.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace zevro {

// A file's date and time as DOS packs them: local time from 1980 on, in steps of two seconds.
struct FileStamp {
  std::uint16_t Date = 0;
  std::uint16_t Time = 0;

  bool operator==(const FileStamp&) const = default;
};
DateTime UnpackStamp(FileStamp stamp);
FileStamp PackStamp(const DateTime& time);

// Tells one file from another, and one content of a file from a later one.
struct FileVersion {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t Size = 0;
  std::int64_t ModifiedNanoseconds = 0;
  std::int64_t ChangedNanoseconds = 0;  // moves on even when the modification time is set back
  bool Removed = false;                 // no name leads to it any more
  bool OnLocalDisk = false;  // known to lie on a device of this machine, and not on a server

  bool operator==(const FileVersion&) const = default;
};

enum class LockKind { kShared, kExclusive };

struct OpenDriveFile;

class File {
 public:
  File();  // not open; Drives::Open gives an open one
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();  // closes without a word; call Close to learn whether what was written arrived

  bool IsOpen() const;

  // Fills the buffer, or as much of it as the file has; returns the number of bytes read.
  std::size_t ReadAt(std::int64_t offset, std::span<char> buffer) const;
  std::string ReadAll() const;

  // These write all the bytes or fail. Append is safe against another station's Append.
  void WriteAt(std::int64_t offset, std::string_view bytes);
  void Append(std::string_view bytes);

  std::int64_t Size() const;
  void Resize(std::int64_t size);

  // Returns when everything written is on the medium.
  void Flush();

  FileStamp Stamp() const;
  void SetStamp(FileStamp stamp);

  // Of the file that is open, and of whatever file stands under its name now (Removed if none).
  FileVersion Version() const;
  FileVersion VersionUnderItsName() const;

  // Waits until no other station stands in the way. The lock covers the whole file, belongs to
  // this File, and ends with it or with the process.
  void Lock(LockKind kind);
  void Unlock() noexcept;

  // Flushes first while the verify switch is on. Does nothing when the file is not open.
  void Close();

 private:
  friend class Drives;
  explicit File(std::unique_ptr<OpenDriveFile> open);
  OpenDriveFile& Opened() const;

  std::unique_ptr<OpenDriveFile> open_;
};

}  // namespace zevro
