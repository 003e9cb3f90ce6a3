// What DOS knows about a folder and the host does not: the volume label, and attributes.
//
// They are kept in a dot-file inside the folder, so that they travel with it. The file exists only
// while it has something to say. Its lines are "label=BACKUP 001" and "SECRET.DAT=34"; one that
// cannot be understood is passed over.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "station/drives.h"
#include "station/folder.h"

namespace zevro {

inline constexpr std::size_t kLabelLength = 11;

// The others follow from the host's file: its kind and its permissions.
inline constexpr int kNotedAttributes =
    attribute::kHidden | attribute::kSystem | attribute::kArchive | attribute::kShareable;

struct FolderNotes {
  std::string Label;
  std::map<std::string, int> Attributes;  // of the entries that are not ordinary

  bool operator==(const FolderNotes&) const = default;
};

bool IsValidLabel(std::string_view label);

FolderNotes ReadNotes(const Folder& folder);

// In one step, on the medium, and without losing another station's change. Writes nothing when
// nothing changes. `change` may be called more than once.
void ChangeNotes(const Folder& folder, const std::function<void(FolderNotes&)>& change);

// Makes the entry of this name an ordinary one again.
void ForgetAttributes(const Folder& folder, const std::string& name);

}  // namespace zevro
