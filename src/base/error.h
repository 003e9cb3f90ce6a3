// Numbered errors: how every failure travels that is not handled where it occurs.
//
// A program's error trap catches them and shows the number to the operator, who may quote it to
// customer support. The numbers therefore never change.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace zevro {

enum class ErrorNumber {
  kIllegalValue = 5,
  kOutOfMemory = 7,
  kPrinterTimeout = 24,
  kPrinterFault = 25,
  kOutOfPaper = 27,
  kInternal = 51,
  kFileNotOpen = 52,
  kFileNotFound = 53,  // a program or a file
  kInputOutput = 57,
  kRecordProtection = 57,  // a protected record failed its checksum
  kRecordExists = 58,
  kDiskFull = 61,
  kBadFileName = 64,
  kDirectoryFull = 67,
  kWriteProtected = 70,
  kDriveNotReady = 71,
  kMediaError = 72,
  kAccessDenied = 75,
  kPathNotFound = 76,
  // 91 to 99 are the utilities' own: a table's limit, or data that they cannot work with.
  kTooManyRows = 91,
  kRowWithoutPosition = 92,
  kRecordLost = 97,
  kRecordMissing = 98,
  kCannotContinue = 99,
  kFileIndex = 243,
  kIndexDefinition = 244,
  kNoHandOver = 245,
  kNoFreeFileNumber = 246,
  kRefused = 249,  // a lock or a network call was refused, or a system record is missing
  kBadOperation = 252,
};

class NumberedError : public std::runtime_error {
 public:
  // The explanation is one plain sentence for the operator, in code page 437, and so is the
  // remedy: what puts the failure right, where that is known.
  NumberedError(ErrorNumber number, const std::string& explanation, std::string remedy = "")
      : std::runtime_error(explanation), number_(number), remedy_(std::move(remedy)) {}

  ErrorNumber Number() const { return number_; }
  const std::string& Remedy() const { return remedy_; }

 private:
  ErrorNumber number_;
  std::string remedy_;
};

[[noreturn]] inline void Raise(ErrorNumber number, const std::string& explanation,
                               const std::string& remedy = "") {
  throw NumberedError(number, explanation, remedy);
}

// One number stands for several failures, so a remedy is given where the failure is known.
inline constexpr char kReindexRemedy[] = "\"zevro reindex\" puts this right.";

}  // namespace zevro
