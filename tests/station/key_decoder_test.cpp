#include "station/key_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zevro {
namespace {

using enum Key;
using Keys = std::vector<Key>;
using namespace std::chrono_literals;

Keys TakeAll(KeyDecoder& decoder) {
  Keys keys;
  for (Key key = decoder.Take(); key != kNone; key = decoder.Take()) keys.push_back(key);
  return keys;
}

// A "`" stands for ESC. Every case is fed in pieces of each size, and then the line falls silent.
void ExpectKeys(std::string bytes, const Keys& keys, bool refused = false) {
  SCOPED_TRACE(bytes);
  std::ranges::replace(bytes, '`', '\x1B');
  for (std::size_t piece = 1; piece <= bytes.size(); ++piece) {
    KeyDecoder decoder;
    for (std::size_t at = 0; at < bytes.size(); at += piece) decoder.Feed(bytes.substr(at, piece));
    decoder.GiveUpWaiting();
    ASSERT_EQ(TakeAll(decoder), keys);
    ASSERT_EQ(decoder.TakeRefusal(), refused);
  }
}

TEST(KeyDecoderTest, KnowsTheKeysOfEveryTerminal) {
  const std::pair<const char*, Keys> cases[] = {
      {"`[A`[B`[C`[D`OA`OB`OC`OD", {kUp, kDown, kRight, kLeft, kUp, kDown, kRight, kLeft}},
      {"`[H`OH`[1~`[7~", Keys(4, kHome)},
      {"`[F`OF`[4~`[8~", Keys(4, kEnd)},
      {"`[1;5F`[8^`[4;5~", Keys(3, kCtrlEnd)},
      {"`[2~`[3~`[5~`[6~", {kInsert, kDelete, kPageUp, kPageDown}},
      {"`OP`OQ`OR`OS`[15~", {kF1, kF2, kF3, kF4, kF5}},
      {"`[11~`[12~`[13~`[14~", {kF1, kF2, kF3, kF4}},
      {"`[[A`[[B`[[C`[[D`[[E", {kF1, kF2, kF3, kF4, kF5}},
      {"`[17~`[18~`[19~`[20~`[21~", {kF6, kF7, kF8, kF9, kF10}},
      {"`1`5`9`0", {kF1, kF5, kF9, kF10}},
      {"`s`S`c`l`x`q`m", {kAltS, kAltS, kAltC, kAltL, kAltX, ExtendedKey(16), ExtendedKey(50)}},
      {"\t`[Z`\t", {kTab, kShiftTab, kShiftTab}},
      {"\x7F\b\x03", {kBackspace, kBackspace, kEscape}},
      {"\r\n\n\r\r`OM", Keys(5, kEnter)},
      {"`Op`Oy`On`Om",
       {CharacterKey('0'), CharacterKey('9'), CharacterKey('.'), CharacterKey('-')}},
      {"`", {kEscape}},
      {"``", {kEscape, kEscape}},
      {"`\r``[A", {kEscape, kEnter, kEscape, kUp}},
      {"aé╬", {CharacterKey('a'), CharacterKey('\x82'), CharacterKey('\xCE')}}};
  for (const auto& [bytes, keys] : cases) ExpectKeys(bytes, keys);
}

TEST(KeyDecoderTest, DropsUnknownAndBrokenSequencesWhole) {
  for (const std::string sequence : {"`[24~", "`[1;2P", "`O2P", "`[3$", "`[<0;10;20M", "`[?1;2$y",
                                     "`[[Z", "`.", "`\x7F", "`é"}) {
    ExpectKeys(sequence + " ", {kSpace});
  }
  ExpectKeys("`[1;`[A`[2\r`[1", {kUp, kEnter});
}

TEST(KeyDecoderTest, RefusesWhatIsNoCharacterOfTheCodePage) {
  for (const std::string text : {"€", "😀", "♪", "←", "\xE9", "\x82", "\xC0\x8D", "\xFF"}) {
    ExpectKeys(text + " ", {kSpace}, true);
  }
}

TEST(KeyDecoderTest, WaitsBrieflyAfterEscapeAndLongerInsideASequence) {
  KeyDecoder decoder;
  decoder.Feed("\x1B");
  EXPECT_LT(decoder.Grace().value(), 50ms);
  decoder.Feed("[2");
  EXPECT_GT(decoder.Grace().value(), 200ms);
  EXPECT_EQ(decoder.Take(), kNone);
  decoder.Feed("0~");
  EXPECT_EQ(decoder.Grace(), std::nullopt);
  EXPECT_EQ(decoder.Take(), kF9);
}

}  // namespace
}  // namespace zevro
