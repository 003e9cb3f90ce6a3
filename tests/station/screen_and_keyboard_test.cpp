#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "station/keyboard.h"
#include "station/screen.h"

namespace zevro {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// Keys that are all waiting already, on a display that is never due.
struct WaitingKeys : Terminal {
  void Show(const ScreenImage& image) override { Shown = image; }
  void ShowWhenDue(const ScreenImage& /*image*/) override {}
  void Bell() override {}
  Key WaitKey(Patience /*patience*/) override { return PollKey(); }
  Key PollKey() override {
    if (Keys.empty()) return Key::kNone;
    const Key key = Keys.front();
    Keys.pop_front();
    return key;
  }

  std::deque<Key> Keys;
  ScreenImage Shown;
};

class ScreenTest : public testing::Test {
 protected:
  WaitingKeys terminal_;
  Screen screen_{terminal_};
  Keyboard keyboard_{terminal_, screen_};
};
using KeyboardTest = ScreenTest;

TEST_F(ScreenTest, TextRunsIntoTheNextRowButNeverScrolls) {
  screen_.PrintAt(0, 79, "a\nc");
  EXPECT_EQ(screen_.Cursor(), (Position{2, 2}));
  screen_.PrintAt(99, 79, "xyz");
  EXPECT_THAT(screen_.RowText(1), EndsWith("a\n"));
  EXPECT_THAT(screen_.RowText(2), StartsWith("c "));
  EXPECT_THAT(screen_.RowText(25), EndsWith(" xy"));
}

TEST_F(ScreenTest, ScrollingAndClearingBlankInTheCurrentColour) {
  screen_.PrintAt(1, 1, "abcd");
  screen_.PrintAt(2, 1, "efgh");
  screen_.SetColour({14 + kBlink, 1});
  screen_.ScrollUp({.Top = 1, .Left = 2, .Width = 2, .Height = 2});
  EXPECT_THAT(screen_.RowText(1), StartsWith("afgd"));
  EXPECT_THAT(screen_.RowText(2), StartsWith("e  h"));
  EXPECT_EQ(screen_.Image().At(1, 2), (Cell{'f', 7, 0}));
  EXPECT_EQ(screen_.Image().At(2, 2), (Cell{' ', 30, 1}));
  screen_.Clear();
  EXPECT_EQ(screen_.Image().At(25, 80), (Cell{' ', 30, 1}));
  EXPECT_EQ(screen_.Cursor(), (Position{1, 1}));
}

TEST_F(KeyboardTest, ScreenIsUpToDateBeforeAWait) {
  screen_.Print("x");
  EXPECT_EQ(terminal_.Shown.At(1, 1).Character, ' ');
  keyboard_.Wait();
  EXPECT_EQ(terminal_.Shown.At(1, 1).Character, 'x');
}

TEST_F(KeyboardTest, LookingForEscapeKeepsOtherKeysUnlessItIsFound) {
  terminal_.Keys = {Key::kF1, Key::kF2, Key::kF3};
  EXPECT_FALSE(keyboard_.TakeEscape());
  terminal_.Keys = {Key::kEscape, Key::kF4};
  EXPECT_EQ(keyboard_.Wait(), Key::kF1);
  EXPECT_EQ(keyboard_.Poll(), Key::kF2);
  EXPECT_TRUE(keyboard_.TakeEscape());
  EXPECT_EQ(keyboard_.Poll(), Key::kF4);
  EXPECT_EQ(keyboard_.Poll(), Key::kNone);
}

}  // namespace
}  // namespace zevro
