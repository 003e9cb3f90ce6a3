// Walks the entries that match a file specification with the wildcards "*" and "?".
//
//   DirectorySearch search{.DirSearchName = "C:\\DATA\\*.DAT"};
//   for (DirFindFirst(drives, search); !search.DirSearchEnd; DirFindNext(search)) ...
//
// Hidden and system files and directories ("." and ".." too) are delivered with the ordinary
// files, in the order of their names; the volume label is not. The directory is read once, by
// DirFindFirst, so nothing that is done to the disk between two steps disturbs the search.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "station/drives.h"

namespace zevro {

struct DirectorySearch {
  // Before DirFindFirst the specification; after each step the entry's name, or "" at the end.
  std::string DirSearchName;
  int DirSearchAttribute = 0;
  bool DirSearchEnd = false;
  std::deque<DirectoryEntry> Remaining = {};
};

// A specification without any "." gets ".*". Every search begins with this.
std::string WithAnyExtension(std::string_view specification);

// A drive or directory that does not exist has no entries. One that cannot be read throws its
// DiskError, so that it never passes for empty.
void DirFindFirst(Drives& drives, DirectorySearch& search);
void DirFindNext(DirectorySearch& search);

// A whole search: the names that it delivers, without the directories.
std::vector<std::string> FindFiles(Drives& drives, const std::string& specification);

}  // namespace zevro
