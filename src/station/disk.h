// The host's file system behind one narrow interface, which tests replace to make it fail.
//
// Each method is one request to the host, and these are the real ones. None throws: a negative
// result is the host's error number, negated. A name is taken relative to an open folder, so that
// what was checked is what gets used.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "station/file.h"

namespace zevro {

// Owns an open file or folder of the host, and closes it without a word.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(other.Release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor();

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }
  int Release() { return std::exchange(number_, -1); }

 private:
  int number_ = -1;
};

struct HostStatus {
  FileVersion Version;
  bool IsFile = false;  // a link, a pipe or a device is neither file nor folder
  bool IsFolder = false;
  unsigned Mode = 0;  // the permission bits
  unsigned Group = 0;
};

struct DriveSpace {
  std::int64_t FreeBytes = 0;
  std::int64_t Capacity = 0;
  std::int64_t FreeEntries = 0;
};

struct ByteRange {
  std::int64_t Start = 0;
  std::int64_t Length = 1;
};

class Disk {
 public:
  virtual ~Disk() = default;

  // The flags are those of open(2); the result is the descriptor.
  virtual int Open(int folder, const std::string& name, int flags, unsigned mode);
  virtual int Close(Descriptor file);

  // These give the number of bytes moved, which may be fewer than were asked for.
  virtual std::int64_t Read(int file, std::int64_t offset, std::span<char> buffer);
  virtual std::int64_t Write(int file, std::int64_t offset, std::string_view bytes);
  // To a pipe or a device, without a signal; ETIMEDOUT when it takes nothing in time.
  virtual std::int64_t Send(int device, std::string_view bytes, std::chrono::milliseconds patience);

  virtual int Resize(int file, std::int64_t size);
  // The bytes and the size always; the time stamp and permissions only on request.
  virtual int Flush(int file, bool with_status);
  virtual int FlushFolder(int folder);

  virtual int Status(int file, HostStatus& status);
  // Of a symbolic link itself, not of what it points to.
  virtual int StatusOfName(int folder, const std::string& name, HostStatus& status);
  virtual int SetModified(int file, std::int64_t seconds);
  virtual int SetMode(int file, unsigned mode);
  virtual int SetGroup(int file, unsigned group);

  // A lock belongs to the open file, not to the process. Without waiting, EAGAIN is "taken".
  virtual int Lock(int file, ByteRange range, LockKind kind, bool wait);
  virtual void Unlock(int file, ByteRange range) noexcept;

  virtual int List(int folder, std::vector<std::string>& names);
  virtual int MakeFolder(int folder, const std::string& name, unsigned mode);
  virtual int Rename(int folder, const std::string& from, const std::string& to);
  virtual int Remove(int folder, const std::string& name);

  // The rights are those of access(2).
  virtual int Access(int folder, int rights);
  virtual int Space(int folder, DriveSpace& space);
  // A number that differs between two folders even when the second has the inode of the first.
  virtual int Origin(int folder, std::uint64_t& origin);
};

}  // namespace zevro
