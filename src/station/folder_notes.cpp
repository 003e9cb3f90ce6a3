/*
 * Reads and rewrites the small text file that holds a folder's label and noted attributes. Reading
 * takes no lock, because a change never edits the file in place: ChangeNotes locks the current
 * file, reads it again, and puts a complete new one in its place or removes it when no notes are
 * left.
 */
#include "station/folder_notes.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/text.h"
#include "station/dos_name.h"
#include "station/host_file.h"
#include "station/replacement.h"

namespace zevro {
namespace {

constexpr const char* kNotesName = ".zevro";
constexpr std::string_view kLabelKey = "label";
constexpr std::int64_t kLongestNotes = 4 << 20;  // what is longer is not ours

FolderNotes NotesIn(const Folder& folder, const Descriptor& file) {
  FolderNotes notes;
  for (const std::string& line : SplitLines(ReadStart(folder, file, kLongestNotes))) {
    // The first "=" divides the line, so a label may contain others.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    if (key == kLabelKey) {
      if (IsValidLabel(value)) notes.Label = value;
    } else if (IsDosName(key) && IsAllDigits(value)) {
      // Bits outside the mask are dropped: 35 becomes 34, hidden and archive, without the
      // read-only bit.
      notes.Attributes[key] = WholeNumberValue(value) & kNotedAttributes;
    }
  }
  return notes;
}

std::string TextOf(const FolderNotes& notes) {
  std::string text;
  if (!notes.Label.empty()) text = std::string(kLabelKey) + "=" + notes.Label + "\n";
  for (const auto& [name, attributes] : notes.Attributes) {
    text += name + "=" + std::to_string(attributes) + "\n";
  }
  return text;
}

// Whoever held the lock before has replaced the file, so the lock counts only on the current one.
Descriptor LockNotes(const Folder& folder) {
  for (;;) {
    Descriptor file = OpenOrCreate(folder, kNotesName);
    LockRange(folder, file, kUpdating, LockKind::kExclusive);
    if (LeadsTo(folder, kNotesName, file)) return file;
  }
}

void WriteNotes(const Folder& folder, const std::string& text) {
  if (text.empty()) {
    RemoveName(folder, kNotesName);
    return;
  }
  Descriptor file;
  Replacement replacement(folder, file);
  WriteBytes(folder, file, 0, text);
  // Must come before the replacement is put in place, or a crash could leave the name leading to
  // incomplete notes.
  FlushBytes(folder, file, true);
  replacement.PutInPlaceOf(kNotesName);
}

}  // namespace

bool IsValidLabel(std::string_view label) {
  // Control characters are refused also because a line break would split the label's line in the
  // notes.
  return label.size() <= kLabelLength && std::ranges::none_of(label, IsControl);
}

FolderNotes ReadNotes(const Folder& folder) {
  const std::optional<HostStatus> status = StatusOf(folder, kNotesName);
  if (!status || !status->IsFile) return {};
  const Descriptor file = OpenExisting(folder, kNotesName, false);
  return file.IsOpen() ? NotesIn(folder, file) : FolderNotes{};
}

void ChangeNotes(const Folder& folder, const std::function<void(FolderNotes&)>& change) {
  // This trial without a lock lets a change without effect succeed even in a folder that cannot be
  // written.
  const FolderNotes before = ReadNotes(folder);
  FolderNotes notes = before;
  change(notes);
  if (notes == before) return;

  RequireChangeable(folder);
  const Descriptor locked = LockNotes(folder);
  // Another station may have changed the notes since the trial, so they are read again under the
  // lock and the change is applied to them. The lock must last until WriteNotes is done.
  notes = NotesIn(folder, locked);
  change(notes);
  WriteNotes(folder, TextOf(notes));
}

void ForgetAttributes(const Folder& folder, const std::string& name) {
  ChangeNotes(folder, [&](FolderNotes& notes) { notes.Attributes.erase(name); });
}

}  // namespace zevro
