// The rebuild against the record manager alone, and the conversion against copying its files.
// The files lie in the temporary folder: set TMPDIR to a real disk if that is held in memory.
#include <malloc.h>

#include <cstdlib>
#include <fstream>

#include "base/number_text.h"
#include "base/text.h"
#include "ratio.h"
#include "records/client_files.h"
#include "support/test_station.h"

namespace zevro::bench {
namespace {

// Writes large data files directly, runs a utility on them through a test station and compares its
// time with a simpler piece of work on the same files. The rebuild is set against stepping through
// its jobs, and the conversion against `cp` and `sync`. A third benchmark compares the memory of
// two conversions, one with ten times the records of the other. The conversion changes its files,
// so they are written anew before each run, outside the timed part.
constexpr int kJobs = 100'000;
constexpr int kPairs = 250;
constexpr int kRecordsInFile = 250'000;
constexpr int kRecordLength = 256;
constexpr int kOneChangesIn = 10;

struct ConvertedFile {
  const char* Name;
  int Offset;  // of the first code
};
constexpr ConvertedFile kFiles[] = {
    {"PBMASTER.DAT", 36}, {"PBLOG1.DAT", 37}, {"THMASTER.DAT", 11}, {"JTICK.DAT", 39}};

void Expect(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(what);
}

void Shell(const std::string& command) {
  Expect(std::system(command.c_str()) == 0, command.c_str());
}

// One buffer serves for all the records: it starts as all 'x', and what `fill` does not set stays
// as it was in the record before.
void WriteRecords(const std::filesystem::path& path, int count, int length,
                  const std::function<void(int, RecordBuffer&)>& fill) {
  std::ofstream file(path, std::ios::binary);
  RecordBuffer record(length, 'x');
  for (int number = 0; number < count; ++number) {
    fill(number, record);
    file << record.Bytes();
  }
}

void StepThroughJobs(test::TestStation& station) {
  RecordFile jobs = RecordFile::Open(station.Station().Drives, station.Common.DataPath + "JOB");
  RecordBuffer job(job_record::kLength);
  int count = 0;
  for (auto status = jobs.GetFirst(0, job); status == FileStatus::kDone;
       status = jobs.GetNext(0, job)) {
    ++count;
  }
  // Stepping stops at any status but success, so the count is what tells a complete pass from one
  // that broke off.
  Expect(count == kJobs, "Jobs are missing.");
}

void RebuildAgainstStepping(benchmark::State& state) {
  test::TestStation station({.RealDisk = true});
  WriteRecords(station.DataFile("JOB.DAT"), kJobs, job_record::kLength,
               [](int number, RecordBuffer& job) {
                 // 7919 shares no factor with 100,000, so each key from 0 to 99,999 occurs once,
                 // but out of order: record 1 gets 7919, and record 13 gets 102,947 less 100,000,
                 // which is 2947.
                 job.Put(job_record::kKey, ZeroFilledNumber(number * 7919LL % kJobs, 8));
               });
  StepThroughJobs(station);  // which lets the record manager take the new file over
  ReportRatio(
      state, 2.5, [&] { return SecondsOf([&] { station.Run("ZEFJOB"); }); },
      [&] { return SecondsOf([&] { StepThroughJobs(station); }); });
  Expect(station.Records("ZEJOB").size() == kJobs, "Job titles are missing.");
}
BENCHMARK(RebuildAgainstStepping)->Apply(Rounds<7>);

// Notes the most memory that is in use whenever the program writes on the screen.
struct WatchedStation : test::TestStation {
  using TestStation::TestStation;

  // Adds the blocks that the allocator maps separately, which uordblks leaves out.
  static std::size_t BytesInUse() { return mallinfo2().uordblks + mallinfo2().hblkhd; }
  // Nothing is displayed; the call only serves as the moment to take a reading. A peak that comes
  // and goes between two calls is not noticed.
  void ShowWhenDue(const ScreenImage&) override { MostBytes = std::max(MostBytes, BytesInUse()); }

  std::size_t MostBytes = 0;
};

// The old codes are 000 to 249, each of them an employee's, and the new ones 500 to 749.
void PrepareConversion(test::TestStation& station, int records_in_file) {
  const auto code = [](int number) { return ZeroFilledNumber(number, 3); };
  station.AddRecord("EMCONV", "");
  WriteRecords(station.DataFile("EMCONV.DAT"), kPairs, 7, [&](int number, RecordBuffer& pair) {
    // The old code comes first and the new one right behind it: pair 12 begins with 012512.
    pair.Put({.Width = pair.Length()}, code(number) + code(500 + number));
  });
  WriteRecords(station.DataFile("EMPLOYEE.DAT"), kPairs, employee_record::kLength,
               [&](int number, RecordBuffer& employee) {
                 employee.Put(employee_record::kCode, code(number));
               });
  for (const ConvertedFile& file : kFiles) {
    WriteRecords(station.DataFile(file.Name), records_in_file, kRecordLength,
                 [&](int number, RecordBuffer& record) {
                   // Every tenth record gets a code that has a pair, the others one from 250 to
                   // 499, which has none. Record 20 gets 002 and is converted; record 23 gets 252
                   // and must stay as it is.
                   const int first = number % kOneChangesIn == 0 ? 0 : kPairs;
                   record.Put({.Width = 8}, ZeroFilledNumber(number, 8));
                   record.Put({file.Offset, 3}, code(first + number / kOneChangesIn % kPairs));
                 });
  }
  // Puts the new files on the disk now, so that the timed part does not pay for writing them.
  Shell("sync");
}

// From the menu's choice up to the re-indexing.
void Convert(test::TestStation& station) {
  // Set back before each run, because one station goes through many conversions.
  station.Common.ReindexMarker.clear();
  station.Type("<Enter>  ");
  // Run yields the name of the program that is to follow, so this name shows that the conversion
  // came through to its end.
  Expect(station.Run("ZEFEMCNV") == "VNQREIDX", "The conversion failed.");
}

void ConversionAgainstCopying(benchmark::State& state) {
  test::TestStation station({.RealDisk = true});
  // Returns the time of the conversion alone. It also has to run before `copy`, which needs the
  // files that are prepared here.
  const auto convert = [&] {
    PrepareConversion(station, kRecordsInFile);
    return SecondsOf([&] { Convert(station); });
  };
  const auto copy = [&] {
    const test::TemporaryFolder copies;
    std::string command = "cp --reflink=never";
    for (const ConvertedFile& file : kFiles) {
      command += " '" + station.DataFile(file.Name).string() + "'";
    }
    // The `sync` is inside the timing, so the copy counts as finished only when it has been
    // written out.
    return SecondsOf([&] { Shell(command + " '" + copies.Path().string() + "' && sync"); });
  };
  ReportRatio(state, 5, convert, copy);
}
BENCHMARK(ConversionAgainstCopying)->Apply(Rounds<5>);

void ConversionMemoryAgainstATenthOfTheRecords(benchmark::State& state) {
  WatchedStation station({.RealDisk = true});
  const auto bytes_for = [&](int records_in_file) {
    PrepareConversion(station, records_in_file);
    // The peak is set back to the present use along with the starting point; otherwise the higher
    // peak of an earlier run would be carried into this one.
    const std::size_t before = station.MostBytes = WatchedStation::BytesInUse();
    state.SetIterationTime(SecondsOf([&] { Convert(station); }));
    return static_cast<double>(station.MostBytes - before);
  };
  for ([[maybe_unused]] auto round : state) {
    const double for_a_tenth = bytes_for(kRecordsInFile / 10);
    // 25,000 records in each file against 250,000: a limit of 1.1 allows a tenth more memory for
    // ten times the records, so the conversion must not hold whole files in memory.
    ReportAgainstLimit(state, "ratio", bytes_for(kRecordsInFile) / for_a_tenth, 1.1);
  }
}
BENCHMARK(ConversionMemoryAgainstATenthOfTheRecords)->Apply(Rounds<1>);

}  // namespace
}  // namespace zevro::bench
