// What a record-maintenance program gives the frame: its screen, and its hooks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/error.h"
#include "frame/keyed_file.h"
#include "runtime/field_table.h"

namespace zevro {

struct ScreenDescription {
  std::string Title;

  // In UTF-8, one line for each row from row 3 on. A line "$$EOS" ends a page and "$$END" the last
  // one. A line end at the very start is passed over, so that a raw string can begin in column 1.
  std::string Layout;

  std::vector<FieldSpec> Fields;
};

enum class HookEvent {
  kNewRecord = -99,  // a blank record is about to be entered; comes also when events are off
  kBeforeField = -98,
  kEscapeInField = -97,
  kPageKey = -96,  // PgUp or PgDn; the page stays unless the hook clears KeepCursor
  kRecordWritten = -94,
  kInsertedInPlace = -93,  // a record was inserted while NoRepositionSwitch is set
  kFieldIndexMoved = -61,
  kCommandKey = -60,
  kBeforeLayout = -59,
  kProgramInput = -55,  // the program supplies InputText and sets ExitCode
  kHookKey = -54,       // one of HookKeys was pressed in a field; it is in KeyText
  kAfterLayout = -34,
};

// What the help and look-up windows of a field work with.
struct LookupChoice {
  KeyedFile* File = nullptr;  // without one that is open, the list offers the allowed values
  int LookupField = 0;        // the field whose help is shown, when it is not the current one
  bool NoWindowFlag = false;
};

// A program lists only the hooks that do something. The frame clears RefuseFlag before each one;
// those that may refuse do so by setting it. The current field is FieldIndex.
struct ProgramHooks {
  using Hook = std::function<void()>;

  Hook SetUp;                              // may refuse, which ends the program
  Hook OpenFiles;                          // may refuse; sets MainFile at the latest
  Hook SecondSetUpPass;                    // may refuse; the field table is loaded by now
  Hook CloseFiles;                         // also after an error, however early it came
  std::function<void(HookEvent)> OnEvent;  // refusing kNewRecord ends add mode
  Hook AfterFieldAdd;                      // may refuse the value, which has passed the checks
  Hook AfterFieldChange;                   // likewise
  Hook BuildNewRecord;                     // may refuse
  Hook BeforeSearch;                       // may refuse
  Hook AfterSearchPosition;

  // Fills the fields that are not laid on the record. Runs after every read of the main file that
  // the operator will see or that a search will compare.
  Hook UnpackRecord;

  Hook SearchMatch;         // refusing passes over the record
  Hook PrepareChange;       // may refuse
  Hook BuildChangedRecord;  // may refuse
  Hook BeforeDelete;        // may refuse
  Hook EndProgram;          // after CloseFiles; may still change NextProgram

  // Every operation of the frame on the main file. When it is left out they go straight to
  // MainFile, and on a screen without a file they all succeed.
  std::function<FileStatus(FileOperation)> MainFileAccess;

  std::function<void(const NumberedError&)> OnError;

  // Only answers: it is also asked whether the help line should mention the look-up key.
  std::function<LookupChoice(int field)> ChooseLookupFile;

  Hook ShowFieldExtra;  // after each value of a page is shown; may print beside it
};

}  // namespace zevro
