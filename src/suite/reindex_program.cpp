/*
 * Works through a list of file names in turn, rebuilding each file's indexes and gathering the
 * problems into one list, which is shown only after the last file. The names come from a control
 * file in the data path or from the frame's own list of keyed files. A run without problems in the
 * automatic exit mode ends without waiting for a key. Both the normal end and the error exit hand
 * over to the program in NextProgram.
 */
#include "suite/reindex_program.h"

#include <algorithm>
#include <span>

#include "base/text.h"
#include "frame/error_trap.h"
#include "frame/plain_files.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "suite/reindex_files.h"

namespace zevro {
namespace {

constexpr int kProgressRow = 4;
constexpr Box kProblemWindow{.Top = 6, .Left = 3, .Width = 76, .Height = 18};
// Two rows of the height are kept back from the text, which leaves 18 - 2 = 16 lines a page.
constexpr std::size_t kLinesPerPage = kProblemWindow.Height - 2;

std::vector<std::string> FilesToReindex(FrameState& frame) {
  const CommonBlock& common = frame.Common;
  if (common.ReindexControlName.empty()) return KeyedFileNames(frame);
  const std::string path = common.DataPath + common.ReindexControlName;
  return SplitLines(OpenNumberedFile(frame, path, OpenMode::kRead).ReadAll());
}

void ShowProgress(FrameState& frame, std::string_view text) {
  BlankRow(frame, kProgressRow);
  ShowMessage(frame, kProgressRow, text);
  frame.Screen.Show();
}

// Returns the problems, as lines for their window.
std::vector<std::string> ReindexEach(FrameState& frame, const std::vector<std::string>& names) {
  const std::string of_all = " of " + std::to_string(names.size());
  std::vector<std::string> lines;
  int begun = 0;
  int recreated = 0;
  for (const std::string& name : names) {
    const std::string label = name + ": ";
    ShowProgress(frame, "Reindexing " + label + "file " + std::to_string(++begun).append(of_all));
    const ReindexReport report = ReindexFile(frame, name);
    // A file counts as recreated only when its report carries Records. Its problems are gathered
    // either way, so a file can be counted and still be named in the window.
    if (report.Records) ++recreated;
    for (const std::string& problem : report.Problems) {
      // The label is joined on before the wrapping, so a long problem names its file on the first
      // of its lines only, and the pages are counted in wrapped lines.
      std::ranges::move(WrapText(label + problem, TextWidth(kProblemWindow)),
                        std::back_inserter(lines));
    }
  }
  ShowProgress(frame, "Indexes recreated: " + std::to_string(recreated) + of_all);
  return lines;
}

Key Prompt(FrameState& frame, std::string_view text) {
  ShowHelpRow(frame.Screen, frame.Common.ColourInts.Entry, text);
  // Keys typed while the files were being reindexed are dropped, or one of them would answer a
  // prompt that nobody has read yet.
  FlushKeyboard(frame);
  return WaitKey(frame);
}

void ShowProblems(FrameState& frame, std::span<const std::string> lines) {
  frame.Screen.Beep();
  while (!lines.empty()) {
    DrawWindow(frame.Screen, frame.Common.ColourInts.Menu, kProblemWindow, "Problems", lines);
    // The page on show is taken off before the prompt is chosen, so an empty rest means that it
    // was the last one. The min keeps subspan within its range on a short page: of 40 lines, 24,
    // then 8, then 0 remain.
    lines = lines.subspan(std::min(kLinesPerPage, lines.size()));
    const Key key = Prompt(frame, lines.empty() ? " Press a key to continue."
                                                : " Press a key for more, or <Esc> to continue.");
    if (key == Key::kEscape) return;
  }
}

std::string ReindexMain(FrameState& frame) {
  CommonBlock& common = frame.Common;
  common.ProgramName = program_name::kReindex;
  common.ScreenTitle = "Recreate File Indexes";
  ResetScreen(frame);
  const std::vector<std::string> problems = ReindexEach(frame, FilesToReindex(frame));
  // Problems wait for a key even in the automatic mode, since they are kept nowhere but in this
  // list.
  if (!problems.empty()) {
    ShowProblems(frame, problems);
  } else if (common.ExitMode != exit_mode::kAutomatic) {
    Prompt(frame, " Press a key to continue.");
  }
  return common.NextProgram;
}

}  // namespace

std::string RunReindex(const ProgramCall& call) {
  FrameState frame(call);
  return RunProgram(frame, {.Main = Hook(ReindexMain, frame),
                            .ErrorExit = [&] { return frame.Common.NextProgram; }});
}

}  // namespace zevro
