/*
 * Keeps the counter for new client codes in the first parameter record. One routine reads it for
 * the offer, the other sets it to one more than the code just added.
 */
#include "clients/client_code.h"

#include "base/error.h"
#include "base/number_text.h"
#include "records/client_files.h"

namespace zevro {
namespace {

// Compared as text, where letters sort after digits: "A100" also counts as outside the sequence.
constexpr std::string_view kFirstCodeOutsideSequence = "9990";

void ReadParameters(KeyedFile& parameters) {
  if (AccessFile(parameters, FileOperation::kFirst) != FileStatus::kDone) {
    Raise(ErrorNumber::kBadOperation, "The system parameter file has no record.");
  }
}

// Only the leading digits count: "12E3" is a code, not a number with an exponent.
std::string CodeAfter(std::string_view code) {
  // "12E3" is cut to "12" and yields 13, filled with zeros to the slot's width.
  const std::string_view digits = code.substr(0, code.find_first_not_of(" 0123456789"));
  return ZeroFilledNumber(WholeNumberValue(digits) + 1, parameter_record::kNextClientCode.Width);
}

}  // namespace

std::string ReadNextClientCode(KeyedFile& parameters) {
  ReadParameters(parameters);
  return std::string(parameters.Record.Get(parameter_record::kNextClientCode));
}

void AdvanceNextClientCode(KeyedFile& parameters, std::string_view added_code) {
  if (added_code >= kFirstCodeOutsideSequence) return;
  FileStatus status = FileStatus::kTryAgain;
  while (MetAnotherStation(status)) {
    // Each try reads the record afresh, so it builds on what another station has just written.
    ReadParameters(parameters);
    parameters.Record.Put(parameter_record::kNextClientCode, CodeAfter(added_code));
    status = AccessFile(parameters, FileOperation::kUpdate);
  }
  if (status != FileStatus::kDone) {
    Raise(ErrorNumber::kBadOperation, "The next client code could not be written.");
  }
}

}  // namespace zevro
