/*
 * Checks the parts from which invoice format files are handled, from the run coding and the line
 * parser up to stored records, checksums and whole files. The file tests put and read bytes
 * directly in the host folder behind C:\ZEVRO, while the code under test reaches the same files
 * through Drives. Expected bytes and status numbers are written out, so these tests pin the stored
 * form and not just that writing and reading agree.
 */
#include <random>
#include <vector>

#include "invoice_formats/directory_rights.h"
#include "invoice_formats/file_library.h"
#include "invoice_formats/format_files.h"
#include "invoice_formats/format_line.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

namespace fs = std::filesystem;

std::string Bytes(std::initializer_list<unsigned char> codes) {
  return {codes.begin(), codes.end()};
}

TEST(IffCodingTest, RunsAreCodedFromFourBytesOnAndTheMarkerIsDoubled) {
  // A run is stored as 252, the byte and the count. Three equal bytes would gain nothing and stay
  // as they are. A count goes up to 251, so 255 x become a run of 251 and one of 4, while the
  // single x left over from 252 stays plain. The byte 252 itself is doubled and never counted:
  // five of them become ten.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"AAA", "AAA"},
      {"bAAAAb", Bytes({'b', 252, 'A', 4, 'b'})},
      {Bytes({252}), Bytes({252, 252})},
      {Repeated('\xFC', 5), Repeated('\xFC', 10)},
      {Repeated('x', 251), Bytes({252, 'x', 251})},
      {Repeated('x', 252), Bytes({252, 'x', 251, 'x'})},
      {Repeated('x', 255), Bytes({252, 'x', 251, 252, 'x', 4})},
  };
  for (const auto& [text, coded] : cases) {
    EXPECT_EQ(IffEncode(text), coded);
    EXPECT_EQ(IffDecode(coded), text);
  }
}

TEST(IffCodingTest, AnEmptyOrCutOffRunGivesNothing) {
  // A count of 0 stands for no bytes, and decoding goes on with the b. A run that lacks its count
  // or its byte is dropped, and what came before it is kept.
  EXPECT_EQ(IffDecode(Bytes({'a', 252, 67, 0, 'b'})), "ab");
  EXPECT_EQ(IffDecode(Bytes({'a', 252, 67})), "a");
  EXPECT_EQ(IffDecode(Bytes({'a', 252})), "a");
}

TEST(IffCodingTest, AnyBytesCanBeDecodedAndAnyTextSurvivesTheCoding) {
  // The fixed seed makes a failing round repeat.
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    // Of exactly its size, so that the sanitizer sees a read beyond the end.
    std::vector<char> noise(random() % 24);
    // About every third byte is the marker, so that doubled, empty and cut-off runs turn up often.
    for (char& byte : noise) byte = random() % 3 == 0 ? '\xFC' : static_cast<char>(random());
    std::string text = IffDecode({noise.data(), noise.size()});
    // Up to 599 equal bytes make runs that need more than one count, and the raw noise after them
    // puts markers right behind a run.
    text.append(random() % 600, static_cast<char>(random())).append(noise.begin(), noise.end());
    ASSERT_EQ(IffDecode(IffEncode(text)), text) << "round " << round;
  }
}

TEST(FormatLineTest, SplitsIntoFourNumbersAndAText) {
  // The line is split at its first four commas, so the text may hold commas. Numbers are read up
  // to the first character that does not fit and rounded: 12x gives 12, 2.6 gives 3 and an empty
  // one 0. Blanks around a quoted text go, together with one quote at each end; an unquoted text
  // keeps its blanks. Without a fourth comma there is no result.
  const std::pair<const char*, std::optional<IffLine>> cases[] = {
      {R"(1,2,3,4,"Total, net")", IffLine{{1, 2, 3, 4}, "Total, net"}},
      {R"( 12x,-3,2.6,,  "" a "b" c"  )", IffLine{{12, -3, 3, 0}, R"( a "b" c)"}},
      {R"(1,2,3,4,6" wide"" )", IffLine{{1, 2, 3, 4}, R"(6" wide)"}},
      {"1,2,3,4, bare ", IffLine{{1, 2, 3, 4}, " bare "}},
      {R"(1,2,3,4,")", IffLine{{1, 2, 3, 4}, ""}},
      {"1,2,3,4", std::nullopt},
  };
  for (const auto& [line, parsed] : cases) EXPECT_EQ(ParseFormatLine(line), parsed) << line;
  EXPECT_EQ(StripQuotes(R"(""a"")"), R"("a")");
}

class FormatLibraryTest : public ProgramTest {
 protected:
  void Put(const std::string& name, std::string_view bytes) { WriteHostFile(Path(name), bytes); }
  std::string Get(const std::string& name) { return ReadHostFile(Path(name)); }
  fs::path Path(const std::string& name) { return HostPath("C/ZEVRO/" + name); }

  // The member has the name of its type, so the type must be written with its namespace here.
  zevro::Drives& Drives = Station().Drives;
};

using IffFileTest = FormatLibraryTest;

TEST_F(IffFileTest, ARecordAndTheChecksumHaveTheirStoredForm) {
  // The length 3 comes first, then each letter exclusive-or 3: 97, 98, 99 become 98, 97, 96. The
  // sum 3 + 98 + 97 + 96 is 294, stored low byte first as 38 and 1.
  EXPECT_EQ(WriteFormatFile(Drives, "F.IFF", "abc"), Bytes({3, 98, 97, 96, 38, 1}));
  EXPECT_EQ(WriteFormatFile(Drives, "F.IFF", ""), Bytes({0, 0, 0}));
}

TEST_F(IffFileTest, RecordsReadBackAndOneThatIsTooLongIsNotWritten) {
  std::string longest;
  while (Length(longest) < 255) longest += "abc";
  // The limit applies to the coded text: 255 bytes without a run just fit the length byte, and
  // 1000 blanks shrink to four runs, or 12 bytes.
  const std::string texts[] = {longest, "", Blanks(1000), "last"};
  File file = Drives.Open("F.IFF", OpenMode::kCreate);
  std::int64_t end = 0;
  for (const std::string& text : texts) WriteIffRecord(file, end, text);
  EXPECT_THAT([&] { WriteIffRecord(file, end, longest + "d"); }, RaisesError(5));
  // The refused record must leave nothing behind, neither in the file nor in the position.
  EXPECT_EQ(file.Size(), end);

  std::int64_t position = 0;
  for (const std::string& text : texts) EXPECT_EQ(ReadIffRecord(file, position), text);
  EXPECT_EQ(ReadIffRecord(file, position), "");
  EXPECT_EQ(position, end);

  // The length promises 9 bytes but 3 follow. The reader gives nothing and moves to the end of the
  // file, so a reading loop still finishes.
  file.WriteAt(end, Bytes({9, 'c', 'u', 't'}));
  EXPECT_EQ(ReadIffRecord(file, position), "");
  EXPECT_EQ(position, file.Size());
}

TEST_F(IffFileTest, OnlyTheSumOfAllBytesBeforeItIsARightChecksum) {
  const std::string large = Repeated('\xFF', 1200);  // sums to 0x4AB50
  // The last two bytes hold the low 16 bits of the sum, low byte first, so 0x4AB50 is stored as 50
  // AB. At least one byte must come before them: two zeros alone fail although their sum would be
  // right.
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {Bytes({0}), false},
      {Bytes({0, 0}), false},
      {Bytes({200, 200, 0}), true},
      {Bytes({200, 0, 200}), false},
      {Bytes({200, 200, 1}), false},
      {large + Bytes({0x50, 0xAB}), true},
      {large + Bytes({1, 0x50, 0xAB}), false},
  };
  for (const auto& [bytes, sound] : cases) {
    Put("F.IFF", bytes);
    EXPECT_EQ(VerifyIffChecksum(Drives.Open("F.IFF", OpenMode::kRead)), sound) << bytes.size();
  }
}

TEST_F(FormatLibraryTest, ACopyHasTheBytesAndDateOfItsSourceAndEscStopsItOnlyOnRequest) {
  const struct {
    int Size;
    OnEscape Escape;
    int Status, Copied;
  } cases[] = {{0, OnEscape::kGoOn, 0, 0},
               {30000, OnEscape::kGoOn, 0, 30000},
               {30000, OnEscape::kStop, -99, 24576}};
  // DOS stamps count in steps of two seconds, so an even second comes back unchanged.
  const FileStamp stamp = PackStamp({1989, 7, 4, 12, 30, 10});
  std::mt19937 random(2);
  for (const auto& [size, on_escape, status, copied] : cases) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    Put("FROM", bytes);
    Put("TO", "old");
    Drives.Open("FROM", OpenMode::kReadWrite).SetStamp(stamp);
    // The x ahead of Esc must not hide it. DropRest then shows that the copy has taken the keys,
    // even where Esc does not stop it.
    TypeWhen([] { return true; }, size == 0 ? "x" : "x<Esc>");

    FileCopy copy = CopyFileKeepDate(Station(), "FROM", "TO", on_escape);
    EXPECT_FALSE(DropRest());
    EXPECT_EQ(copy.Status, status);
    EXPECT_EQ(copy.Remaining, size - copied);
    // Until Commit the copy lives in a replacement, and the target keeps its old bytes. A stopped
    // copy holds 24576 of 30000 bytes and reports the other 5424 as remaining.
    EXPECT_EQ(Get("TO"), "old");
    Drives.Commit(std::move(copy.Replacement));
    EXPECT_TRUE(Get("TO") == bytes.substr(0, copied));
    EXPECT_EQ(Drives.Open("TO", OpenMode::kRead).Stamp(), stamp);
  }
}

TEST_F(FormatLibraryTest, ACopyThatCannotBeginAnswersWithTheReason) {
  Put("FROM", "new");
  Put("LOCKED", "old");
  Drives.SetAttributes("LOCKED", attribute::kReadOnly);
  const struct {
    const char *Source, *Target;
    // These are the DOS codes for file not found (2), path not found (3) and access denied (5).
    // The last case has both faults and gives 5, so the target is tried before the source.
    int Status;
  } cases[] = {{"MISSING", "TO", 2},
               {"FROM", "NOWHERE\\TO", 3},
               {"FROM", "LOCKED", 5},
               {"FROM", "IFF", 5},
               {"MISSING", "LOCKED", 5}};
  for (const auto& [source, target, status] : cases) {
    EXPECT_EQ(CopyFileKeepDate(Station(), source, target, OnEscape::kGoOn).Status, status)
        << source << " to " << target;
  }
}

TEST_F(FormatLibraryTest, AppendingAddsTheWholeSourceAndNeedsOne) {
  const std::string text = Repeated('a', 300) + "z";
  Put("FROM", text);
  EXPECT_THAT([&] { AppendFile(Drives, "TO", "MISSING"); }, RaisesError(53));
  // A missing source must be noticed before the target is created.
  EXPECT_FALSE(Drives.Exists("TO"));
  AppendFile(Drives, "TO", "FROM");
  AppendFile(Drives, "TO", "FROM");
  EXPECT_EQ(Get("TO"), text + text);
}

TEST_F(FormatLibraryTest, TheSmallCallsAnswerWithAStatus) {
  Put("F", "x");
  int attributes = attribute::kReadOnly | attribute::kHidden;
  EXPECT_EQ(FileAttributes(Drives, "F", GetOrSet::kSet, attributes), DosError::kNone);
  // Cleared so that the 3, read-only plus hidden, can only come from the file.
  attributes = 0;
  EXPECT_EQ(FileAttributes(Drives, "F", GetOrSet::kGet, attributes), DosError::kNone);
  EXPECT_EQ(attributes, 3);
  EXPECT_EQ(FileAttributes(Drives, "NO\\F", GetOrSet::kGet, attributes), DosError::kPathNotFound);

  EXPECT_EQ(DeleteFile(Drives, "F"), DosError::kAccessDenied);
  Drives.SetAttributes("F", 0);
  EXPECT_EQ(DeleteFile(Drives, "F"), DosError::kNone);
  EXPECT_EQ(DeleteFile(Drives, "F"), DosError::kFileNotFound);

  File closed;
  FileStamp stamp;
  EXPECT_FALSE(HandleDateTime(closed, GetOrSet::kGet, stamp));

  // Drive 0 is the current one, 1 is A: and 3 is C:, whose current directory is named without a
  // leading backslash.
  EXPECT_EQ(GetCurrentDirectory(Drives, 0), "ZEVRO");
  EXPECT_EQ(GetCurrentDirectory(Drives, 1), "");
  EXPECT_EQ(GetCurrentDirectory(Drives, 3), "ZEVRO");
  for (const int drive : {4, 35}) EXPECT_EQ(GetCurrentDirectory(Drives, drive), std::nullopt);
}

TEST_F(FormatLibraryTest, RightsAreToldOnlyForAFullPathOnANetworkVolume) {
  Configure("drive.C.volume = SYS");
  fs::permissions(Path("IFF"), fs::perms(0555));
  // Negative answers tell the cases apart: -1 for the root or a path without drive and leading
  // backslash, -2 for a drive that is no network volume, -3 for a directory that does not exist.
  // IFF has lost its write permission and so has fewer rights than its parent.
  const std::pair<const char*, int> cases[] = {
      {"c:\\zevro", 0xDF}, {"C:\\ZEVRO\\IFF", 0x45}, {"IFF", -1},     {"C:\\", -1},
      {"C:ZEVRO", -1},     {"A:\\IFF", -2},          {"Q:\\IFF", -2}, {"C:\\NOWHERE", -3}};
  for (const auto& [path, rights] : cases) {
    EXPECT_EQ(EffectiveRights(Station().Drives, path), rights) << path;
  }
}

}  // namespace
}  // namespace zevro::test
