/*
 * Keeps the list of logged-on operators in the control file, as slots that follow the header
 * record, and stamps the header with log-on and log-off times. Slots are found by setting Position
 * to the header and stepping on with kNext. A write that meets another station's change is not
 * forced: the loop around it reads again and decides anew.
 */
#include "records/terminal_slots.h"

#include "base/error.h"
#include "base/number_text.h"
#include "base/text.h"

namespace zevro {
namespace {

constexpr int kHighestSlotPosition = 255;

TerminalSlot CurrentSlot(const ControlFile& file) {
  return {.Position = file.Position,
          .OperatorId = std::string(file.Record.Get(terminal_slot::kOperatorId)),
          .TerminalText = std::string(file.Record.Get(terminal_slot::kTerminal))};
}

void ReadRecord(ControlFile& file, std::int64_t position) {
  file.Position = position;
  ControlFileAccess(file, FileOperation::kGetEqual);
}

// A write of a system file either succeeds, meets another station's change, or raises an error.
bool TryWrite(ControlFile& file, FileOperation operation) {
  return ControlFileAccess(file, operation) == FileStatus::kDone;
}

// Every pass reads the header afresh, so what another station wrote to its other fields survives
// and only this date and time are replaced.
void StampHeader(ControlFile& file, Field date, Field time) {
  do {
    ReadRecord(file, control_header::kPosition);
    file.Record.PutReal(date, DateNumber(file.Frame.Today));
    file.Record.PutReal(time, TimeNumber(file.Frame.Today));
  } while (!TryWrite(file, FileOperation::kUpdate));
}

// Makes the first free slot the current record. Without one, the last record stays current.
bool FindFreeSlot(ControlFile& file) {
  // Starting at the header makes the first kNext deliver the first slot.
  file.Position = control_header::kPosition;
  while (ControlFileAccess(file, FileOperation::kNext) == FileStatus::kDone) {
    if (CurrentSlot(file).IsFree()) return true;
  }
  return false;
}

}  // namespace

// Only the operator id counts. A deleted record is all NUL, so clearing a slot frees it.
bool TerminalSlot::IsFree() const { return IsAllNul(OperatorId); }

// On a network, terminal 7 gives "007".
std::string TerminalText(const FrameState& frame) {
  const int width = terminal_slot::kTerminal.Width;
  const int number = frame.Common.SharedContext.GetCode(shared_context::kTerminalNumber);
  return frame.NetworkFlag ? ZeroFilledNumber(number, width) : Blanks(width);
}

// The lock's name ends in the terminal number, as in TERMINAL007, so only stations with the same
// number and data path compete for it. Nothing here releases it.
bool ClaimTerminal(Station& station, std::string_view data_path, int terminal) {
  const std::string number = ZeroFilledNumber(terminal, terminal_slot::kTerminal.Width);
  return station.Network.TryLock(std::string(data_path) + "TERMINAL" + number,
                                 LockKind::kExclusive);
}

std::vector<TerminalSlot> ReadTerminalSlots(ControlFile& file) {
  std::vector<TerminalSlot> slots;
  file.Position = control_header::kPosition;
  while (ControlFileAccess(file, FileOperation::kNext) == FileStatus::kDone) {
    slots.push_back(CurrentSlot(file));
  }
  return slots;
}

bool ClearTerminalSlot(ControlFile& file, const TerminalSlot& slot) {
  do {
    ReadRecord(file, slot.Position);
    // Compared again on each pass, so a slot that has meanwhile gone to another operator or
    // terminal is left alone.
    if (CurrentSlot(file) != slot) return false;
  } while (!TryWrite(file, FileOperation::kDelete));
  return true;
}

int FillTerminalSlot(ControlFile& file, std::string_view operator_id) {
  while (true) {
    const bool found = FindFreeSlot(file);
    // A free slot is used where it stands, while an insert goes one behind the last record. With
    // no free slot, a last record at 254 still allows 255, but one at 255 would need 256 and
    // raises the error.
    if (file.Position + (found ? 0 : 1) > kHighestSlotPosition) {
      Raise(ErrorNumber::kRefused, "Too many operators are logged on.");
    }
    // The buffer still holds the free slot or the last record, and nothing of it may remain in the
    // new one.
    file.Record.Fill('\0');
    file.Record.Put(terminal_slot::kOperatorId, operator_id);
    file.Record.Put(terminal_slot::kTerminal, TerminalText(file.Frame));
    // If another station took the slot first, the search starts over from the header.
    if (TryWrite(file, found ? FileOperation::kUpdate : FileOperation::kInsert)) {
      return static_cast<int>(file.Position);
    }
  }
}

void StampHeaderWithLogon(ControlFile& file) {
  StampHeader(file, control_header::kLogonDate, control_header::kLogonTime);
}

void StampHeaderWithLogoff(ControlFile& file) {
  StampHeader(file, control_header::kLogoffDate, control_header::kLogoffTime);
}

}  // namespace zevro
