// Where the screen is shown and the keys come from: a real terminal, or a test's script.
#pragma once

#include <chrono>
#include <optional>

#include "station/key.h"
#include "station/screen_image.h"

namespace zevro {

// Thrown when no key can ever come again, or when the process has been asked to terminate. It is
// no error and passes through every error trap, so the programs unwind, their files close and the
// process ends.
struct TerminalClosed {};

class Terminal {
 public:
  // How long to wait for a key; nothing means for as long as it takes.
  using Patience = std::optional<std::chrono::milliseconds>;

  virtual ~Terminal() = default;

  // Makes the terminal show the image.
  virtual void Show(const ScreenImage& image) = 0;

  // The same, unless the last image was shown, or the last wait for a key ended, less than a
  // thirtieth of a second ago. Cheap enough to call for every record.
  virtual void ShowWhenDue(const ScreenImage& image) = 0;

  virtual void Bell() = 0;

  // Key::kNone when the patience ran out. Uses no processor time while it waits.
  virtual Key WaitKey(Patience patience) = 0;

  // A key that has already been pressed, or Key::kNone. Cheap enough to call for every record.
  virtual Key PollKey() = 0;
};

}  // namespace zevro
