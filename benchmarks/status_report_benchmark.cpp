// Counting the records of a large file, against reading that file from end to end.
#include <stdexcept>
#include <string>
#include <vector>

#include "ratio.h"
#include "status_report/sections.h"
#include "support/test_station.h"

namespace zevro::bench {
namespace {

constexpr int kRecords = 1'000'000;
constexpr int kBatch = 1'000;  // of which the first is deleted

void Fill(File& file, int record_length) {
  std::string batch(static_cast<std::size_t>(kBatch) * record_length, 'x');
  batch.replace(0, record_length, record_length, '\0');
  for (int written = 0; written < kRecords; written += kBatch) file.Append(batch);
  file.Flush();
}

void ReadThrough(const File& file) {
  std::vector<char> buffer(65'536);
  std::int64_t position = 0;
  while (file.ReadAt(position, buffer) == buffer.size()) position += std::ssize(buffer);
}

// The argument is the record length: that of PRPOST, and that of JOB.
void CountingOverReading(benchmark::State& state) {
  const int record_length = static_cast<int>(state.range(0));
  test::TestStation station({.RealDisk = true});
  File file = station.Station().Drives.Open("LARGE.DAT", OpenMode::kCreate);
  Fill(file, record_length);
  const auto count = [&] {
    if (CountRecords(file, record_length) != kRecords - kRecords / kBatch) {
      throw std::logic_error("the count is wrong");
    }
  };
  ReportRatio(
      state, 3, [&] { return SecondsOf(count); },
      [&] { return SecondsOf([&] { ReadThrough(file); }); });
}
BENCHMARK(CountingOverReading)->Arg(48)->Arg(292)->Apply(Rounds<9>);

}  // namespace
}  // namespace zevro::bench
