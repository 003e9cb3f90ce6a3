// The fixture for tests that read as what the operator did and saw.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "base/error.h"
#include "support/test_station.h"

namespace zevro {

inline void PrintTo(const Position& place, std::ostream* out) {
  *out << "row " << place.Row << ", column " << place.Column;
}
inline void PrintTo(const Colour& colour, std::ostream* out) {
  *out << colour.Foreground << " on " << colour.Background;
}

namespace test {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Matches a function that raises the error with this number.
inline auto RaisesError(int number) {
  return testing::Throws<NumberedError>(
      testing::Property(&NumberedError::Number, static_cast<ErrorNumber>(number)));
}

class ProgramTest : public testing::Test, public TestStation {
 protected:
  using TestStation::Run;
  using TestStation::TestStation;

  // Expects the text somewhere on the screen when the program next waits for a key.
  void ThenSee(const std::string& text) {
    Then([this, text] { EXPECT_THAT(ScreenText(), HasSubstr(text)); });
  }
  void ThenCursorIsAt(int row, int column) {
    Then([=, this] { EXPECT_EQ(Cursor(), At(row, column)) << ScreenText(); });
  }
};

}  // namespace test
}  // namespace zevro
