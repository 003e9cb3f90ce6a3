/*
 * Runs the five billing category programs by scripted keys and checks their screens and the
 * BILLCAT records they leave. Behaviour common to the kinds is tested once per row of kKinds, and
 * the later tests cover what sets single kinds apart. Type and the Then calls only queue steps;
 * LeaveAndRun adds the closing Escapes and runs the program through them, so records are read
 * after it. The sample files and the flags in Common persist from one run to the next within a
 * test.
 */
#include "base/text.h"
#include "records/category_files.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

// Month, day, year, hour and minute as a record holds them; the screen shows 03-15-91 and 10:20.
constexpr char kStamp[] = "0315911020";

// The sample agency has the taxes A to C and the categories 110, 120, 210 and 310.
class CategoryTest : public ProgramTest {
 protected:
  CategoryTest() : ProgramTest({.Sample = true}) {}

  // Without its trailing blanks; empty when there is no such category.
  std::string Category(std::string_view number) {
    for (const std::string& record : Records("BILLCAT")) {
      // Records begin with the three-digit number, so pass it whole: a shorter one would find the
      // first record that merely starts alike.
      if (record.starts_with(number)) return std::string(TrimRight(record));
    }
    return "";
  }

  // Columns count from 1. A row that ends before the column gives an empty string, where substr
  // could throw.
  std::string RowFrom(int row, int column) const {
    const std::string text = Row(row);
    return Length(text) < column ? "" : text.substr(column - 1);
  }

  // Expects the row to end with this text, from this column on.
  void ThenRowHas(int row, int column, const std::string& text) {
    // Captured by value because the check runs later, inside Run, when these parameters are gone.
    Then([=, this] { EXPECT_EQ(RowFrom(row, column), text) << ScreenText(); });
  }

  // Leaves the entry or the record in view, and then the program.
  void LeaveAndRun(std::string_view program) {
    Type("<Esc><Esc>");
    EXPECT_EQ(Run(program), "ZEVMENU");
  }
};

// One row of the table: the keys that fill in the form and the record expected from them. RecordOf
// puts the record together from Codes, Taxes and Tail.
struct KindCase {
  const char* Name;
  const char* Program;
  // Where the cursor waits for the number, counted from 1; the range text may follow on the same
  // row.
  Position NumberPlace;
  const char* Below;  // the numbers on either side of the kind's range
  const char* Above;
  // Lies right beside Below or Above, such as 199 next to 200, or is the only number of its kind.
  const char* Number;
  const char* Keys;   // for the fields after the description
  std::string Codes;  // the record from the department to the debit account
  // The answers in the order of the taxes; empty for the kind that does not ask about them.
  std::string Taxes;
  std::string Tail;  // from the kind's letter on
  // Where the date starts; the time is on the row below.
  Position StampPlace;
};

// The keys give the raw entry and the record its stored form: cpy becomes CPY and 4000 becomes
// 4000.00. An accrual of 50 is padded with a blank for Time but with a zero for Expense. Purchase
// asks for each tax on net and then on markup, so its answers y n, y y, n y are stored as YYN
// under Taxes and NYY at the end of Tail.
const KindCase kKinds[] = {
    {"Time",
     "MNTBCAT1",
     {4, 41},
     "099",
     "200",
     "199",
     "10.1<Enter*3>cpy<Enter>100<Enter>4000<Enter>50<Enter>1300<Enter>y<Enter>n<Enter>y<Enter>",
     "CPY100   4000.00   501300.00",
     "YNY",
     "1 10.10 15.15 20.20",
     {21, 71}},
    {"Expense",
     "MNTBCAT2",
     {4, 42},
     "199",
     "300",
     "200",
     "acc<Enter>200<Enter>4200<Enter>50<Enter>1300<Enter>n<Enter>y<Enter>n<Enter>",
     "ACC200   4200.00  0501300.00",
     "NYN",
     "2",
     {20, 69}},
    {"Purchase",
     "MNTBCAT3",
     {4, 41},
     "299",
     "400",
     "399",
     "17.647<Enter>art<Enter>300<Enter>310<Enter>4300<Enter>4310<Enter>100<Enter>1300<Enter>"
     "75<Enter>1310<Enter>y<Enter>n<Enter>y<Enter>y<Enter>n<Enter>y<Enter>",
     "ART300   4300.00  1001300.00",
     "YYN",
     "317.6473104310.00 751310.00       NYY",
     {20, 69}},
    {"Retainer",
     "MNTBCAT4",
     {5, 41},
     "049",
     "051",
     "050",
     "500<Enter>4100<Enter>n<Enter>n<Enter>y<Enter>",
     "   500   4100.00            ",
     "NNY",
     "4",
     {20, 69}},
    {"Advance",
     "MNTBCAT5",
     {5, 38},
     "059",
     "061",
     "060",
     "2400<Enter>",
     "         2400.00            ",
     "",
     "5",
     {20, 68}},
};

class EveryKindTest : public CategoryTest, public testing::WithParamInterface<KindCase> {
 protected:
  const KindCase& Kind = GetParam();

  // The parts begin at fixed offsets that other tests rely on: description 3, codes 28, tax flags
  // 56, stamp 74 and the kind's letter 84. The accrual is at 46 and its debit account at 49.
  std::string RecordOf(const std::string& number, const std::string& description) const {
    return number + LeftJustified(description, 25) + Kind.Codes + LeftJustified(Kind.Taxes, 18) +
           kStamp + Kind.Tail;
  }

  void ThenNumberIs(const std::string& number) {
    Then([=, this] {
      // Compares three characters, since the range text can stand further along the row.
      EXPECT_EQ(RowFrom(Kind.NumberPlace.Row, Kind.NumberPlace.Column).substr(0, 3), number);
    });
  }
};

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindTest, testing::ValuesIn(kKinds),
                         [](const auto& row) { return row.param.Name; });

TEST_P(EveryKindTest, AddsACategoryOnlyWithinItsRange) {
  Type("<F1>");
  for (const std::string outside : {Kind.Below, Kind.Above}) {
    Type(outside + "<Enter>");
    ThenCursorIsAt(Kind.NumberPlace.Row, Kind.NumberPlace.Column);
  }
  Type(std::string(Kind.Number) + "<Enter>Brand new<Enter>" + Kind.Keys);
  // The Enter after the last field saves the record and clears the form for another.
  ThenNumberIs("   ");
  Then([&] { EXPECT_FALSE(Shows("Client advances")); });
  LeaveAndRun(Kind.Program);
  EXPECT_EQ(Category(Kind.Number), RecordOf(Kind.Number, "Brand new"));
}

TEST_P(EveryKindTest, AChangeStampsTheRecordAndKeepsTheBytesOfOtherModules) {
  std::string record = LeftJustified(RecordOf(Kind.Number, "Old"), 136);
  // Bytes 34 to 36, 44 to 45 and 111 to 117 are not on these forms, and a change must carry them
  // over.
  record.replace(34, 3, "abc").replace(44, 2, "de").replace(111, 7, "fghijkl");
  std::string old_record = record;
  // Eleven characters: an old stamp and a question mark over the kind's letter at 84, so the
  // change has to renew both.
  old_record.replace(74, 11, "0102800304?");
  old_record[73] = 'Y';  // for a tax that no longer exists
  AddRecord("BILLCAT", old_record);

  Type("<F4>" + std::string(Kind.Number) + "<F9><F2><Enter>New<F9><PgUp>");
  Then([&] {
    EXPECT_EQ(RowFrom(Kind.StampPlace.Row, Kind.StampPlace.Column), "03-15-91");
    EXPECT_EQ(RowFrom(Kind.StampPlace.Row + 1, Kind.StampPlace.Column), "   10:20");
  });
  LeaveAndRun(Kind.Program);
  record.replace(3, 3, "New");
  // Byte 73 is the last of the eighteen flags. Kinds that ask about taxes blank it on a change,
  // while the one without tax fields leaves it alone.
  if (Kind.Taxes.empty()) record[73] = 'Y';
  EXPECT_EQ(Category(Kind.Number), TrimRight(record));
}

TEST_P(EveryKindTest, SeesOnlyItsOwnRangeInSearchBrowseAndAfterADelete) {
  std::filesystem::remove(DataFile("BILLCAT.DAT"));
  // The index goes together with its data file, so the records added below are the whole file.
  std::filesystem::remove(DataFile("BILLCAT.IDX"));
  for (const char* number : {Kind.Below, Kind.Number, Kind.Above}) {
    AddRecord("BILLCAT", RecordOf(number, "Any"));
  }
  Type("<F4>");
  Type("<F9>");
  // With one record in the range, all four keys must report that there is no other, although
  // records exist just outside it.
  for (const char* key : {"<F5>", "<F6>", "<F7>", "<F8>"}) {
    ThenNumberIs(Kind.Number);
    Type(key);
    ThenSee("There is no");
    Type("<Enter>");
  }
  Type("<F3>y<Enter>");
  ThenSee("<F1>=Add");
  Type("<F4><F9>");
  ThenSee("Record not found.");
  LeaveAndRun(Kind.Program);
  // The neighbours on both sides outlive the delete.
  EXPECT_THAT(Records("BILLCAT"),
              ElementsAre(testing::StartsWith(Kind.Below), testing::StartsWith(Kind.Above)));
}

TEST_P(EveryKindTest, EveryFieldCoversItsUnderscoresAndHasHelp) {
  const auto then_form_is_whole = [&] {
    Then([&] {
      EXPECT_FALSE(Shows("_")) << ScreenText();
      EXPECT_THAT(Row(25), Not(IsEmpty())) << ScreenText();
    });
  };
  Type("<F1>" + std::string(Kind.Number) + "<Enter>x<Enter>");
  const std::string_view keys = Kind.Keys;
  // Cuts the keys after each '>' and checks the form before every piece. Keys must end in '>',
  // because a failed find plus 1 would set start back to 0 and the loop would not end.
  for (std::size_t start = 0; start < keys.size(); start = keys.find('>', start) + 1) {
    then_form_is_whole();
    Type(keys.substr(start, keys.find('>', start) + 1 - start));
  }
  LeaveAndRun(Kind.Program);
}

TEST_F(CategoryTest, BlankRatesDefaultToMultiplesOfTheFirstWhereTheyFit) {
  const struct {
    const char* Keys;
    const char* Rate2;
    const char* Rate3;
  } cases[] = {
      {"100<Enter>", "150.00", "200.00"}, {"666.66<Enter>", "999.99", ""},
      {"700<Enter>", "1050.0", "1400.0"}, {"750.5<Enter>", "", "1501.0"},
      {"999.99<Enter>", "", ""},          {"999.99<Enter>120<Up>100<Enter>", "120.00", "200.00"}};
  for (const auto& [keys, rate2, rate3] : cases) {
    Type(std::string("<F1>150<Enter>x<Enter>") + keys);
    ThenRowHas(7, 41, rate2);
    ThenRowHas(8, 41, rate3);
    LeaveAndRun("MNTBCAT1");
  }
}

TEST_F(CategoryTest, AZeroAccrualPassesOverTheDebitAccountEvenWhenThatIsUnknown) {
  // Accrual 0 with debit account 7777.00, which is not in the account file.
  AddRecord("BILLCAT", "150Old account              CPY100   4000.00    07777.00YNN" + Blanks(15) +
                           kStamp + "1 10.00 15.00 20.00");
  const std::string before = Category("150");
  Type("<F4>150<F9><F2><Enter*8>");
  ThenCursorIsAt(17, 41);
  Type("<Enter>");
  ThenCursorIsAt(5, 42);
  // Up goes from the first tax back to the accrual, again past the account. With 50 entered the
  // account matters, so F9 stops there.
  Type("<Up>50<F9>");
  ThenCursorIsAt(18, 41);
  ThenRowHas(18, 41, "7777.00  *** Not in file ***");
  Type("<Up>0<F9><Esc><F4><Enter*9>");
  ThenCursorIsAt(18, 41);  // a search can ask for the account again
  LeaveAndRun("MNTBCAT1");
  // With the accrual back at 0 the record is saved as it was, unknown account included.
  EXPECT_EQ(Category("150"), before);
}

TEST_F(CategoryTest, WithoutGeneralLedgerOnlyAnExpenseAccrualOpensItsAccountAgain) {
  Common.ModuleInstalledFlags.GeneralLedger = false;
  // The same steps for both kinds: from the accrual, Time goes straight on to the first tax, while
  // Expense stops at the account.
  Type("<F4>110<F9><F2><Enter*8>0<Enter><Up>50<Enter>");
  ThenCursorIsAt(5, 42);
  LeaveAndRun("MNTBCAT1");

  Type("<F4>210<F9><F2><Enter*5>0<Enter><Up>50<Enter>");
  ThenCursorIsAt(15, 42);
  Type("<F9>");
  LeaveAndRun("MNTBCAT2");
  // Without general ledger the accrual of 50 is saved although its account is blank.
  EXPECT_EQ(Category("210").substr(46, 10), "050       ");
}

TEST_F(CategoryTest, AZeroExpenseAccrualBlanksTheAccountWhichAnyOtherRequires) {
  // Entering 0 wipes the account, so the later 50 finds it empty and F9 is refused there.
  Type("<F4>210<F9><F2><Enter*5>0<Enter><Up>50<F9>");
  ThenCursorIsAt(15, 42);
  ThenRowHas(15, 42, "");
  Type("1300<Up>0<F9>");
  LeaveAndRun("MNTBCAT2");
  EXPECT_EQ(Category("210").substr(46, 10), "000       ");
}

TEST_F(CategoryTest, EachPurchaseAccrualGovernsItsOwnAccountUntilTheDepartmentIsEntered) {
  Common.ModuleInstalledFlags.GeneralLedger = false;
  // A blank accrual counts as zero, so the cursor passes over row 17. The second accrual still has
  // its value and leads on to its own account in row 19.
  Type("<F4>310<F9><F2><Enter*8> <Enter>");
  ThenCursorIsAt(18, 41);
  Type("<Enter>");
  ThenCursorIsAt(19, 41);
  // Typing 50 does not bring row 17 back by itself; going up past the department and entering it
  // again does.
  Type("<Up><Up>50<Enter>");
  ThenCursorIsAt(18, 41);
  Type("<Up*6><Enter*6>");
  ThenCursorIsAt(17, 41);
  LeaveAndRun("MNTBCAT3");
}

TEST_F(CategoryTest, ASearchOnATaxFlagComparesEachRecordsOwnFlags) {
  // PgDn goes to the tax page and Enter passes tax A, so the y is for tax B.
  Type("<F4><PgDn><Enter>y<F9>");
  ThenRowHas(5, 41, "Design and layout");
  Type("<F8><PgDn>");
  // Browsing is not held to the search: F8 shows a record whose flag is N.
  ThenRowHas(6, 1, " B. County sales tax                     N");
  LeaveAndRun("MNTBCAT1");

  // Printing bears the county tax on its net amount, but not on its markup.
  Type("<F4><PgDn><Enter*2>y<F9>");
  ThenSee("Printing");
  // The third Enter moves from the county tax's net flag to its markup flag.
  Type("<Esc><F4><PgDn><Enter*3>y<F9>");
  ThenSee("Record not found.");
  LeaveAndRun("MNTBCAT3");
}

TEST_F(CategoryTest, TheFirstEighteenNamedTaxesEachNeedAnAnswer) {
  // A tax without a name, which gets no row and does not count towards the eighteen.
  AddRecord("PBTAX", "4");
  // D to S makes sixteen, nineteen with A to C, so S is the one left out. Rows 8 to 22 take the
  // fifteen answers for D to R.
  for (char key = 'D'; key <= 'S'; ++key) AddRecord("PBTAX", key + std::string("Tax ") + key);
  Type("<F4>210<F9><F2><F9>");
  ThenCursorIsAt(8, 56);
  ThenSee(" D. Tax D");
  ThenSee(" R. Tax R");
  for (int row = 8; row <= 22; ++row) Type("y<Enter>");
  LeaveAndRun("MNTBCAT2");
  EXPECT_EQ(Category("210").substr(56, 28), "NNN" + Repeated('Y', 15) + kStamp);
}

TEST_F(CategoryTest, ACodeMustBeOnFileAndCanBePickedFromItsList) {
  const struct {
    int Row;
    const char* Picked;
  } fields[] = {{9, "ACC      Account services"},
                {10, "100      Creative fees"},
                {14, "1200.00  Accounts receivable"}};
  Type("<F1>150<Enter>x<Enter>1<Enter*3>");
  for (const auto& [row, picked] : fields) {
    Type("1<Enter>");
    ThenCursorIsAt(row, 41);
    ThenRowHas(row, 50, "*** Not in file ***");
    // Picks the first entry of the list, which also moves the cursor on, so the next round starts
    // in the next field.
    Type("<AltS><Home><Enter>");
    ThenRowHas(row, 41, picked);
  }
  Type("1<Enter>?");
  ThenSee("both must be in the account file.");
  Type("<Esc>");
  LeaveAndRun("MNTBCAT1");
}

TEST_F(CategoryTest, WithoutTheirModulesCodesAreTakenUncheckedAndTheirFilesNotNeeded) {
  Type("<F1>50<Enter>x<Enter><Enter>");
  ThenCursorIsAt(7, 41);  // required while there is profit reporting
  LeaveAndRun("MNTBCAT4");

  Common.ModuleInstalledFlags.GeneralLedger = Common.ModuleInstalledFlags.ProfitReporting = false;
  for (const char* file : {"GLACCTNN.DAT", "PRCAT.DAT"}) std::filesystem::remove(DataFile(file));
  // The codes are still brought into their stored form, 007 and 0007.00, but not looked up.
  Type("<F4>110<F9><F2><Enter*6>7<Enter>7<Enter>");
  ThenRowHas(10, 41, "007      PROF. REPORTING NOT INSTALLED");
  ThenRowHas(14, 41, "0007.00  Module not installed");
  LeaveAndRun("MNTBCAT1");

  Type("<F1>50<Enter>x<Enter><Enter>");
  ThenCursorIsAt(11, 41);
  for (const int row : {7, 11}) ThenRowHas(row, 53, "Module not installed");
  Type("7<Up>7<Enter>");
  // The text starts three columns further right than for Time and is cut at column 79.
  ThenRowHas(7, 53, "PROF. REPORTING NOT INSTALL");
  ThenRowHas(11, 41, "0007.00");
  LeaveAndRun("MNTBCAT4");
}

TEST_F(CategoryTest, WithoutProductionBillingTheRangeIsEmptyUnlessTheContextAsksForIt) {
  Common.ModuleInstalledFlags.ProductionBilling = false;
  Type("<F1>150<Enter>0<Enter>");
  ThenCursorIsAt(4, 41);
  ThenRowHas(4, 50, "Categories from  to .");
  Type("<Esc><F4><F9>");
  ThenSee("Record not found.");
  LeaveAndRun("MNTBCAT1");

  // The module is still off; this setting alone brings the range back.
  Common.SharedContext.Put(shared_context::kUseBillingControl, "1");
  Type("<F4><F9>");
  ThenSee("Copywriting");
  LeaveAndRun("MNTBCAT1");
}

TEST_F(CategoryTest, EachKindShowsItsRangeInItsOwnWay) {
  constexpr Colour kBlackOnWhite{0, 15};
  Type("<F4><F9>");
  ThenRowHas(4, 50, "Categories from 200 to 299.");
  Then([&] { EXPECT_EQ(ColourAt(4, 50), kBlackOnWhite); });
  LeaveAndRun("MNTBCAT2");

  Type("<F4>");
  ThenRowHas(5, 53, "Categories from 050 to 050.");
  Then([&] { EXPECT_EQ(ColourAt(5, 53), Common.ColourInts.Text); });
  LeaveAndRun("MNTBCAT4");

  // The description is 30 characters long, and the form shows the first 25.
  AddRecord("GLACCTNN", "2410.00Advances received from clients");
  Type("<F1>60<Enter>x<Enter>2410<Enter>");
  ThenRowHas(5, 50, "Categories from 060 to 060.");
  Type("<Esc><F4><F9>");
  // The check covers the rest of the row, so the range text must be gone once a record is in view.
  ThenRowHas(5, 38, "060");
  ThenRowHas(10, 50, "Advances received from cl");
  LeaveAndRun("MNTBCAT5");
}

TEST_F(CategoryTest, ATimeCategoryClearsDescriptionsForAChangeAndAnExpenseForABlankCode) {
  Type("<F4>110<F9><F2>");
  // Starting a change removes the description beside the code. Blanking the code later leaves the
  // newly shown description standing.
  ThenRowHas(9, 41, "CPY");
  Type("<Enter*6><Up> <Enter>");
  ThenRowHas(9, 41, Blanks(9) + "Copywriting");
  LeaveAndRun("MNTBCAT1");

  Type("<F4>210<F9><F2>");
  ThenRowHas(6, 42, "ACC     Account services");
  Type("<Enter*2> <Enter>");
  // Here the description stays when the change starts and goes when the code is blanked.
  ThenRowHas(6, 42, "");
  LeaveAndRun("MNTBCAT2");
}

TEST_F(CategoryTest, ARefusedPurchaseChangeLeavesItsTaxFlagsOnTheScreen) {
  AddRecord("BILLCAT", "311Taken");
  // Four Enters pass the net and markup flags of taxes A and B; y and n then answer for tax C in
  // row 7, and the last Enter tries to save under the taken number.
  Type("<F4>310<F9><F2>311<PgDn><Enter*4>y<Enter>n<Enter>");
  ThenSee("Record already exists.");
  ThenRowHas(7, 51, "Y          N");
  Type("<Esc>");
  LeaveAndRun("MNTBCAT3");
}

TEST_F(CategoryTest, AMissingFileStopsOnlyTheKindsThatOpenIt) {
  std::filesystem::remove(DataFile("PBTAX.DAT"));
  // The advance form has no tax flags and runs without the tax file.
  Type("<F1>");
  LeaveAndRun("MNTBCAT5");

  ThenSee("PBTAX");
  Type("<Esc>");
  EXPECT_EQ(Run("MNTBCAT4"), "ZEVMENU");
}

}  // namespace
}  // namespace zevro::test
