// A search through the main file: the values sought, and the next read to make.
#pragma once

#include <optional>

#include "runtime/field_table.h"
#include "runtime/file_manager.h"
#include "station/keyboard.h"

namespace zevro {

enum class SearchStepKind {
  kFromStart = 1,
  kNext = 2,
  kPrevious = 3,
  kFromEnd = 4,
  kFromSearchPosition = 5,
};

// Takes what was typed, trimmed and in upper case, as the search values. Fields that take no input
// give none.
void RtBuildSearch(FieldTable& fields);

// The read for a step of this kind, which then becomes the kind of the steps that follow. Nothing
// when the operator has pressed Esc.
std::optional<FileOperation> RtSearchStep(Keyboard& keyboard, SearchStepKind& kind);

}  // namespace zevro
