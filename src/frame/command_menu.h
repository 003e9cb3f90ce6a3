// The frame's two command bars, and reading a command from them.
#pragma once

#include <span>
#include <string_view>

#include "frame/maintenance_frame.h"

namespace zevro {

// An item of a bar: the key that it stands for, and its help text.
struct CommandItem {
  Key Command;
  std::string_view Help;
};

struct CommandBar {
  std::string_view Text;
  std::span<const CommandItem> Items;
};

extern const CommandBar kMenuBar;
extern const CommandBar kRecordBar;

// Shows the bar and waits for a command. However an item is chosen, by its key, by its letter, or
// with the highlight and Enter, the answer is its key; other keys come back as they are.
Key ReadCommandKey(MaintenanceFrame& frame, const CommandBar& bar);

// Makes the next or previous page the current one; after the last comes the first.
void TurnPage(MaintenanceFrame& frame, Key page_key);

// The keys that mean the same under both bars: help and the hot keys. Any other is no command: it
// beeps, and the answer is false.
bool HandleOtherCommand(MaintenanceFrame& frame, Key key);

}  // namespace zevro
