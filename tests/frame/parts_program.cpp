/*
 * Builds a small two-page maintenance program over a keyed file and gives the test fixture its
 * steps. RunParts puts the frame, the files, the screen and the hooks together within one call,
 * lets the test adjust them, and hands control to FrameMain. The frame then calls back through the
 * hooks to open the files, check the maker and move the In stock flag between screen and record.
 * The other steps put records straight into the file, or queue work that runs in the middle of the
 * typed script.
 */
#include "parts_program.h"

#include "frame/page_display.h"
#include "records/client_files.h"
#include "records/index_definitions.h"

namespace zevro::test {
namespace {

constexpr FileDefinition kPartsFile{.Name = "PARTS", .RecordLength = 31, .Key = {0, 4}};

// The eight entries stand in the order of PartField, which counts from 1, so moving an entry means
// moving its enumerator too. Secret and In stock have no Place: Secret is not stored, and In stock
// reaches the record only through Pack and Unpack.
ScreenDescription PartsScreen() {
  // A column of 0 counts as not given and becomes 10; the maker names column 20 because it shares
  // row 5 with the price.
  const auto field = [](int page, int row, FieldSpec spec) {
    spec.Page = page;
    spec.Row = row;
    spec.Column = spec.Column == 0 ? 10 : spec.Column;
    return spec;
  };
  return {.Title = "Parts",
          .Layout = "\nCode\nName\nPrice\nSecret\n$$EOS\nIn stock\nNote\n$$END",
          .Fields = {
              field(0, 3,
                    {.Length = 4,
                     .Required = true,
                     .UpperCase = true,
                     .NumericFormat = true,
                     .Place = {0, 4}}),
              field(0, 4, {.Length = 10, .Required = true, .Place = kNameBytes}),
              field(0, 5,
                    {.Type = FieldType::kNumber,
                     .Length = 6,
                     .Decimals = 2,
                     .Low = "0",
                     .High = "500",
                     .Place = {14, 6}}),
              field(0, 5, {.Length = 3, .Column = 20, .UpperCase = true, .Place = {20, 3}}),
              field(0, 6, {.Length = 4, .Hidden = true}),
              field(0, 7, {.Type = FieldType::kClockMinute, .Length = 2, .Place = {23, 2}}),
              field(1, 3, {.Length = 1, .UpperCase = true, .Default = "Y", .Allowed = "YN"}),
              field(1, 4, {.Length = 5, .Place = {26, 5}}),
          }};
}

// Frame must stay the first member, since both files are constructed from it.
struct PartsProgram {
  MaintenanceFrame Frame;
  KeyedFile Parts{Frame, kPartsFile};
  KeyedFile Makers{Frame, kEmployeeFile};
};

void OpenFiles(PartsProgram& program) {
  program.Frame.Common.ProgramName = "PARTS";
  program.Frame.Common.NextProgram = program.Frame.Common.ReturnProgram;
  program.Frame.MainFile = &program.Parts;
  AccessFile(program.Parts, FileOperation::kOpen);
  AccessFile(program.Makers, FileOperation::kOpen);
}

// Called after any field, so it leaves at once unless the field is the maker. A blank maker is
// accepted without a lookup.
void CheckMaker(PartsProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  if (frame.FieldIndex != kMaker || IsBlank(FieldValue(frame, kMaker))) return;
  program.Makers.Record.Put(employee_record::kCode, FieldValue(frame, kMaker));
  const FileStatus status = AccessFile(program.Makers, FileOperation::kGetEqual);
  PrintBeside(frame, kMaker, program.Makers.Record.Get(employee_record::kName));
  if (status != FileStatus::kDone) frame.RefuseFlag = Refusal::kRefused;
}

void Pack(PartsProgram& program) {
  program.Parts.Record.Put(kInStockByte, FieldValue(program.Frame, kInStock));
}

void Unpack(PartsProgram& program) {
  StoreField(program.Frame, kInStock, program.Parts.Record.Get(kInStockByte));
}

LookupChoice ChooseLookupFile(PartsProgram& program, int field) {
  return {.File = field == kMaker ? &program.Makers : nullptr};
}

}  // namespace

PartsTest::PartsTest() {
  const FileShape shape{.RecordLength = kPartsFile.RecordLength, .Keys = {{kPartsFile.Key}}};
  AddRecord("ZEIDX", IndexDefinitionOf("PARTS", "", shape).Bytes());
  RecordFile::Create(Station().Drives, Common.DataPath + "PARTS", *EncodeHeader(shape)).Close();
}

std::string PartsTest::RunParts(const Adjustment& adjust) {
  return Run([&](const ProgramCall& call) {
    PartsProgram program{call};
    ScreenDescription screen = PartsScreen();
    ProgramHooks hooks{.OpenFiles = Hook(OpenFiles, program),
                       .AfterFieldAdd = Hook(CheckMaker, program),
                       .AfterFieldChange = Hook(CheckMaker, program),
                       .BuildNewRecord = Hook(Pack, program),
                       .UnpackRecord = Hook(Unpack, program),
                       .BuildChangedRecord = Hook(Pack, program),
                       .ChooseLookupFile = Hook(ChooseLookupFile, program)};
    if (adjust) adjust(program.Frame, hooks, screen);
    return FrameMain(program.Frame, screen, hooks);
  });
}

void PartsTest::AddPart(const std::string& code, const std::string& name, char in_stock) {
  // A code of 4 and the name padded to 23 bytes leave price and maker blank; 59 then falls on the
  // minute at offset 23 and the flag on offset 25. A code of another length would shift the name.
  AddRecord("PARTS", LeftJustified(code + name, 23) + "59" + in_stock);
}

void PartsTest::ElsewhereChange(const std::string& code,
                                const std::function<void(RecordBuffer&)>& change) {
  // Captured by value, because the step runs after this call has returned.
  Then([=, this] {
    KeyedFile parts(Frame(), kPartsFile);
    AccessFile(parts, FileOperation::kOpen);
    parts.Record.Put(kPartsFile.Key, code);
    ASSERT_EQ(AccessFile(parts, FileOperation::kGetEqual), FileStatus::kDone);
    if (change) change(parts.Record);
    AccessFile(parts, change ? FileOperation::kUpdate : FileOperation::kDelete);
  });
}

void PartsTest::ThenPartIsShown(const std::string& code) {
  Then([=, this] {
    EXPECT_EQ(Row(3), "Code     " + code);
    EXPECT_THAT(Row(24), HasSubstr("<F2>=Chg"));
  });
}

}  // namespace zevro::test
