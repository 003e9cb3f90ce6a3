/*
 * Wraps AccessFile for the operator file so that callers work on plain records while the file
 * holds scrambled ones. A protected operation passes through ProtectOperatorRecord, the file call
 * and VerifyOperatorRecord, all on the one buffer in the KeyedFile. Reading, naming and rewriting
 * an operator are built on that path.
 */
#include "records/operator_file.h"

#include <random>

#include "base/error.h"
#include "base/text.h"

namespace zevro {
namespace {

namespace layout = operator_record;

// For each operation code from 0 on, whether it moves a record.
constexpr std::string_view kProtectedOperations = "NNYYNYYYNYNNYYNNNNNNNNNY";

// A code outside the table counts as unprotected.
bool IsProtected(FileOperation operation) {
  const int code = static_cast<int>(operation);
  return code >= 0 && code < Length(kProtectedOperations) && kProtectedOperations[code] == 'Y';
}

double OperatorRecordSum(const RecordBuffer& record) {
  // The sum starts at the id, so it covers neither the key byte nor the checksum itself.
  int sum = 0;
  for (const char character : record.Bytes().substr(layout::kId.Offset)) sum += CodeOf(character);
  return sum;
}

// Neither half of the key byte is 0, so that both halves of every byte change.
int NewKeyByte(int seed) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution half(1, 15);
  // A draw of its own fixes the order of the two: halves 3 and 10 give 16 * 3 + 10 = 58.
  const int high = half(generator);
  return 16 * high + half(generator);
}

// The order matters: the sum is taken over plain text, and the scrambling needs the key byte in
// place. The id stays plain because scrambling starts behind it.
void ProtectOperatorRecord(RecordBuffer& record, const Clock& clock) {
  record.PutCode(layout::kKeyByte, NewKeyByte(clock.Now().Second));
  record.PutReal(layout::kChecksum, OperatorRecordSum(record));
  XorScramble(record.WritableBytes(), layout::kId.End());
}

void VerifyOperatorRecord(RecordBuffer& record) {
  XorScramble(record.WritableBytes(), layout::kId.End());
  if (OperatorRecordSum(record) != record.GetReal(layout::kChecksum)) {
    const std::string id(record.Get(layout::kId));
    Raise(ErrorNumber::kRecordProtection, "The record of operator " + id + " is damaged.",
          "\"zevro operator " + id + " NAME\" puts this right.");
  }
}

}  // namespace

FileStatus OperatorFileAccess(KeyedFile& operators, FileOperation operation) {
  if (!IsProtected(operation)) return AccessFile(operators, operation);

  // Also before a read: one that finds nothing leaves the buffer alone, and it must verify too.
  ProtectOperatorRecord(operators.Record, operators.Frame.Station.Clock);
  const FileStatus status = AccessFile(operators, operation);
  VerifyOperatorRecord(operators.Record);
  // On a miss the name field carries the notice, which is what OperatorName then returns.
  if (operation == FileOperation::kGetEqual && status != FileStatus::kDone) {
    operators.Record.Put(layout::kName, kNotInFile);
  }
  return status;
}

bool ReadOperator(KeyedFile& operators, std::string_view id) {
  operators.Record.Put(layout::kId, id);
  return OperatorFileAccess(operators, FileOperation::kGetEqual) == FileStatus::kDone;
}

std::string OperatorName(KeyedFile& operators, std::string_view id) {
  ReadOperator(operators, id);
  return std::string(operators.Record.Get(layout::kName));
}

// The change may run several times, each time on a freshly read record, so it must not build on an
// earlier run.
bool RewriteOperator(KeyedFile& operators, std::string_view id,
                     const std::function<void(RecordBuffer&)>& change) {
  while (ReadOperator(operators, id)) {
    change(operators.Record);
    const FileStatus status = OperatorFileAccess(operators, FileOperation::kUpdate);
    if (status == FileStatus::kDone) return true;
    if (status != FileStatus::kChangedByOther) {
      Raise(ErrorNumber::kRefused, "Operator " + std::string(id) + " could not be rewritten.");
    }
  }
  return false;
}

// The text must not be empty, and an offset of 0 would turn the key itself into 0.
void XorScramble(std::span<char> text, int offset) {
  const char key = text.front();
  for (char& character : text.subspan(offset)) character = static_cast<char>(character ^ key);
}

}  // namespace zevro
