// What the status report reads of the files that other modules of the suite own.
//
// A length is only as much as the report looks at; the files' own records may be longer.
#pragma once

#include "base/record_buffer.h"
#include "frame/keyed_file.h"

namespace zevro {

namespace media_control_record {
inline constexpr Field kPeriodMonth{.Offset = 69, .Width = 2};
inline constexpr Field kPeriodYear{.Offset = 71, .Width = 4};
}  // namespace media_control_record

namespace receivables_control_record {
inline constexpr Field kPeriodYear{.Offset = 1, .Width = 2};
inline constexpr Field kPeriodMonth{.Offset = 3, .Width = 2};
}  // namespace receivables_control_record

namespace time_history_control_record {
inline constexpr Field kPeriodMonth{.Offset = 6, .Width = 2};
inline constexpr Field kPeriodYear{.Offset = 8, .Width = 4};
}  // namespace time_history_control_record

namespace payables_control_record {
inline constexpr Field kPeriodMonth{.Offset = 3, .Width = 2};
inline constexpr Field kPeriodYear{.Offset = 81, .Width = 2};
}  // namespace payables_control_record

namespace ledger_control_record {
inline constexpr Field kFirstPeriod{.Offset = 46, .Width = 4};  // yymm
inline constexpr Field kLastPeriod{.Offset = 50, .Width = 4};
}  // namespace ledger_control_record

namespace receipt_header_record {
inline constexpr Field kType{.Offset = 0, .Width = 1};  // "R" receipt, "C" credit
inline constexpr Field kOperatorId{.Offset = 98, .Width = 3};
inline constexpr int kOperatorKeyNumber = 1;  // the key that orders them by operator and type
}  // namespace receipt_header_record

// A control file holds one record, whose first byte is its key.
inline constexpr Field kControlKey{.Offset = 0, .Width = 1};

inline constexpr FileDefinition kMediaControlFile{
    .Name = "MBCTL", .RecordLength = media_control_record::kPeriodYear.End(), .Key = kControlKey};
inline constexpr FileDefinition kReceivablesControlFile{
    .Name = "ARCTLGL",
    .RecordLength = receivables_control_record::kPeriodMonth.End(),
    .Key = kControlKey};
inline constexpr FileDefinition kTimeHistoryControlFile{
    .Name = "THRUNCTL",
    .RecordLength = time_history_control_record::kPeriodYear.End(),
    .Key = kControlKey};
inline constexpr FileDefinition kPayablesControlFile{
    .Name = "APACCTCN",
    .RecordLength = payables_control_record::kPeriodYear.End(),
    .Key = kControlKey};
inline constexpr FileDefinition kLedgerControlFile{
    .Name = "GLCTL", .RecordLength = ledger_control_record::kLastPeriod.End(), .Key = kControlKey};
inline constexpr FileDefinition kReceiptHeaderFile{
    .Name = "ARRECHDR",
    .RecordLength = receipt_header_record::kOperatorId.End(),
    .Key = {.Offset = 0, .Width = 10}};

}  // namespace zevro
