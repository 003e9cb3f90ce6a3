// What the frame adds to the record manager: a search in client maintenance that finds nothing.

#include <chrono>

#include "base/number_text.h"
#include "ratio.h"
#include "records/client_files.h"
#include "suite/standard_files.h"
#include "support/test_station.h"

namespace zevro::bench {
namespace {

// Times a client search that is typed through the whole frame against plain stepping over the same
// 30,000 records, with 2 as the highest ratio wanted. The client file is filled once, before the
// rounds, so both sides read the same data: one through keys played to the station, the other
// straight through the record manager.
constexpr int kClients = 30'000;

void FillClientFile(FrameState& frame) {
  KeyedFile clients(frame, kClientFile);
  frame.FileCall.Header = DefinedHeader(frame, kClientFile.Name);
  AccessFile(clients, FileOperation::kCreate);
  for (int client = 0; client < kClients; ++client) {
    // Client 31 gets 'B' and 001: the remainder by 30 picks the character and the quotient the
    // number, so no code occurs twice, and the last quotient, 999, still fits three digits.
    clients.Record.Put(client_record::kCode,
                       CharacterOf('A' + client % 30) + ZeroFilledNumber(client / 30, 3));
    clients.Record.Put(client_record::kName, "Client number " + std::to_string(client));
    AccessFile(clients, FileOperation::kInsert);
  }
  AccessFile(clients, FileOperation::kClose);
}

double SearchSeconds(test::TestStation& station) {
  using Time = std::chrono::steady_clock;
  Time::time_point start;
  std::chrono::duration<double> taken{};
  station.Type("<F4><Enter>nobody");
  // The clock readings are queued between the keys, so starting and leaving the program are not
  // timed.
  station.Then([&] { start = Time::now(); });
  station.Type("<F9>");
  station.Then([&] { taken = Time::now() - start; });
  station.Type(" <Esc>");
  station.Run("MNTCLNT");
  return taken.count();
}

double SteppingSeconds(FrameState& frame) {
  RecordFile file = RecordFile::Open(frame.Station.Drives, PathOf(frame, kClientFile));
  RecordBuffer record(client_record::kLength);
  return SecondsOf([&] {
    FileStatus status = file.GetFirst(0, record);
    while (status == FileStatus::kDone) status = file.GetNext(0, record);
  });
}

void SearchOverStepping(benchmark::State& state) {
  test::TestStation station({.Sample = true, .RealDisk = true});
  FillClientFile(station.Frame());
  ReportRatio(
      state, 2, [&] { return SearchSeconds(station); },
      [&] { return SteppingSeconds(station.Frame()); });
}
BENCHMARK(SearchOverStepping)->Apply(Rounds<15>);

}  // namespace
}  // namespace zevro::bench
