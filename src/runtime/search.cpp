/*
 * Prepares the values sought and chooses each read of a search from the kind of its step.
 */
#include "runtime/search.h"

#include <utility>

#include "base/text.h"

namespace zevro {

void RtBuildSearch(FieldTable& fields) {
  for (int index = 1; index <= fields.Count(); ++index) {
    ScreenField& field = fields[index];
    field.SearchValue = TakesInput(field.Type) ? Upcase(Trim(fields.Value(index))) : "";
  }
}

std::optional<FileOperation> RtSearchStep(Keyboard& keyboard, SearchStepKind& kind) {
  // Esc is looked at first, so a stopped search leaves the kind unchanged.
  if (keyboard.TakeEscape()) return std::nullopt;
  const bool backward = kind == SearchStepKind::kPrevious || kind == SearchStepKind::kFromEnd;
  // kFromEnd gives kLast now and leaves kPrevious for the next step.
  switch (std::exchange(kind, backward ? SearchStepKind::kPrevious : SearchStepKind::kNext)) {
    case SearchStepKind::kFromStart: return FileOperation::kFirst;
    case SearchStepKind::kFromEnd: return FileOperation::kLast;
    case SearchStepKind::kFromSearchPosition: return FileOperation::kGetAtOrAfter;
    default: return backward ? FileOperation::kPrevious : FileOperation::kNext;
  }
}

}  // namespace zevro
