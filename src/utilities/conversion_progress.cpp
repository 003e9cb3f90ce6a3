/*
 * Keeps the notes of a conversion as lines of fixed length and tells from them whether a data file
 * still has to be converted. SaveProgress writes all the notes anew each time; LoadProgress reads
 * them back and accepts them only if the same text can be made from what was read. IsConverted
 * then compares a file's present checksum with the two noted for it. Where the answer cannot be
 * told, RefuseRestart raises an error instead of returning.
 */
#include "utilities/conversion_progress.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "frame/plain_files.h"
#include "records/unfinished_conversion.h"
#include "utilities/conversion_table.h"

namespace zevro {
namespace {

constexpr char kPairFileName[] = "EMCONV.DAT";

// The file has a line for each pair, one for each data file, and last one for the state.
namespace progress_line {
// The line for a data file is the longest: its last checksum ends at 36 + 20 = 56, and the two
// bytes of the line end make 58.
constexpr int kLength = 58;
constexpr Field kKind{.Offset = 0, .Width = 1};
constexpr Field kOldCode{.Offset = 2, .Width = 3};
constexpr Field kNewCode{.Offset = 6, .Width = 3};
constexpr Field kFileName{.Offset = 2, .Width = 12};
constexpr Field kBefore{.Offset = 15, .Width = 20};
constexpr Field kAfter{.Offset = 36, .Width = 20};
constexpr Field kEnd{.Offset = 56, .Width = 2};
}  // namespace progress_line

enum class LineKind : char { kPair = 'P', kFile = 'F', kUnderWay = 'U', kDone = 'D' };

RecordBuffer NewLine(LineKind kind) {
  RecordBuffer line(progress_line::kLength);
  line.PutCharacter(progress_line::kKind, static_cast<char>(kind));
  line.Put(progress_line::kEnd, "\r\n");
  return line;
}

// The map holds the files in order of name, so equal progress gives equal text. LoadProgress
// depends on that.
std::string TextOf(const ConversionProgress& progress) {
  std::string text;
  for (const ConversionPair& pair : progress.Pairs) {
    RecordBuffer line = NewLine(LineKind::kPair);
    line.Put(progress_line::kOldCode, pair.OldCode);
    line.Put(progress_line::kNewCode, pair.NewCode);
    text += line.Bytes();
  }
  for (const auto& [name, checksums] : progress.Files) {
    RecordBuffer line = NewLine(LineKind::kFile);
    line.Put(progress_line::kFileName, name);
    line.Put(progress_line::kBefore, checksums.Before);
    line.Put(progress_line::kAfter, checksums.After);
    text += line.Bytes();
  }
  return text + NewLine(progress.Finished ? LineKind::kDone : LineKind::kUnderWay).Bytes();
}

ConversionProgress ProgressOf(const std::string& text) {
  using namespace progress_line;
  ConversionProgress progress;
  // A rest shorter than a line is passed over: of 130 bytes, the lines at 0 and 58 are read and 14
  // bytes are left. The text made again is then shorter, which LoadProgress notices.
  for (std::size_t start = 0; start + kLength <= text.size(); start += kLength) {
    const RecordBuffer line(text.substr(start, kLength));
    const auto trimmed = [&](Field field) { return std::string(TrimRight(line.Get(field))); };
    const auto kind = static_cast<LineKind>(line.GetCharacter(kKind));
    if (kind == LineKind::kPair) {
      progress.Pairs.push_back({std::string(line.Get(kOldCode)), std::string(line.Get(kNewCode))});
    } else if (kind == LineKind::kFile) {
      progress.Files[trimmed(kFileName)] = {trimmed(kBefore), trimmed(kAfter)};
    }
    // Each line sets this anew, so the last one decides.
    progress.Finished = kind == LineKind::kDone;
  }
  return progress;
}

std::string ProgressPath(const FrameState& frame) {
  return frame.Common.DataPath + kConversionProgressFile;
}

// The reason is put into the middle of the message, so it has to bring its own full stop.
[[noreturn]] void RefuseRestart(const FrameState& frame, const std::string& reason) {
  Raise(ErrorNumber::kCannotContinue,
        "An earlier conversion did not complete, and " + reason +
            "  Nothing has been changed now.  Restore a backup of all data from before that "
            "conversion, and convert again.  If this message stays after the restore, delete " +
            ProgressPath(frame) + ".");
}

bool SharePair(const ConversionPairs& some, const ConversionPairs& others) {
  return std::ranges::find_first_of(some, others) != some.end();
}

}  // namespace

std::optional<ConversionProgress> LoadProgress(FrameState& frame) {
  if (MatchingFiles(frame, kConversionProgressFile).empty()) return std::nullopt;
  const std::string text = OpenNumberedFile(frame, ProgressPath(frame), OpenMode::kRead).ReadAll();
  ConversionProgress progress = ProgressOf(text);
  // Reading checks nothing. An unknown kind, lines out of order, a file noted twice or an empty
  // text all show here, because TextOf writes something else.
  if (TextOf(progress) != text) RefuseRestart(frame, "the notes of its progress are damaged.");
  return progress;
}

void SaveProgress(FrameState& frame, const ConversionProgress& progress) {
  ReplaceDataFile(frame, kConversionProgressFile, TextOf(progress));
}

bool IsConverted(const FrameState& frame, const ConversionProgress& earlier,
                 const ConversionPairs& pairs, const std::string& file_name,
                 const std::string& checksum) {
  const auto noted = earlier.Files.find(file_name);
  // The checksum from before settles it whatever the pairs are, so a restored backup is accepted
  // even when EMCONV holds other pairs by now.
  if (noted == earlier.Files.end() || checksum == noted->second.Before) return false;
  if (earlier.Pairs != pairs) {
    if (earlier.Finished && !SharePair(earlier.Pairs, pairs)) return false;  // a new conversion
    RefuseRestart(frame, "it converted " + file_name + " with other pairs than EMCONV holds now.");
  }
  if (checksum == noted->second.After) return true;
  if (!AreChained(pairs)) return false;  // whichever it is, converting it again does no harm
  RefuseRestart(frame, file_name + " has changed since, so its codes may be old or new ones.");
}

void RemoveConversionFiles(FrameState& frame) try {
  std::vector<std::string> names = MatchingFiles(frame, "EMCONV.*");
  // A failed deletion ends the loop. With the pairs in front, nothing else is deleted when they
  // cannot be.
  std::partition(names.begin(), names.end(),
                 [](const auto& name) { return name == kPairFileName; });
  for (const std::string& name : names) frame.Station.Drives.Delete(frame.Common.DataPath + name);
} catch (const DiskError&) {
  // The next run learns from the progress that stays that this conversion is finished.
}

}  // namespace zevro
