// The terminal configuration and the printer definitions: their layouts, and how the first reaches
// the context string. Numbers in both are right-aligned digits.
#pragma once

#include "base/record_buffer.h"
#include "frame/default_context.h"
#include "frame/keyed_file.h"

namespace zevro {

namespace terminal_config_record {
inline constexpr int kLength = 221;

// The thirteen colours and then the cursor's start and stop, counted from 0, for each display.
inline constexpr int kDisplayValueCount = 15;
constexpr Field DisplayValue(int value, bool monochrome) {
  return {.Offset = 4 * value + (monochrome ? 0 : 2), .Width = 2};
}

inline constexpr Field kDataDrive{.Offset = 60, .Width = 1};
inline constexpr Field kDataPath{.Offset = 61, .Width = 30};
inline constexpr Field kNetworkType{.Offset = 91, .Width = 1};  // 0: single-user
inline constexpr Field kDateFormat{.Offset = 92, .Width = 1};   // 1: month first
inline constexpr Field kCountry{.Offset = 93, .Width = 1};

// Five groups, counted from 0. A printer's name only travels with a form; they are not related.
constexpr Field FormNumber(int form) { return {.Offset = 94 + 19 * form, .Width = 3}; }
constexpr Field DefaultPrinter(int form) { return {.Offset = 97 + 19 * form, .Width = 1}; }
constexpr Field NetworkPrinterName(int printer) {
  return {.Offset = 98 + 19 * printer, .Width = 15};
}

inline constexpr Field kTerminal{.Offset = 204, .Width = 3};
inline constexpr Field kShowUnauthorized{.Offset = 220, .Width = 1};
}  // namespace terminal_config_record

namespace printer_definition_record {
inline constexpr int kLength = 675;
inline constexpr Field kName{.Offset = 0, .Width = 15};
// The first of 220 codes: 20 for a forms feed, 100 for 80 columns and 100 for 132 columns.
inline constexpr Field kFirstCode{.Offset = 15, .Width = 3};
}  // namespace printer_definition_record

inline constexpr FileDefinition kTerminalConfigFile{.Name = "ZEVROTRM",
                                                    .RecordLength = terminal_config_record::kLength,
                                                    .Key = terminal_config_record::kTerminal,
                                                    .InCurrentDirectory = true};
inline constexpr FileDefinition kPrinterFile{.Name = "ZEPRNTRS",
                                             .RecordLength = printer_definition_record::kLength,
                                             .Key = printer_definition_record::kName};

// The colours and the cursor of one kind of display, in a terminal's record.
DisplaySetup GetDisplaySetup(const RecordBuffer& config, bool monochrome);
void PutDisplaySetup(RecordBuffer& config, bool monochrome, const DisplaySetup& display);

// The drive and path together, with a backslash at the end.
std::string DataPathOf(const RecordBuffer& config);

// Puts into the block what takes effect without a new start: colours, cursor, forms, printers and
// the menu flag.
void HandOverConfiguration(const RecordBuffer& config, bool monochrome, CommonBlock& common);

}  // namespace zevro
