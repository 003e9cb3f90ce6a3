/*
 * Asks whether a client's new tax answers should go into its jobs, and copies them there.
 * UpdateJobTaxRules walks the client's jobs in key order and rewrites each open one through
 * RewriteJob, which tells it whether the job must be read again.
 */
#include "clients/job_tax_rules.h"

#include <string>

#include "base/error.h"
#include "base/text.h"
#include "frame/screen_helpers.h"
#include "records/client_files.h"

namespace zevro {
namespace {

constexpr int kQuestionRow = 23;
constexpr int kAnswerColumn = 60;
constexpr std::string_view kClosedJob = "C";

// The same cut serves the client and the job record, so flags before the position are left as each
// job has them.
constexpr Field FlagsFrom(Field flags, int position) {
  return flags.Slice(position, flags.Width - position);
}

void ShowAnswer(Screen& screen, char answer) {
  screen.PrintAt(kQuestionRow, kAnswerColumn, {&answer, 1});
  screen.Locate(kQuestionRow, kAnswerColumn);
}

// False when another station came first, so that the job has to be read again.
bool RewriteJob(KeyedFile& jobs) {
  const FileStatus status = AccessFile(jobs, FileOperation::kUpdate);
  if (status != FileStatus::kDone && !MetAnotherStation(status)) {
    Raise(ErrorNumber::kBadOperation,
          "Job " + std::string(jobs.Record.Get(job_record::kKey)) + " could not be rewritten.");
  }
  return status == FileStatus::kDone;
}

}  // namespace

bool ConfirmJobTaxRules(FrameState& frame) {
  frame.Screen.Beep();
  UseTextColours(frame);
  ShowMessage(frame, kQuestionRow, "Update Job records with New Tax Rules ?  ");
  frame.Screen.ShowCursor();
  char answer = 'Y';
  // Any other key is shown in the answer's place and the question stays open; Esc does not leave
  // it.
  do {
    ShowAnswer(frame.Screen, answer);
    const Key key = WaitKey(frame);
    answer = key == Key::kEnter ? 'Y' : Upcase(KeyCharacter(key));
  } while (answer != 'Y' && answer != 'N');
  frame.Screen.HideCursor();
  BlankRow(frame, kQuestionRow);
  return answer == 'Y';
}

void UpdateJobTaxRules(KeyedFile& jobs, const RecordBuffer& client, int first_position) {
  const std::string_view code = client.Get(client_record::kCode);
  const std::string_view flags = client.Get(FlagsFrom(client_record::kTaxFlags, first_position));
  RecordBuffer& job = jobs.Record;
  // With blanks behind the client code, the first read lands on the client's first job. This
  // relies on the job key beginning with that code.
  job.Fill(' ');
  job.Put(job_record::kClientCode, code);

  FileOperation read = FileOperation::kGetAtOrAfter;
  while (AccessFile(jobs, read) == FileStatus::kDone && job.Get(job_record::kClientCode) == code) {
    // Set before the closed-job test, so that a skipped job still moves the walk on.
    read = FileOperation::kNext;
    if (job.Get(job_record::kStatus) == kClosedJob) continue;
    job.Put(FlagsFrom(job_record::kTaxFlags, first_position), flags);
    // That read finds the same job again or, when it has been deleted, the one after it.
    if (!RewriteJob(jobs)) read = FileOperation::kGetAtOrAfter;
  }
}

}  // namespace zevro
