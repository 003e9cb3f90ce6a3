// What the operator sees of a backup or restore: the list of files, the progress of the one in
// hand, and the prompt for a diskette.
#pragma once

#include <cstdint>
#include <string_view>

#include "backup/transfer.h"

namespace zevro {

void OpenProgressWindow(Transfer& transfer);

// Lists a file with RC as its result, and counts it if it was copied.
void ShowFileLine(Transfer& transfer, std::string_view path);

void ShowProgressBar(FrameState& frame, std::int64_t copied, std::int64_t size);
void ShowCopyingLine(Transfer& transfer, std::string_view name);
void ClearProgressRows(FrameState& frame);

// Asks for the diskette after the one accepted last. Esc stops the run.
bool PromptForDiskette(Transfer& transfer);

// Tells the operator what to write on the diskettes, and waits for a key.
void ShowLabelNotice(FrameState& frame);

}  // namespace zevro
