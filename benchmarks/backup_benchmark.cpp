// A backup of 200 MB and its restore, each against `cp` followed by `sync`.
// The files lie in the temporary folder: set TMPDIR to a real disk if that is held in memory.
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "backup/backup_request.h"
#include "ratio.h"
#include "support/test_station.h"

namespace zevro::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kMegabyte = 1'000'000;
constexpr int kFileMegabytes[] = {120, 40, 20, 10, 5, 2, 1, 1, 1};
constexpr double kMostRatio = 1.5;

void WriteSource(const fs::path& folder) {
  const std::string megabyte(kMegabyte, 'x');
  fs::create_directory(folder);
  int number = 0;
  for (const int size : kFileMegabytes) {
    std::ofstream file(folder / ("FILE" + std::to_string(++number) + ".DAT"));
    for (int written = 0; written < size; ++written) file << megabyte;
  }
}

void Shell(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed.");
}

// `sync` is given the files, so that it does not wait for other people's work as well.
void SyncFolder(const fs::path& folder) { Shell("cd '" + folder.string() + "' && sync . $(ls)"); }

// Both sides write into an empty folder: removing the last round's files is not timed.
void Empty(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directory(folder);
  SyncFolder(folder);
}

double CopyAndSync(const fs::path& source, const fs::path& destination) {
  Empty(destination);
  return SecondsOf([&] {
    Shell("cp --reflink=never '" + source.string() + "'/* '" + destination.string() + "'");
    SyncFolder(destination);
  });
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

struct Bench : test::TestStation {
  Bench() : TestStation({.RealDisk = true}) {
    WriteSource(HostPath("C/SRC"));
    SyncFolder(HostPath("C/SRC"));
  }
};

double Engine(Bench& bench, const BackupRequest& request, const fs::path& destination) {
  Empty(bench.HostPath(destination));
  PutBackupRequest(bench.Common, request);
  bench.Type("<Enter>");
  bench.Then([&] {
    if (!bench.Shows("complete (9 files)")) throw std::runtime_error(bench.ScreenText());
  });
  bench.Type(request.Restore ? "x" : "xx");
  return SecondsOf([&] { bench.Run("ZEFBACK"); });
}

double BackUp(Bench& bench) {
  return Engine(bench, {.Source = R"(C:\SRC\*.*)", .Destination = "A:"}, "A");
}

double RestoreAll(Bench& bench) {
  return Engine(bench, {.Source = "A:*.*", .Destination = R"(C:\DST)", .Restore = true}, "C/DST");
}

void Compare(benchmark::State& state, Bench& bench, double (*work)(Bench&)) {
  ReportRatio(
      state, kMostRatio, [&] { return work(bench); },
      [&] { return CopyAndSync(bench.HostPath("C/SRC"), bench.HostPath("C/COPY")); });
  state.counters["peak_memory_MB"] = PeakMegabytes();
}

void BackupAgainstCopy(benchmark::State& state) {
  Bench bench;
  Compare(state, bench, BackUp);
}

void RestoreAgainstCopy(benchmark::State& state) {
  Bench bench;
  BackUp(bench);
  Compare(state, bench, RestoreAll);
}

BENCHMARK(BackupAgainstCopy)->Apply(Rounds<7>);
BENCHMARK(RestoreAgainstCopy)->Apply(Rounds<7>);

}  // namespace
}  // namespace zevro::bench
