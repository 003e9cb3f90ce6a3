/*
 * Checks what RecordFile promises its callers in normal use, in misuse and with missing or damaged
 * files. The data file is an array of records with NULs in the deleted places; the index file
 * gives their order by key, and Reindex builds it again from the data. Reading a record makes it
 * the current one, which Update and Delete then work on. Errors are mostly checked by number
 * through ErrorOf.
 */
#include "keyed_file_fixture.h"

namespace zevro::test {
namespace {

using RecordFileTest = KeyedFileTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(RecordFileTest, DataIsAPlainArrayWhosePlacesAreReused) {
  RecordFile file = OpenWith({"A03y0001", "B01x0002", "A02y0003"});
  // Key 0 compares 01B, 02A, 03A, so B01 comes first. Under key 1 the two records of group y
  // follow in file order.
  EXPECT_THAT(Walk(file), ElementsAre("B01x0002", "A02y0003", "A03y0001"));
  EXPECT_THAT(Walk(file, 1), ElementsAre("B01x0002", "A03y0001", "A02y0003"));

  Find(file, "B01");
  EXPECT_EQ(file.Delete(), kDone);
  EXPECT_EQ(ReadHostFile(data_), "A03y0001" + kDeleted + "A02y0003");
  EXPECT_EQ(file.Insert(Record("C09z0004")), kDone);
  EXPECT_EQ(ReadHostFile(data_), "A03y0001C09z0004A02y0003");

  RecordBuffer record(kLength);
  // GetAt needs the place and the key to agree: the second place no longer holds 01B, and places 0
  // and INT64_MAX hold nothing.
  EXPECT_EQ(file.GetAt(2, "01B", record), kNotFound);
  EXPECT_EQ(file.GetAt(0, "09C", record), kNotFound);
  EXPECT_EQ(file.GetAt(INT64_MAX, "09C", record), kNotFound);
  EXPECT_EQ(file.GetAt(2, "09C", record), kDone);
  EXPECT_EQ(record.Bytes(), "C09z0004");
}

TEST_F(RecordFileTest, PositionsGoFarBeyondSixteenBits) {
  std::string data;
  for (int i = 0; i < 70'000; ++i) data += kDeleted;
  WriteHostFile(data_, data + "A01x0001");
  // The 70,000 empty places are not counted, yet they push the record to place 70,001, beyond the
  // 65,535 of sixteen bits.
  EXPECT_EQ(Reindex().Records, 1);
  RecordFile file = Open();
  EXPECT_EQ(Find(file, "A01"), "A01x0001");
  EXPECT_EQ(file.Current()->Position, 70'001);
}

TEST_F(RecordFileTest, AKeptCurrentRecordLeadsBackToThePlace) {
  RecordFile file = OpenWith({"A01x0001", "A02x0002", "A03x0003"});
  Find(file, "A01");
  const std::optional<CurrentRecord> kept = file.Current();
  // The walk leaves the third record current; without SetCurrent the update would be aimed at that
  // one.
  Walk(file);
  file.SetCurrent(kept);
  EXPECT_EQ(file.Update(Record("A01x0009")), kDone);
  EXPECT_THAT(Stored(), ElementsAre("A01x0009", "A02x0002", "A03x0003"));
}

TEST_F(RecordFileTest, MisuseIsAnErrorAndChangesNothing) {
  RecordFile file = OpenWith({"A01x0001"});
  RecordBuffer record(kLength);
  RecordBuffer short_record(kLength - 1);
  Find(file, "A01");
  EXPECT_EQ(ErrorOf([&] { file.Insert(short_record); }), 5);
  EXPECT_EQ(ErrorOf([&] { file.GetFirst(0, short_record); }), 5);
  EXPECT_EQ(ErrorOf([&] { file.GetFirst(2, record); }), 5);
  EXPECT_EQ(ErrorOf([&] { file.GetFirst(-1, record); }), 5);
  // A record of NULs marks a deleted place, so it cannot be stored as data.
  EXPECT_EQ(ErrorOf([&] { file.Insert(RecordBuffer(kDeleted)); }), 5);
  EXPECT_EQ(ErrorOf([&] { file.Update(RecordBuffer(kDeleted)); }), 5);

  const std::string index = ReadHostFile(index_);
  // The key needs three bytes of a record of two; this is refused before the existing index is
  // touched.
  const IndexFileHeader bad = *EncodeHeader({.RecordLength = 2, .Keys = {{{0, 3}}}});
  EXPECT_EQ(ErrorOf([&] { RecordFile::Create(drives_, kName, bad); }), 244);
  EXPECT_EQ(ErrorOf([&] { zevro::Reindex(drives_, kName, bad); }), 244);
  EXPECT_EQ(ReadHostFile(index_), index);
  EXPECT_THAT(Walk(file), ElementsAre("A01x0001"));

  file.Close();
  file.Close();
  EXPECT_EQ(ErrorOf([&] { file.Delete(); }), 52);
}

TEST_F(RecordFileTest, AMissingFileIsAnErrorAlsoWhileOpen) {
  EXPECT_EQ(ErrorOf([&] { Open(); }), 53);
  EXPECT_EQ(ErrorOf([&] { Reindex(); }), 53);

  RecordFile file = OpenWith({"A01x0001"});
  std::filesystem::remove(index_);
  EXPECT_EQ(ErrorOf([&] { Walk(file); }), 243);
  EXPECT_THAT([&] { Open(); }, ThrowsMessage<NumberedError>(HasSubstr("C:\\STOCK.IDX")));
  // The handle that just failed works again once the index is rebuilt, without being reopened.
  Reindex();
  EXPECT_THAT(Walk(file), ElementsAre("A01x0001"));

  std::filesystem::remove(data_);
  EXPECT_EQ(ErrorOf([&] { file.Insert(Record("A02")); }), 53);
}

TEST_F(RecordFileTest, ADamagedIndexIsAnErrorUnlessOnlyItsLogIsHit) {
  constexpr std::size_t kHeaderAndChecksum = 272;
  OpenWith({"A01x0001"}).Insert(Record("A02x0002"));
  const std::string index = ReadHostFile(index_);
  for (const std::string& damaged : {std::string(), index.substr(0, 100), index + "x",
                                     index.substr(0, index.size() - 1), Blanks(Length(index))}) {
    WriteHostFile(index_, damaged);
    EXPECT_EQ(ErrorOf([&] { Open(); }), 243) << damaged.size();
  }
  // Goes byte by byte through the header and its checksum, where one flipped bit must be an error;
  // behind them it takes every seventh byte, where both records must still be found.
  for (std::size_t at = 0; at < index.size(); at += at < kHeaderAndChecksum ? 1 : 7) {
    std::string damaged = index;
    damaged[at] ^= 1;
    WriteHostFile(index_, damaged);
    if (at < kHeaderAndChecksum) {
      ASSERT_EQ(ErrorOf([&] { Open(); }), 243) << at;
    } else {
      ASSERT_THAT(Stored(), ElementsAre("A01x0001", "A02x0002")) << at;
    }
  }
}

}  // namespace
}  // namespace zevro::test
