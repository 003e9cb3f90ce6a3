/*
 * Builds the description of a three-page client form: a drawing for each page and a list of fields
 * that lie over its blanks. Small builders start from Text and add rules such as capitals, allowed
 * letters, ranges and defaults; the page functions give them a screen position and a place in the
 * client record. ClientScreen joins the three lists in order, and that order matters, since the
 * numbers in client_field count the fields from 1 across all pages.
 */
#include "clients/client_screen.h"

#include <string>
#include <utility>
#include <vector>

namespace zevro {
namespace {

// $$EOS parts the pages, in the order of the lists in ClientScreen. Field rows are two more than
// the drawn line: "Client code" is on the second line and its field on row 4. When a line moves
// here, its position in the page functions has to move too.
constexpr char kLayout[] = R"(
          ┌───────────────────────────────────────────────┐
          │ Client code  ____                             │
          │ Name         ________________________________ │
          │ Address      ________________________________ │
          │              ________________________________ │
          │              ______________________________   │
          │ Attn name    _________________________        │
          │ Attn title   _______________                  │
          │ Account Exec ___                              │
          │ Comments     ________________________________ │
          └───────────────────────────────────────────────┘

┌────────────────────────────────────┐ ┌─Media Ordering──────────────────────┐
│ Next job number       ____         │ │ Detail level for Print     _        │
│ Next estimate number  ____         │ │ Detail level for Broadcast _        │
└────────────────────────────────────┘ └─────────────────────────────────────┘

                                                    (continued on next screen)
$$EOS

         ┌─Calculating Charges─────────────────────────────┐
         │ Charge time how?      _                         │
         │  Fixed hourly rate    ______                    │
         │ Calculate markup how? _                         │
         │  Fixed markup percent ______                    │
         └─────────────────────────────────────────────────┘

         ┌─Production Invoice Format───────────────────────┐
         │ 'N/C' time shown?     _                         │
         │ Markup shown how?     _                         │
         │ Detail level: time    _                         │
         │               misc    _                         │
         │               purch   _                         │
         │ Combine jobs?         _                         │
         │ Client terms phrase   _________________________ │
         │ Custom format name    ________                  │
         └─────────────────────────────────────────────────┘

                                                    (continued on next screen)
$$EOS
    Tax                                Client subject to this tax?

                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
                                                   _
$$END)";

// Each kind of field is as long as its place in the record.
FieldSpec Text(Position at, Field place) {
  // Members not named here keep FieldSpec's own defaults. The other builders all begin with this
  // one, directly or through Capitals.
  return {.Length = place.Width, .Row = at.Row, .Column = at.Column, .Place = place};
}

FieldSpec Capitals(Position at, Field place, const std::string& allowed = "") {
  FieldSpec field = Text(at, place);
  field.UpperCase = true;
  field.Allowed = allowed;
  return field;
}

// One of the allowed letters has to be given.
FieldSpec Choice(Position at, Field place, const std::string& allowed,
                 const std::string& offered = "") {
  FieldSpec field = Capitals(at, place, allowed);
  // Set outright because TaxPage passes a place that names no part of the record, so its width
  // cannot serve.
  field.Length = 1;
  field.Required = true;
  field.Default = offered;
  return field;
}

FieldSpec Name(Position at, Field place) {
  FieldSpec field = Text(at, place);
  field.Required = true;
  return field;
}

// Letters, or digits that are then filled with zeros.
FieldSpec Code(Position at, Field place, const std::string& high = "") {
  FieldSpec field = Capitals(at, place);
  field.Required = field.ZeroFill = field.NumericFormat = true;
  // In ASCII order the client code's "zzzz" stands above any four capitals or digits.
  field.High = high;
  return field;
}

FieldSpec Counter(Position at, Field place) {
  // Keeps the required and zero-fill rules of Code, then narrows the field to a number from 0001
  // to 9999.
  FieldSpec field = Code(at, place, "9999");
  field.Type = FieldType::kNumber;
  field.Default = "1000";
  field.Low = "0001";
  return field;
}

// Optional, as Required is not set. The upper bound 999.99 takes six characters, as many as the
// blanks drawn for it.
FieldSpec Amount(Position at, Field place) {
  FieldSpec field = Text(at, place);
  field.Type = FieldType::kNumber;
  field.Decimals = 2;
  field.NumericFormat = true;
  field.Low = "0";
  field.High = "999.99";
  return field;
}

std::vector<FieldSpec> AddressPage() {
  using namespace client_record;
  // These are fields 1 to 13, so kAccountExecutive is 8. Adding, removing or moving one shifts all
  // numbers after it, and the constants in client_field must follow, or the hooks work on the
  // wrong field.
  return {
      Code({4, 26}, kCode, "zzzz"),
      Name({5, 26}, kName),
      Text({6, 26}, kAddress1),
      Text({7, 26}, kAddress2),
      Text({8, 26}, kAddress3),
      Text({9, 26}, kAttentionName),
      Text({10, 26}, kAttentionTitle),
      Code({11, 26}, kAccountExecutive),
      Text({12, 26}, kComments),
      Counter({16, 25}, kNextJobNumber),
      Counter({17, 25}, kNextEstimateNumber),
      Capitals({16, 69}, kPrintDetail, "DS"),
      Capitals({17, 69}, kBroadcastDetail, "DS"),
  };
}

std::vector<FieldSpec> BillingPage() {
  using namespace client_record;
  // Fields 14 to 25. The letters allowed for the time, expense and purchase levels are also the
  // entries of the format chooser's list.
  return {
      Choice({5, 34}, kChargeTimeMethod, "BCDF123"),
      Amount({6, 34}, kFixedHourlyRate),
      Choice({7, 34}, kMarkupMethod, "FB", "F"),
      Amount({8, 34}, kFixedMarkupPercent),
      Choice({12, 34}, kNoChargeTimeShown, "YN", "N"),
      Choice({13, 34}, kMarkupShown, "SC", "C"),
      Choice({14, 34}, kTimeDetail, "ABCDEFGHIJKLZ", "C"),
      Choice({15, 34}, kExpenseDetail, "ABCDEZ", "A"),
      Choice({16, 34}, kPurchaseDetail, "ABCDEZ", "A"),
      Choice({17, 34}, kCombineJobs, "YN", "N"),
      Text({18, 34}, kTermsPhrase),
      Capitals({19, 34}, kCustomFormat),
  };
}

std::vector<FieldSpec> TaxPage() {
  std::vector<FieldSpec> fields(kTaxPositions);
  int row = 5;
  // The third tax, position 2, is on row 7 and is field 28. The place stays empty because
  // kClientTaxFlags ties these fields to the record, from field 26 on.
  for (FieldSpec& field : fields) field = Choice({row++, 52}, /*place=*/{}, "YN", "N");
  return fields;
}

}  // namespace

ScreenDescription ClientScreen() {
  ScreenDescription screen{.Title = "Client Record", .Layout = kLayout};
  int page = 0;
  for (const std::vector<FieldSpec>& fields : {AddressPage(), BillingPage(), TaxPage()}) {
    // The page, counted from 0, is set on the copy that emplace_back returns, not on the list's
    // own field.
    for (const FieldSpec& field : fields) screen.Fields.emplace_back(field).Page = page;
    ++page;
  }
  return screen;
}

}  // namespace zevro
