// The host's disk with faults on demand: a chosen operation fails, or the power does.
//
// It only notes a flush and does not wait for the medium, which keeps the tests quick.
#pragma once

#include <cerrno>

#include "station/disk.h"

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
  // (0 loses all of it). Call it when every file is closed.
  void LoseUnflushed(unsigned seed = 0);
};

}  // namespace zevro::test
