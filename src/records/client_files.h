// The client, employee, job and parameter files: their layouts and access routines.
//
// Bytes that have no name here belong to other modules of the suite, and are written back as read.
#pragma once

#include "base/record_buffer.h"
#include "frame/keyed_file.h"

namespace zevro {

namespace client_record {
inline constexpr int kLength = 302;
inline constexpr Field kCode{.Offset = 0, .Width = 4};
inline constexpr Field kName{.Offset = 4, .Width = 32};
inline constexpr Field kAddress1{.Offset = 36, .Width = 32};
inline constexpr Field kAddress2{.Offset = 68, .Width = 32};
inline constexpr Field kAddress3{.Offset = 100, .Width = 30};
// Other modules read that line as the next three.
inline constexpr Field kCity = kAddress3.Slice(0, 18);
inline constexpr Field kState = kAddress3.Slice(18, 2);
inline constexpr Field kZipCode = kAddress3.Slice(20, 10);
inline constexpr Field kAttentionName{.Offset = 130, .Width = 25};
inline constexpr Field kAccountExecutive{.Offset = 155, .Width = 3};
inline constexpr Field kChargeTimeMethod{.Offset = 158, .Width = 1};
inline constexpr Field kFixedHourlyRate{.Offset = 159, .Width = 6};
inline constexpr Field kFixedMarkupPercent{.Offset = 165, .Width = 6};
inline constexpr Field kTimeDetail{.Offset = 171, .Width = 1};
inline constexpr Field kNextJobNumber{.Offset = 172, .Width = 4};
inline constexpr Field kNoChargeTimeShown{.Offset = 176, .Width = 1};
inline constexpr Field kComments{.Offset = 177, .Width = 32};
inline constexpr Field kMarkupShown{.Offset = 210, .Width = 1};
inline constexpr Field kPurchaseDetail{.Offset = 219, .Width = 1};
inline constexpr Field kExpenseDetail{.Offset = 220, .Width = 1};
inline constexpr Field kTermsPhrase{.Offset = 221, .Width = 25};
inline constexpr Field kCombineJobs{.Offset = 246, .Width = 1};
inline constexpr Field kNextEstimateNumber{.Offset = 247, .Width = 4};
inline constexpr Field kPrintDetail{.Offset = 251, .Width = 1};
inline constexpr Field kBroadcastDetail{.Offset = 252, .Width = 1};
inline constexpr Field kMarkupMethod{.Offset = 254, .Width = 1};
inline constexpr Field kTaxFlags{.Offset = 261, .Width = 18};
inline constexpr Field kCustomFormat{.Offset = 279, .Width = 8};
inline constexpr Field kAttentionTitle{.Offset = 287, .Width = 15};
}  // namespace client_record

namespace employee_record {
inline constexpr int kLength = 88;
inline constexpr Field kCode{.Offset = 0, .Width = 3};
inline constexpr Field kName{.Offset = 3, .Width = 25};
inline constexpr std::string_view kNotAssigned = "000";  // the code that stands for nobody
}  // namespace employee_record

namespace job_record {
inline constexpr int kLength = 292;
inline constexpr Field kKey{.Offset = 0, .Width = 8};
inline constexpr Field kClientCode = kKey.Slice(0, 4);
inline constexpr Field kJobNumber = kKey.Slice(4, 4);
inline constexpr Field kEmployeeCode{.Offset = 8, .Width = 3};
inline constexpr Field kTitle{.Offset = 55, .Width = 50};
inline constexpr Field kStatus{.Offset = 226, .Width = 1};
inline constexpr Field kTaxFlags{.Offset = 244, .Width = 18};
}  // namespace job_record

namespace parameter_record {
inline constexpr int kLength = 14;
inline constexpr Field kKey{.Offset = 0, .Width = 2};
inline constexpr Field kNextClientCode{.Offset = 2, .Width = 4};
}  // namespace parameter_record

inline constexpr std::string_view kNotInJobFile = "*** Not in Job file ***";

inline constexpr FileDefinition kClientFile{.Name = "CLIENT",
                                            .RecordLength = client_record::kLength,
                                            .Key = client_record::kCode,
                                            .Description = client_record::kName,
                                            .NotFoundText = kNotInFile};
inline constexpr FileDefinition kEmployeeFile{.Name = "EMPLOYEE",
                                              .RecordLength = employee_record::kLength,
                                              .Key = employee_record::kCode,
                                              .Description = employee_record::kName,
                                              .NotFoundText = "* Not in Employee file *"};
inline constexpr FileDefinition kJobFile{.Name = "JOB",
                                         .RecordLength = job_record::kLength,
                                         .Key = job_record::kKey,
                                         .Description = job_record::kTitle,
                                         .NotFoundText = kNotInJobFile};
inline constexpr FileDefinition kParameterFile{
    .Name = "ZEPARM", .RecordLength = parameter_record::kLength, .Key = parameter_record::kKey};

// AccessFile, with a not-found text of its own for the code kNotAssigned. The other files need no
// more than AccessFile.
FileStatus EmployeeAccess(KeyedFile& employees, FileOperation operation);

// Whether an update that gave this status may succeed once the record has been read again.
constexpr bool MetAnotherStation(FileStatus status) {
  return status == FileStatus::kChangedByOther || status == FileStatus::kTryAgain;
}

}  // namespace zevro
