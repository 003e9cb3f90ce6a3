// Whether an employee code conversion has been left unfinished.
//
// Until it has finished, the data files have no indexes, and a station would meet "Error in file
// index" wherever it went. So while the conversion has work left, it keeps one of these files in
// the data path, and log-on says what to do instead.
#pragma once

#include "frame/frame_state.h"

namespace zevro {

// Its progress, which lasts until the pairs of codes are gone.
inline constexpr char kConversionProgressFile[] = "EMCONV.PRG";
// The files that are to be re-indexed next, which lasts until the last of them has its index.
inline constexpr char kConversionBatchFile[] = "ZEFEMCNV.CTL";

// False also where the data path cannot be read: the program meets that fault on its own way.
bool ConversionIsUnfinished(FrameState& frame);

// Two rows of the log-on screen, where they show nothing else.
void ShowUnfinishedConversion(FrameState& frame);

}  // namespace zevro
