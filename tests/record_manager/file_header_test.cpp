/*
 * Checks the 256-byte header of an index file: EncodeHeader turns a FileShape into bytes and
 * DecodeHeader reads it back. Either gives an empty result for what it refuses, and the encoder
 * accepts some keys outside the record that the decoder then turns down.
 */
#include "record_manager/file_header.h"

#include <gtest/gtest.h>

namespace zevro {
namespace {

const FileShape kTwoKeys{.RecordLength = 300, .Keys = {{{0, 4}, {4, 4}}, {{8, 3}}}};

TEST(FileHeaderTest, HasTheBytesThatTheSuiteExpects) {
  std::string expected(256, '\0');
  expected[5] = 9;
  // 300 is stored low byte first as 44, 1. A key is its number of parts, then for each part a
  // position counted from 1 and a width, so 5, 0, 4 is Field{4, 4}.
  expected.replace(49, 16, {'\xB0', 1, 44, 1, 0, 2, 1, 0, 4, 5, 0, 4, 1, 9, 0, 3});
  expected.replace(253, 2, "\x02\xFD");
  EXPECT_EQ(EncodeHeader(kTwoKeys)->Bytes(), expected);

  expected[53] = 1;
  const std::optional<FileShape> shape = DecodeHeader(IndexFileHeader(expected));
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->RecordLength, 300);
  EXPECT_FALSE(shape->DefinitionFlag);
  EXPECT_EQ(KeyOf(shape->Keys.at(0), "abcdefghijkl"), "abcdefgh");
  EXPECT_EQ(KeyOf(shape->Keys.at(1), "abcdefghijkl"), "ijk");
}

TEST(FileHeaderTest, KeyDescriptionsMayEndAtByte249) {
  const KeyShape one(1, Field{0, 1});
  // The descriptions start at index 54: 64 parts of three bytes and three counts end at index 248.
  // One key of 65 parts would need index 249.
  const auto full = EncodeHeader({.RecordLength = 1, .Keys = {KeyShape(62, one[0]), one, one}});
  ASSERT_TRUE(full);
  EXPECT_EQ(full->Bytes()[248], 1);
  EXPECT_TRUE(DecodeHeader(*full));
  EXPECT_FALSE(EncodeHeader({.RecordLength = 1, .Keys = {KeyShape(65, one[0])}}));
}

TEST(FileHeaderTest, RefusesWhatDescribesNoFile) {
  EXPECT_FALSE(EncodeHeader({.RecordLength = 8}));
  EXPECT_FALSE(EncodeHeader({.RecordLength = 8, .Keys = {{{0, 0}}}}));
  EXPECT_FALSE(EncodeHeader({.RecordLength = 999, .Keys = {{{0, 256}}}}));
  EXPECT_FALSE(DecodeHeader(*EncodeHeader({.RecordLength = 8, .Keys = {{{6, 3}}}})));
  EXPECT_FALSE(DecodeHeader(*EncodeHeader({.RecordLength = 8, .Keys = {{{-1, 3}}}})));
  EXPECT_FALSE(DecodeHeader(IndexFileHeader(256, '\0')));
  EXPECT_FALSE(DecodeHeader(IndexFileHeader(256, '\xFF')));
  EXPECT_FALSE(DecodeHeader(IndexFileHeader()));
}

}  // namespace
}  // namespace zevro
