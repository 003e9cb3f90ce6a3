#include "frame/completion_prompt.h"

#include "frame/field_entry.h"
#include "frame/screen_helpers.h"

namespace zevro {

bool ConfirmRecordDone(MaintenanceFrame& frame) {
  if (frame.CompletingAll) return true;

  ClearStatusLines(frame);
  UseTextColours(frame);
  ShowMessage(frame, kHelpRow, " Are you done with this record? ");
  const int column = frame.Screen.Cursor().Column;
  FlushKeyboard(frame);

  std::string answer = "Y";
  while (true) {
    const AnswerEnd end = ReadAnswer(frame, column, answer);
    if (answer != "Y" && answer != "N") {
      frame.Screen.Beep();
    } else if (end == AnswerEnd::kGiven) {
      break;
    }
  }
  ClearStatusLines(frame);
  if (answer == "N") frame.RefuseFlag = Refusal::kRefused;
  return answer == "Y";
}

}  // namespace zevro
