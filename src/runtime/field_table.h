// The fields of a screen: what each one takes, where it stands, and the value that it holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record_buffer.h"

namespace zevro {

enum class FieldType {
  kText = 1,
  kNumber = 2,
  kMonth = 3,
  kDay = 4,
  kYear = 5,
  // The rest take no input.
  kDisplayOnly = 6,
  kClockMonth = 7,
  kClockDay = 8,
  kClockYear = 9,
  kClockHour = 10,
  kClockMinute = 11,
};

constexpr bool TakesInput(FieldType type) { return type < FieldType::kDisplayOnly; }
constexpr bool IsDatePart(FieldType type) {
  return type >= FieldType::kMonth && type <= FieldType::kYear;
}

// Two defaults with a meaning: a part of today's date, and a value that the program supplies.
inline constexpr std::string_view kTodayDefault = "??";
inline constexpr std::string_view kProgramInputMarker = "\xFE\xFD\xFC";

// What an empty high limit becomes when the screen is loaded. A limit that a program empties
// later counts as 0.
inline constexpr std::string_view kNoHighLimit = "\xFF";

struct FieldSpec {
  int Page = 0;  // counted from 0
  FieldType Type = FieldType::kText;
  int Length = 0;
  int Row = 0;  // 0: the field is never shown
  int Column = 0;
  bool Required = false;
  int Decimals = 0;  // negative: as many as are typed, and this many when there is no point
  bool Hidden = false;
  bool UpperCase = false;
  bool ZeroFill = false;
  bool NumericFormat = false;  // on a text field: zero-fill a value that is all digits
  std::string Default;
  std::string Low;
  std::string High;
  std::string Allowed;  // the values one after another, each as long as the field

  // The bytes of the main file's record that are this field's value, so that a read shows in the
  // field and what is typed goes into the record. Without them the field has a value of its own.
  Field Place;
};

struct ScreenField : FieldSpec {
  std::string OwnValue;
  std::string SearchValue;    // empty: any value matches
  std::string PreviousValue;  // what F10 brings back
};

// Fields are numbered from 1.
class FieldTable {
 public:
  FieldTable() = default;
  // The record is the main file's, and null for a screen without a file.
  FieldTable(const std::vector<FieldSpec>& specs, RecordBuffer* record);

  int Count() const { return static_cast<int>(fields_.size()); }
  ScreenField& operator[](int index) { return fields_.at(index - 1); }
  const ScreenField& operator[](int index) const { return fields_.at(index - 1); }

  // Always as long as the field.
  std::string_view Value(int index) const;
  void Store(int index, std::string_view value);

 private:
  std::vector<ScreenField> fields_;
  RecordBuffer* record_ = nullptr;
};

// The field's allowed values; none when any value will do.
std::vector<std::string> RtPrepareAllowedList(const FieldSpec& field);

}  // namespace zevro
