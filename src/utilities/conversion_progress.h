// EMCONV.PRG: what a conversion has done so far, so that a restart converts no record twice.
//
// A data file changes in one step, when its converted copy takes its place. Just before that, its
// checksums before and after are noted here. So a file that is not noted is unconverted, and of one
// that is noted its own bytes tell which it is, also when a backup has been restored meanwhile.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "utilities/record_conversion.h"

namespace zevro {

struct ConversionProgress {
  ConversionPairs Pairs;
  std::map<std::string, FileChecksums> Files;
  bool Finished = false;  // nothing is left but to delete EMCONV and to re-index
};

// Nothing when no conversion has left any. Raises error 99 when the file is damaged.
std::optional<ConversionProgress> LoadProgress(FrameState& frame);

// In one step. On return it is on the disk, and so is every name in the data path.
void SaveProgress(FrameState& frame, const ConversionProgress& progress);

// Whether the earlier run has converted this file, which now has this checksum, with these pairs.
// Raises error 99 when that cannot be told, or when the file was converted with other pairs.
bool IsConverted(const FrameState& frame, const ConversionProgress& earlier,
                 const ConversionPairs& pairs, const std::string& file_name,
                 const std::string& checksum);

// Deletes EMCONV.*, ignoring a failure. The progress never goes before the pairs.
void RemoveConversionFiles(FrameState& frame);

}  // namespace zevro
