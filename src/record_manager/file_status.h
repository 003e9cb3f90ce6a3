// What an operation on a data file answers. Anything worse than these is a numbered error.
#pragma once

namespace zevro {

enum class FileStatus {
  kDone = 0,
  kNotFound = 1,  // no such record, or the end of the file
  kDuplicateKey = 5,
  kChangedByOther = 80,  // another station changed or deleted the record since it was read
  kTryAgain = 98,
};

}  // namespace zevro
