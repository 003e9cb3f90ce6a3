// The three pages of the client screen, and the fields that the program's hooks work on.
#pragma once

#include "frame/program_hooks.h"
#include "records/client_files.h"
#include "records/tax_flags.h"

namespace zevro {

namespace client_field {
inline constexpr int kCode = 1;
inline constexpr int kAccountExecutive = 8;
inline constexpr int kChargeTimeMethod = 14;
inline constexpr int kFixedHourlyRate = 15;
inline constexpr int kMarkupMethod = 16;
inline constexpr int kFixedMarkupPercent = 17;
inline constexpr int kTimeDetail = 20;
inline constexpr int kExpenseDetail = 21;
inline constexpr int kPurchaseDetail = 22;
inline constexpr int kCombineJobs = 23;
inline constexpr int kCustomFormat = 25;
inline constexpr int kFirstTaxFlag = 26;
}  // namespace client_field

// The only fields that are not laid on the record.
inline constexpr TaxFlagFields kClientTaxFlags{.Flags = client_record::kTaxFlags,
                                               .FirstField = client_field::kFirstTaxFlag};

ScreenDescription ClientScreen();

}  // namespace zevro
