/*
 * Breaks off inserts, updates, deletes, repairs and fills at one disk operation after another and
 * checks that the files hold the old records or the new ones. The usual loop arms the disk for
 * operation n, does the work, heals the disk and looks at the result; it ends with the first n
 * that the work no longer reaches, so that no operation is skipped. LoseUnflushed turns a plain
 * kill into a power loss by dropping writes that were not flushed.
 */
#include <functional>

#include "keyed_file_fixture.h"

namespace zevro::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// A power loss tears a record only between sectors, so these are longer than one.
std::string Wide(std::string_view text) {
  std::string record;
  while (record.size() < 700) record += text;
  return record;
}

const std::string kFirst = Wide("A01x1111");
const std::string kSecond = Wide("B02y2222");
const std::string kThird = Wide("C03z3333");

struct WriteCase {
  std::string Name;
  bool HasFreePlace = false;
  std::function<FileStatus(RecordFile&)> Write;  // the second record is the current one
  Records After;
};

void PrintTo(const WriteCase& write, std::ostream* out) { *out << write.Name; }

FileStatus InsertThird(RecordFile& file) { return file.Insert(RecordBuffer(kThird)); }
FileStatus UpdateToThird(RecordFile& file) { return file.Update(RecordBuffer(kThird)); }

// These copy the strings above when the program starts, so they must be defined after them.
const WriteCase kWrites[] = {
    {"Append", false, InsertThird, {kFirst, kSecond, kThird}},
    {"InsertIntoFreePlace", true, InsertThird, {kFirst, kSecond, kThird}},
    {"Update", false, UpdateToThird, {kFirst, kThird}},
    {"Delete", false, &RecordFile::Delete, {kFirst}},
};

class FailedWriteTest : public KeyedFileTest, public testing::WithParamInterface<WriteCase> {
 protected:
  RecordFile Prepare() {
    shape_.RecordLength = Length(kFirst);
    RecordFile file = OpenWith({kFirst, kSecond});
    if (GetParam().HasFreePlace) {
      // The insert makes the third record the current one, so the delete clears its place again
      // and leaves it free for the write.
      InsertThird(file);
      file.Delete();
    }
    Find(file, "B02");
    return file;
  }

  bool Succeeds(RecordFile& file) {
    return ErrorOf([&] { EXPECT_EQ(GetParam().Write(file), kDone); }) == 0;
  }

  void ExpectWhole(const Records& records, bool succeeded) {
    // A write that failed may still have taken effect, so both states pass then; after a success
    // the old one does not.
    EXPECT_THAT(records,
                AnyOf(GetParam().After, succeeded ? GetParam().After : Records{kFirst, kSecond}));
    EXPECT_EQ(ReadHostFile(data_).size() % kFirst.size(), 0);
  }
};

TEST_P(FailedWriteTest, AFaultIsReportedAndMemoryAgreesWithTheDisk) {
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    RecordFile file = Prepare();
    RecordFile other = Open();
    Walk(other);
    disk_.FailOperation(n);
    const bool succeeded = Succeeds(file);
    const bool failed = disk_.HasFailed();
    disk_.Heal();

    EXPECT_NE(succeeded, failed);
    // Read before Walk, because reading through the file might repair it.
    const std::string data = ReadHostFile(data_);
    const Records records = Walk(file);
    EXPECT_EQ(ReadHostFile(data_), data) << "the failed write left something to repair";
    ExpectWhole(records, succeeded);
    EXPECT_EQ(Walk(other), records);
    if (!failed) break;
  }
}

TEST_P(FailedWriteTest, AKillOrPowerLossLeavesEachRecordOldOrNew) {
  constexpr int kKillOnly = -1;
  for (int seed = kKillOnly; seed < 8; ++seed) {
    for (int n = 1, failed = true; failed; ++n) {
      SCOPED_TRACE(testing::Message() << "operation " << n << ", seed " << seed);
      RecordFile file = Prepare();
      disk_.FailFrom(n);
      const bool succeeded = Succeeds(file);
      failed = disk_.HasFailed();
      // Closed while the disk still fails, as a killed program writes nothing more.
      file.Close();
      disk_.Heal();
      if (seed != kKillOnly) disk_.LoseUnflushed(seed);

      const Records records = Stored();
      ExpectWhole(records, succeeded);
      disk_.LoseUnflushed();
      EXPECT_EQ(Stored(), records) << "what has been read must stay";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Each, FailedWriteTest, testing::ValuesIn(kWrites),
                         [](const auto& each) { return each.param.Name; });

const Records kBefore{"A01x1111", "B02y2222"};

class CrashTest : public KeyedFileTest {
 protected:
  // Kills an update at the point where it has written half of the record.
  void TearSecondRecord() {
    // An earlier call may have left these very bytes, so n == 1 forces a first round. The update
    // then gets one operation further each time, until D44w has replaced B02y and 2222 is still
    // old.
    for (int n = 1; n == 1 || ReadHostFile(data_) != "A01x1111D44w2222"; ++n) {
      RecordFile file = OpenWith(kBefore);
      Find(file, "B02");
      disk_.FailFrom(n);
      ASSERT_NE(ErrorOf([&] { file.Update(Record("D44w4444")); }), 0);
      disk_.Heal();
    }
  }
};

TEST_F(CrashTest, TheRepairCanItselfBeCutShort) {
  for (int n = 1, failed = true; failed; ++n) {
    TearSecondRecord();
    disk_.FailFrom(n);
    failed = ErrorOf([&] { Open(); }) != 0;
    disk_.Heal();
    disk_.LoseUnflushed(n);
    // Stored opens the file once more and must finish what the cut repair left.
    EXPECT_EQ(Stored(), kBefore) << n;
  }
}

TEST_F(CrashTest, ReindexRepairsBeforeItDiscardsTheLog) {
  TearSecondRecord();
  Reindex();
  EXPECT_EQ(Stored(), kBefore);
}

TEST_F(CrashTest, AnUnfinishedChangeIsNotAppliedToOtherData) {
  // One file has another second record, one is longer and one shorter than the torn file; the log
  // fits none of them.
  for (const std::string data : {"A01x1111E55v5555", "A01x1111D44w2222E55v5555", "A01x1111D44w"}) {
    TearSecondRecord();
    WriteHostFile(data_, data);
    Open();
    EXPECT_EQ(ReadHostFile(data_), data);
  }
  // In a restored file, even a record that looks torn is somebody's data.
  for (const std::filesystem::path& restored : {data_, index_}) {
    TearSecondRecord();
    // The copy has the same bytes but is another file, which is enough to keep the log from being
    // applied.
    std::filesystem::copy_file(restored, folder_ / "copy");
    std::filesystem::rename(folder_ / "copy", restored);
    EXPECT_THAT(Stored(), ElementsAre("A01x1111", "D44w2222"));
  }
}

TEST_F(CrashTest, AFullDiskIsError61AndLeavesNoHalfRecord) {
  for (int n = 1, error = 1; error != 0; ++n) {
    RecordFile file = Create();
    file.Insert(Record(kBefore[0]));
    disk_.FailOperation(n, ENOSPC);
    error = ErrorOf([&] { file.Insert(Record(kBefore[1])); });
    disk_.Heal();
    EXPECT_THAT(error, AnyOf(0, 61));
    EXPECT_EQ(ReadHostFile(data_), error == 0 ? kBefore[0] + kBefore[1] : kBefore[0]);
    // The retry finds no trace of a failed insert, while after a successful one the key is taken.
    EXPECT_EQ(file.Insert(Record(kBefore[1])), error == 0 ? kDuplicateKey : kDone);
  }
}

TEST_F(CrashTest, AKillWhileFillingKeepsWhatWasInsertedAndCloseMakesItDurable) {
  for (int n = 1, failed = true; failed; ++n) {
    Records inserted;
    RecordFile file = Create();
    disk_.FailFrom(n);
    failed = ErrorOf([&] {
               for (const std::string record : {"A01x1111", "B02y2222", "C03z3333"}) {
                 file.Insert(Record(record));
                 // Reached after an insert that returned, so a record whose insert failed is not
                 // expected.
                 inserted.push_back(record);
               }
               file.Close();
             }) != 0;
    ErrorOf([&] { file.Close(); });
    disk_.Heal();
    // Only a completed Close promises that the records outlive a power loss; the earlier rounds
    // test a kill.
    if (!failed) disk_.LoseUnflushed();
    EXPECT_EQ(Stored(), inserted) << n;
  }
}

}  // namespace
}  // namespace zevro::test
