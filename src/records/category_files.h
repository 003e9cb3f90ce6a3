// The billing category file and its look-up files: their layouts and access routines.
//
// Bytes that have no name here belong to other modules of the suite, and are written back as read.
#pragma once

#include "base/record_buffer.h"
#include "frame/keyed_file.h"

namespace zevro {

namespace billing_category_record {
inline constexpr int kLength = 136;
inline constexpr Field kNumber{.Offset = 0, .Width = 3};
inline constexpr Field kDescription{.Offset = 3, .Width = 25};
inline constexpr Field kDepartment{.Offset = 28, .Width = 3};
inline constexpr Field kProfitCategory{.Offset = 31, .Width = 3};
inline constexpr Field kCreditAccount{.Offset = 37, .Width = 7};
inline constexpr Field kAccrualPercent{.Offset = 46, .Width = 3};
inline constexpr Field kDebitAccount{.Offset = 49, .Width = 7};
inline constexpr Field kTaxFlags{.Offset = 56, .Width = 18};
inline constexpr Field kStampMonth{.Offset = 74, .Width = 2};  // then day, year, hour and minute
inline constexpr Field kKind{.Offset = 84, .Width = 1};

// The tail of a time category.
inline constexpr Field kRate1{.Offset = 85, .Width = 6};
inline constexpr Field kRate2{.Offset = 91, .Width = 6};
inline constexpr Field kRate3{.Offset = 97, .Width = 6};

// The tail of an outside purchases category; the fields above are then those of the net amount.
inline constexpr Field kMarkupPercent{.Offset = 85, .Width = 6};
inline constexpr Field kMarkupProfitCategory{.Offset = 91, .Width = 3};
inline constexpr Field kMarkupCreditAccount{.Offset = 94, .Width = 7};
inline constexpr Field kMarkupAccrualPercent{.Offset = 101, .Width = 3};
inline constexpr Field kMarkupDebitAccount{.Offset = 104, .Width = 7};
inline constexpr Field kMarkupTaxFlags{.Offset = 118, .Width = 18};
}  // namespace billing_category_record

namespace billing_control_record {
inline constexpr int kLength = 496;
inline constexpr Field kKey{.Offset = 0, .Width = 1};
inline constexpr Field kRetainerCategory{.Offset = 1, .Width = 3};
inline constexpr Field kLowestTimeCategory{.Offset = 4, .Width = 3};
inline constexpr Field kHighestTimeCategory{.Offset = 7, .Width = 3};
inline constexpr Field kLowestExpenseCategory{.Offset = 16, .Width = 3};
inline constexpr Field kHighestExpenseCategory{.Offset = 19, .Width = 3};
inline constexpr Field kLowestPurchaseCategory{.Offset = 22, .Width = 3};
inline constexpr Field kHighestPurchaseCategory{.Offset = 25, .Width = 3};
inline constexpr Field kAdvanceCategory{.Offset = 31, .Width = 3};
inline constexpr Field kPeriodMonth{.Offset = 221, .Width = 2};
inline constexpr Field kPeriodYear{.Offset = 223, .Width = 4};
inline constexpr Field kDefaultInvoiceFormat{.Offset = 236, .Width = 8};
}  // namespace billing_control_record

namespace tax_record {
inline constexpr int kLength = 57;
inline constexpr Field kKey{.Offset = 0, .Width = 1};  // its order gives every tax flag its meaning
inline constexpr Field kName{.Offset = 1, .Width = 25};
}  // namespace tax_record

namespace gl_account_record {
inline constexpr int kLength = 45;
inline constexpr Field kNumber{.Offset = 0, .Width = 7};
inline constexpr Field kDescription{.Offset = 7, .Width = 30};
}  // namespace gl_account_record

namespace profit_category_record {
inline constexpr int kLength = 33;
inline constexpr Field kCode{.Offset = 0, .Width = 3};
inline constexpr Field kDescription{.Offset = 3, .Width = 30};
}  // namespace profit_category_record

namespace department_record {
inline constexpr int kLength = 31;
inline constexpr Field kCode{.Offset = 0, .Width = 3};
inline constexpr Field kName{.Offset = 3, .Width = 25};
}  // namespace department_record

inline constexpr FileDefinition kBillingCategoryFile{
    .Name = "BILLCAT",
    .RecordLength = billing_category_record::kLength,
    .Key = billing_category_record::kNumber,
    .Description = billing_category_record::kDescription,
    .NotFoundText = "** Not a billing category"};
inline constexpr FileDefinition kBillingControlFile{.Name = "PBCONTRL",
                                                    .RecordLength = billing_control_record::kLength,
                                                    .Key = billing_control_record::kKey};
inline constexpr FileDefinition kTaxFile{
    .Name = "PBTAX", .RecordLength = tax_record::kLength, .Key = tax_record::kKey};
inline constexpr FileDefinition kGlAccountFile{.Name = "GLACCTNN",
                                               .RecordLength = gl_account_record::kLength,
                                               .Key = gl_account_record::kNumber,
                                               .Description = gl_account_record::kDescription,
                                               .NotFoundText = kNotInFile};
inline constexpr FileDefinition kProfitCategoryFile{
    .Name = "PRCAT",
    .RecordLength = profit_category_record::kLength,
    .Key = profit_category_record::kCode,
    .Description = profit_category_record::kDescription,
    .NotFoundText = kNotInFile};
inline constexpr FileDefinition kDepartmentFile{.Name = "ZEDEPT",
                                                .RecordLength = department_record::kLength,
                                                .Key = department_record::kCode,
                                                .Description = department_record::kName,
                                                .NotFoundText = kNotInFile};

// These three files belong to modules that an agency may not have. Without its module a file is
// never opened, and every operation on it succeeds without reading. The other files need no more
// than AccessFile.
FileStatus PbcontrlAccess(KeyedFile& control, FileOperation operation);
FileStatus GlacctnnAccess(KeyedFile& accounts, FileOperation operation);
FileStatus PrcatAccess(KeyedFile& categories, FileOperation operation);

}  // namespace zevro
