#include "config/colour_preview.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/code_page.h"
#include "base/text.h"
#include "config/config_files.h"
#include "config/terminal_config_screen.h"
#include "frame/page_display.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

constexpr Box kPanel{.Top = 3, .Left = 49, .Width = 31, .Height = 16};
constexpr Box kHeadingBox{.Top = 4, .Left = kPanel.Left, .Width = kPanel.Width, .Height = 3};
constexpr Box kMenuBox{.Top = 7, .Left = kPanel.Left, .Width = kPanel.Width, .Height = 12};
constexpr int kSampleColumn = 53;

constexpr int kFieldsInPair = 4;
constexpr std::string_view kMonochromeEqual = "< *ERROR*";
constexpr std::string_view kColourEqual = "*ERROR* >";

// Leaves the inside alone, so that the menu box can be redrawn around the samples.
void DrawOutline(Screen& screen, const Box& box) {
  const std::string line = Repeated(glyph::kHorizontal, box.Width - 2);
  screen.PrintAt(box.Top, box.Left, glyph::kTopLeft + line + glyph::kTopRight);
  for (int row = box.Top + 1; row < box.Bottom(); ++row) {
    for (const int column : {box.Left, box.Right()}) {
      screen.PrintAt(row, column, {&glyph::kVertical, 1});
    }
  }
  screen.PrintAt(box.Bottom(), box.Left, glyph::kBottomLeft + line + glyph::kBottomRight);
}

void DrawHeadingBox(Screen& screen) {
  DrawOutline(screen, kHeadingBox);
  screen.PrintAt(kHeadingBox.Top + 1, kHeadingBox.Left + 1, " ");
  screen.PrintAt(kHeadingBox.Top + 1, kHeadingBox.Left + 11, "HEADING");
}

void DrawMenuBox(Screen& screen) {
  DrawOutline(screen, kMenuBox);
  screen.PrintAt(kMenuBox.Top, kMenuBox.Left + 13, "MENU");
}

void ShowTextSample(Screen& screen) { screen.PrintAt(9, kSampleColumn, "    Text color     "); }
void ShowEntrySample(Screen& screen) { screen.PrintAt(11, kSampleColumn, "___ Entry color   "); }
void ShowErrorSample(Screen& screen) { screen.PrintAt(13, kSampleColumn, "  ** Error color **"); }
void ShowMessageSample(Screen& screen) { screen.PrintAt(15, kSampleColumn, "    Message color  "); }

struct ColourPair {
  int LastField;
  Colour DisplayColours::*Colours;
  void (*Draw)(Screen& screen);  // its part of the panel, in the current colour
};

constexpr ColourPair kPairs[] = {
    {config_field::kHeadingBackground, &DisplayColours::Heading, DrawHeadingBox},
    {config_field::kMenuBackground, &DisplayColours::Menu, DrawMenuBox},
    {config_field::kTextBackground, &DisplayColours::Text, ShowTextSample},
    {config_field::kEntryBackground, &DisplayColours::Entry, ShowEntrySample},
    {config_field::kErrorBackground, &DisplayColours::Error, ShowErrorSample},
    {config_field::kMessageBackground, &DisplayColours::Message, ShowMessageSample},
};

const ColourPair* PairEndingAt(int field) {
  const ColourPair* pair = std::ranges::find(kPairs, field, &ColourPair::LastField);
  return pair != std::end(kPairs) ? pair : nullptr;
}

DisplaySetup EnteredDisplay(const MaintenanceFrame& frame, bool monochrome) {
  return GetDisplaySetup(frame.MainFile->Record, monochrome);
}

void ShowPair(const Preview& preview, const ColourPair& pair) {
  preview.Frame.Screen.SetColour(preview.HandOverColours.*pair.Colours);
  pair.Draw(preview.Frame.Screen);
  UseTextColours(preview.Frame);
}

void ClearPreviewArea(MaintenanceFrame& frame) {
  for (int row = kPanel.Top; row <= kPanel.Bottom(); ++row) {
    BlankRow(frame, row, kPanel.Left, kPanel.Right());
  }
}

// Points to the column in which the pair's colours are equal; empty when there is none.
std::string_view ColourCheckMessage(const MaintenanceFrame& frame, const ColourPair& pair) {
  const auto is_equal = [&](bool monochrome) {
    const Colour colour = EnteredDisplay(frame, monochrome).Colours.*pair.Colours;
    return colour.Foreground == colour.Background;
  };
  if (is_equal(/*monochrome=*/false)) return kColourEqual;
  return is_equal(/*monochrome=*/true) ? kMonochromeEqual : "";
}

void LoadLiveColours(Preview& preview) {
  preview.HandOverColours = EnteredDisplay(preview.Frame, preview.Monochrome).Colours;
  preview.Frame.BorderColour = preview.HandOverColours.Border;
}

}  // namespace

void ColourPreview(const Preview& preview) {
  ClearPreviewArea(preview.Frame);
  for (const ColourPair& pair : kPairs) ShowPair(preview, pair);
}

void UpdateColourPreview(Preview& preview) {
  const ColourPair* pair = PairEndingAt(preview.Frame.FieldIndex);
  if (pair == nullptr) return;
  preview.HandOverColours.*pair->Colours =
      EnteredDisplay(preview.Frame, preview.Monochrome).Colours.*pair->Colours;
  ShowPair(preview, *pair);
}

void CheckForegroundBackground(Preview& preview) {
  MaintenanceFrame& frame = preview.Frame;
  const ColourPair* pair = PairEndingAt(frame.FieldIndex);
  if (pair == nullptr) return;
  const std::string_view message = ColourCheckMessage(frame, *pair);
  PrintBeside(frame, pair->LastField - 1, LeftJustified(message, Length(kColourEqual)), /*gap=*/1);
  if (message.empty()) return LoadLiveColours(preview);

  frame.RefuseFlag = Refusal::kRefused;
  frame.FieldIndex = pair->LastField - kFieldsInPair + 1;
  // After Up or PgUp the frame would move on from there, away from the pair that is to be mended.
  frame.KeyClass = KeyClass::kNext;
}

void ApplyCursorShape(const Preview& preview) {
  MaintenanceFrame& frame = preview.Frame;
  frame.Common.Cursor = frame.Cursor = EnteredDisplay(frame, preview.Monochrome).Cursor;
  frame.Screen.SetCursorShape(frame.Cursor);
}

}  // namespace zevro
