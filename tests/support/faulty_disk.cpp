/*
 * Passes disk calls on to Disk, but counts them first and can make a chosen one fail, or all from
 * a chosen one on. Fails does the counting in operations_ and compares it with fault_, so which
 * call is hit depends on the order of all calls before it. Writes, resizes and changes of names
 * are noted in unflushed_ before they are made, and a flush is noted there as well. LoseUnflushed
 * then strikes at what those notes hold.
 */
#include "support/faulty_disk.h"

#include <fcntl.h>

namespace zevro::test {

int FaultyDisk::Operations() const { return operations_; }

// Counts from the operations already done: after 10 of them, n = 3 lets 11 and 12 through and
// fails 13.
void FaultyDisk::FailOperation(int n, int error) {
  fault_ = {.Operation = operations_ + n, .Error = error};
  has_failed_ = false;
  sent_half_ = false;
}

void FaultyDisk::FailFrom(int n) {
  FailOperation(n);
  // Has to come after FailOperation, which replaces the whole fault.
  fault_.Lasts = true;
}

bool FaultyDisk::HasFailed() const { return has_failed_; }

// has_failed_ is kept, so a test can still ask afterwards whether the fault was met.
void FaultyDisk::Heal() { fault_ = {}; }

void FaultyDisk::LoseUnflushed(unsigned seed) { unflushed_.Strike(seed); }

// Must be called exactly once per operation, since every call moves the count.
bool FaultyDisk::Fails() {
  ++operations_;
  const bool fails =
      operations_ == fault_.Operation || (fault_.Lasts && operations_ > fault_.Operation);
  has_failed_ = has_failed_ || fails;
  return fails;
}

int FaultyDisk::Open(int folder, const std::string& name, int flags, unsigned mode) {
  if (Fails()) return -fault_.Error;
  HostStatus existing;
  // Only an exclusive open of a name that does not exist yet is noted as a new name. The look-up
  // goes straight to Disk, so it neither counts as an operation nor fails.
  if ((flags & O_EXCL) != 0 && Disk::StatusOfName(folder, name, existing) == -ENOENT) {
    unflushed_.NoteNames(folder, {name});
  }
  return Disk::Open(folder, name, flags, mode);
}

int FaultyDisk::Close(Descriptor file) {
  return Fails() ? -fault_.Error : Disk::Close(std::move(file));
}

std::int64_t FaultyDisk::Read(int file, std::int64_t offset, std::span<char> buffer) {
  return Fails() ? -fault_.Error : Disk::Read(file, offset, buffer);
}

std::int64_t FaultyDisk::Write(int file, std::int64_t offset, std::string_view bytes) {
  const bool fails = Fails();
  // The write that meets the fault still puts its first half on the disk: of 100 bytes, 50 arrive
  // and the caller gets the error. Later writes under a lasting fault put down nothing.
  if (fails) bytes = bytes.substr(0, operations_ == fault_.Operation ? bytes.size() / 2 : 0);
  // Gets the shortened bytes, and gets them while the file still has its old contents.
  unflushed_.NoteWrite(file, offset, bytes);
  const std::int64_t result = Disk::Write(file, offset, bytes);
  return fails ? -fault_.Error : result;
}

// A device tells how much it took, and fails at the next call.
std::int64_t FaultyDisk::Send(int device, std::string_view bytes,
                              std::chrono::milliseconds patience) {
  if (!Fails()) return Disk::Send(device, bytes, patience);
  // Fails outright if half was already sent, if a lasting fault is past its first operation, or if
  // there are too few bytes to halve. exchange also clears the mark for the next fault.
  if (std::exchange(sent_half_, false) || operations_ != fault_.Operation || bytes.size() < 2) {
    return -fault_.Error;
  }
  sent_half_ = true;
  // Takes the count back so that the next operation meets the same fault. With the fault at 5 and
  // 10 bytes to send, this call sends 5 and returns the count to 4; the next one is number 5 again
  // and gets the error.
  --operations_;
  return Disk::Send(device, bytes.substr(0, bytes.size() / 2), patience);
}

int FaultyDisk::Resize(int file, std::int64_t size) {
  if (Fails()) return -fault_.Error;
  unflushed_.NoteResize(file, size);
  return Disk::Resize(file, size);
}

// Only noted: the real flush is not called, and success is reported.
int FaultyDisk::Flush(int file, bool /*with_status*/) {
  if (Fails()) return -fault_.Error;
  unflushed_.NoteFlush(file);
  return 0;
}

// Counts as one operation, like the flush of a file.
int FaultyDisk::FlushFolder(int folder) { return FaultyDisk::Flush(folder, true); }

int FaultyDisk::Rename(int folder, const std::string& from, const std::string& to) {
  if (Fails()) return -fault_.Error;
  // A rename touches two names, the one that goes and the one that may be replaced.
  unflushed_.NoteNames(folder, {from, to});
  return Disk::Rename(folder, from, to);
}

int FaultyDisk::Remove(int folder, const std::string& name) {
  if (Fails()) return -fault_.Error;
  unflushed_.NoteNames(folder, {name});
  return Disk::Remove(folder, name);
}

int FaultyDisk::Status(int file, HostStatus& status) {
  const int result = Fails() ? -fault_.Error : Disk::Status(file, status);
  status.Version.OnLocalDisk = false;  // so that a shared drive is treated as one on a server
  return result;
}

// Clears the flag just as Status does, so that a file looks the same whether asked for by name or
// by descriptor.
int FaultyDisk::StatusOfName(int folder, const std::string& name, HostStatus& status) {
  const int result = Fails() ? -fault_.Error : Disk::StatusOfName(folder, name, status);
  status.Version.OnLocalDisk = false;
  return result;
}

// Times, like mode and group below, are not noted in unflushed_.
int FaultyDisk::SetModified(int file, std::int64_t seconds) {
  return Fails() ? -fault_.Error : Disk::SetModified(file, seconds);
}

int FaultyDisk::SetMode(int file, unsigned mode) {
  return Fails() ? -fault_.Error : Disk::SetMode(file, mode);
}

int FaultyDisk::SetGroup(int file, unsigned group) {
  return Fails() ? -fault_.Error : Disk::SetGroup(file, group);
}

// A fault here means that Disk is not asked, so no lock is taken or released.
int FaultyDisk::Lock(int file, ByteRange range, LockKind kind, bool wait) {
  return Fails() ? -fault_.Error : Disk::Lock(file, range, kind, wait);
}

int FaultyDisk::List(int folder, std::vector<std::string>& names) {
  return Fails() ? -fault_.Error : Disk::List(folder, names);
}

int FaultyDisk::MakeFolder(int folder, const std::string& name, unsigned mode) {
  return Fails() ? -fault_.Error : Disk::MakeFolder(folder, name, mode);
}

int FaultyDisk::Access(int folder, int rights) {
  return Fails() ? -fault_.Error : Disk::Access(folder, rights);
}

// On a fault, space keeps what the caller had in it.
int FaultyDisk::Space(int folder, DriveSpace& space) {
  return Fails() ? -fault_.Error : Disk::Space(folder, space);
}

int FaultyDisk::Origin(int folder, std::uint64_t& origin) {
  return Fails() ? -fault_.Error : Disk::Origin(folder, origin);
}

}  // namespace zevro::test
