/*
 * Looks for the two files that mark a conversion in progress, and shows a notice at log-on when
 * either exists.
 */
#include "records/unfinished_conversion.h"

#include <string>

#include "frame/screen_helpers.h"

namespace zevro {
namespace {

constexpr int kFirstRow = 17;

}  // namespace

// The try spans the whole body, so a DiskError from either lookup ends in the handler, while other
// errors pass through.
bool ConversionIsUnfinished(FrameState& frame) try {
  Drives& drives = frame.Station.Drives;
  const std::string& path = frame.Common.DataPath;
  return drives.Exists(path + kConversionProgressFile) ||
         drives.Exists(path + kConversionBatchFile);
} catch (const DiskError&) {
  return false;
}

void ShowUnfinishedConversion(FrameState& frame) {
  if (!ConversionIsUnfinished(frame)) return;
  UseMessageColours(frame);
  ShowMessage(frame, kFirstRow,
              " An employee code conversion has not finished, so the files cannot be used. ");
  ShowMessage(frame, kFirstRow + 1,
              " To finish it, an operator with menu choice O logs on and chooses O again. ");
  // Later printing must not inherit the message colours.
  UseTextColours(frame);
}

}  // namespace zevro
