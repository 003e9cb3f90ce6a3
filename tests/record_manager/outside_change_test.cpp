// Other programs restore, copy over and rewrite the files, knowing nothing of locks or the log.
#include "keyed_file_fixture.h"

namespace zevro::test {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

// The worst case: everything happens within one tick of the host's clock.
class OneTickDisk : public FaultyDisk {
 public:
  // Ordinary write times collapse to 1, so two writes look alike. A whole number of seconds is
  // taken as set by SetModified, and it survives as a mark as long as OwnsFiles holds.
  int Status(int file, HostStatus& status) override {
    const int result = FaultyDisk::Status(file, status);
    std::int64_t& modified = status.Version.ModifiedNanoseconds;
    const bool was_set = modified % 1'000'000'000 == 0;
    if (!was_set || !OwnsFiles) modified = 1;
    status.Version.ChangedNanoseconds = 1;
    return result;
  }

  int SetModified(int file, std::int64_t seconds) override {
    return OwnsFiles ? FaultyDisk::SetModified(file, seconds) : -EPERM;
  }

  bool OwnsFiles = true;
};
using OutsideChangeTest = KeyedFileTestOn<OneTickDisk>;

void Restore(const fs::path& path, std::string_view bytes, bool by_rename) {
  const fs::file_time_type earlier = fs::last_write_time(path) - std::chrono::hours(24);
  // In place, the bytes go into the existing file and renaming a path to itself does nothing; by
  // rename, the path leads to a new file. Either way the time is a day older, as after a restore.
  const fs::path written = by_rename ? path.parent_path() / "restored" : path;
  WriteHostFile(written, bytes);
  fs::last_write_time(written, earlier);
  fs::rename(written, path);
}

TEST_F(OutsideChangeTest, ARestoreOfEitherFileOrBothIsFollowedAtOnce) {
  for (const bool by_rename : {true, false}) {
    for (const std::string_view restored : {"D", "I", "DI", "ID"}) {
      SCOPED_TRACE(testing::Message() << restored << (by_rename ? " by rename" : " in place"));
      RecordFile writer = OpenWith({"A01x0001", "A02x0002"});
      RecordFile reader = Open();
      const std::string data = ReadHostFile(data_);
      Find(writer, "A02");
      writer.Update(Record("A03x0003"));
      // The data copy still has A02, this index has A03 and the writer goes on to A04, so a single
      // restored file agrees neither with the other one nor with what the handles remember.
      const std::string index = ReadHostFile(index_);  // a backup copies it at another moment
      writer.Update(Record("A04x0004"));
      Walk(reader);

      for (const char which : restored) {
        Restore(which == 'D' ? data_ : index_, which == 'D' ? data : index, by_rename);
      }
      const std::string second = Contains(restored, "D") ? "A02x0002" : "A04x0004";
      // The insert has to notice the restore before it chooses a place, or it would write by the
      // old index.
      EXPECT_EQ(writer.Insert(Record("A09x0009")), kDone);
      EXPECT_EQ(ReadHostFile(data_), "A01x0001" + second + "A09x0009");
      EXPECT_EQ(Find(reader, second), second);
      EXPECT_THAT(Walk(reader), ElementsAre("A01x0001", second, "A09x0009"));
    }
  }
}

TEST_F(OutsideChangeTest, ACopyOfTheSameSizeRightAfterAWriteIsNoticed) {
  for (const bool just_created : {true, false}) {
    RecordFile file = just_created ? Create() : OpenWith({});
    file.Insert(Record("A01x0001"));
    WriteHostFile(data_, "B02x0002");
    EXPECT_EQ(Find(file, "B02"), "B02x0002");
    WriteHostFile(data_, "C03x0003");
    EXPECT_EQ(file.Insert(Record("C03y")), kDuplicateKey);
  }
}

TEST_F(OutsideChangeTest, AnotherStationsChangeShowsInTheLogAlone) {
  RecordFile file = OpenWith({"A01x0001"});
  RecordFile other = Open();
  Walk(file);
  Walk(other);
  // From here on no file time gives the change away; two updates show that the second is noticed
  // as well.
  disk_.OwnsFiles = false;
  other.Update(Record("A02x0002"));
  EXPECT_EQ(Find(file, "A02"), "A02x0002");
  other.Update(Record("A03x0003"));
  EXPECT_EQ(Find(file, "A03"), "A03x0003");
}

TEST_F(OutsideChangeTest, ACopyThatLeavesNoTraceIsNoticedByWhatIsRead) {
  disk_.OwnsFiles = false;
  RecordFile file = OpenWith({"A01x0001", "A02x0002"});
  Walk(file);
  // A01 moves to the second place, so what the index says about the first no longer matches the
  // record read there.
  WriteHostFile(data_, kDeleted + "A01x0003");
  EXPECT_EQ(Find(file, "A01"), "A01x0003");

  WriteHostFile(data_, "A04x0004A05x0005");
  EXPECT_EQ(file.Insert(Record("A06x0006")), kDone);
  EXPECT_EQ(ReadHostFile(data_), "A04x0004A05x0005A06x0006");

  WriteHostFile(data_, "A07x0007A05x0005A06x0006");
  // A04 was in the file until the last copy, so the old index would report a duplicate; the key is
  // free because the first place now holds A07.
  EXPECT_EQ(file.Insert(Record("A04x0008")), kDone);
}

TEST_F(OutsideChangeTest, AReplacedFileThatRefusesTheLockIsOpenedAgain) {
  RecordFile file = OpenWith({"A01x0001"});
  Restore(data_, "B02x0002", true);
  // The next operation gets ESTALE, as a network drive may answer for a file that was replaced.
  disk_.FailOperation(1, ESTALE);
  EXPECT_EQ(Find(file, "B02"), "B02x0002");
}

TEST_F(OutsideChangeTest, AFileBeingFilledNoticesThatItWasReplaced) {
  RecordFile file = Create();
  file.Insert(Record("A01x0001"));
  Restore(data_, "B02x0002", true);
  EXPECT_EQ(file.Insert(Record("A03x0003")), kDone);
  EXPECT_EQ(ReadHostFile(data_), "B02x0002A03x0003");
}

TEST_F(OutsideChangeTest, RecordsWithOneKeyCanEachBeReachedAndCorrected) {
  RecordFile file = OpenWith({"A01x0001"});
  Walk(file);
  fs::remove(index_);
  // Three records share a code, and the NULs between them are a deleted place, so four are
  // counted.
  WriteHostFile(data_, "A02x0001A01x0002" + kDeleted + "A02x0003A02x0004");
  const ReindexResult result = Reindex();
  EXPECT_EQ(result.Records, 4);
  EXPECT_THAT(result.DuplicateKeys, ElementsAre("02A"));
  EXPECT_EQ(result.PartialRecordBytes, 0);

  EXPECT_THAT(Walk(file), ElementsAre("A01x0002", "A02x0001", "A02x0003", "A02x0004"));
  RecordBuffer record(kLength);
  // The walk ended on A02x0004, so one step back is A02x0003; its update keeps the key it shares
  // with two others.
  EXPECT_EQ(file.GetPrevious(0, record), kDone);
  EXPECT_EQ(file.Update(Record("A02y0003")), kDone);
  // Find takes the first of the equal keys in file order. With that deleted, the next is the one
  // just corrected.
  EXPECT_EQ(Find(file, "A02"), "A02x0001");
  EXPECT_EQ(file.Delete(), kDone);
  EXPECT_EQ(file.GetNext(0, record), kDone);
  EXPECT_EQ(record.Bytes(), "A02y0003");
  EXPECT_EQ(file.Update(Record("A03y0003")), kDone);
  EXPECT_THAT(Stored(), ElementsAre("A01x0002", "A02x0004", "A03y0003"));
}

TEST_F(OutsideChangeTest, APartialLastRecordIsKeptAndCanBeCorrected) {
  // A partial record is read as if NULs filled it up, but reading does not make the file longer.
  const std::string filled_up = "A02x0" + kDeleted.substr(5);
  WriteHostFile(data_, "A01x0001A02x0");
  const ReindexResult result = Reindex();
  EXPECT_EQ(result.Records, 1);
  EXPECT_EQ(result.PartialRecordBytes, 5);

  RecordFile file = Open();
  EXPECT_EQ(Find(file, "A02"), filled_up);
  EXPECT_EQ(ReadHostFile(data_), "A01x0001A02x0");
  EXPECT_EQ(file.Update(Record("A02x0002")), kDone);
  EXPECT_EQ(ReadHostFile(data_), "A01x0001A02x0002");

  // Nor does an insert harm it, wherever that is cut short.
  for (int n = 1, failed = true; failed; ++n) {
    WriteHostFile(data_, "A01x0001A02x0");
    // Lets the file take in the rewritten data first, so that the armed fault falls within the
    // insert.
    Walk(file);
    disk_.FailFrom(n);
    failed = ErrorOf([&] { file.Insert(Record("A03x0003")); }) != 0;
    disk_.Heal();
    Open();
    EXPECT_THAT(ReadHostFile(data_),
                testing::AnyOf("A01x0001A02x0", "A01x0001" + filled_up + "A03x0003"));
  }
  EXPECT_EQ(Find(file, "A03"), "A03x0003");
}

}  // namespace
}  // namespace zevro::test
