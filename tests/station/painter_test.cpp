#include "station/painter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zevro {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class PainterTest : public testing::Test {
 protected:
  PainterTest() { Paint(); }
  std::string Paint() { return painter_.Paint(image_); }

  Painter painter_{false};
  ScreenImage image_;
};

TEST_F(PainterTest, SendsOnlyWhatChanged) {
  EXPECT_EQ(Paint(), "");
  image_.At(3, 80).Character = 'a';
  image_.At(4, 1).Character = '\xC4';
  image_.At(4, 2).Character = '\x1B';
  EXPECT_EQ(Paint(), "\x1B[3;80Ha\x1B[4;1H─←");
  painter_.Forget();
  EXPECT_EQ(Paint(), Painter(false).Paint(image_));
}

TEST_F(PainterTest, TypingACharacterTakesFewerThanTwentyBytes) {
  image_.Cursor = {20, 40};
  image_.CursorVisible = true;
  Paint();
  image_.At(20, 40) = {'\xCE', 15, 9};
  image_.Cursor = {20, 41};
  EXPECT_LT(Paint().size(), 20);
}

TEST_F(PainterTest, PutsTheCursorBackAfterTheLastColumn) {
  image_.Cursor = {25, 80};
  image_.CursorVisible = true;
  Paint();
  image_.At(25, 80).Character = 'x';
  EXPECT_EQ(Paint(), "x\x1B[25;80H");
}

TEST_F(PainterTest, ColoursAreInTheOrderOfThePc) {
  const int codes[] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  for (std::uint8_t colour = 0; colour < 16; ++colour) {
    image_.At(1, 1) = {'x', colour, colour};
    EXPECT_THAT(Paint(), EndsWith("[" + std::to_string(codes[colour]) + ";" +
                                  std::to_string(codes[colour] + 10) + "mx"));
  }
  image_.At(1, 1) = {'x', 12 + kBlink, 0};
  image_.At(1, 2) = {'y', 12, 0};
  EXPECT_THAT(Paint(), EndsWith("\x1B[5;91;40mx\x1B[25;91;40my"));
}

TEST_F(PainterTest, CursorTakesTheNearestShape) {
  constexpr const char* kBlock = "\x1B[1 q";
  constexpr const char* kUnderline = "\x1B[3 q";
  const std::tuple<bool, CursorShape, const char*> cases[] = {
      {false, {5, 7}, kUnderline},  {false, {4, 7}, kBlock},    {false, {6, 3}, kBlock},
      {true, {11, 13}, kUnderline}, {true, {4, 7}, kUnderline}, {true, {0, 13}, kBlock}};
  image_.CursorVisible = true;
  for (const auto& [monochrome, shape, bytes] : cases) {
    image_.Shape = shape;
    EXPECT_THAT(Painter(monochrome).Paint(image_), HasSubstr(bytes)) << shape.Start;
  }
}

}  // namespace
}  // namespace zevro
