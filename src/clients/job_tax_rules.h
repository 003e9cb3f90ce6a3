// Carrying a client's answers for new taxes into the jobs that production billing has for it.
#pragma once

#include "base/record_buffer.h"
#include "frame/frame_state.h"
#include "frame/keyed_file.h"

namespace zevro {

// Asks on row 23 until the answer is Y or N. Enter means Y.
bool ConfirmJobTaxRules(FrameState& frame);

// Copies the client's flags, from this tax position (counted from 0) to the last, into each of its
// jobs that is not closed. What another station writes into a job meanwhile is kept.
void UpdateJobTaxRules(KeyedFile& jobs, const RecordBuffer& client, int first_position);

}  // namespace zevro
