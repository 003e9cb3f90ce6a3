/*
 * Reads the main file and finds the records that fit the search values. SearchLoop alternates
 * between SearchStep, which reads a record and checks its key, and RecordMatches, which unpacks it
 * and compares its fields. Each access goes through MainFileAccess, where a program's own hook
 * takes the place of the plain file call. Positions and keys travel in the frame, in FileCall and
 * LastReadKey.
 */
#include "frame/main_file.h"

#include <algorithm>

#include "base/text.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

// Only the value is put in upper case, so the search text must be so already. "SMI" finds
// "Goldsmith" as well as "Smith", since the place within the value does not matter.
bool ContainsInAnyCase(std::string_view value, std::string_view upper_part) {
  const auto same = [](char in_value, char in_part) { return Upcase(in_value) == in_part; };
  return std::search(value.begin(), value.end(), upper_part.begin(), upper_part.end(), same) !=
         value.end();
}

// The fields that have a search value. The others need not be looked at for every record.
std::vector<int> SearchedFields(const FieldTable& fields) {
  std::vector<int> searched;
  for (int index = 1; index <= fields.Count(); ++index) {
    if (!fields[index].SearchValue.empty()) searched.push_back(index);
  }
  return searched;
}

bool MatchAllFields(const FieldTable& fields, const std::vector<int>& searched) {
  return std::ranges::all_of(searched, [&](int index) {
    return ContainsInAnyCase(fields.Value(index), fields[index].SearchValue);
  });
}

bool RecordMatches(MaintenanceFrame& frame, const std::vector<int>& searched) {
  // The comparison reads the field table, so the record has to be unpacked first.
  RunHook(frame, frame.Hooks.UnpackRecord);
  return MatchAllFields(frame.Fields, searched) &&
         RunHook(frame, frame.Hooks.SearchMatch) != Refusal::kRefused;
}

SearchState SearchStep(MaintenanceFrame& frame, Search& search) {
  const std::optional<FileOperation> read = RtSearchStep(frame.Station.Keyboard, search.StepKind);
  if (!read) return SearchState::kStopped;
  if (MainFileAccess(frame, *read) != FileStatus::kDone) return SearchState::kEnd;
  // With the prefix "AB", a key "ABZ" goes on and "AC" ends the search, which relies on reading in
  // key order. The tests before it spare a plain browse or an empty prefix the extra kGetKey call.
  const bool key_can_match = search.PlainBrowse || search.KeyPrefix.empty() ||
                             KeyInBuffer(frame).starts_with(search.KeyPrefix);
  return key_can_match ? SearchState::kFound : SearchState::kEnd;
}

}  // namespace

FileStatus MainFileAccess(MaintenanceFrame& frame, FileOperation operation) {
  if (frame.Hooks.MainFileAccess) return frame.Hooks.MainFileAccess(operation);
  // With neither hook nor file, nothing is read and the operation counts as done.
  return frame.MainFile != nullptr ? AccessFile(*frame.MainFile, operation) : FileStatus::kDone;
}

SavedPosition CurrentPosition(MaintenanceFrame& frame) {
  MainFileAccess(frame, FileOperation::kGetPosition);
  return TakePosition(frame);
}

const std::string& KeyInBuffer(MaintenanceFrame& frame) {
  MainFileAccess(frame, FileOperation::kGetKey);
  // This is a reference to the frame's one copy, which the next kGetKey replaces. A caller that
  // needs the key longer must copy it.
  return frame.LastReadKey;
}

bool ReadByPosition(MaintenanceFrame& frame, const SavedPosition& position) {
  GivePosition(frame, position);
  return MainFileAccess(frame, FileOperation::kGetByPosition) == FileStatus::kDone;
}

bool ReadForDisplay(MaintenanceFrame& frame, const SavedPosition& position) {
  if (!ReadByPosition(frame, position)) return false;
  RunHook(frame, frame.Hooks.UnpackRecord);
  return true;
}

SearchState SearchLoop(MaintenanceFrame& frame, Search& search) {
  ShowCommandLine(frame, "Now searching.  Press <Esc> to stop searching.");
  std::vector<int> searched;
  // A plain browse leaves the list empty, which every record matches, so the SearchMatch hook
  // alone decides.
  if (!search.PlainBrowse) searched = SearchedFields(frame.Fields);
  while (true) {
    const SearchState state = SearchStep(frame, search);
    if (state != SearchState::kFound || RecordMatches(frame, searched)) return state;
  }
}

}  // namespace zevro
