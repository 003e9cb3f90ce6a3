#include "utilities/conversion_pairs.h"

#include <algorithm>

#include "base/error.h"
#include "utilities/utility_files.h"

namespace zevro {
namespace {

namespace layout = conversion_pair_record;

constexpr std::size_t kMostPairs = 250;

bool ChangesCode(const ConversionPair& pair) { return pair.OldCode != pair.NewCode; }

// Comes back to the record afterwards, so that the reading goes on from it.
void MarkPair(KeyedFile& file) {
  if (AccessFile(file, FileOperation::kGetPosition) != FileStatus::kDone) {
    Raise(ErrorNumber::kRecordMissing, "The place of a pair of codes in EMCONV is not known.");
  }
  const SavedPosition position = TakePosition(file.Frame);
  file.Record.Put(layout::kState, "I");
  AccessFile(file, FileOperation::kUpdate);
  GivePosition(file.Frame, position);
  if (AccessFile(file, FileOperation::kGetByPosition) != FileStatus::kDone) {
    Raise(ErrorNumber::kRecordLost, "A pair of codes vanished from EMCONV while it was read.");
  }
}

bool FindEmployee(KeyedFile& employees, std::string_view code) {
  employees.Record.Put(employee_record::kCode, code);
  return EmployeeAccess(employees, FileOperation::kGetEqual) == FileStatus::kDone;
}

}  // namespace

ConversionPairs ReadConversionPairs(KeyedFile& file) {
  ConversionPairs pairs;
  for (FileStatus status = AccessFile(file, FileOperation::kFirst); status == FileStatus::kDone;
       status = AccessFile(file, FileOperation::kNext)) {
    if (pairs.size() == kMostPairs) {
      Raise(ErrorNumber::kCannotContinue, "EMCONV holds more than 250 pairs of codes.");
    }
    pairs.push_back({.OldCode = std::string(file.Record.Get(layout::kOldCode)),
                     .NewCode = std::string(file.Record.Get(layout::kNewCode))});
    MarkPair(file);
  }
  return pairs;
}

bool AreChained(const ConversionPairs& pairs) {
  return std::ranges::any_of(pairs, [&](const ConversionPair& pair) {
    const auto next = std::ranges::find(pairs, pair.NewCode, &ConversionPair::OldCode);
    return next != pairs.end() && ChangesCode(*next);
  });
}

void RemoveOldEmployees(KeyedFile& employees, const ConversionPairs& pairs) {
  const auto is_a_new_code = [&](const std::string& code) {
    return std::ranges::find(pairs, code, &ConversionPair::NewCode) != pairs.end();
  };
  for (const ConversionPair& pair : pairs) {
    if (is_a_new_code(pair.OldCode)) continue;
    while (FindEmployee(employees, pair.OldCode)) {
      if (EmployeeAccess(employees, FileOperation::kDelete) != FileStatus::kDone) {
        Raise(ErrorNumber::kCannotContinue, "Employee " + pair.OldCode + " could not be deleted.");
      }
    }
  }
}

}  // namespace zevro
