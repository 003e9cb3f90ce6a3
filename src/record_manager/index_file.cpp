/*
 * Keeps the index file's two parts: a fixed part with the header, and a change log at its own
 * offset that is rewritten in place. A change is held in the log as Unfinished, with the record's
 * old and new bytes, until FinishChange moves it into the ring of recent changes. History is a
 * checksum chained over finished changes, which lets ChangesSince tell whether an earlier copy of
 * the log leads to the present one. WriteLog and ReadLogChecksum let a caller notice a new log
 * without decoding it.
 */
#include "record_manager/index_file.h"

#include <initializer_list>
#include <utility>

#include "base/checksum.h"
#include "base/error.h"
#include "base/text.h"

namespace zevro {
namespace {

constexpr std::string_view kFormatMark = "ZEVROIX1";
constexpr std::size_t kNumberLength = 8;
// In a page of its own, so that a torn write of the log cannot harm the header.
constexpr std::size_t kLogOffset = 4096;
// Checksum, history, count, version, entries and state; then position, size and files of a change.
constexpr std::size_t kLogNumbers = 4 + 2 * ChangeLog::kRemembered + 1 + 3;

enum LogState : std::uint64_t { kFinished = 0, kChanging = 1, kAppending = 2 };

// The size depends on the record length alone, with room for an old and a new record whether or
// not a change is unfinished. ReadIndex can therefore demand an exact match.
std::size_t IndexSize(const FileShape& shape) {
  return kLogOffset + kLogNumbers * kNumberLength + 2 * shape.RecordLength;
}

template <typename... Integers>
std::string Numbers(Integers... numbers) {
  std::string bytes;
  for (const std::uint64_t number : {static_cast<std::uint64_t>(numbers)...}) {
    // The lowest byte goes first, whatever the machine's own order: 258 becomes 2, 1 and six
    // zeros.
    for (std::size_t i = 0; i < kNumberLength; ++i) bytes += static_cast<char>(number >> 8 * i);
  }
  return bytes;
}

// Takes what is there when fewer bytes are left, without throwing. TakeNumber then counts the
// missing bytes as zeros, so a short log can be parsed and is left to the checksum to judge.
std::string_view Take(std::string_view& bytes, std::size_t length) {
  const std::string_view taken = bytes.substr(0, length);
  bytes.remove_prefix(taken.size());
  return taken;
}

std::uint64_t TakeNumber(std::string_view& bytes) {
  std::uint64_t number = 0;
  int shift = 0;
  for (const char byte : Take(bytes, kNumberLength)) {
    number |= static_cast<std::uint64_t>(CodeOf(byte)) << shift;
    shift += 8;
  }
  return number;
}

std::string FixedPart(const IndexFileHeader& header) {
  return header.Bytes() + std::string(kFormatMark) + Numbers(Checksum(header.Bytes()));
}

// No lengths are stored for Old and New, so both must be exactly one record long for DecodeLog to
// split them. A finished log is shorter than an unfinished one, and writing it leaves the old tail
// behind in the file.
std::string EncodeLog(const ChangeLog& log) {
  std::string bytes = Numbers(log.History, log.Count, log.DataVersion);
  for (const auto& entry : log.Recent) bytes += Numbers(entry.Position, entry.HistoryBefore);
  if (!log.Unfinished) return bytes + Numbers(kFinished);
  const Change& change = *log.Unfinished;
  bytes += Numbers(change.StartsRun ? kAppending : kChanging);
  return bytes + Numbers(change.Position, change.OldSize, change.Files) + change.Old + change.New;
}

std::optional<ChangeLog> DecodeLog(std::string_view bytes, std::uint64_t checksum,
                                   int record_length) {
  std::string_view rest = bytes;
  ChangeLog log{
      .History = TakeNumber(rest), .Count = TakeNumber(rest), .DataVersion = TakeNumber(rest)};
  for (auto& entry : log.Recent) {
    // The braces fix the order of the calls from left to right, which must be the order EncodeLog
    // wrote. The same holds for the other initializers here; as arguments of a plain function call
    // their order would be open.
    entry = {static_cast<RecordPosition>(TakeNumber(rest)), TakeNumber(rest)};
  }
  if (const std::uint64_t state = TakeNumber(rest); state != kFinished) {
    log.Unfinished = Change{.Position = static_cast<RecordPosition>(TakeNumber(rest)),
                            .OldSize = static_cast<std::int64_t>(TakeNumber(rest)),
                            .StartsRun = state == kAppending,
                            .Files = TakeNumber(rest),
                            .Old = std::string(Take(rest, record_length)),
                            .New = std::string(Take(rest, record_length))};
  }
  // What is left in rest is the tail of an earlier, longer log. It is cut off so that the checksum
  // covers the same bytes that WriteLog summed.
  bytes.remove_suffix(rest.size());
  if (Checksum(bytes) != checksum) return std::nullopt;
  return log;
}

}  // namespace

// Mixing in the old log's checksum and the data file's fingerprint starts a different history, so
// a copy of the old log does not pass for an ancestor of this one.
ChangeLog NewLog(std::uint64_t old_log_checksum, const FileVersion& data) {
  return {.History = Checksum(Numbers(old_log_checksum, FingerprintOf(data)))};
}

// There must be an unfinished change. This alters the log in memory; the caller still has to write
// it.
void FinishChange(ChangeLog& log) {
  const std::optional<Change> change = std::exchange(log.Unfinished, std::nullopt);
  // The entry keeps the history from before this change, so it has to be stored before the next
  // line replaces History.
  log.Recent[log.Count++ % ChangeLog::kRemembered] = {change->Position, log.History};
  log.History = Checksum(Numbers(log.History, change->Position) + change->New);
}

std::optional<std::vector<RecordPosition>> ChangesSince(const ChangeLog& earlier,
                                                        const ChangeLog& log) {
  const auto entry = [&](std::uint64_t n) { return log.Recent[n % ChangeLog::kRemembered]; };
  // The ring still holds the entry needed when exactly kRemembered changes have passed; with one
  // more it has been overwritten.
  if (earlier.Count > log.Count || log.Count - earlier.Count > ChangeLog::kRemembered) {
    return std::nullopt;
  }
  const std::uint64_t history_then =
      earlier.Count == log.Count ? log.History : entry(earlier.Count).HistoryBefore;
  if (history_then != earlier.History) return std::nullopt;

  std::vector<RecordPosition> places;
  for (std::uint64_t n = earlier.Count; n < log.Count; ++n) places.push_back(entry(n).Position);
  return places;
}

std::string NewIndex(const IndexFileHeader& header, const std::string& index_name) {
  const std::optional<FileShape> shape = DecodeHeader(header);
  if (!shape) {
    Raise(ErrorNumber::kIndexDefinition, "The definition of " + index_name + " is not valid.");
  }
  std::string bytes = FixedPart(header);
  // The gap up to the log, and the log itself, are filled with zeros.
  bytes.resize(IndexSize(*shape));
  return bytes;
}

IndexContents ReadIndex(const File& index, const std::string& index_name) {
  const std::string bytes = index.ReadAll();
  const IndexFileHeader header(bytes.substr(0, kIndexFileHeaderLength));
  const std::optional<FileShape> shape = DecodeHeader(header);
  // Damage in the fixed part or a wrong size raises an error, while a log that fails its checksum
  // comes back as an empty optional beside the stored checksum. The size test also makes sure that
  // the log's offset lies within the bytes.
  if (!shape || bytes.size() != IndexSize(*shape) || !bytes.starts_with(FixedPart(header))) {
    RaiseIndexError(index_name, "damaged");
  }
  std::string_view log = std::string_view(bytes).substr(kLogOffset);
  const std::uint64_t checksum = TakeNumber(log);
  return {*shape, DecodeLog(log, checksum, shape->RecordLength), checksum};
}

void RaiseIndexError(const std::string& index_name, std::string_view fault) {
  Raise(ErrorNumber::kFileIndex, "The index " + index_name + " is " + std::string(fault) + ".",
        kReindexRemedy);
}

std::uint64_t WriteLog(File& index, const ChangeLog& log) {
  const std::string bytes = EncodeLog(log);
  const std::uint64_t checksum = Checksum(bytes);
  // Checksum and log go out in one write. If just part of it reaches the file, the two disagree
  // and DecodeLog answers nothing.
  index.WriteAt(kLogOffset, Numbers(checksum) + bytes);
  return checksum;
}

std::uint64_t ReadLogChecksum(const File& index) {
  std::array<char, kNumberLength> buffer{};
  // The view is as long as what was read, so a file that ends before the log gives 0.
  std::string_view bytes(buffer.data(), index.ReadAt(kLogOffset, buffer));
  return TakeNumber(bytes);
}

// The device is left out: each station numbers a shared one in its own way.
std::uint64_t FingerprintOf(const FileVersion& version) {
  return Checksum(Numbers(version.Inode, version.Size, version.ModifiedNanoseconds,
                          version.ChangedNanoseconds));
}

// Replacing either file by another with a different inode changes the result; writing into them
// does not.
std::uint64_t IdentityOf(const File& data, const File& index) {
  return Checksum(Numbers(data.Version().Inode, index.Version().Inode));
}

}  // namespace zevro
