/*
 * Reads all matching entries at once into a queue and delivers them one by one. DirFindFirst fills
 * Remaining and takes its first step through DirFindNext, which empties the queue from the front
 * and sets DirSearchEnd when nothing is left. FindFiles runs that loop to the end and leaves out
 * the directories.
 */
#include "station/directory_search.h"

#include <utility>

#include "base/text.h"

namespace zevro {
namespace {

constexpr int kAlsoFound = attribute::kHidden | attribute::kSystem | attribute::kDirectory;

std::vector<DirectoryEntry> Matches(Drives& drives, const std::string& specification) {
  try {
    return drives.Find(specification, kAlsoFound);
  } catch (const DiskError& error) {
    if (error.Code() != DosError::kPathNotFound && error.Code() != DosError::kInvalidDrive) throw;
    return {};
  }
}

}  // namespace

std::string WithAnyExtension(std::string_view specification) {
  return std::string(TrimRight(specification)) + (Contains(specification, ".") ? "" : ".*");
}

void DirFindFirst(Drives& drives, DirectorySearch& search) {
  // The specification is used before DirFindNext overwrites it with a name.
  const std::vector<DirectoryEntry> found = Matches(drives, WithAnyExtension(search.DirSearchName));
  search.Remaining.assign(found.begin(), found.end());
  DirFindNext(search);
}

void DirFindNext(DirectorySearch& search) {
  search.DirSearchName.clear();
  search.DirSearchEnd = search.Remaining.empty();
  if (search.DirSearchEnd) return;
  // The front entry must stay in place until both its name and its attributes are taken.
  search.DirSearchName = std::move(search.Remaining.front().Name);
  search.DirSearchAttribute = search.Remaining.front().Attributes;
  search.Remaining.pop_front();
}

std::vector<std::string> FindFiles(Drives& drives, const std::string& specification) {
  std::vector<std::string> names;
  DirectorySearch search{.DirSearchName = specification};
  for (DirFindFirst(drives, search); !search.DirSearchEnd; DirFindNext(search)) {
    const bool is_file = (search.DirSearchAttribute & attribute::kDirectory) == 0;
    if (is_file) names.push_back(search.DirSearchName);
  }
  return names;
}

}  // namespace zevro
