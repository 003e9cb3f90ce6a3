// ZEVROOPR: one record for each operator, stored with a checksum and scrambled.
//
// The scrambling is a format that other programs of the suite read. It is not encryption: what
// protects the passwords is the permissions of the data folder.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "frame/keyed_file.h"

namespace zevro {

namespace operator_record {
inline constexpr int kLength = 97;
inline constexpr Field kKeyByte{.Offset = 0, .Width = 1};
inline constexpr Field kChecksum{.Offset = 1, .Width = 8};
inline constexpr Field kId{.Offset = 9, .Width = 3};  // everything after it is scrambled
inline constexpr Field kName{.Offset = 12, .Width = 25};
inline constexpr Field kPassword{.Offset = 37, .Width = 8};
inline constexpr Field kRights{.Offset = 45, .Width = 35};
inline constexpr Field kLogonDate{.Offset = 80, .Width = 8};  // these two in the system record
inline constexpr Field kLogonTime{.Offset = 88, .Width = 8};
inline constexpr Field kOperatorFlag{.Offset = 96, .Width = 1};
}  // namespace operator_record

inline constexpr FileDefinition kOperatorFile{
    .Name = "ZEVROOPR", .RecordLength = operator_record::kLength, .Key = operator_record::kId};

// The administrator, whose record also carries the time of the latest log-on.
inline constexpr std::string_view kSystemOperatorId = "999";

// AccessFile with the record protection around it: the caller only ever sees plain records. One
// that fails its checksum raises error 57.
FileStatus OperatorFileAccess(KeyedFile& operators, FileOperation operation);

// False when there is no such operator.
bool ReadOperator(KeyedFile& operators, std::string_view id);

// The 25 characters of the name, or a text that says that there is no such operator.
std::string OperatorName(KeyedFile& operators, std::string_view id);

// Reads, changes and rewrites a record, starting over whenever another station was quicker. False
// when there is no such operator; any other failure raises an error.
[[nodiscard]] bool RewriteOperator(KeyedFile& operators, std::string_view id,
                                   const std::function<void(RecordBuffer&)>& change);

// XORs every byte from the offset on with the first byte. Doing it twice gives the text back.
void XorScramble(std::span<char> text, int offset);

}  // namespace zevro
