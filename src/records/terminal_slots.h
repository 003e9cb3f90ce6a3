// What the programs do with the open control file. Every write is checked: one that another
// station got ahead of is made again from a fresh read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/control_file.h"

namespace zevro {

struct TerminalSlot {
  std::int64_t Position = 0;
  std::string OperatorId;
  std::string TerminalText;

  bool IsFree() const;
  bool operator==(const TerminalSlot&) const = default;
};

// How a slot names this terminal: its number in three digits on a network, otherwise blanks.
std::string TerminalText(const FrameState& frame);

// Keeps every other running station of the share in the data path from working as this terminal,
// for as long as the station's network lives. False when another one does already.
[[nodiscard]] bool ClaimTerminal(Station& station, std::string_view data_path, int terminal);

// Every slot in the order of the file, the free ones too.
std::vector<TerminalSlot> ReadTerminalSlots(ControlFile& file);

// False, with nothing written, when the slot no longer holds this operator at this terminal.
[[nodiscard]] bool ClearTerminalSlot(ControlFile& file, const TerminalSlot& slot);

// Fills the first free slot, or adds one, and returns its position. One that the context string
// could not hold raises error 249.
int FillTerminalSlot(ControlFile& file, std::string_view operator_id);

// Both write the time at which the running program was started.
void StampHeaderWithLogon(ControlFile& file);
void StampHeaderWithLogoff(ControlFile& file);

}  // namespace zevro
