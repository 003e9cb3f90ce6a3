// The heading, the message line, boxes and the windows made of them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display_colours.h"
#include "station/station.h"

namespace zevro {

inline constexpr int kFirstPageRow = 3;
inline constexpr int kCommandRow = 24;
inline constexpr int kHelpRow = 25;

struct Heading {
  std::string_view Title;
  std::string Date;
  std::string_view OperatorId;
};

// Draws rows 1 and 2, and leaves the cursor on row 3. Columns 1 to 14 of row 1 stay free for the
// program.
void RtScreenSetup(Screen& screen, const DisplayColours& colours, const Heading& heading);

// Centres the text on the row, in the current colour. The rest of the row stays as it is.
void RtShowMessageLine(Screen& screen, int row, std::string_view text);

// Draws a single-line frame and blanks its inside. The current colour stays.
void RtDrawBox(Screen& screen, Colour colour, const Box& box);

// Waits for any key.
Key RtReadAnswer(Station& station);

// Waits for Enter or Esc, and beeps at every other key.
Key RtReadEnterOrEscape(Station& station);

enum class FrameMessage {
  kChangedByOther = 1,
  kChangeRefused = 2,
  kNoNextRecord = 3,
  kNoPreviousRecord = 4,
};

// Shows the message in a box over the screen until a key is pressed, and gives that key.
Key RtMessageBox(Station& station, FrameMessage message, Colour colour);

// Saves the screen, its cursor and its colour, and restores them at the end of the scope.
class SavedScreen {
 public:
  explicit SavedScreen(Screen& screen)
      : screen_(screen), image_(screen.Image()), colour_(screen.CurrentColour()) {}
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;
  ~SavedScreen() {
    screen_.Restore(image_);
    screen_.SetColour(colour_);
  }

 private:
  Screen& screen_;
  ScreenImage image_;
  Colour colour_;
};

// The columns that a window has for text: all but the frame and one blank on each side.
constexpr int TextWidth(const Box& box) { return box.Width - 4; }

// A box with a title in its top line and the lines inside it, cut to what it has room for.
// Selects the colour and hides the cursor.
void DrawWindow(Screen& screen, Colour colour, const Box& box, std::string_view title,
                std::span<const std::string> lines = {});

// The text over the whole of row 25. The current colour stays.
void ShowHelpRow(Screen& screen, Colour colour, std::string_view text);

// Breaks a text into lines of at most `width` characters, at blanks where it can.
std::vector<std::string> WrapText(std::string_view text, int width);

}  // namespace zevro
