/*
 * Shows a table of choices, waits for keys, and prepares the common block for the program that was
 * chosen. MenuMain sets up the screen and calls Choose, which redraws and reads keys until it has
 * a choice that the operator may use. MenuMain then fills in the usual hand-over, lets the
 * choice's Prepare function change it, and returns the program's name. The drawing, the arrow keys
 * and the letters all work on places in kChoices, while rights go by letter through kRightLetters.
 */
#include "suite/menu.h"

#include <algorithm>

#include "backup/backup_request.h"
#include "base/text.h"
#include "frame/error_trap.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

void ReportOnScreen(CommonBlock& common) { common.ProgramParameters = "YS"; }
void ReportToPrinter(CommonBlock& common) { common.ProgramParameters = "YP"; }
// Replaces the exit mode that MenuMain has just set. The choices W and X run the same program and
// differ only in this.
void ExitAfterLogoff(CommonBlock& common) { common.ExitMode = exit_mode::kToShell; }

void BackUpAllData(CommonBlock& common) {
  PutBackupRequest(common, {.Source = common.DataPath + "*.*", .Destination = "A:\\"});
}

void RestoreAllData(CommonBlock& common) {
  PutBackupRequest(common, {.Source = "A:\\*.*", .Destination = common.DataPath, .Restore = true});
}

// A null Prepare means that the usual hand-over is enough.
struct MenuChoice {
  char Letter;
  std::string_view Text;
  std::string_view Program;
  void (*Prepare)(CommonBlock&) = nullptr;  // what the program needs beyond the usual hand-over
};

// The order fixes the places on the screen. A place cannot be worked out from the letter, since U
// and V are left out: W is at place 20, not 22.
constexpr MenuChoice kChoices[] = {
    {'A', "Clients", program_name::kClients},
    {'B', "Time categories", program_name::kTimeCategories},
    {'C', "Misc expense categories", program_name::kExpenseCategories},
    {'D', "Outside purchase categories", program_name::kPurchaseCategories},
    {'E', "Retainer category", program_name::kRetainerCategory},
    {'F', "Advance category", program_name::kAdvanceCategory},
    {'G', "Terminal configuration", program_name::kTerminalConfig},
    {'H', "Printer definitions", program_name::kPrinterSetup},
    {'I', "Status report on the screen", program_name::kStatusReport, ReportOnScreen},
    {'J', "Status report to the printer", program_name::kStatusReport, ReportToPrinter},
    {'K', "Back up all data to A:", program_name::kBackupEngine, BackUpAllData},
    {'L', "Restore all data from A:", program_name::kBackupEngine, RestoreAllData},
    {'M', "Selective backup/restore", program_name::kSelectiveBackup},
    {'N', "Load custom invoice formats", program_name::kFormatLoader},
    {'O', "Convert employee codes", program_name::kEmployeeConversion},
    {'P', "Recreate job title history", program_name::kJobHistoryRebuild},
    {'Q', "Recreate vendor file", program_name::kVendorRebuild},
    {'R', "Recreate file indexes", program_name::kReindex},
    {'S', "Operators logged on", program_name::kOperatorList},
    {'T', "Log off another operator", program_name::kForcedLogoff},
    {'W', "Log off, for the next operator", program_name::kEndOfJob},
    {'X', "Log off and exit", program_name::kEndOfJob, ExitAfterLogoff},
};

// The choices keep their places in two columns, whichever of them are shown.
constexpr int kChoiceCount = std::size(kChoices);
// The number of choices must stay even. The 22 of them make two columns of 11, but with 23 the
// last place, 22, would fall into a third column, as 22 / 11 is 2.
constexpr int kColumnLength = kChoiceCount / 2;
constexpr int kChoiceWidth = 36;
constexpr Box kMenuWindow{.Top = 5, .Left = 3, .Width = 76, .Height = kColumnLength + 4};

// The letter's position in kRightLetters is the index of its right, so C needs right 2. W and X
// are not among those letters and need none.
bool MayUse(const FrameState& frame, const MenuChoice& choice) {
  const std::size_t right = kRightLetters.find(choice.Letter);
  return right == kRightLetters.npos ||
         frame.OperatorRights.at(right) == shared_context::kRightGranted;
}

// Being shown is not permission: with the "Y" setting forbidden choices appear as well, so Choose
// must still ask MayUse.
bool IsShown(const FrameState& frame, const MenuChoice& choice) {
  return MayUse(frame, choice) ||
         frame.Common.SharedContext.Get(shared_context::kShowUnauthorized) == "Y";
}

void DrawMenu(FrameState& frame, int highlighted) {
  const Colour colour = frame.Common.ColourInts.Menu;
  RtDrawBox(frame.Screen, colour, kMenuWindow);
  for (int place = 0; place < kChoiceCount; ++place) {
    const MenuChoice& choice = kChoices[place];
    if (!IsShown(frame, choice)) continue;
    const std::string line = std::string{' ', choice.Letter, ' ', ' '}.append(choice.Text);
    frame.Screen.SetColour(place == highlighted ? Inverse(colour) : colour);
    // Place 13, the letter N, is in row 2 of column 1 counted from 0, which gives 5 + 2 + 2 = 9
    // and 3 + 2 + 36 = 41. Padding the text makes the highlight equally wide on every choice.
    frame.Screen.PrintAt(kMenuWindow.Top + 2 + place % kColumnLength,
                         kMenuWindow.Left + 2 + place / kColumnLength * kChoiceWidth,
                         LeftJustified(line, kChoiceWidth - 1));
  }
}

// The first choice that is shown, from `place` on in this direction, round the ends. The two ways
// of logging off are always shown.
int ShownFrom(const FrameState& frame, int place, int direction) {
  // The count is added first because the remainder of a negative number is negative in C++. Going
  // up from place 0 gives (-1 + 22) % 22 = 21, the last choice.
  place = (place + kChoiceCount) % kChoiceCount;
  return IsShown(frame, kChoices[place]) ? place : ShownFrom(frame, place + direction, direction);
}

// The place to which the key takes the highlight; -1 when the key means nothing here.
int PlaceAfter(const FrameState& frame, int highlighted, Key key) {
  switch (key) {
    case Key::kEnter: return highlighted;
    case Key::kUp: return ShownFrom(frame, highlighted - 1, -1);
    case Key::kDown: return ShownFrom(frame, highlighted + 1, 1);
    case Key::kLeft:
    // With two columns, a step to either side ends in the other one: from place 3 to 14, and from
    // 14 to 25, which wraps to 3. If that choice is hidden, the search goes on downwards.
    case Key::kRight: return ShownFrom(frame, highlighted + kColumnLength, 1);
    default: break;
  }
  // The letter of a hidden choice is treated like a key without a meaning, so the operator is not
  // told that such a choice exists.
  const auto* choice = std::ranges::find(kChoices, Upcase(KeyCharacter(key)), &MenuChoice::Letter);
  if (choice == std::end(kChoices) || !IsShown(frame, *choice)) return -1;
  return static_cast<int>(choice - kChoices);
}

// The result refers to an entry of the constant table, so it stays valid after the return.
const MenuChoice& Choose(FrameState& frame) {
  int highlighted = ShownFrom(frame, 0, 1);
  bool refused = false;
  while (true) {
    DrawMenu(frame, highlighted);
    if (refused) {
      ShowHelpRow(frame.Screen, frame.ErrorColour, " You are not authorized to use this choice.");
    } else {
      ShowHelpRow(frame.Screen, frame.Common.ColourInts.Entry,
                  " Press the letter of your choice, or use the arrow keys and <Enter>.");
    }
    const Key key = WaitKey(frame);
    const int place = PlaceAfter(frame, highlighted, key);
    // A key with a character starts the choice at its place; one without only moves the highlight.
    const bool starts = place >= 0 && KeyCharacter(key) != '\0';
    if (starts && MayUse(frame, kChoices[place])) return kChoices[place];

    // The refusal stays on the help row until the next key. A key that means nothing only beeps,
    // and leaves the highlight where it was.
    refused = starts;
    if (refused || place < 0) frame.Screen.Beep();
    if (place >= 0) highlighted = place;
  }
}

std::string MenuMain(FrameState& frame) {
  CommonBlock& common = frame.Common;
  common.ProgramName = program_name::kMenu;
  common.ScreenTitle = "ZEVRO MAIN MENU";
  ResetScreen(frame);
  ShowMessage(frame, kMenuWindow.Top - 1,
              Trim(common.SharedContext.Get(shared_context::kCompanyName)));
  const MenuChoice& choice = Choose(frame);

  // These values must be set before Prepare runs, which may replace them: the report choices fill
  // the parameters that are cleared here. Without the clearing, those of an earlier choice could
  // reach the next program.
  common.ExitMode = exit_mode::kToLogon;
  common.ScreenTitle = choice.Text;
  common.NextProgram = common.ReturnProgram = program_name::kMenu;
  common.ProgramParameters.clear();
  common.ReindexControlName.clear();
  if (choice.Prepare != nullptr) choice.Prepare(common);
  return std::string(choice.Program);
}

}  // namespace

// The error exit gives the menu's own name, so that it leads back here and not out of the suite.
std::string RunMenu(const ProgramCall& call) {
  FrameState frame(call);
  return RunProgram(
      frame, {.Main = Hook(MenuMain, frame), .ErrorExit = [] { return program_name::kMenu; }});
}

}  // namespace zevro
