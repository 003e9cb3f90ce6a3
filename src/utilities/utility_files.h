// The files that only the data utilities work on.
#pragma once

#include "base/record_buffer.h"
#include "frame/keyed_file.h"
#include "records/client_files.h"

namespace zevro {

namespace job_title_history_record {
// Key and title take up the first 58 bytes; the last six have no field here.
inline constexpr int kLength = 64;
inline constexpr Field kKey{.Offset = 0, .Width = 8};  // client code and job number
inline constexpr Field kTitle{.Offset = 8, .Width = 50};
}  // namespace job_title_history_record

namespace ap_vendor_record {
inline constexpr int kLength = 333;
inline constexpr Field kCode{.Offset = 0, .Width = 4};
inline constexpr Field kName{.Offset = 4, .Width = 25};
// The lines begin at offsets 29, 54 and 79. The field ends at 109, and the rest of the 333 bytes
// has no field here.
inline constexpr Field kAddress{.Offset = 29, .Width = 80};  // lines of 25, 25 and 30
}  // namespace ap_vendor_record

namespace vendor_record {
inline constexpr int kLength = 125;
// Code and name have the same offsets and widths as in ap_vendor_record, though the records differ
// in length.
inline constexpr Field kCode{.Offset = 0, .Width = 4};
inline constexpr Field kName{.Offset = 4, .Width = 25};
}  // namespace vendor_record

namespace conversion_pair_record {
inline constexpr int kLength = 7;
// ConvertRecords takes its code length from this width. The new code is copied over the old one in
// place, so the two widths have to stay equal.
inline constexpr Field kOldCode{.Offset = 0, .Width = 3};
inline constexpr Field kNewCode{.Offset = 3, .Width = 3};
// The last byte of the record: 3 + 3 + 1 = 7.
inline constexpr Field kState{.Offset = 6, .Width = 1};
}  // namespace conversion_pair_record

inline constexpr FileDefinition kJobTitleHistoryFile{
    .Name = "ZEJOB",
    .RecordLength = job_title_history_record::kLength,
    .Key = job_title_history_record::kKey,
    .Description = job_title_history_record::kTitle,
    .NotFoundText = kNotInJobFile};
inline constexpr FileDefinition kApVendorFile{.Name = "APVENDOR",
                                              .RecordLength = ap_vendor_record::kLength,
                                              .Key = ap_vendor_record::kCode,
                                              .Description = ap_vendor_record::kName,
                                              .NotFoundText = kNotInFile};
inline constexpr FileDefinition kVendorFile{.Name = "ZEVENDOR",
                                            .RecordLength = vendor_record::kLength,
                                            .Key = vendor_record::kCode,
                                            .Description = vendor_record::kName,
                                            .NotFoundText = kNotInFile};
// Keyed by the old code, so a pair is looked up by the code that it replaces. Description and
// NotFoundText are not set here and keep their defaults.
inline constexpr FileDefinition kConversionPairFile{.Name = "EMCONV",
                                                    .RecordLength = conversion_pair_record::kLength,
                                                    .Key = conversion_pair_record::kOldCode};

}  // namespace zevro
