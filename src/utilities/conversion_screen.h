// All that the operator sees of the employee code conversion.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/frame_state.h"

namespace zevro {

// What the program is busy with, on row 23.
void ShowConversionStatus(FrameState& frame, std::string_view text);
void ClearConversionStatus(FrameState& frame);

// These wait for Enter or Esc.
void RefuseWhileOthersAreOn(FrameState& frame);
void ExplainMissingPairs(FrameState& frame, bool conversion_is_unfinished);

// The two warnings. False when the operator stops at one of them.
bool ConfirmConversion(FrameState& frame);

void DrawProgressScreen(FrameState& frame, std::size_t pair_count);
void ShowRowName(FrameState& frame, std::string_view name);
void ShowRecordCounts(FrameState& frame, std::int64_t current, std::int64_t records);
void ShowUpdates(FrameState& frame, std::int64_t updates);

// These announce the re-indexing and wait for a key.
void ConversionCompleted(FrameState& frame);
void AnnounceMissingIndexes(FrameState& frame);

}  // namespace zevro
