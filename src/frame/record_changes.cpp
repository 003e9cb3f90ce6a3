/*
 * Adds, changes and deletes records of the main file, and notices when another station has changed
 * a record meanwhile. A change or delete first copies the record and its position into a Change; a
 * write that meets a conflict reads the record again and compares it with that copy. The outcome
 * travels as a WriteResult to ReportNotWritten, while EntryMode tells the loops and the caller
 * whether to go on editing, show a record or leave. All reads share one record buffer, so steps
 * that read another record save the edited contents first and put them back.
 */
#include "frame/record_changes.h"

#include <optional>

#include "frame/field_entry.h"
#include "frame/page_display.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

// A change or a delete in progress.
struct Change {
  SavedPosition OriginalPosition;
  RecordBuffer SavedImage;  // the record as the operator saw it
  std::optional<SavedPosition> NeighbourPosition;
};

enum class WriteResult {
  kWritten,
  kDuplicate,
  kShowOther,  // another station's version of the record is now in the buffer
  kRefused,
};

RecordBuffer& WholeRecord(MaintenanceFrame& frame) { return frame.MainFile->Record; }

bool Succeeds(MaintenanceFrame& frame, FileOperation operation) {
  return MainFileAccess(frame, operation) == FileStatus::kDone;
}

void ShowMessageBox(MaintenanceFrame& frame, FrameMessage message) {
  RtMessageBox(frame.Station, message, frame.ErrorColour);
}

void ReportDuplicate(MaintenanceFrame& frame) {
  frame.Screen.Beep();
  ClearAndShowMessage(frame,
                      "Record already exists.  Duplicates not allowed.  Press <Esc> to continue.");
  WaitKey(frame);
}

// After a write, for a hook that has asked to see the record again.
void Revalidate(MaintenanceFrame& frame, const ProgramHooks::Hook& hook, Refusal verdict) {
  if (verdict == Refusal::kQuiet && frame.RevalidationCount > 0) RunHook(frame, hook);
  // The write is done by now, so a refusal from the second run must not count.
  frame.RefuseFlag = Refusal::kAccepted;
}

bool PrepareNewRecord(MaintenanceFrame& frame) {
  WholeRecord(frame).Fill(' ');
  frame.RefuseFlag = Refusal::kAccepted;
  // Called directly, because this event comes also when events are off; the flag is therefore
  // cleared by hand just before.
  if (frame.Hooks.OnEvent) frame.Hooks.OnEvent(HookEvent::kNewRecord);
  if (frame.RefuseFlag == Refusal::kRefused) return false;

  // Fields count from 1. Defaults come after the hook and so replace what it stored in the same
  // fields; the marker is no value and is passed over.
  for (int index = 1; index <= frame.Fields.Count(); ++index) {
    const std::string& value = frame.Fields[index].Default;
    if (!value.empty() && value != kProgramInputMarker) StoreField(frame, index, value);
  }
  ShowPageValues(frame);
  return true;
}

bool InsertNewRecord(MaintenanceFrame& frame) {
  const Refusal verdict = RunHook(frame, frame.Hooks.BuildNewRecord);
  if (verdict == Refusal::kRefused) return false;
  if (!Succeeds(frame, FileOperation::kInsert)) {
    ReportDuplicate(frame);
    return false;
  }
  Revalidate(frame, frame.Hooks.BuildNewRecord, verdict);
  RaiseEvent(frame, HookEvent::kRecordWritten);
  if (frame.NoRepositionSwitch) RaiseEvent(frame, HookEvent::kInsertedInPlace);
  return true;
}

Change BeginChange(MaintenanceFrame& frame) {
  return {.OriginalPosition = CurrentPosition(frame), .SavedImage = WholeRecord(frame)};
}

bool IsForward(const Search& search) { return search.StepKind == SearchStepKind::kNext; }

// Notes which record to show once this one has left its place. False when this one is no longer
// as the operator saw it.
bool RememberNeighbour(MaintenanceFrame& frame, const Search& search, Change& change) {
  // The view will not move to a neighbour, so the check for a conflict is left to the write
  // itself.
  if (frame.NoRepositionSwitch) return true;
  const RecordBuffer edited = WholeRecord(frame);
  change.NeighbourPosition.reset();
  // Stepping overwrites the buffer, hence the copy above. When the step fails there is no
  // neighbour on this side, and the position stays empty.
  if (Succeeds(frame, IsForward(search) ? FileOperation::kNext : FileOperation::kPrevious)) {
    change.NeighbourPosition = CurrentPosition(frame);
  }
  // Reading the original again both undoes the step and shows whether another station has changed
  // the record since.
  const bool unchanged =
      ReadByPosition(frame, change.OriginalPosition) && WholeRecord(frame) == change.SavedImage;
  WholeRecord(frame) = edited;
  return unchanged;
}

// After the record manager has refused a write. Nothing when it can simply be repeated.
std::optional<WriteResult> CheckConflict(MaintenanceFrame& frame, Change& change) {
  const RecordBuffer edited = WholeRecord(frame);
  if (!ReadByPosition(frame, change.OriginalPosition)) return WriteResult::kRefused;
  if (WholeRecord(frame) == change.SavedImage) {
    WholeRecord(frame) = edited;
    return std::nullopt;
  }
  // The operator's edits are dropped here. The other station's version becomes the new image, so
  // the next attempt is compared with what the operator sees from now on.
  change.SavedImage = WholeRecord(frame);
  RunHook(frame, frame.Hooks.UnpackRecord);
  return WriteResult::kShowOther;
}

// Repeats only while the status is kChangedByOther and the record on file still equals the saved
// image; every other outcome returns.
WriteResult RetryOnConflict(MaintenanceFrame& frame, FileOperation operation, Change& change) {
  while (true) {
    const FileStatus status = MainFileAccess(frame, operation);
    if (status == FileStatus::kDone) return WriteResult::kWritten;
    if (status == FileStatus::kDuplicateKey) return WriteResult::kDuplicate;
    if (status != FileStatus::kChangedByOther) return WriteResult::kRefused;
    if (const std::optional<WriteResult> result = CheckConflict(frame, change)) return *result;
  }
}

// Tells the operator why nothing was written. A refusal also ends the command.
void ReportNotWritten(MaintenanceFrame& frame, WriteResult result) {
  // Neither this case nor the next touches EntryMode: a change stays open for correction, and a
  // delete falls back to the view.
  if (result == WriteResult::kDuplicate) {
    ReportDuplicate(frame);
  } else if (result == WriteResult::kShowOther) {
    ShowMessageBox(frame, FrameMessage::kChangedByOther);
    ShowPageValues(frame);
  } else {
    ShowMessageBox(frame, FrameMessage::kChangeRefused);
    frame.EntryMode = EntryMode::kLeave;
  }
}

// Goes on in the direction of the search, from the neighbour itself; without a neighbour, back
// from that end of the file. False when no record is found to show.
bool RepositionAfterKeyChange(MaintenanceFrame& frame, Search& search, const Change& change) {
  if (frame.NoRepositionSwitch) return true;
  // Example, searching forward through A, C and E: when C becomes Z, the neighbour is E. The step
  // back from E lands on A, and the step forward in SearchLoop then reaches E, so E itself is
  // still tested. When A becomes Z, the neighbour is C with nothing before it, so the search
  // starts at the beginning and meets C first.
  const bool forward = IsForward(search);
  if (!change.NeighbourPosition) {
    search.StepKind = forward ? SearchStepKind::kFromEnd : SearchStepKind::kFromStart;
  } else if (!ReadByPosition(frame, *change.NeighbourPosition)) {
    return false;
  } else if (!Succeeds(frame, forward ? FileOperation::kPrevious : FileOperation::kNext)) {
    search.StepKind = forward ? SearchStepKind::kFromStart : SearchStepKind::kFromEnd;
  }
  return SearchLoop(frame, search) == SearchState::kFound;
}

// EntryMode stays kChange when the operator is to go on editing.
void UpdateRecord(MaintenanceFrame& frame, Search& search, Change& change) {
  const Refusal verdict = RunHook(frame, frame.Hooks.BuildChangedRecord);
  if (verdict == Refusal::kRefused) return;
  // Compared after the hook, which may still change the key in the buffer. Only a changed key
  // moves the record and needs a neighbour; if the check made along with it fails, nothing is
  // written.
  const bool key_changed = KeyInBuffer(frame) != change.OriginalPosition.Key;
  const WriteResult result = key_changed && !RememberNeighbour(frame, search, change)
                                 ? WriteResult::kRefused
                                 : RetryOnConflict(frame, FileOperation::kUpdate, change);
  if (result != WriteResult::kWritten) return ReportNotWritten(frame, result);

  Revalidate(frame, frame.Hooks.BuildChangedRecord, verdict);
  const bool in_view = key_changed ? RepositionAfterKeyChange(frame, search, change)
                                   : ReadForDisplay(frame, change.OriginalPosition);
  frame.EntryMode = in_view ? EntryMode::kView : EntryMode::kLeave;
  if (in_view) RaiseEvent(frame, HookEvent::kRecordWritten);
}

bool ConfirmDelete(MaintenanceFrame& frame) {
  ClearStatusLines(frame);
  UseMessageColours(frame);
  ShowMessage(frame, kHelpRow, "Should I delete this record? (Y/N)");
  // Read while the cursor is still at the end of the question, which places the answer just beyond
  // it.
  const int column = frame.Screen.Cursor().Column + 1;
  std::string answer;
  // Starts as neither given nor withdrawn, so the question is asked at least once; a given answer
  // other than Y or N asks again.
  AnswerEnd end = AnswerEnd::kMoved;
  const auto answered = [&] {
    return end == AnswerEnd::kGiven && (answer == "Y" || answer == "N");
  };
  while (end != AnswerEnd::kWithdrawn && !answered()) end = ReadAnswer(frame, column, answer);
  ClearStatusLines(frame);
  return end == AnswerEnd::kGiven && answer == "Y";
}

void DeleteConfirmed(MaintenanceFrame& frame, Search& search) {
  const Refusal verdict = RunHook(frame, frame.Hooks.BeforeDelete);
  if (verdict == Refusal::kRefused) return;
  Change change = BeginChange(frame);
  const WriteResult result = RememberNeighbour(frame, search, change)
                                 ? RetryOnConflict(frame, FileOperation::kDelete, change)
                                 : WriteResult::kRefused;
  if (result != WriteResult::kWritten) return ReportNotWritten(frame, result);

  Revalidate(frame, frame.Hooks.BeforeDelete, verdict);
  frame.CurrentPage = 0;
  if (!RepositionAfterKeyChange(frame, search, change)) frame.EntryMode = EntryMode::kLeave;
}

bool ReadSingleRecord(MaintenanceFrame& frame) {
  if (!Succeeds(frame, FileOperation::kFirst)) return false;
  RunHook(frame, frame.Hooks.UnpackRecord);
  return true;
}

void UpdateSingleRecord(MaintenanceFrame& frame) {
  const Refusal verdict = RunHook(frame, frame.Hooks.BuildChangedRecord);
  if (verdict == Refusal::kRefused) return;
  // There is no saved image here: the status alone reports a conflict, and the write is not
  // repeated.
  const FileStatus status = MainFileAccess(frame, FileOperation::kUpdate);
  if (status == FileStatus::kDone) {
    Revalidate(frame, frame.Hooks.BuildChangedRecord, verdict);
    frame.EntryMode = EntryMode::kLeave;
  } else {
    // Without reading it again, every further attempt would meet the same conflict.
    const bool show_other = status == FileStatus::kChangedByOther && ReadSingleRecord(frame);
    ReportNotWritten(frame, show_other ? WriteResult::kShowOther : WriteResult::kRefused);
  }
}

// Lets the operator edit until `update` leaves change mode or Esc is pressed.
void ChangeUntilDone(MaintenanceFrame& frame, const std::function<void()>& update) {
  // A refusal leaves EntryMode as it was, so a record in view stays in view.
  if (RunHook(frame, frame.Hooks.PrepareChange) == Refusal::kRefused) return;
  frame.EntryMode = EntryMode::kChange;
  while (frame.EntryMode == EntryMode::kChange) {
    if (EnterFields(frame)) {
      update();
    } else {
      frame.EntryMode = EntryMode::kLeave;
    }
  }
}

}  // namespace

void AddRecords(MaintenanceFrame& frame) {
  frame.EntryMode = EntryMode::kAdd;
  while (PrepareNewRecord(frame)) {
    // A failed insert comes back here with the record not blanked, so it can be corrected; only a
    // written one leads to PrepareNewRecord again.
    do {
      if (!EnterFields(frame)) return;
    } while (!InsertNewRecord(frame));
  }
}

void ChangeRecord(MaintenanceFrame& frame, Search& search) {
  // Taken before the PrepareChange hook and the entry, which may alter the buffer.
  Change change = BeginChange(frame);
  ChangeUntilDone(frame, [&] { UpdateRecord(frame, search, change); });
}

void DeleteRecord(MaintenanceFrame& frame, Search& search) {
  if (ConfirmDelete(frame)) DeleteConfirmed(frame, search);
}

void SingleRecordMode(MaintenanceFrame& frame) {
  ShowPageLayout(frame);
  if (!ReadSingleRecord(frame)) {
    WholeRecord(frame).Fill(' ');
    MainFileAccess(frame, FileOperation::kInsert);  // another station may just have added it
    // The result of the insert is ignored; this second read decides, whichever station added the
    // record.
    if (!ReadSingleRecord(frame)) return;
  }
  ShowPageValues(frame);
  ChangeUntilDone(frame, [&] { UpdateSingleRecord(frame); });
}

}  // namespace zevro
