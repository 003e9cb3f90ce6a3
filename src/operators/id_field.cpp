/*
 * Looks up the operator typed into the identifier field and prints the name, or the refusal, to
 * the right of it. The operator file is closed again before the screen changes.
 */
#include "operators/id_field.h"

#include "base/text.h"
#include "frame/page_display.h"
#include "records/operator_file.h"

namespace zevro {

void ShowBesideId(MaintenanceFrame& frame, std::string_view text) {
  constexpr int kGap = 2;
  const FieldSpec& field = frame.Fields[kIdField];
  // A field 3 long at column 25 puts the text at column 30, and the room runs from there through
  // the last column.
  const int room = kScreenColumns + 1 - (field.Column + field.Length + kGap);
  PrintBeside(frame, kIdField, LeftJustified(text, room), kGap);
}

bool CheckIdField(MaintenanceFrame& frame, KeyedFile& operators, std::string_view refusal) {
  OperatorFileAccess(operators, FileOperation::kOpen);
  const bool found = ReadOperator(operators, FieldValue(frame, kIdField));
  OperatorFileAccess(operators, FileOperation::kClose);
  ShowBesideId(frame, found ? operators.Record.Get(operator_record::kName) : refusal);
  if (!found) frame.RefuseFlag = Refusal::kRefused;
  return found;
}

}  // namespace zevro
