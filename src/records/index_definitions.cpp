/*
 * Translates between a definition record of ZEIDX and a FileShape. Reading goes through
 * ReadDefinition, which leaves the record in the buffer of the open file, and ShapeOf, which
 * decodes it; BuildIndexHeader then encodes the shape as a header. IndexDefinitionOf goes the
 * other way and touches no file.
 */
#include "records/index_definitions.h"

#include "base/error.h"
#include "base/number_text.h"

namespace zevro {
namespace {

namespace layout = index_definition_record;

bool ReadDefinition(KeyedFile& definitions, std::string_view file_name) {
  // The name is put in as the key to look up, and callers read the definition from this same
  // buffer afterwards.
  definitions.Record.Put(layout::kFileName, file_name);
  return AccessFile(definitions, FileOperation::kGetEqual) == FileStatus::kDone;
}

// Nothing when the last key is cut off by the end of the numbers.
std::optional<FileShape> ShapeOf(const RecordBuffer& definition) {
  FileShape shape{.RecordLength = WholeNumberValue(definition.Get(layout::kRecordLength)),
                  .DefinitionFlag = definition.Get(layout::kDefinitionFlag) == "Y"};
  // Counts, positions and widths lie in one row of numbers, so each call of take moves on by one.
  int taken = 0;
  const auto take = [&] {
    return WholeNumberValue(definition.Get(layout::kFirstKeyNumber.Next(taken++)));
  };
  while (taken < layout::kKeyNumberCount) {
    const int segments = take();
    if (segments <= 0) break;
    // Each segment needs two more numbers. A count of 1 read as number 79 leaves only one, so the
    // definition is refused.
    if (taken + 2 * segments > layout::kKeyNumberCount) return std::nullopt;
    for (Field& segment : shape.Keys.emplace_back(segments)) {
      // The position is stored before the width, so these two calls must keep their order.
      // Position 1 becomes offset 0.
      segment.Offset = take() - 1;
      segment.Width = take();
    }
  }
  return shape;
}

}  // namespace

std::optional<int> DefinedRecordLength(KeyedFile& definitions, std::string_view file_name) {
  if (!ReadDefinition(definitions, file_name)) return std::nullopt;
  return WholeNumberValue(definitions.Record.Get(layout::kRecordLength));
}

IndexFileHeader BuildIndexHeader(KeyedFile& definitions, std::string_view file_name) {
  const std::string name(file_name);
  if (!ReadDefinition(definitions, name)) {
    Raise(ErrorNumber::kIndexDefinition, "ZEIDX has no definition of " + name + ".");
  }
  const std::optional<FileShape> shape = ShapeOf(definitions.Record);
  // A shape that was read whole can still be refused by EncodeHeader; both cases end in the same
  // error.
  const std::optional<IndexFileHeader> header = shape ? EncodeHeader(*shape) : std::nullopt;
  if (!header) {
    Raise(ErrorNumber::kIndexDefinition, "The keys that ZEIDX gives " + name + " cannot be used.");
  }
  return *header;
}

RecordBuffer IndexDefinitionOf(std::string_view file_name, std::string_view description,
                               const FileShape& shape) {
  RecordBuffer definition(layout::kLength);
  const auto put_number = [&](Field field, std::int64_t number) {
    definition.Put(field, ZeroFilledNumber(number, field.Width));
  };
  definition.Put(layout::kFileName, file_name);
  put_number(layout::kRecordLength, shape.RecordLength);
  definition.Put(layout::kDefinitionFlag, shape.DefinitionFlag ? "Y" : "N");
  definition.Put(layout::kDescription, description);

  // Mirrors the order in which ShapeOf reads. One key with segments at offsets 0 and 4, each 4
  // wide, is written as 2, 1, 4, 5, 4.
  int written = 0;
  for (const KeyShape& key : shape.Keys) {
    put_number(layout::kFirstKeyNumber.Next(written++), std::ssize(key));
    for (const Field& segment : key) {
      put_number(layout::kFirstKeyNumber.Next(written++), segment.Offset + 1);
      put_number(layout::kFirstKeyNumber.Next(written++), segment.Width);
    }
  }
  return definition;
}

}  // namespace zevro
