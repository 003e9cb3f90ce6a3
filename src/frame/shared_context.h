// The context string: 384 characters that tell every program who works at which terminal, and how
// that terminal is configured. A number in it is the character with that code.
#pragma once

#include <array>

#include "base/record_buffer.h"
#include "runtime/display_colours.h"

namespace zevro {

namespace shared_context {
inline constexpr int kLength = 384;
inline constexpr Field kNetworkFlag{.Offset = 0, .Width = 1};
inline constexpr Field kOperatorId{.Offset = 1, .Width = 3};
inline constexpr Field kRights{.Offset = 4, .Width = 35};
inline constexpr Field kSavedDate{.Offset = 39, .Width = 10};  // mm-dd-yyyy, or blank
inline constexpr Field kTerminalSlot{.Offset = 57, .Width = 1};
inline constexpr Field kDisplayColours{.Offset = 61, .Width = 13};
inline constexpr Field kTerminalNumber{.Offset = 74, .Width = 1};
inline constexpr Field kDataPath{.Offset = 75, .Width = 30};
inline constexpr Field kDateOrder{.Offset = 105, .Width = 1};
inline constexpr Field kCountry{.Offset = 106, .Width = 1};
inline constexpr Field kCompanyName{.Offset = 129, .Width = 30};
inline constexpr Field kUseBillingControl{.Offset = 160, .Width = 1};  // "1": also without billing
inline constexpr Field kLookupKey{.Offset = 173, .Width = 1};          // these four are scan codes
inline constexpr Field kHotKey{.Offset = 174, .Width = 1};
inline constexpr Field kSecondHotKey{.Offset = 175, .Width = 1};
inline constexpr Field kSecondLookupKey{.Offset = 176, .Width = 1};
inline constexpr Field kOperatorFlag{.Offset = 179, .Width = 1};      // "X": needs no hints
inline constexpr Field kShowUnauthorized{.Offset = 181, .Width = 1};  // "Y": in the menu
inline constexpr Field kRecordManagerTag{.Offset = 182, .Width = 2};
inline constexpr Field kReportPrefix{.Offset = 297, .Width = 2};

// Five printed forms and five network printers, each counted from 0.
inline constexpr int kFormCount = 5;
constexpr Field FormNumber(int form) { return {.Offset = 107 + 2 * form, .Width = 1}; }
constexpr Field DefaultPrinter(int form) { return {.Offset = 108 + 2 * form, .Width = 1}; }
constexpr Field NetworkPrinterName(int printer) {
  return {.Offset = 301 + 15 * printer, .Width = 15};
}

// The character in kRights of a right that the operator has.
inline constexpr char kRightGranted = '\x01';
}  // namespace shared_context

// The thirteen colours one after another, as the context and the terminal configuration hold them.
using ColourNumbers = std::array<int, shared_context::kDisplayColours.Width>;
ColourNumbers NumbersOf(const DisplayColours& colours);
DisplayColours ColoursOf(const ColourNumbers& numbers);

DisplayColours GetDisplayColours(const RecordBuffer& context);
void PutDisplayColours(RecordBuffer& context, const DisplayColours& colours);

}  // namespace zevro
