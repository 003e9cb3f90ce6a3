// Handing the converted files to VNQREIDX, at most 30 at a time.
//
// That program loads the conversion again after each batch. The ReindexMarker of the CommonBlock
// tells such a start from a new one, and says at which row the next batch begins.
#pragma once

#include <vector>

#include "utilities/conversion_table.h"

namespace zevro {

void BeginHandOff(CommonBlock& common, const std::vector<ConversionRow>& rows);
bool IsHandingOff(const CommonBlock& common);

// Writes the next batch into the control file and readies the CommonBlock for VNQREIDX. False, with
// the marker emptied, when no file is left; then the control file goes with EndHandOff.
bool ReindexHandOff(FrameState& frame, const std::vector<ConversionRow>& rows);

// Deletes the control file, which stays from the first batch on until every file has its index
// again, to show that the conversion is unfinished.
void EndHandOff(FrameState& frame, const std::vector<ConversionRow>& rows);

// Whether a file that would be handed over has no index.
bool LacksAnIndex(FrameState& frame, const std::vector<ConversionRow>& rows);

}  // namespace zevro
