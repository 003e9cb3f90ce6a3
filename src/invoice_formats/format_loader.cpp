/*
 * Runs the dialogue that installs invoice formats from a diskette. It checks the network rights,
 * asks for the drive and the diskette, makes the IFF directory if it is missing, and copies the
 * files one by one. Each copy stays a pending replacement until its checksum is found right, and
 * then it is committed and counted. Drive letter and count travel in one FormatLoader, which the
 * main routine and the error exit share. Both of these end by naming the return program as the
 * next to run.
 */
#include "invoice_formats/format_loader.h"

#include <utility>

#include "base/number_text.h"
#include "base/text.h"
#include "frame/error_trap.h"
#include "frame/plain_files.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "invoice_formats/directory_rights.h"
#include "invoice_formats/file_library.h"
#include "invoice_formats/iff_file.h"
#include "records/file_exists.h"
#include "station/directory_search.h"

namespace zevro {
namespace {

constexpr char kIffDirectory[] = "IFF";

constexpr int kPromptRow = 12;
constexpr int kPromptColumn = 5;
constexpr int kCorruptRow = 20;
constexpr int kAdviceRow = 21;
constexpr int kRightsRow = 22;
constexpr int kRowWidth = 78;

// Drive holds the character of the last key typed at the prompt, so it is a valid letter only once
// AskForDrive has returned true. SourceDirectory depends on that.
struct FormatLoader {
  FrameState Frame;
  char Drive = 'A';
  int Count = 0;  // of the formats that were kept
};

std::string SourceDirectory(const FormatLoader& loader) {
  return std::string{loader.Drive, ':', '\\'} + kIffDirectory;
}

std::string TargetName(const std::string& name) { return kIffDirectory + ('\\' + name); }

// A key that was typed ahead must not dismiss the warning unseen.
void BeepAndWait(FrameState& frame) {
  frame.Screen.Beep();
  FlushKeyboard(frame);
  WaitEnterOrEsc(frame);
}

// The file that is asked for need not exist: the answer tells a missing file from a missing path.
bool IsIffDirectoryMissing(Drives& drives) {
  return FileExists(drives, TargetName("TEST.DIR")) == DosError::kPathNotFound;
}

void EnsureIffDirectory(Drives& drives) {
  if (IsIffDirectoryMissing(drives)) drives.MakeDirectory(kIffDirectory);
}

// A data path on C: gives 3, the number by which GetCurrentDirectory knows that drive; an empty
// path gives 0, the current drive.
bool HasDataDrive(const FrameState& frame) {
  const std::string& path = frame.Common.DataPath;
  const int drive = path.empty() ? 0 : CodeOf(path.front()) - 'A' + 1;
  return GetCurrentDirectory(frame.Station.Drives, drive).has_value();
}

// Whether the work may go on. Rights that cannot be told are no reason to refuse it.
bool NetworkRightsGate(FrameState& frame) {
  if (!frame.NetworkFlag || !HasDataDrive(frame)) return true;
  Drives& drives = frame.Station.Drives;
  // Before the first load there is no IFF directory to ask about, so the rights are taken from the
  // current directory, where it will be made.
  const std::string path = drives.FullName(IsIffDirectoryMissing(drives) ? "." : kIffDirectory);
  const int rights = EffectiveRights(drives, path);
  // Lacking a single one of the seven rights is enough to be refused: 0xDF passes, 0x5F without
  // kModify does not.
  if (rights < 0 || rights == directory_rights::kAll) return true;

  UseErrorColours(frame);
  frame.Screen.PrintAt(kRightsRow, 1,
                       "Must have at least RWOCDSM RIGHTS to " + path + " ..press <Esc>...");
  BeepAndWait(frame);
  return false;
}

// False when the operator leaves with Esc.
bool AskForDrive(FormatLoader& loader) {
  FrameState& frame = loader.Frame;
  frame.Screen.PrintAt(kPromptRow, kPromptColumn,
                       "Press <A> or <B> for floppy drive to load from (or <Esc> for menu) ");
  FlushKeyboard(frame);
  frame.Screen.ShowCursor();
  Key key = Key::kNone;
  // Other keys are passed over in silence. Lower case letters count too, because the character is
  // upcased before it is compared.
  do {
    key = WaitKey(frame);
    loader.Drive = Upcase(KeyCharacter(key));
  } while (key != Key::kEscape && loader.Drive != 'A' && loader.Drive != 'B');
  frame.Screen.HideCursor();
  return key != Key::kEscape;
}

bool AskForDiskette(FormatLoader& loader) {
  FrameState& frame = loader.Frame;
  frame.Screen.PrintAt(kPromptRow, kPromptColumn,
                       std::string("Place your custom format diskette into drive ") + loader.Drive +
                           ":, then press <Enter>");
  FlushKeyboard(frame);
  return WaitEnterOrEsc(frame) == Key::kEnter;
}

// Whether the copy is sound; the operator is told when it is not.
bool VerifyCopiedFormat(FrameState& frame, const File& copy, const std::string& name) {
  // The checksum is read from the pending replacement, so it proves the bytes as they were
  // written, not as they stood on the diskette.
  if (VerifyIffChecksum(copy)) return true;
  UseTextColours(frame);
  frame.Screen.PrintAt(kCorruptRow, 1, "Invoice format " + name + " is corrupt.");
  frame.Screen.PrintAt(
      kAdviceRow, 1,
      "Try again later.  If still corrupt, return disk for replacement.  Press <Esc>.");
  BeepAndWait(frame);
  // The warning is wiped here because the loop goes on to the next format on the same screen.
  for (const int row : {kCorruptRow, kAdviceRow}) BlankRow(frame, row, 1, kRowWidth);
  return false;
}

// A copy that is not committed vanishes, and the installed format stays. Returns whether the next
// format is to be copied.
bool LoadFormat(FormatLoader& loader, const std::string& name) {
  FrameState& frame = loader.Frame;
  UseTextColours(frame);
  ShowMessage(frame, kPromptRow, "Copying " + name);
  frame.Screen.Show();

  // With kGoOn, Esc does not cut a file short. The copy notes the key, the file is finished and
  // may still be committed, and the loading ends after it.
  FileCopy copy = CopyFileKeepDate(frame.Station, SourceDirectory(loader) + '\\' + name,
                                   TargetName(name), OnEscape::kGoOn);
  if (copy.Status != kCopyDone) {
    ShowMessageAndWait(
        frame, "Error" + SignedNumberText(copy.Status) + " copying " + name + " ...press <Esc>");
  } else if (VerifyCopiedFormat(frame, copy.Replacement, name)) {
    frame.Station.Drives.Commit(std::move(copy.Replacement));
    ++loader.Count;
  }
  UseTextColours(frame);
  BlankRow(frame, kPromptRow, 1, kRowWidth);
  // A corrupt copy does not end the loading: its status is still kCopyDone, so the next format
  // gets its turn. A copy that could not begin does end it.
  return copy.Status == kCopyDone && !copy.EscapePressed;
}

void LoadDiskette(FormatLoader& loader) {
  Station& station = loader.Frame.Station;
  const FileNumber source_number = FreeFileNumber(loader.Frame);
  const FileNumber target_number = FreeFileNumber(loader.Frame);
  for (const std::string& name : FindFiles(station.Drives, SourceDirectory(loader) + "\\*.IFF")) {
    // The copy polls the keyboard while it moves bytes; this poll catches an Esc that was pressed
    // afterwards, during the check or the commit.
    if (!LoadFormat(loader, name) || station.Keyboard.Poll() == Key::kEscape) return;
  }
}

void LoadInvoiceFormats(FormatLoader& loader) {
  FrameState& frame = loader.Frame;
  ResetScreen(frame);
  if (!NetworkRightsGate(frame) || !AskForDrive(loader) || !AskForDiskette(loader)) return;

  ResetScreen(frame);
  // The directory is made after the last question, so an operator who leaves with Esc has changed
  // nothing on the disk.
  EnsureIffDirectory(frame.Station.Drives);
  LoadDiskette(loader);

  ResetScreen(frame);
  // The beep marks a run that installed nothing; the message with its count of 0 follows all the
  // same.
  if (loader.Count == 0) frame.Screen.Beep();
  ShowMessageAndWait(frame, NumberText(loader.Count) + " custom invoice format(s) copied from " +
                                SourceDirectory(loader) + ".  Press <Enter>.");
}

std::string FormatLoadMain(FormatLoader& loader) {
  CommonBlock& common = loader.Frame.Common;
  common.ScreenTitle = "Load Custom Invoice Formats from Floppy Diskette";
  common.ProgramName = program_name::kFormatLoader;
  common.NextProgram = common.ReturnProgram;
  LoadInvoiceFormats(loader);
  ResetScreen(loader.Frame);
  ShowLoadingMessage(loader.Frame);
  return common.ReturnProgram;
}

// The files and their numbers have gone with their scopes.
std::string FormatLoadErrorExit(FormatLoader& loader) { return loader.Frame.Common.ReturnProgram; }

}  // namespace

std::string RunFormatLoader(const ProgramCall& call) {
  FormatLoader loader{call};
  return RunProgram(loader.Frame, {.Main = Hook(FormatLoadMain, loader),
                                   .ErrorExit = Hook(FormatLoadErrorExit, loader)});
}

}  // namespace zevro
