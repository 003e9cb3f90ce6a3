// The two pages of the terminal configuration, and the numbers of their fields.
#pragma once

#include "frame/program_hooks.h"

namespace zevro {

namespace config_field {
// Fields 1 to 30 stand two to a row: the monochrome value, and then the colour value. These are
// the ones that end a row.
inline constexpr int kHeadingBackground = 4;
inline constexpr int kMenuBackground = 8;
inline constexpr int kTextBackground = 14;
inline constexpr int kEntryBackground = 18;
inline constexpr int kErrorBackground = 22;
inline constexpr int kMessageBackground = 26;
inline constexpr int kCursorStop = 30;

inline constexpr int kDataDrive = 31;
inline constexpr int kNetworkType = 33;

// Forms are counted from 0.
constexpr int DefaultPrinter(int form) { return 38 + 2 * form; }
constexpr bool IsNetworkPrinterName(int field) { return field >= 47; }
}  // namespace config_field

ScreenDescription TerminalConfigScreen();

}  // namespace zevro
