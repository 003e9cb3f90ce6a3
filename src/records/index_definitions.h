// ZEIDX: the record length and the keys of every keyed file of the suite.
#pragma once

#include <optional>
#include <string_view>

#include "frame/keyed_file.h"
#include "record_manager/file_header.h"

namespace zevro {

namespace index_definition_record {
inline constexpr int kLength = 379;
inline constexpr Field kFileName{.Offset = 0, .Width = 8};
inline constexpr Field kRecordLength{.Offset = 8, .Width = 4};
inline constexpr Field kDefinitionFlag{.Offset = 12, .Width = 1};
inline constexpr Field kDescription{.Offset = 13, .Width = 25};

// For each key its count of segments, then the position (from 1) and length of each segment. A
// count of 0 ends the list, and so does its last number.
inline constexpr Field kFirstKeyNumber{.Offset = 39, .Width = 4};
inline constexpr int kKeyNumberCount = 80;
}  // namespace index_definition_record

inline constexpr FileDefinition kIndexDefinitionFile{
    .Name = "ZEIDX",
    .RecordLength = index_definition_record::kLength,
    .Key = index_definition_record::kFileName,
    .Description = index_definition_record::kFileName,
    .NotFoundText = kNotInFile};

// From the open ZEIDX. Nothing when the file has no definition.
std::optional<int> DefinedRecordLength(KeyedFile& definitions, std::string_view file_name);

// The header with which the file is created, from the open ZEIDX. Raises error 244 when the file
// has no definition, or one that gives no header.
IndexFileHeader BuildIndexHeader(KeyedFile& definitions, std::string_view file_name);

// The record of ZEIDX that defines a file of this shape.
RecordBuffer IndexDefinitionOf(std::string_view file_name, std::string_view description,
                               const FileShape& shape);

}  // namespace zevro
