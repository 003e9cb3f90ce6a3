/*
 * Plays typed keys against the parts program and checks the screen, the stored records or both.
 * Each test first queues its script: Type adds keys, and Then, ThenSee and ThenPartIsShown add
 * checks between them. Nothing is played until RunParts, so a script has to end with the keys that
 * leave the program. What is checked after RunParts is the final state.
 */
#include "parts_program.h"

namespace zevro::test {
namespace {

using testing::StartsWith;

class RecordCommandsTest : public PartsTest {
 protected:
  // The names and flags are chosen for the searches: "ab" occurs in Cab light and Cable but not in
  // Mirror, the codes beginning with A are A100 and A200, and only A200 is out of stock.
  void AddThreeParts() {
    AddPart("A100", "Cab light");
    AddPart("A200", "Mirror", 'N');
    AddPart("B100", "Cable");
  }
};

TEST_F(RecordCommandsTest, AddsRecordsAndKeepsADuplicateOnTheScreen) {
  Type("<F1>12<Enter>Bolt<Enter>3.5<F9>");
  Type("12<Enter>Nut<F9>");
  ThenSee("Record already exists.  Duplicates not allowed.  Press <Esc> to continue.");
  // Only the code is typed again; that Nut is stored under 0013 shows that the refused entry
  // stayed on the screen.
  Type("<Esc>13<F9><Esc><Esc>");
  EXPECT_EQ(RunParts(), "ZEVMENU");
  // The code 12 is filled up to 0012, and 3.5 is stored with two decimals, right-justified in its
  // six bytes. The 20 is the minute of the test's clock.
  EXPECT_THAT(Parts(),
              ElementsAre("0012Bolt        3.50   20Y     ", "0013Nut                20Y     "));
  EXPECT_EQ(Row(10), Blanks(29) + "Loading next program.");
}

TEST_F(RecordCommandsTest, TheMenuTakesKeysLettersAndTheHighlight) {
  Then([&] {
    EXPECT_EQ(Row(24),
              "<F1>=Add   <F4>=Search   <Esc>=Exit   <?>=Help   <PgDn>=Nxt pg   <PgUp>=Prv pg");
    EXPECT_EQ(Row(25), "Press <Enter> to ADD a new record to this file.");
    // Columns 6 and 17 are the first letters of Add and Search, so the highlighted command must
    // differ in colour from its neighbour.
    EXPECT_NE(ColourAt(24, 6), ColourAt(24, 17));
  });
  Hesitate();
  ThenSee("────► Use <Tab>, <Space>, <Backspace>, <←> or <→> to change to another command.");
  Hesitate();
  ThenSee("Press <Enter> to ADD");
  // With two pages, going back from the first one leads to the second, and n then leads round to
  // the first again.
  Type("<PgUp>");
  ThenSee("In stock");
  Hesitate();
  ThenSee("Press <Enter> to ADD");  // the hint ends with the first command
  Type("n");
  ThenSee("Secret");
  Type("a");
  ThenSee("<F9>=Completed");
  Type("<Esc><Tab><Enter>");
  ThenSee("Enter search info & press <F9>.");
  Type("<Esc>z");
  Then([&] { EXPECT_EQ(Beeps(), 1); });
  Type("e");
  RunParts();
}

TEST_F(RecordCommandsTest, SearchMatchesAnywhereInAFieldAndBrowsingTakesEveryRecord) {
  AddThreeParts();
  // Enter passes the code, so "ab" is looked for in the name. F5 and F6 go on to records that
  // match, while F7 and F8 take the neighbour: from B100, F8 shows A200 although Mirror does not
  // match.
  Type("<F4><Enter>ab<F9>");
  ThenPartIsShown("A100");
  Type("<F5>");
  ThenPartIsShown("B100");
  Type("<F5>");
  ThenSee("There is no next record.");
  Type(" ");
  ThenPartIsShown("B100");
  Type("<F8>");
  ThenPartIsShown("A200");
  Type("<F6><F8>");
  ThenSee("There is no previous record.");
  Type(" <Esc><Esc>");
  RunParts();
}

// The key that closes the message of the end is not lost when it turns back.
TEST_F(RecordCommandsTest, AtEitherEndABrowseKeyTurnsBackAtOnce) {
  AddThreeParts();
  // An empty search finds A100. Two F7 lead to B100 and the third meets the end; the F8 that
  // closes the message must also step back to A200.
  Type("<F4><F9><F7><F7><F7>");
  ThenSee("There is no next record.");
  Type("<F8>");
  ThenPartIsShown("A200");
  Type("<F8><F8>");
  ThenSee("There is no previous record.");
  Type("<F7>");
  ThenPartIsShown("A200");
  // The same with the search keys: F6 turns back from B100 to A100 and passes over A200, which
  // does not match.
  Type("<Esc><F4><Enter>ab<F9><F5><F5>");
  ThenSee("There is no next record.");
  Type("<F6>");
  ThenPartIsShown("A100");
  Type("<F6>");
  ThenSee("There is no previous record.");
  Type("<F5>");
  ThenPartIsShown("B100");
  Type("<F7>");
  ThenSee("There is no next record.");
  Type("<Enter>");
  ThenPartIsShown("B100");  // any other key only closes the message
  Type("<Esc><Esc>");
  RunParts();
}

TEST_F(RecordCommandsTest, ASearchEndsWithTheKeysThatBeginAsTyped) {
  AddThreeParts();
  AddPart("CA00", "Also has A");
  // The typed a becomes the beginning of the key, so the search takes A100 and A200 and ends
  // before B100. CA00 has an A further on in its key and must not be found.
  Type("<F4>a<F9><F5>");
  ThenPartIsShown("A200");
  Type("<F5>");
  ThenSee("There is no next record.");
  Type(" <Esc><F4>z<F9>");
  ThenSee("Record not found.  Press any key to continue.");
  Type(" <Esc>");
  RunParts();
}

TEST_F(RecordCommandsTest, SearchIgnoresTheClockAndComparesFieldsThatAreNotLaidOnTheRecord) {
  AddThreeParts();
  // Five Enters pass Code, Name, Price, maker and Secret, and the n lands in In stock, so the
  // clock field is no stop. The records carry minute 59, which must not be compared with the
  // clock.
  Type("<F4><Enter*5>n<Enter><Enter>");
  ThenPartIsShown("A200");
  Type("<F5> <PgDn>");  // the search has passed B100, which is in stock
  ThenSee("In stock N");
  Type("<Esc><Esc>");
  RunParts();
}

TEST_F(RecordCommandsTest, EscStopsASearch) {
  AddThreeParts();
  int compared = 0;
  Type("<F4><F9>");
  // The hook refuses every record, so the search would go through all three. Esc is pressed once
  // the first has been compared, and a count of 1 proves that no second one was.
  TypeWhen([&] { return compared == 1; }, "<Esc>");
  ThenSee("<F1>=Add");
  Type("<Esc>");
  RunParts([&](MaintenanceFrame& frame, ProgramHooks& hooks, ScreenDescription&) {
    hooks.SearchMatch = [&] {
      ++compared;
      frame.RefuseFlag = Refusal::kRefused;
    };
  });
  EXPECT_EQ(compared, 1);
}

TEST_F(RecordCommandsTest, AChangeStaysOnItsRecordAndAKeyChangeShowsTheNeighbour) {
  AddThreeParts();
  Type("<F4><F9><F2><Enter>Lamp<F9>");
  ThenPartIsShown("A100");
  Type("<F2>b100<F9>");
  ThenSee("Record already exists.");
  // The new key moves the record from the front to behind B100. The view does not follow it but
  // shows A200, which came next after its old place.
  Type("<Esc>c100<F9>");
  ThenPartIsShown("A200");
  Type("<F2><Enter>Dropped<Enter><Esc><Esc>");
  RunParts();
  // Dropped was left with Esc and is stored nowhere. The changed record has minute 20 instead of
  // 59, so a change stamps the clock field again.
  EXPECT_THAT(Parts(), ElementsAre(StartsWith("A200Mirror"), StartsWith("B100Cable"),
                                   "C100Lamp               20Y     "));
}

TEST_F(RecordCommandsTest, DeleteAsksFirstAndEndsTheViewWithTheLastRecord) {
  AddThreeParts();
  Type("<F4><F9><F7><F3>");
  Then([&] {
    EXPECT_THAT(Row(25), HasSubstr("Should I delete this record? (Y/N)"));
    EXPECT_EQ(Cursor(), At(25, 59));
  });
  // Nothing here deletes: a deletion takes y and then Enter, and Esc after y still withdraws it.
  Type("x<Enter>n<Enter><Del>y<Esc>");
  ThenPartIsShown("A200");
  Type("dy<Up>");  // a key that only moves answers nothing
  ThenSee("Should I delete this record? (Y/N)");
  Type("<Enter>");
  ThenPartIsShown("B100");
  // B100 is the last record, so after its deletion the view falls back to the previous one, A100.
  Type(".y<Enter>");
  ThenPartIsShown("A100");
  Type("<F3>y<Enter>");
  ThenSee("<F1>=Add");
  Type("<Esc>");
  RunParts();
  EXPECT_THAT(Parts(), IsEmpty());
}

TEST_F(RecordCommandsTest, AnotherStationsChangeIsShownAndNeverOverwritten) {
  AddThreeParts();
  Type("<F4><F9><F2><Enter>Mine");
  ElsewhereChange("A100", [](RecordBuffer& part) {
    part.Put(kNameBytes, "Theirs");
    part.Put(kInStockByte, "N");
  });
  Type("<F9>");
  ThenSee("Another station has changed this record.");
  Type(" ");
  ThenSee("Name     Theirs");
  // The screen now holds the other station's record, so the change of the code is written with
  // Theirs and N, and Mine is lost.
  Type("a101<F9><Esc><Esc>");
  RunParts();
  EXPECT_EQ(Parts().at(0), "A101Theirs             20N     ");
}

TEST_F(RecordCommandsTest, ARecordThatHasGoneOrChangedIsNeitherWrittenNorDeleted) {
  AddThreeParts();
  Type("<F4><F9><F2>");
  ElsewhereChange("A100", nullptr);
  // Z900 arrives between the deletion and F9, so the pending change must not be written over it.
  Then([&] { AddPart("Z900", "Same place"); });
  Type("<F9>");
  ThenSee("Another station has changed or deleted this record.");
  Type(" <F4><F9><F3>y");
  ElsewhereChange("A200", [](RecordBuffer& part) { part.Put(kNameBytes, "Wanted"); });
  Type("<Enter>");
  ThenSee("Another station has changed or deleted this record.");
  Type(" <Esc>");
  RunParts();
  EXPECT_THAT(Parts(), ElementsAre(StartsWith("A200Wanted"), StartsWith("B100"),
                                   StartsWith("Z900Same place")));
}

TEST_F(RecordCommandsTest, SingleRecordModeMakesItsRecordAndRecoversFromAConflict) {
  Type("1<Enter>Only");
  // The blank code finds a record because this mode has already made one before anything was
  // saved.
  ElsewhereChange("", [](RecordBuffer& part) { part.Put(kNameBytes, "Theirs"); });
  Type("<F9>");
  ThenSee("Another station has changed this record.");
  Type(" 2<F9>");
  RunParts([](MaintenanceFrame& frame, auto&, auto&) { frame.SingleRecordSwitch = true; });
  EXPECT_THAT(Parts(), ElementsAre(StartsWith("0002Theirs")));
}

TEST_F(RecordCommandsTest, ABuildHookCanAskToRunAgainAfterTheWrite) {
  std::vector<std::string> calls;
  Type("<F1>1<Enter>One<F9><Esc><Esc>");
  RunParts([&](MaintenanceFrame& frame, ProgramHooks& hooks, ScreenDescription&) {
    // The hook asks for another run each time, but the count of 1 grants just one. The second
    // build already sees the record in the file, and the written event waits until after it.
    frame.RevalidationCount = 1;
    frame.EventsOn = frame.NoRepositionSwitch = true;
    hooks.BuildNewRecord = [&] {
      calls.push_back("build with " + std::to_string(Parts().size()));
      frame.RefuseFlag = Refusal::kQuiet;
    };
    hooks.OnEvent = [&](HookEvent event) {
      if (event == HookEvent::kRecordWritten) calls.emplace_back("written");
      if (event == HookEvent::kInsertedInPlace) calls.emplace_back("in place");
    };
  });
  EXPECT_THAT(calls, ElementsAre("build with 0", "build with 1", "written", "in place"));
}

}  // namespace
}  // namespace zevro::test
