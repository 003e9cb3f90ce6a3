// The host's disk with faults on demand: a chosen operation fails, or the power does.
//
// It only notes a flush and does not wait for the medium, which keeps the tests quick.
#pragma once

#include <cerrno>

#include "station/disk.h"
#include "support/power_loss.h"

namespace zevro::test {

class FaultyDisk : public Disk {
 public:
  // The operations made so far: run the work once to learn how many there are to fail.
  int Operations() const;

  // The n-th operation from now on (1 is the next) fails; a write first moves half of its bytes.
  void FailOperation(int n, int error = EIO);
  // So does every operation after it, as if the process had been killed there.
  void FailFrom(int n);
  // Whether the chosen operation was reached.
  bool HasFailed() const;
  // No operation fails any more.
  void Heal();

  // A power loss: what was written and not flushed is lost, wholly or in part as the seed decides
  // (0 loses all of it). So are names that were created, changed or removed in a folder that was
  // not flushed afterwards. Call it when every file is closed.
  void LoseUnflushed(unsigned seed = 0);

  // Each of these counts as one operation. Unlocking is none, since it cannot fail.
  int Open(int folder, const std::string& name, int flags, unsigned mode) override;
  int Close(Descriptor file) override;
  std::int64_t Read(int file, std::int64_t offset, std::span<char> buffer) override;
  std::int64_t Write(int file, std::int64_t offset, std::string_view bytes) override;
  std::int64_t Send(int device, std::string_view bytes,
                    std::chrono::milliseconds patience) override;
  int Resize(int file, std::int64_t size) override;
  int Flush(int file, bool with_status) override;
  int FlushFolder(int folder) override;
  int Status(int file, HostStatus& status) override;
  int StatusOfName(int folder, const std::string& name, HostStatus& status) override;
  int SetModified(int file, std::int64_t seconds) override;
  int SetMode(int file, unsigned mode) override;
  int SetGroup(int file, unsigned group) override;
  int Lock(int file, ByteRange range, LockKind kind, bool wait) override;
  int List(int folder, std::vector<std::string>& names) override;
  int MakeFolder(int folder, const std::string& name, unsigned mode) override;
  int Rename(int folder, const std::string& from, const std::string& to) override;
  int Remove(int folder, const std::string& name) override;
  int Access(int folder, int rights) override;
  int Space(int folder, DriveSpace& space) override;
  int Origin(int folder, std::uint64_t& origin) override;

 private:
  struct Fault {
    int Operation = 0;  // counted from the start; 0 for none
    int Error = EIO;
    bool Lasts = false;
  };

  // Counts an operation, and tells whether it is to fail.
  bool Fails();

  int operations_ = 0;
  Fault fault_;
  bool has_failed_ = false;
  bool sent_half_ = false;
  PowerLoss unflushed_;
};

}  // namespace zevro::test
