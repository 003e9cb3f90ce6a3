/*
 * Collects the names of the taxes and uses their order as the positions for everything else: the
 * lettered rows, the input fields and the characters of the packed flag string. The number of
 * names decides which positions are in use. Flags travel from the main record into the fields and
 * back, one character for each position.
 */
#include "records/tax_flags.h"

#include "base/text.h"
#include "frame/screen_helpers.h"
#include "records/category_files.h"

namespace zevro {
namespace {

constexpr int kLetterColumn = 2;
constexpr int kNameColumn = 5;
constexpr int kNameWidth = 26;

}  // namespace

TaxNames ReadTaxNames(KeyedFile& taxes) {
  TaxNames names;
  // Stops at the end of the file or at kTaxPositions names, whichever comes first.
  for (FileStatus status = AccessFile(taxes, FileOperation::kFirst);
       status == FileStatus::kDone && names.size() < kTaxPositions;
       status = AccessFile(taxes, FileOperation::kNext)) {
    const std::string_view name = taxes.Record.Get(tax_record::kName);
    // A blank name takes up no position: if the second of three records is blank, the third
    // becomes position 1, with the letter B.
    if (!IsBlank(name)) names.emplace_back(name);
  }
  return names;
}

void ShowTaxNames(FrameState& frame, const TaxNames& names, int first_row) {
  UseTextColours(frame);
  for (int position = 0; position < kTaxPositions; ++position) {
    const int row = first_row + position;
    const bool named = position < std::ssize(names);
    if (named) {
      frame.Screen.PrintAt(row, kLetterColumn, std::string{CharacterOf('A' + position), '.'});
    }
    // Positions without a name are printed as blanks, which wipes a name shown there before.
    frame.Screen.PrintAt(row, kNameColumn, LeftJustified(named ? names[position] : "", kNameWidth));
  }
}

void EnableTaxFlagFields(MaintenanceFrame& frame, const TaxFlagFields& flags,
                         const TaxNames& names) {
  for (int position = 0; position < kTaxPositions; ++position) {
    // With FirstField 10 and Step 2, position 3 is field 16.
    FieldSpec& field = frame.Fields[flags.FieldOf(position)];
    field.Required = position < std::ssize(names);
    field.Type = field.Required ? FieldType::kText : FieldType::kDisplayOnly;
  }
}

void UnpackTaxFlags(MaintenanceFrame& frame, const TaxFlagFields& flags) {
  const std::string_view packed = frame.MainFile->Record.Get(flags.Flags);
  for (int position = 0; position < kTaxPositions; ++position) {
    StoreField(frame, flags.FieldOf(position), packed.substr(position, 1));
  }
}

void PackTaxFlags(MaintenanceFrame& frame, const TaxFlagFields& flags) {
  std::string packed;
  for (int position = 0; position < kTaxPositions; ++position) {
    // Each field must give exactly one character, or the flags behind it would move to other
    // taxes.
    packed += FieldValue(frame, flags.FieldOf(position));
  }
  frame.MainFile->Record.Put(flags.Flags, packed);
}

void BlankUnnamedTaxFlags(MaintenanceFrame& frame, const TaxFlagFields& flags,
                          const TaxNames& names) {
  RecordBuffer& record = frame.MainFile->Record;
  // With 3 names only the first 3 flags are taken over.
  record.Put(flags.Flags, record.Get(flags.Flags).substr(0, names.size()));
}

}  // namespace zevro
