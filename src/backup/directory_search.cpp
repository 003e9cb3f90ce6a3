/*
 * Finds all matches at once and then hands them out one at a time. DirSearchName is both the
 * question and the answer: DirFindFirst reads the specification from it, and each step overwrites
 * it with a name, or empties it at the end.
 */
#include "backup/directory_search.h"

#include <utility>
#include <vector>

#include "base/text.h"

namespace zevro {
namespace {

constexpr int kAlsoFound = attribute::kHidden | attribute::kSystem | attribute::kDirectory;

std::vector<DirectoryEntry> Matches(Drives& drives, const std::string& specification) {
  try {
    return drives.Find(specification, kAlsoFound);
  } catch (const DiskError& error) {
    // A missing path or drive counts as no match; other disk errors go on to the caller.
    if (error.Code() != DosError::kPathNotFound && error.Code() != DosError::kInvalidDrive) throw;
    return {};
  }
}

}  // namespace

void DirFindFirst(Drives& drives, DirectorySearch& search) {
  std::string specification(TrimRight(search.DirSearchName));
  // "DATA*" is thus searched as "DATA*.*".
  if (!Contains(specification, ".")) specification += ".*";
  const std::vector<DirectoryEntry> found = Matches(drives, specification);
  search.Remaining.assign(found.begin(), found.end());
  DirFindNext(search);
}

void DirFindNext(DirectorySearch& search) {
  search.DirSearchName.clear();
  search.DirSearchEnd = search.Remaining.empty();
  if (search.DirSearchEnd) return;
  search.DirSearchName = std::move(search.Remaining.front().Name);
  search.DirSearchAttribute = search.Remaining.front().Attributes;
  search.Remaining.pop_front();
}

}  // namespace zevro
