#include "config/terminal_config_screen.h"

#include <array>

#include "base/number_text.h"
#include "config/config_files.h"

namespace zevro {
namespace {

namespace layout = terminal_config_record;

constexpr char kLayout[] = R"(
                          Monochrome     Color
    Heading Foreground       __           __
    Heading Background       __           __
    Menu Foreground          __           __
    Menu Background          __           __
    Border                   __           __
    Text Foreground          __           __
    Text Background          __           __
    Entry Foreground         __           __
    Entry Background         __           __
    Error Foreground         __           __
    Error Background         __           __
    Message Foreground       __           __
    Message Background       __           __
    Cursor start scan line   __           __
    Cursor stop scan line    __           __
    Data Drive               _
    Data Path                ______________________________
    Network Type             _
$$EOS

     Date Format             _
     Country                 _
     Display unauthorized
        menu selections ?    _

    Form Description                     Form        Default
                                          No.        Printer
1. Standard plain paper (80 columns)     ___            _
2. Wide plain paper (132 columns)        ___            _
3. Invoices and statements               ___            _
4. Checks                                ___            _
5. 1099's                                ___            _

                     Network Printers
                       0     _______________
                       1     _______________
                       2     _______________
                       3     _______________
                       4     _______________
$$END)";

constexpr int kValueColumn = 30;
constexpr int kFirstDisplayRow = 4;
constexpr int kFirstFormRow = 11;
constexpr int kFormNumberColumn = 42;
constexpr int kDefaultPrinterColumn = 57;
constexpr int kFirstPrinterRow = 18;
constexpr int kLastColour = 15;
constexpr int kLastFormNumber = 255;

struct DisplayColumn {
  bool Monochrome;
  int Column;
  int LastScanLine;
  std::array<int, layout::kDisplayValueCount> Defaults;
};

constexpr DisplayColumn kDisplayColumns[] = {
    {true, kValueColumn, 13, {15, 0, 15, 0, 0, 7, 0, 0, 15, 0, 7, 0, 0, 11, 13}},
    {false, 43, 7, {14, 0, 14, 1, 8, 15, 14, 14, 4, 4, 14, 14, 4, 5, 7}},
};

// The field, as long as these bytes of the record and laid on them.
FieldSpec Placed(int page, Position position, Field place, FieldSpec field) {
  field.Page = page;
  field.Row = position.Row;
  field.Column = position.Column;
  field.Length = place.Width;
  field.Place = place;
  return field;
}

FieldSpec Number(int width, int standard, int highest) {
  return {.Type = FieldType::kNumber,
          .Required = true,
          .ZeroFill = true,
          .NumericFormat = true,
          .Default = ZeroFilledNumber(standard, width),
          .Low = ZeroFilledNumber(0, width),
          .High = NumberText(highest)};
}

FieldSpec Choice(FieldType type, const char* standard, const char* allowed) {
  return {
      .Type = type, .Required = true, .UpperCase = true, .Default = standard, .Allowed = allowed};
}

void AddDisplayFields(std::vector<FieldSpec>& fields) {
  for (int value = 0; value < layout::kDisplayValueCount; ++value) {
    const bool is_colour = value < shared_context::kDisplayColours.Width;
    for (const DisplayColumn& display : kDisplayColumns) {
      const Field place = layout::DisplayValue(value, display.Monochrome);
      const int highest = is_colour ? kLastColour : display.LastScanLine;
      fields.push_back(Placed(0, {kFirstDisplayRow + value, display.Column}, place,
                              Number(place.Width, display.Defaults[value], highest)));
    }
  }
}

void AddStationFields(std::vector<FieldSpec>& fields) {
  const auto add = [&](int page, int row, Field place, const FieldSpec& field) {
    fields.push_back(Placed(page, {row, kValueColumn}, place, field));
  };
  add(0, 19, layout::kDataDrive,
      {.Required = true, .UpperCase = true, .Default = "C", .Low = "A", .High = "Z"});
  add(0, 20, layout::kDataPath, {.UpperCase = true});
  add(0, 21, layout::kNetworkType, Choice(FieldType::kNumber, "1", "01234"));
  add(1, 4, layout::kDateFormat, Choice(FieldType::kNumber, "1", "01"));
  add(1, 5, layout::kCountry, Choice(FieldType::kNumber, "0", "012345"));
  add(1, 7, layout::kShowUnauthorized, Choice(FieldType::kText, "N", "YN"));
}

void AddPrintingFields(std::vector<FieldSpec>& fields) {
  for (int form = 0; form < shared_context::kFormCount; ++form) {
    const int row = kFirstFormRow + form;
    const Field number = layout::FormNumber(form);
    fields.push_back(Placed(1, {row, kFormNumberColumn}, number,
                            Number(number.Width, form + 1, kLastFormNumber)));
    fields.push_back(Placed(1, {row, kDefaultPrinterColumn}, layout::DefaultPrinter(form),
                            Choice(FieldType::kText, "0", "L01234")));
  }
  for (int printer = 0; printer < shared_context::kFormCount; ++printer) {
    fields.push_back(Placed(1, {kFirstPrinterRow + printer, kValueColumn},
                            layout::NetworkPrinterName(printer), {.UpperCase = true}));
  }
}

}  // namespace

ScreenDescription TerminalConfigScreen() {
  ScreenDescription screen{.Title = "ZEVRO SYSTEM CONFIGURATION FILE", .Layout = kLayout};
  AddDisplayFields(screen.Fields);
  AddStationFields(screen.Fields);
  AddPrintingFields(screen.Fields);
  return screen;
}

}  // namespace zevro
