// The record manager against SQLite, and against itself, on records of 292 bytes.
// The drive is a shared one. Its files lie in the temporary folder: set TMPDIR to a real disk if
// that is held in memory.
#include <malloc.h>

#include <random>

#include "base/text.h"
#include "ratio.h"
#include "record_manager/record_file.h"
#include "sqlite_table.h"
#include "support/temporary_folder.h"

namespace zevro::bench {
namespace {

// Measures gets, steps, inserts, updates, opening, copying and memory use of the record manager,
// mostly as ratios with a limit. Each benchmark builds its own files from generated keys before
// the clock runs. A Contest holds the same records in a record file and a SQLite table, and the
// timing helpers run a step many times on either side. All steps share the record buffer and the
// random generator of one Bench, so what one step leaves there is seen by the next.
constexpr int kRecords = 100'000;
constexpr int kManyRecords = 1'000'000;
constexpr int kReadsInRound = 5'000;
constexpr int kWritesInRound = 20;
constexpr int kRecordLength = 292;
constexpr Field kKey{.Offset = 0, .Width = 12};
constexpr Field kText{.Offset = 12, .Width = 20};

enum class Sequence { kKeyOrder, kRandom };

// Throws on any other status, so that work which fails early cannot pass for fast work.
void Expect(FileStatus status) {
  if (status != FileStatus::kDone) throw std::runtime_error("An operation did not succeed.");
}

// The files hold the even numbers, which leaves room for inserts everywhere.
std::vector<std::string> Keys(int count, Sequence sequence, int first = 0) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) {
    // With `first` 0 the fourth key is 000000000006, and with `first` 1 it is 000000000007. The
    // leading zeros make the order of the text that of the numbers.
    keys.push_back(ZeroFilled(std::to_string(first + 2 * i), kKey.Width));
  }
  // The fixed seed gives the same shuffled order in every run.
  if (sequence == Sequence::kRandom) std::ranges::shuffle(keys, std::mt19937(1));
  return keys;
}

// The order of the members matters: Station is built from Folder and Host, so both must come
// before it, and they are destroyed after it.
struct Bench {
  test::TemporaryFolder Folder;
  Disk Host;
  Drives Station{{.Drives = {{'C', {.Folder = Folder.Path(), .Volume = "DATA"}}}}, Host};
  RecordBuffer Record{kRecordLength, 'x'};
  std::mt19937 Random{2};
};

// Returns the shared buffer itself, not a copy: the next call overwrites the key in it.
const RecordBuffer& WithKey(Bench& bench, std::string_view key) {
  bench.Record.Put(kKey, key);
  return bench.Record;
}

RecordFile Create(Bench& bench, std::string_view name) {
  return RecordFile::Create(bench.Station, name,
                            *EncodeHeader({.RecordLength = kRecordLength, .Keys = {{kKey}}}));
}

// The file is closed, opened again and read once before it is returned, so the callers' timings
// start on an opened file that has already served a read.
RecordFile Load(Bench& bench, std::string_view name, const std::vector<std::string>& keys) {
  RecordFile file = Create(bench, name);
  for (const std::string& key : keys) Expect(file.Insert(WithKey(bench, key)));
  file.Close();
  file = RecordFile::Open(bench.Station, name);
  Expect(file.GetFirst(0, bench.Record));
  return file;
}

// One transaction around all the inserts spares SQLite a commit for each record.
void Load(Bench& bench, SqliteTable& table, const std::vector<std::string>& keys) {
  table.Execute("BEGIN");
  for (const std::string& key : keys) table.Insert(key, WithKey(bench, key).Bytes());
  table.Execute("COMMIT");
}

// The same records in both.
struct Contest : Bench {
  // Runs after the members below have been initialised in their order: Stored first, since Ours is
  // loaded from it, and then the empty table that is filled here.
  Contest() { Load(*this, Theirs, Stored); }

  std::vector<std::string> Stored = Keys(kRecords, Sequence::kRandom);
  RecordFile Ours = Load(*this, "C:\\OURS", Stored);
  SqliteTable Theirs{Folder / "theirs.db"};
};

// The seconds that a step takes for `count` of the keys, drawn at random.
template <typename Step>
double TimeSome(Bench& bench, const std::vector<std::string>& keys, int count, Step step) {
  // The keys are drawn before the clock starts. One key may be drawn twice, and the two sides of a
  // comparison get different draws, as the generator moves on.
  std::vector<std::string> drawn;
  for (int i = 0; i < count; ++i) drawn.push_back(keys[bench.Random() % keys.size()]);
  return SecondsOf([&] { std::ranges::for_each(drawn, step); });
}

// The key goes into the buffer as the search argument, and the record that is found comes back in
// the same buffer.
double TimeGets(Bench& bench, RecordFile& file, const std::vector<std::string>& keys) {
  return TimeSome(bench, keys, kReadsInRound, [&](const std::string& key) {
    bench.Record.Put(kKey, key);
    Expect(file.GetEqual(0, bench.Record));
  });
}

template <typename Step>
double TimeRepeated(int count, Step step) {
  return SecondsOf([&] {
    for (int i = 0; i < count; ++i) step();
  });
}

void GetEqualOverSqlite(benchmark::State& state) {
  Contest contest;
  const auto get = [&](const std::string& key) { contest.Theirs.GetEqual(key); };
  ReportRatio(
      state, 0.6, [&] { return TimeGets(contest, contest.Ours, contest.Stored); },
      [&] { return TimeSome(contest, contest.Stored, kReadsInRound, get); });
}
BENCHMARK(GetEqualOverSqlite)->Apply(Rounds<41>);

void GetNextOverSqlite(benchmark::State& state) {
  Contest contest;
  std::string last(kKey.Width, '0');
  const auto ours = [&] { Expect(contest.Ours.GetNext(0, contest.Record)); };
  // The result is a whole record of 292 bytes that begins with its key, so only the first 12 bytes
  // are passed on as the place to continue from. The zeros at the start equal the lowest stored
  // key, so the first call yields 000000000002.
  const auto theirs = [&] { last = contest.Theirs.GetNext({last.data(), kKey.Width}); };
  ReportRatio(
      state, 0.6, [&] { return TimeRepeated(kReadsInRound, ours); },
      [&] { return TimeRepeated(kReadsInRound, theirs); });
}
// Both sides go on from round to round without starting over: 19 rounds of 5,000 steps make
// 95,000, which stays within the 99,999 records after the first. More rounds or longer ones would
// run off the end and throw.
BENCHMARK(GetNextOverSqlite)->Apply(Rounds<19>);

void DurableInsertOverSqlite(benchmark::State& state) {
  Contest contest;
  // These are the odd numbers, none of which is stored yet. Each side walks through the list on
  // its own, so no insert meets a duplicate; 25 rounds of 20 use 500 of the 100,000.
  const std::vector<std::string> keys = Keys(kRecords, Sequence::kRandom, 1);
  auto our_key = keys.begin();
  auto their_key = keys.begin();
  const auto ours = [&] { Expect(contest.Ours.Insert(WithKey(contest, *our_key++))); };
  const auto theirs = [&] { contest.Theirs.Insert(*their_key++, contest.Record.Bytes()); };
  ReportRatio(
      state, 0.8, [&] { return TimeRepeated(kWritesInRound, ours); },
      [&] { return TimeRepeated(kWritesInRound, theirs); });
}
BENCHMARK(DurableInsertOverSqlite)->Apply(Rounds<25>);

void DurableUpdateOverSqlite(benchmark::State& state) {
  Contest contest;
  // Update takes no key here, so the record is fetched by its key first, and that read is part of
  // the time. The random text makes the new record differ from the stored one.
  const auto ours = [&](const std::string& key) {
    contest.Record.Put(kKey, key);
    Expect(contest.Ours.GetEqual(0, contest.Record));
    contest.Record.Put(kText, std::to_string(contest.Random()));
    Expect(contest.Ours.Update(contest.Record));
  };
  // The SQL statement finds the row by its key, so this side needs no read beforehand.
  const auto theirs = [&](const std::string& key) {
    contest.Record.Put(kText, std::to_string(contest.Random()));
    contest.Theirs.Update(key, WithKey(contest, key).Bytes());
  };
  ReportRatio(
      state, 0.8, [&] { return TimeSome(contest, contest.Stored, kWritesInRound, ours); },
      [&] { return TimeSome(contest, contest.Stored, kWritesInRound, theirs); });
}
BENCHMARK(DurableUpdateOverSqlite)->Apply(Rounds<25>);

void OpenOverSqliteLoad(benchmark::State& state, Sequence sequence) {
  Bench bench;
  const std::vector<std::string> keys = Keys(kRecords, sequence);
  Load(bench, "C:\\OURS", keys);
  // The temporary file object lives until the end of the statement, so its destruction is timed
  // along with the opening and the first read.
  const auto open = [&] {
    Expect(RecordFile::Open(bench.Station, "C:\\OURS").GetFirst(0, bench.Record));
  };
  const auto time_their_load = [&] {
    // Each round needs a new folder, because creating the table would fail in a database that
    // already has it. Making the folder and the table is not timed.
    const test::TemporaryFolder folder;
    SqliteTable table(folder / "theirs.db");
    return SecondsOf([&] { Load(bench, table, keys); });
  };
  ReportRatio(
      state, 0.4, [&] { return SecondsOf(open); }, time_their_load);
}
BENCHMARK_CAPTURE(OpenOverSqliteLoad, key_order, Sequence::kKeyOrder)->Apply(Rounds<5>);
BENCHMARK_CAPTURE(OpenOverSqliteLoad, random_order, Sequence::kRandom)->Apply(Rounds<5>);

// The same number of gets on ten times the records: the ratio shows how the cost of a get grows
// with the size of the file.
void GetAtMillionOverHundredThousand(benchmark::State& state) {
  Bench bench;
  const std::vector<std::string> many_keys = Keys(kManyRecords, Sequence::kRandom);
  const std::vector<std::string> keys = Keys(kRecords, Sequence::kRandom);
  RecordFile large = Load(bench, "C:\\LARGE", many_keys);
  RecordFile usual = Load(bench, "C:\\USUAL", keys);
  ReportRatio(
      state, 2, [&] { return TimeGets(bench, large, many_keys); },
      [&] { return TimeGets(bench, usual, keys); });
}
BENCHMARK(GetAtMillionOverHundredThousand)->Apply(Rounds<41>);

double HeapBytes() {
  // Large blocks are mapped separately by the allocator and do not count in uordblks, so hblkhd
  // has to be added.
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// The more of what the file holds when it has just been filled, and when it has been opened.
void MemoryAtMillion(benchmark::State& state) {
  Bench bench;
  const std::vector<std::string> keys = Keys(kManyRecords, Sequence::kRandom);
  for ([[maybe_unused]] auto round : state) {
    // Taken after the keys have been made, so that their own memory is not charged to the file.
    const double before = HeapBytes();
    RecordFile file = Create(bench, "C:\\LARGE");
    for (const std::string& key : keys) Expect(file.Insert(WithKey(bench, key)));
    const double filled = HeapBytes();
    file.Close();
    file = RecordFile::Open(bench.Station, "C:\\LARGE");
    Expect(file.GetFirst(0, bench.Record));
    const double bytes = std::max(filled, HeapBytes()) - before;
    // If the larger reading is 50,000,000 bytes above the start, the figure is 50 bytes per
    // record.
    ReportAgainstLimit(state, "bytes_per_record", bytes / kManyRecords, 100);
  }
}
BENCHMARK(MemoryAtMillion)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the rebuild utilities do: step through one file, and insert each record into a new one.
void CopyOverStepping(benchmark::State& state) {
  Bench bench;
  Load(bench, "C:\\SOURCE", Keys(kRecords, Sequence::kRandom));
  // GetFirst has already delivered a record when the loop begins, hence `do`: `use` runs once for
  // each record, which it finds in the shared buffer. An empty source would throw.
  const auto step_through = [&](auto use) {
    RecordFile source = RecordFile::Open(bench.Station, "C:\\SOURCE");
    Expect(source.GetFirst(0, bench.Record));
    do use();
    while (source.GetNext(0, bench.Record) == FileStatus::kDone);
  };
  // Creating and closing the target are timed with the inserts. Each insert takes the buffer just
  // as the stepping left it.
  const auto copy = [&] {
    RecordFile target = Create(bench, "C:\\TARGET");
    step_through([&] { Expect(target.Insert(bench.Record)); });
    target.Close();
  };
  ReportRatio(
      state, 2.5, [&] { return SecondsOf(copy); },
      [&] { return SecondsOf([&] { step_through([] {}); }); });
}
BENCHMARK(CopyOverStepping)->Apply(Rounds<7>);

}  // namespace
}  // namespace zevro::bench
