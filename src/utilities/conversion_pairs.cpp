/*
 * Reads the pairs of employee codes into memory, refuses unfit ones, and later deletes the
 * employees whose codes are no longer in use. The reading goes through the file twice: the first
 * pass only checks and collects, and the second writes the marks, so a bad pair near the end
 * leaves the earlier records unmarked. AreChained and RemoveOldEmployees then work from the pairs
 * in memory.
 */
#include "utilities/conversion_pairs.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "utilities/utility_files.h"

namespace zevro {
namespace {

namespace layout = conversion_pair_record;

// The message in ReadConversionPairs spells this number out, so the two have to be changed
// together.
constexpr std::size_t kMostPairs = 250;

bool ChangesCode(const ConversionPair& pair) { return pair.OldCode != pair.NewCode; }

// Comes back to the record afterwards, so that the reading goes on from it.
void MarkPair(KeyedFile& file) {
  if (AccessFile(file, FileOperation::kGetPosition) != FileStatus::kDone) {
    Raise(ErrorNumber::kRecordMissing, "The place of a pair of codes in EMCONV is not known.");
  }
  // The position passes through the frame, which other file calls share. It is therefore kept here
  // during the update and given back just before the read that needs it.
  const SavedPosition position = TakePosition(file.Frame);
  file.Record.Put(layout::kState, "I");
  AccessFile(file, FileOperation::kUpdate);
  GivePosition(file.Frame, position);
  if (AccessFile(file, FileOperation::kGetByPosition) != FileStatus::kDone) {
    Raise(ErrorNumber::kRecordLost, "A pair of codes vanished from EMCONV while it was read.");
  }
}

// In quotes, with each control character as its code, so that every one of them shows.
std::string Quoted(std::string_view code) {
  std::string quoted = "\"";
  for (const char character : code) {
    // A code of A, a tab and B comes out as "A<9>B".
    quoted += IsControl(character) ? "<" + std::to_string(CodeOf(character)) + ">"
                                   : std::string(1, character);
  }
  return quoted + "\"";
}

// The answer is a clause without a subject, which PairProblem completes, as in "whose old code is
// blank". Nothing is returned for a fit code.
std::optional<std::string> CodeProblem(std::string_view code) {
  if (IsBlank(code)) return "is blank";
  if (std::ranges::any_of(code, IsControl)) return "holds a control character";
  return std::nullopt;
}

bool FindEmployee(KeyedFile& employees, std::string_view code) {
  // Finding the employee also makes that record the current one, and the delete in
  // RemoveOldEmployees relies on this.
  employees.Record.Put(employee_record::kCode, code);
  return EmployeeAccess(employees, FileOperation::kGetEqual) == FileStatus::kDone;
}

}  // namespace

std::optional<std::string> PairProblem(const RecordBuffer& record) {
  const std::string_view old_code = record.Get(layout::kOldCode);
  const std::string_view new_code = record.Get(layout::kNewCode);
  const std::string pair = "the pair " + Quoted(old_code) + " to " + Quoted(new_code);
  if (const auto problem = CodeProblem(old_code)) return pair + ", whose old code " + *problem;
  if (const auto problem = CodeProblem(new_code)) return pair + ", whose new code " + *problem;
  return std::nullopt;
}

ConversionPairs ReadConversionPairs(KeyedFile& file) {
  ConversionPairs pairs;
  for (FileStatus status = AccessFile(file, FileOperation::kFirst); status == FileStatus::kDone;
       status = AccessFile(file, FileOperation::kNext)) {
    // Tested before the pair is added, so 250 pairs pass and the next one raises the error.
    if (pairs.size() == kMostPairs) {
      Raise(ErrorNumber::kCannotContinue, "EMCONV holds more than 250 pairs of codes.");
    }
    if (const std::optional<std::string> problem = PairProblem(file.Record)) {
      Raise(ErrorNumber::kCannotContinue,
            "EMCONV holds " + *problem +
                ".  Nothing has been changed.  To mend it, delete EMCONV.DAT and EMCONV.IDX in "
                "the data path, and load all the pairs again.");
    }
    // The codes are copied because Get returns views of the record, and the next read overwrites
    // it.
    pairs.push_back({.OldCode = std::string(file.Record.Get(layout::kOldCode)),
                     .NewCode = std::string(file.Record.Get(layout::kNewCode))});
  }
  for (FileStatus status = AccessFile(file, FileOperation::kFirst); status == FileStatus::kDone;
       status = AccessFile(file, FileOperation::kNext)) {
    MarkPair(file);
  }
  return pairs;
}

bool AreChained(const ConversionPairs& pairs) {
  return std::ranges::any_of(pairs, [&](const ConversionPair& pair) {
    // A to B with B to C is chained, and so is the swap of A and B. A to B with B to B is not, for
    // the second pair leaves B as it is; nor is A to A, which finds only itself.
    const auto next = std::ranges::find(pairs, pair.NewCode, &ConversionPair::OldCode);
    return next != pairs.end() && ChangesCode(*next);
  });
}

void RemoveOldEmployees(KeyedFile& employees, const ConversionPairs& pairs) {
  const auto is_a_new_code = [&](const std::string& code) {
    return std::ranges::find(pairs, code, &ConversionPair::NewCode) != pairs.end();
  };
  for (const ConversionPair& pair : pairs) {
    // Of A to B and B to C, A is deleted and B stays. A pair from A to A keeps its employee as
    // well, since A is then a new code.
    if (is_a_new_code(pair.OldCode)) continue;
    // More than one record may carry the code, so the search is repeated until it finds none. A
    // delete that fails has to raise an error, or the same record would be found again without
    // end.
    while (FindEmployee(employees, pair.OldCode)) {
      if (EmployeeAccess(employees, FileOperation::kDelete) != FileStatus::kDone) {
        Raise(ErrorNumber::kCannotContinue, "Employee " + pair.OldCode + " could not be deleted.");
      }
    }
  }
}

}  // namespace zevro
