/*
 * Carries out the commands of zevro. RunCommand finds the entry for the first word, has CheckUsage
 * compare the arguments and options with it, and calls its function. The set-up commands work
 * through a SetUpRun, which has a station but no real terminal, while Work and RunFromShell go
 * through RunOnTerminal. A command returns false when it ended with a problem, and throws when it
 * could not go on.
 */
#include "suite/commands.h"

#include <algorithm>
#include <iostream>

#include "base/code_page.h"
#include "base/number_text.h"
#include "base/text.h"
#include "config/config_files.h"
#include "frame/program_names.h"
#include "operators/operator_programs.h"
#include "records/operator_file.h"
#include "records/terminal_slots.h"
#include "station/host_terminal.h"
#include "station/shell.h"
#include "station/station_folder.h"
#include "suite/init_station.h"
#include "suite/load_records.h"
#include "suite/program_table.h"
#include "suite/reindex_files.h"
#include "suite/starter.h"
#include "suite/station_settings.h"

namespace zevro {
namespace {

constexpr int kHighestTerminal = 255;

// The set-up commands talk to the shell, and leave the screen alone.
class NoTerminal : public Terminal {
  void Show(const ScreenImage&) override {}
  void ShowWhenDue(const ScreenImage&) override {}
  void Bell() override {}
  // No key can come, so a program part that waits for one is ended by the exception instead of
  // hanging.
  Key WaitKey(Patience) override { throw TerminalClosed{}; }
  Key PollKey() override { return Key::kNone; }
};

// The order of the members matters. The station is built from the terminal and the disk, and the
// frame from the station and the common block, so each must be declared after what it uses; they
// are destroyed in the reverse order.
struct SetUpRun {
  explicit SetUpRun(const Settings& settings) : Station(settings, Terminal, Disk, HostTime) {}

  NoTerminal Terminal;
  zevro::Disk Disk;
  zevro::Station Station;
  CommonBlock Common;
  FrameState Frame{CallAt(Station, Common)};
};

Settings SettingsOfStation(const CommandLine& line) {
  std::optional<Settings> settings = LoadSettings(line.StationFolder());
  if (settings) return *settings;
  throw std::runtime_error("there is no station in " + line.StationFolder().string() +
                           "; \"zevro init\" puts this right");
}

// On a terminal it is asked for twice, since nobody sees a slip of the finger.
std::string AskPassword(std::string_view operator_id) {
  const std::optional<std::string> password =
      ReadPassword("Password for operator " + std::string(operator_id) + " (1 to 8 characters): ");
  if (!password) throw std::runtime_error("no password was given");
  // The second reading is compared as an optional, so input that ends there counts as a difference
  // too. Piped input is read once.
  if (InputIsTerminal() && ReadPassword("The same password again: ") != password) {
    throw std::runtime_error("the two passwords differ");
  }
  return *password;
}

std::string TerminalInUse(int terminal) {
  return "terminal " + std::to_string(terminal) + " of the share is in use at another station";
}

// Of the stations on the share, only those that are running can be told.
void RequireFreeTerminal(const Settings& settings) {
  // The claim belongs to this run's station and goes with it when the function returns. The number
  // is thus tried, not kept.
  SetUpRun run(settings);
  const std::string data_path = std::string{kSharedDrive} + ":\\DATA\\";
  // A share without data yet has no station that could hold the number.
  const bool share_has_data = run.Station.Drives.IsSameDirectory(data_path, data_path);
  if (share_has_data && !ClaimTerminal(run.Station, data_path, settings.Terminal)) {
    throw std::runtime_error(TerminalInUse(settings.Terminal) +
                             "; choose a number of its own with --terminal");
  }
}

void RequireTerminal() {
  if (!HostTerminal::IsAvailable()) {
    throw UsageError("a terminal is needed as standard input and output");
  }
}

bool RunOnTerminal(const Settings& settings, const std::string& first,
                   const std::string& command_line) {
  HostTerminal terminal(settings.Monochrome);
  Disk disk;
  Station station(settings, terminal, disk, HostTime);
  station.CommandLine = command_line;
  // Declared outside the try block, because the handler needs it to give back the terminal's slot
  // when the terminal closes in the middle of the work.
  CommonBlock common;
  try {
    RunPrograms(station, common, first);
  } catch (const TerminalClosed&) {
    ReleaseSlotOfEndedWork(CallAt(station, common));
    return false;
  }
  // Brings the last state of the screen out before the terminal object is destroyed.
  station.Screen.Show();
  return !station.Failed;
}

bool Work(const CommandLine& line) {
  RequireTerminal();
  const Settings settings = SettingsOfStation(line);
  // Held in a local variable until Work returns, so a second start in the same folder is refused
  // for as long as the programs run.
  const std::optional<StationLock> lock = StationLock::Take(line.StationFolder());
  if (!lock) {
    throw std::runtime_error("somebody is already working at the station in " +
                             line.StationFolder().string());
  }
  // What keeps a station from starting is said here, where the command that mends it is typed.
  SetUpRun check(settings);
  // Run once without a screen, so that its errors reach the shell as plain messages before
  // RunOnTerminal takes the screen over.
  FillCommonBlock(check.Frame);
  // The check's station holds the terminal until the work ends.
  if (check.Frame.NetworkFlag &&
      !ClaimTerminal(check.Station, check.Common.DataPath, settings.Terminal)) {
    throw std::runtime_error(TerminalInUse(settings.Terminal) +
                             "; give this station a number of its own in its zevro.conf");
  }
  // The lock and the check's station are still alive during this call, and must be, since they
  // guard the folder and the terminal number.
  return RunOnTerminal(settings, program_name::kStarter, "");
}

InitOptions InitOptionsOf(const CommandLine& line) {
  const std::optional<std::string> share = line.Option("--share");
  const std::optional<std::string> terminal = line.Option("--terminal");
  if (share.has_value() != terminal.has_value()) {
    throw UsageError("--share and --terminal go together");
  }
  // The digits are tested first, so NumberValue sees nothing else: "12x" fails the first test,
  // "256" the second.
  if (terminal && (!IsAllDigits(*terminal) || NumberValue(*terminal) > kHighestTerminal)) {
    throw UsageError("--terminal takes a number from 0 to 255");
  }
  return {line.Option("--sample").has_value(), share, WholeNumberValue(terminal.value_or(""))};
}

// Init does not rewrite an existing zevro.conf, so options that contradict it are refused instead
// of being ignored. The folders are compared as absolute paths, which lets a relative --share
// match. For a new station the settings were made from these same options.
void RequireSameShare(const Settings& settings, const InitOptions& options) {
  if (!options.Share) return;
  const auto drive = settings.Drives.find(kSharedDrive);
  if (drive == settings.Drives.end() || drive->second.Folder != AbsoluteHostPath(*options.Share) ||
      settings.Terminal != options.Terminal) {
    throw std::runtime_error(
        "this station's zevro.conf names another share or terminal, or none; edit that file, or "
        "choose a new folder with --station");
  }
}

// zevro.conf is written last, so that a set-up that was broken off is simply made again.
bool Init(const CommandLine& line) {
  const InitOptions options = InitOptionsOf(line);
  const std::filesystem::path folder = line.StationFolder();
  const std::optional<Settings> existing = LoadSettings(folder);
  const std::string new_text = NewSettingsText(options);
  // A new station is set up from the very text that is written at the end, so this run and later
  // ones go by the same settings.
  const Settings settings = existing ? *existing : ParseSettings(new_text, folder);
  RequireSameShare(settings, options);

  MakeHostFolder(folder, /*shared=*/false);
  MakeDriveFolders(settings, folder);
  // Needs the drive folders made just before, because it looks for data on the share. A station
  // that already has its settings keeps its number and is not asked.
  if (!existing && options.Share) RequireFreeTerminal(settings);
  SetUpRun run(settings);
  // The password is handed over as a function, which leaves it to InitStation whether the operator
  // is asked at all.
  const InitResult result =
      InitStation(run.Frame, options.Sample, [] { return AskPassword(kSystemOperatorId); });
  if (!existing) AppendHostFile(folder / kSettingsFileName, new_text);

  if (!result.MistypedDataPath.empty()) {
    std::cout << "The data path " << ToUtf8(result.MistypedDataPath)
              << " holds no operator file, and has been reset.\n";
  }
  std::cout << "The station in " << folder.string() << " is ready, with its data in "
            << ToUtf8(run.Common.DataPath) << ".\n";
  if (result.MadeAdministrator) {
    std::cout << "Log on with the operator ID " << kSystemOperatorId << " and that password.\n";
  }
  return true;
}

bool Operator(const CommandLine& line) {
  SetUpRun run(SettingsOfStation(line));
  FillCommonBlock(run.Frame);
  // CheckUsage has made sure of exactly two arguments, so both words exist. The ID is stored in
  // capitals, however it was typed.
  OperatorDetails details{.Id = Upcase(line.Words[1]), .Name = line.Words[2]};
  // Without the option the default rights of OperatorDetails stay. An empty value is kept as it is
  // and allows no menu choice.
  details.Rights = line.Option("--rights").value_or(details.Rights);
  SetOperator(run.Frame, details, [&] { return AskPassword(details.Id); });
  std::cout << "Operator " << details.Id << " can log on.\n";
  return true;
}

bool Load(const CommandLine& line) {
  SetUpRun run(SettingsOfStation(line));
  FillCommonBlock(run.Frame);
  const std::string name = Upcase(line.Words[1]);
  // Standard input is read to its end before LoadRecords starts, so the whole input is in memory
  // at once.
  const std::int64_t added = LoadRecords(run.Frame, name, ReadAllInput());
  std::cout << name << ": " << added << " record(s) added.\n";
  return true;
}

// False when there was a problem.
bool ReindexAndTell(FrameState& frame, const std::string& name) {
  const ReindexReport report = ReindexFile(frame, name);
  // The count is told whenever there is one, also beside problems. Those go to standard error,
  // which keeps them apart from the results.
  if (report.Records) std::cout << name << ": " << *report.Records << " record(s).\n";
  for (const std::string& problem : report.Problems) {
    std::cerr << "zevro: " << ToUtf8(name + ": " + problem) << '\n';
  }
  return report.Problems.empty();
}

bool ReindexCommand(const CommandLine& line) {
  SetUpRun run(SettingsOfStation(line));
  try {
    FillCommonBlock(run.Frame);
  } catch (const NumberedError& error) {
    // The terminal configuration leads to every other file, so its index is mended on the way.
    if (error.Number() != ErrorNumber::kFileIndex) throw;
    // The report of this repair is not looked at. If it did not help, the second FillCommonBlock
    // raises its error outside the try block and ends the command.
    ReindexFile(run.Frame, std::string(kTerminalConfigFile.Name));
    FillCommonBlock(run.Frame);
  }
  // The first word is the command itself. It is there in any case, since RunCommand came here by
  // it.
  std::vector<std::string> names(line.Words.begin() + 1, line.Words.end());
  if (names.empty()) names = KeyedFileNames(run.Frame);
  bool sound = true;
  // The call stands on the left of && so that it is made for each file. The other way round, the
  // first problem would leave the remaining files without a new index.
  for (const std::string& name : names) sound = ReindexAndTell(run.Frame, Upcase(name)) && sound;
  return sound;
}

struct Command {
  std::string_view Name;
  bool (*Run)(const CommandLine&);
  int Arguments;                     // kAnyNumber, or exactly this many
  std::vector<std::string> Options;  // beside --station
};
constexpr int kAnyNumber = -1;

void CheckUsage(const Command& command, const CommandLine& line) {
  const std::string name = command.Name.empty() ? "zevro" : std::string(command.Name);
  // The command word is not counted: "operator ID NAME" has three words and two arguments. With no
  // words at all the difference is -1, but the entry for that case takes any number and is not
  // compared.
  if (command.Arguments != kAnyNumber && std::ssize(line.Words) - 1 != command.Arguments) {
    throw UsageError(name + " takes " + std::to_string(command.Arguments) + " argument(s)");
  }
  for (const auto& [option, value] : line.Options) {
    // The parser accepts each known option for whatever command, so one that does not suit this
    // command is caught here.
    if (option != "--station" && std::ranges::count(command.Options, option) == 0) {
      throw UsageError(option + " is no option of " + name);
    }
  }
}

}  // namespace

bool RunCommand(const CommandLine& line) {
  // Kept out of the table, so that an empty first word is an unknown command and does not start
  // the work.
  const Command work{"", Work, kAnyNumber};
  const Command commands[] = {
      {"init", Init, 0, {"--sample", "--share", "--terminal"}},
      {"operator", Operator, 2, {"--rights"}},
      {"load", Load, 1},
      {"reindex", ReindexCommand, kAnyNumber},
  };
  const Command* command =
      line.Words.empty() ? &work : std::ranges::find(commands, line.Words[0], &Command::Name);
  if (command == std::end(commands)) throw UsageError("there is no command " + line.Words[0]);
  CheckUsage(*command, line);
  return command->Run(line);
}

bool RunFromShell(const std::string& program, const CommandLine& line) {
  RequireTerminal();
  Settings settings = LoadSettings(line.StationFolder()).value_or(Settings{});
  // Replaces the whole drive table: the current drive becomes the folder the shell is in, and its
  // root the current directory. A folder without a station is no error here, as default settings
  // do instead.
  settings.Drives = {{settings.CurrentDrive, {.Folder = HostCurrentFolder()}}};
  settings.CurrentDirectory = "\\";
  std::string command_line;
  // A blank follows each word, the last one too: the words A and B give "A B ".
  for (const std::string& word : line.Words) command_line += word + " ";
  return RunOnTerminal(settings, program, command_line);
}

}  // namespace zevro
