// Work at stations whose data, index, help, set and settings files are truncated or scrambled.

#include <algorithm>
#include <filesystem>
#include <random>

#include "monkey.h"
#include "suite/station_settings.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

namespace fs = std::filesystem;

constexpr int kLots = 16;
constexpr int kStationsInALot = 12;
constexpr int kKeysAtAStation = 1'000;

// Picks one of four kinds of damage: cut short, replaced throughout at the same length, a run of 1
// to 40 equal bytes put in, or up to eight single bytes overwritten.
std::string Damaged(std::string bytes, std::mt19937& random) {
  // An empty file has no position to choose, and the remainder by its size would divide by zero.
  if (bytes.empty()) return "\xFF?";
  // Gives 0 to size - 1, so a cut always loses at least the last byte.
  const auto somewhere = [&] { return random() % bytes.size(); };
  switch (random() % 4) {
    case 0: return bytes.substr(0, somewhere());
    case 1: std::ranges::generate(bytes, [&] { return static_cast<char>(random()); }); break;
    case 2: bytes.insert(somewhere(), 1 + random() % 40, static_cast<char>(random())); break;
    default:
      for (int count = 0; count < 8; ++count) bytes[somewhere()] = static_cast<char>(random());
  }
  return bytes;
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry);
  }
  // The order of a directory listing is not specified. Sorting lets the same seed damage the same
  // files.
  std::ranges::sort(files);
  return files;
}

using DamageStress = testing::TestWithParam<int>;

TEST_P(DamageStress, DamagedFilesNeverCrashOrHangAProgram) {
  for (int station = 0; station < kStationsInALot && !HasFailure(); ++station) {
    // Lot 3, station 7 has seed 3007. Twelve stations to a lot keep the seeds of different lots
    // apart.
    const unsigned seed = GetParam() * 1000 + station;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    Monkey monkey(seed, {.Sample = true});
    // The constructor has already set the station up, so the damage meets complete files. About
    // one in eight is hit.
    for (const fs::path& file : FilesBelow(monkey.HostPath(""))) {
      if (random() % 8 == 0) WriteHostFile(file, Damaged(ReadHostFile(file), random));
    }
    monkey.Play(kKeysAtAStation);
  }
}

TEST_P(DamageStress, ATruncatedOrScrambledIndexIsAlwaysReportedAsSuch) {
  std::mt19937 random(GetParam());
  TestStation station({.Sample = true});
  const std::vector<std::string> clients = station.Records("CLIENT");
  const std::string index = ReadHostFile(station.DataFile("CLIENT.IDX"));
  for (int round = 0; round < 200; ++round) {
    // Each round starts from the intact bytes, so damage does not pile up.
    WriteHostFile(station.DataFile("CLIENT.IDX"), Damaged(index, random));
    try {
      EXPECT_EQ(station.Records("CLIENT"), clients);  // damage to the log alone mends itself
    } catch (const NumberedError& error) {
      EXPECT_EQ(error.Number(), ErrorNumber::kFileIndex) << error.what();
    }
  }
}

// Settings that are still accepted pass as well; any other exception escapes and fails the test.
TEST_P(DamageStress, DamagedSettingsAreTakenOrRefusedWithTheirLine) {
  std::mt19937 random(GetParam());
  for (int round = 0; round < 500; ++round) {
    try {
      ParseSettings(Damaged(NewSettingsText({.Share = "/share"}), random), "/station");
    } catch (const SettingsError& error) {
      EXPECT_THAT(error.what(), HasSubstr("zevro.conf, line "));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lot, DamageStress, testing::Range(0, kLots));

}  // namespace
}  // namespace zevro::test
