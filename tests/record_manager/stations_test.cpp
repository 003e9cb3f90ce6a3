/*
 * Works one record file through several open handles and checks that each answers from the file's
 * present state, not from what it last saw. The random test puts three stations and one in-memory
 * model through the same operations and compares status, buffer and current record after each
 * step; the model's list is shared, while each station has its own current record. The other tests
 * set up particular interleavings by hand, and the last one forks processes that compete for a
 * single record.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>

#include "keyed_file_fixture.h"

namespace zevro::test {
namespace {

using StationsTest = KeyedFileTest;
using testing::ElementsAre;

// The data file as a list, searched from end to end.
class Model {
 public:
  using Current = std::optional<CurrentRecord>;
  using Rank = std::pair<std::string, RecordPosition>;

  // Orders records by key, then by place in the file. Under key 0 the place is left out, so only
  // the key value counts there. Places start at 1, so a rank made with position 0 comes before
  // each stored record with the same key, which is what a search at or after a key needs.
  static Rank RankOf(int key_number, const RecordBuffer& record, RecordPosition position) {
    return {KeyOf(kShape.Keys[key_number], record.Bytes()), key_number == 0 ? 0 : position};
  }

  // The lowest or highest of the records that are wanted.
  template <typename Wanted>
  FileStatus Get(Current& current, int key_number, bool highest, Wanted wanted) const {
    std::optional<Rank> best;
    for (const auto& [position, record] : records_) {
      const Rank rank = RankOf(key_number, record, position);
      // A candidate above the best is skipped when the lowest is sought, and one below it when the
      // highest is. If nothing is wanted, `current` is never written, so a failed read leaves the
      // station where it was.
      if (!wanted(rank) || (best && (rank > *best) != highest)) continue;
      best = rank;
      current = {position, record};
    }
    return best ? kDone : kNotFound;
  }

  // Takes the lowest free place, so a deleted record's place is used again: with 1 and 3 occupied,
  // the new record goes to 2.
  FileStatus Insert(Current& current, const RecordBuffer& record) {
    RecordPosition position = 1;
    while (records_.contains(position)) ++position;
    return Put(current, position, record);
  }

  FileStatus Update(Current& current, const RecordBuffer& record) {
    return Holds(current) ? Put(current, current->Position, record) : kChangedByOther;
  }

  // Leaves `current` as it was. The station can still read on from the deleted record, and a
  // second delete finds it gone and returns kChangedByOther.
  FileStatus Delete(const Current& current) {
    if (!Holds(current)) return kChangedByOther;
    records_.erase(current->Position);
    return kDone;
  }

 private:
  // Compares the whole image and not just the place, since another station may have changed the
  // record or put a different one there. Without a current record the answer is false.
  bool Holds(const Current& current) const {
    return current && records_.contains(current->Position) &&
           records_.at(current->Position) == current->Image;
  }

  FileStatus Put(Current& current, RecordPosition position, const RecordBuffer& record) {
    for (const auto& [place, other] : records_) {
      // The record's own place is exempt, so an update may keep its first three bytes. The check
      // precedes the writes, so a refusal changes neither the list nor `current`.
      if (place != position && other.Get({0, 3}) == record.Get({0, 3})) return kDuplicateKey;
    }
    records_[position] = record;
    current = {position, record};
    return kDone;
  }

  std::map<RecordPosition, RecordBuffer> records_;
};

// The file's answer and the model's to one operation, which leaves in `record` what it read.
std::pair<FileStatus, FileStatus> Operate(int operation, int key, RecordFile& file, Model& model,
                                          Model::Current& current, RecordBuffer& record) {
  // Must be worked out before the file is called: the file's answer is evaluated first in each
  // pair below, and a read overwrites `record`.
  const Model::Rank sought = Model::RankOf(key, record, 0);
  // A copy, because the model's Get overwrites `current` with each better candidate while the
  // search is still comparing against the starting point.
  std::optional<Model::Rank> here;
  if (current) here = Model::RankOf(key, current->Image, current->Position);
  const auto lowest = [&](auto wanted) { return model.Get(current, key, false, wanted); };
  const auto highest = [&](auto wanted) { return model.Get(current, key, true, wanted); };
  const auto any = [](const auto&) { return true; };
  switch (operation) {
    case 0:
      return {file.GetEqual(key, record), lowest([&](auto& r) { return r.first == sought.first; })};
    case 1: return {file.GetAtOrAfter(key, record), lowest([&](auto& r) { return r >= sought; })};
    case 2: return {file.GetFirst(key, record), lowest(any)};
    case 3: return {file.GetLast(key, record), highest(any)};
    case 4: return {file.GetNext(key, record), lowest([&](auto& r) { return here && r > *here; })};
    case 5:
      return {file.GetPrevious(key, record), highest([&](auto& r) { return here && r < *here; })};
    case 6: return {file.Update(record), model.Update(current, record)};
    case 7: return {file.Delete(), model.Delete(current)};
    default: return {file.Insert(record), model.Insert(current, record)};
  }
}

// Few codes make the stations collide; many make the orders grow by several blocks. One station
// works so seldom that it falls behind the log.
TEST_F(StationsTest, RandomOperationsAgreeWithAModel) {
  constexpr int kReads = 6;
  for (const int numbers : {2, 100}) {
    // The seed is fixed, so a failure comes back at the same step.
    std::mt19937 random(numbers);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    Model model;
    // The three handles reach one file, the second by its full name on N:. OpenWith starts it
    // afresh for each round of numbers, to match the new model.
    std::array files{OpenWith({}), RecordFile::Open(drives_, "N:\\STOCK"), Open()};
    std::array<Model::Current, 3> currents;

    for (int step = 0; step < 3000; ++step) {
      // Station 2 works only in the first five steps of each 700; the others fall to stations 0
      // and 1 at random.
      const int station = step % 700 < 5 ? 2 : below(2);
      // 0 to 5 read, 6 updates, 7 deletes, and both 8 and 9 insert, so inserts are tried twice as
      // often as deletes.
      const int operation = below(10);
      // Five letters with two numbers give 10 codes, with a hundred 500. The step number at the
      // end makes each image unlike the others.
      const RecordBuffer given =
          Record("ABCD\xE1"[below(5)] + ZeroFilled(std::to_string(below(numbers)), 2) +
                 "xyz"[below(3)] + std::to_string(step));
      RecordBuffer record = given;
      Model::Current& current = currents[station];
      const auto [status, expected] =
          Operate(operation, below(2), files[station], model, current, record);

      SCOPED_TRACE(testing::Message() << "step " << step << ", operation " << operation);
      ASSERT_EQ(status, expected);
      // A successful read must deliver the model's record; a failed read or a write must leave the
      // buffer alone.
      ASSERT_EQ(record.Bytes(),
                (operation < kReads && status == kDone ? current->Image : given).Bytes());
      ASSERT_EQ(files[station].Current().has_value(), current.has_value());
      if (current) {
        ASSERT_EQ(files[station].Current()->Position, current->Position);
      }
    }
    for (RecordFile& file : files) EXPECT_EQ(Walk(file), Stored());
  }
}

// The freed first place goes to A09, and A01 comes back in the third. Reading on from the old A01
// must go by key value and skip the new A01, though it lies at another place.
TEST_F(StationsTest, ARecordAddedAgainElsewhereIsNotItsOwnNeighbour) {
  RecordFile file = OpenWith({"A01x0001", "A05x0005"});
  Find(file, "A01");
  RecordFile other = Open();
  Find(other, "A01");
  other.Delete();
  other.Insert(Record("A09x0009"));
  other.Insert(Record("A01x0002"));

  RecordBuffer record(kLength);
  EXPECT_EQ(file.GetNext(0, record), kDone);
  EXPECT_EQ(record.Bytes(), "A05x0005");
}

TEST_F(StationsTest, OthersSeeAndChangeAFileThatIsBeingFilled) {
  RecordFile filler = Create();
  RecordFile other = Open();
  filler.Insert(Record("A02x0002"));
  filler.Insert(Record("A01x0001"));
  EXPECT_THAT(Walk(other), ElementsAre("A01x0001", "A02x0002"));
  filler.Insert(Record("A03x0003"));
  // The walk left `other` on A02, the first record in the file, so this turns A02 into A04. The
  // filler must then refuse A04 and accept A02 again.
  EXPECT_EQ(other.Update(Record("A04x0004")), kDone);
  EXPECT_EQ(filler.Insert(Record("A04y")), kDuplicateKey);
  EXPECT_EQ(filler.Insert(Record("A02y0002")), kDone);
  EXPECT_EQ(other.Insert(Record("A05x0005")), kDone);
  EXPECT_EQ(filler.Insert(Record("A06x0006")), kDone);
  // The bytes lie in order of place, not of key: A04 stands where A02 was first written.
  EXPECT_EQ(ReadHostFile(data_), "A04x0004A01x0001A03x0003A02y0002A05x0005A06x0006");
}

TEST_F(StationsTest, AnOpenFileFollowsAnotherStationsCreate) {
  RecordFile file = OpenWith({"A01x0001"});
  Walk(file);
  OpenWith({"B02x0002"});
  EXPECT_EQ(file.Update(Record("A01x0009")), kChangedByOther);
  EXPECT_THAT(Walk(file), ElementsAre("B02x0002"));

  // Now even the record length differs. The old handle must refuse its longer record with error 5
  // and then read the two-byte ones.
  RecordFile::Create(drives_, kName, *EncodeHeader({.RecordLength = 2, .Keys = {{{1, 1}}}}))
      .Insert(RecordBuffer("ok"));
  EXPECT_EQ(ErrorOf([&] { file.Insert(Record("A01")); }), 5);
  EXPECT_THAT(Walk(file), ElementsAre("ok"));
}

TEST_F(StationsTest, EightProcessesRaiseOneCounterAndLoseNothing) {
  constexpr int kProcesses = 8;
  constexpr int kRaises = 50;
  OpenWith({"A00x0000"});
  const auto work = [&](int process) {
    RecordFile file = Open();
    for (int raised = 0; raised < kRaises;) {
      RecordBuffer counter(Find(file, "A00"));
      const int value = std::stoi(std::string(counter.Get(kValue))) + 1;
      counter.Put(kValue, ZeroFilled(std::to_string(value), kValue.Width));
      // Another process changed the counter since it was read. Going round again rereads it, and
      // `raised` has not moved, so the raise is not lost.
      if (file.Update(counter) != kDone) continue;
      file.Insert(Record(CharacterOf('B' + process) + ZeroFilled(std::to_string(++raised), 2)));
      if (process == 0 && raised % 10 == 0) Reindex();
    }
  };

  std::vector<pid_t> children;
  for (int process = 0; process < kProcesses; ++process) {
    children.push_back(fork());
    // _exit ends the child without running the fixture's clean-up, which belongs to the parent.
    // Its exit status carries the error number.
    if (children.back() == 0) _exit(ErrorOf([&] { work(process); }));
  }
  for (const pid_t child : children) {
    // Starts as a failure, so a waitpid that does not deliver a status cannot pass for success.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
  }
  const Records records = Stored();
  // The counter plus 8 * 50 added records makes 401, and the counter itself must stand at 400.
  ASSERT_EQ(records.size(), 1 + kProcesses * kRaises);
  EXPECT_EQ(records.front(), "A00x0400");
}

}  // namespace
}  // namespace zevro::test
