/*
 * Checks two kinds of file below the programs: the plain one of fixed-length records, driven
 * through RandomFileDispatch, and the operator file with its scrambling and checksum. Tests put
 * bytes on the disk, run an operation and compare position, record or file. Both kinds notice when
 * a record has changed since it was read: the plain file hands the new one back, and
 * RewriteOperator starts again with it.
 */
#include "office_test.h"
#include "records/operator_file.h"
#include "records/system_file.h"

namespace zevro::test {
namespace {

using namespace std::string_literals;
using enum FileOperation;
using SystemFileTest = OfficeTest;

TEST_F(SystemFileTest, OnlyFirstLastAndInsertPassOverEmptyRecords) {
  // Six whole records of two bytes, with 2 and 4 in use, and a lone x that does not count. The s
  // suffix keeps the NULs, at which a plain literal would end.
  WriteHostFile(DataFile("S.DAT"), "\0\0bb\0\0dd\0\0\0\0x"s);
  SystemFile file(Frame(), "S.DAT", 2);
  const auto after = [&](FileOperation operation) {
    const bool done = RandomFileDispatch(file, operation) == FileStatus::kDone;
    return done ? std::to_string(file.Position) + file.Record.Bytes() : "none";
  };
  EXPECT_EQ(after(kOpen), "6  ");
  EXPECT_EQ(after(kNext), "none");
  EXPECT_EQ(after(kLast), "4dd");
  EXPECT_EQ(after(kPrevious), "3\0\0"s);
  EXPECT_EQ(after(kFirst), "2bb");
  // The insert goes to 5, behind the last used record, although 1 and 3 are empty too.
  EXPECT_EQ(after(kInsert), "5bb");
  EXPECT_EQ(after(kDelete), "5\0\0"s);
  EXPECT_EQ(ReadHostFile(DataFile("S.DAT")), "\0\0bb\0\0dd\0\0\0\0x"s);
  EXPECT_THAT([&] { after(kGetAtOrAfter); }, RaisesError(252));

  EXPECT_EQ(after(kCreate), "1  ");
  EXPECT_EQ(after(kFirst), "none");
  EXPECT_EQ(after(kInsert), "1  ");
  after(kClose);
  EXPECT_NE(after(kClose), "none");
  EXPECT_THAT(Common.FileOpenTable, testing::Each(false));
}

TEST_F(SystemFileTest, AnUpdateMeetsAnotherStationsChangeOnce) {
  WriteHostFile(DataFile("S.DAT"), "aa");
  SystemFile file(Frame(), "S.DAT", 2);
  RandomFileDispatch(file, kOpen);
  RandomFileDispatch(file, kFirst);
  WriteHostFile(DataFile("S.DAT"), "tt");

  file.Record.Fill('m');
  EXPECT_EQ(RandomFileDispatch(file, kUpdate), FileStatus::kChangedByOther);
  EXPECT_EQ(file.Record.Bytes(), "tt");
  // The refused update has loaded tt into the record, so the new content must be put in again; the
  // next update is compared with tt.
  file.Record.Fill('m');
  EXPECT_EQ(RandomFileDispatch(file, kUpdate), FileStatus::kDone);
  EXPECT_EQ(ReadHostFile(DataFile("S.DAT")), "mm");
}

using OperatorFileTest = ProgramTest;

TEST_F(OperatorFileTest, IsStoredScrambledWithItsChecksum) {
  const std::string stored = ReadHostFile(DataFile("ZEVROOPR.DAT"));
  ASSERT_EQ(stored.size(), 97U);
  EXPECT_TRUE((stored[0] & 0x0F) != 0 && (stored[0] & 0xF0) != 0);
  std::string plain = stored.substr(9, 3);
  // Byte 0 is the mask for the bytes from 12 on; the identifier at 9 to 11 is stored as it is, and
  // the sum is taken over the unmasked text.
  for (const char byte : stored.substr(12)) plain += static_cast<char>(byte ^ stored[0]);
  EXPECT_EQ(plain.substr(0, 37), "999System administrator     SESAME  \1");
  int sum = 0;
  for (const char byte : plain) sum += CodeOf(byte);
  EXPECT_EQ(RecordBuffer(stored).GetReal({1, 8}), sum);
}

TEST_F(OperatorFileTest, ADamagedRecordRaises57AndAMissingOneDoesNot) {
  std::string stored = ReadHostFile(DataFile("ZEVROOPR.DAT"));
  stored[50] ^= 1;
  WriteHostFile(DataFile("ZEVROOPR.DAT"), stored);
  KeyedFile operators(Frame(), kOperatorFile);
  OperatorFileAccess(operators, kOpen);
  EXPECT_EQ(OperatorName(operators, "ZZZ"), "*** Not in file ***      ");
  EXPECT_THAT([&] { ReadOperator(operators, "999"); }, RaisesError(57));

  SetOperator(Frame(), {.Id = "999", .Name = "Mended"}, [] { return "x"; });
  EXPECT_THAT(OperatorName(operators, "999"), HasSubstr("Mended"));
}

TEST_F(OperatorFileTest, ARewriteStartsOverWhenAnotherStationWasQuicker) {
  KeyedFile operators(Frame(), kOperatorFile);
  OperatorFileAccess(operators, kOpen);
  int attempts = 0;
  EXPECT_TRUE(RewriteOperator(operators, "999", [&](RecordBuffer& record) {
    // The rename falls between the read and the write of the first attempt, so the callback runs
    // again on the renamed record and both changes survive.
    if (++attempts == 1) SetOperator(Frame(), {.Id = "999", .Name = "Renamed"}, [] { return "x"; });
    record.Put(operator_record::kPassword, "MINE");
  }));
  EXPECT_THAT(OperatorName(operators, "999"), HasSubstr("Renamed"));
  EXPECT_EQ(operators.Record.Get(operator_record::kPassword), "MINE    ");
}

}  // namespace
}  // namespace zevro::test
