// Thirty-two stations, each a process, add and change clients on one share while some are killed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <thread>

#include "base/number_text.h"
#include "records/client_files.h"
#include "suite/operator_setup.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

namespace fs = std::filesystem;

// Terminal numbers run from 0 to 31, and each has an operator of its own.
constexpr int kStations = 32;
// Each of these kills is followed by a restart on the same terminal. With the 32 stations stopped
// at the end, 182 processes are killed in all.
constexpr int kKills = 150;
constexpr char kBusyClient[] = "1001";  // every station raises its next job number
constexpr char kRaised[] = "raised";

std::string IdAt(int terminal) { return "T" + ZeroFilledNumber(terminal, 2); }

// Everything is typed ahead, and Run then uses it up. The exception ends a station process through
// the handler in Work; in the last loop of the test it fails the test itself.
void LogOn(TestStation& station, int terminal) {
  station.Station().Network.SetPatience(std::chrono::seconds(30));  // the machine is overloaded
  station.Type(IdAt(terminal) + "<Enter>pw<F9>");
  if (station.Run("ZEVLOGON") != "ZEVMENU") throw std::runtime_error("locked out");
}

// False when the code is taken.
bool AddClient(TestStation& station, const std::string& code) {
  bool added = false;
  station.Type("<F1>" + code + "<Enter>Added<Enter*6>001<PgDn>b<Enter>b<F9>");
  // The callback has to be queued before Run, which does not return until the program is left. It
  // reads the screen once the keys typed before it have been taken, and then chooses the way out:
  // a refused code needs one Esc more.
  station.Then([&] {
    added = !station.Shows("Record already exists.");
    station.Type(added ? "<Esc*2>" : "<Esc*3>");
  });
  station.Run("MNTCLNT");
  return added;
}

// False when another station was quicker.
bool RaiseJobNumber(TestStation& station) {
  bool raised = false;
  station.Type("<F4>" + std::string(kBusyClient) + "<F9><F2><Enter*9>");
  // The next number is known only after the record is on the screen, so it is read at the cursor.
  // Columns count from 1 and substr from 0, hence the subtraction. If the field shows 0041, 42 is
  // typed.
  station.Then([&] {
    const Position field = station.Cursor();
    const std::string shown =
        station.Station().Screen.RowText(field.Row).substr(field.Column - 1, 4);
    station.Type(std::to_string(WholeNumberValue(shown) + 1) + "<F9>");
    // Queued from inside the first callback, so that it looks at the screen only after the new
    // number and F9 have been taken.
    station.Then([&] {
      raised = !station.Shows("Another station");
      station.Type(raised ? "<Esc*2>" : "<Esc*3>");
    });
  });
  station.Run("MNTCLNT");
  return raised;
}

// Works until it is killed, and notes each write in the journal once it was reported as done.
[[noreturn]] void Work(const fs::path& folder, int terminal, unsigned seed) try {
  setenv("TMPDIR", folder.c_str(), 1);  // a killed station cannot clear its folder away
  TestStation station({.Share = folder / "share", .Terminal = terminal, .RealDisk = true});
  LogOn(station, terminal);
  // Appending makes each write land at the end of the file, so the stations do not overwrite each
  // other's notes.
  std::ofstream journal(folder / "journal", std::ios::app);
  // The loop has no exit: the process leaves it by being killed or through an exception.
  for (std::mt19937 random(seed);;) {
    // Four capital letters, so a code can never be mistaken for the word that marks a raise. A
    // code drawn a second time is refused as taken and not noted.
    std::string code;
    while (code.size() < 4) code += CharacterOf('A' + random() % 26);
    // The note comes after the report and is flushed at once. A kill in between leaves a write
    // without a note, which the test allows for, but never a note without a write.
    if (AddClient(station, code)) journal << code + "\n" << std::flush;
    if (RaiseJobNumber(station)) journal << std::string(kRaised) + "\n" << std::flush;
  }
} catch (const std::exception& failure) {
  std::cerr << "terminal " << terminal << ": " << failure.what() << '\n';
  // A forked child must not go on into the test program's own clean-up, so it leaves with _exit.
  // Code 1 is what KillStation then sees instead of a signal.
  _exit(1);
}

pid_t StartStation(const fs::path& folder, int terminal, unsigned seed) {
  const pid_t process = fork();
  if (process == 0) Work(folder, terminal, seed);
  return process;
}

// A station that ended by itself stays waiting to be reaped, so the signal changes nothing and the
// status still shows its own exit. Waiting also makes sure that the old process is gone before its
// terminal is used again.
void KillStation(pid_t process) {
  kill(process, SIGKILL);
  int status = 0;
  waitpid(process, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a station failed by itself";
}

void RunCrowd(const fs::path& folder) {
  // The fixed seed repeats the pauses, the victims and the stations' seeds in each run; how the
  // processes interleave still varies.
  std::mt19937 random(1);
  std::vector<pid_t> stations;
  for (int terminal = 0; terminal < kStations; ++terminal) {
    stations.push_back(StartStation(folder, terminal, random()));
  }
  for (int kills = 0; kills < kKills; ++kills) {
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 600));
    const int terminal = static_cast<int>(random() % kStations);
    KillStation(stations[terminal]);
    // The new station takes the same terminal and share, so it meets whatever the killed one left
    // behind there.
    stations[terminal] = StartStation(folder, terminal, random());
  }
  for (const pid_t process : stations) KillStation(process);
}

// Counts on the busy client being the first record of the file; an empty file makes at() throw.
int JobNumberOfBusyClient(TestStation& station) {
  return WholeNumberValue(
      RecordBuffer(station.Records("CLIENT").at(0)).Get(client_record::kNextJobNumber));
}

TEST(CrowdStress, NothingReportedAsWrittenIsLostAndNobodyStaysLockedOut) {
  const TemporaryFolder folder;
  // Terminal 200 lies outside the crowd's range, so the office can stay open beside it.
  TestStation office({.Sample = true, .Share = folder / "share", .Terminal = 200});
  for (int terminal = 0; terminal < kStations; ++terminal) {
    SetOperator(office.Frame(), {.Id = IdAt(terminal), .Name = "Crowd"}, [] { return "pw"; });
  }
  const int first_job_number = JobNumberOfBusyClient(office);

  RunCrowd(folder.Path());

  std::set<std::string> codes;
  for (const std::string& client : office.Records("CLIENT")) {
    // The first four characters are the client's code. insert reports false for a code already
    // seen, which catches two stations adding the same one.
    EXPECT_TRUE(codes.insert(client.substr(0, 4)).second) << client;
  }
  const std::vector<std::string> journal = SplitLines(ReadHostFile(folder / "journal"));
  // The lower bound on the job number. With 500 notes it must have grown by 500 to 682, since each
  // of the 182 killed processes can have made one raise without noting it.
  const int raised = static_cast<int>(std::ranges::count(journal, kRaised));
  for (const std::string& line : journal)
    EXPECT_TRUE(line == kRaised || codes.contains(line)) << line;
  // A station may have been killed between a write and its note.
  EXPECT_THAT(JobNumberOfBusyClient(office) - first_job_number,
              AllOf(testing::Ge(raised), testing::Le(raised + kKills + kStations)));
  // Guards against a run in which the stations hardly got to work and the checks above would pass
  // for nothing.
  EXPECT_GT(raised, kStations);
  std::cout << journal.size() - raised << " clients added, " << raised << " changes\n";

  // Each terminal logs on once more after its last station was killed, so a lock or logon left
  // behind by the dead process would show here.
  for (int terminal = 0; terminal < kStations; ++terminal) {
    TestStation station({.Share = folder / "share", .Terminal = terminal});
    LogOn(station, terminal);
  }
}

}  // namespace
}  // namespace zevro::test
