/*
 * Makes the parts program and a few others fail on purpose and checks the report, the way out and
 * the program that is loaded next. Type, Then and ThenSee lay down keys and checks in advance, and
 * these are played when RunParts or Run starts, so they must stand before it in the expected
 * order. An empty name as the result means that nothing is loaded next.
 */
#include "frame/error_trap.h"

#include "frame/plain_files.h"
#include "parts_program.h"

namespace zevro::test {
namespace {

using ErrorTrapTest = PartsTest;

TEST_F(ErrorTrapTest, AFileErrorIsReportedAndTheExitPathStillRuns) {
  std::filesystem::remove(DataFile("EMPLOYEE.IDX"));
  Then([&] {
    EXPECT_THAT(ScreenText(), AllOf(HasSubstr("Error 243"), HasSubstr("Last file:  EMPLOYEE"),
                                    HasSubstr("Operation:  open")));
    EXPECT_THAT(Row(25), HasSubstr("Error in file index.  Select RECREATE FILE INDEXES."));
  });
  Type("x<Esc>");
  bool closed = false;
  EXPECT_EQ(RunParts([&](auto&, ProgramHooks& hooks, auto&) {
              hooks.CloseFiles = [&] { closed = true; };
            }),
            "ZEVMENU");
  EXPECT_TRUE(closed);
  // A reported error that leads back to the menu does not count as a failed session.
  EXPECT_FALSE(Station().Failed);
}

TEST_F(ErrorTrapTest, WithoutAHandOverNothingIsLoadedWhateverTheHooksName) {
  for (const char* program : {"ZEVLOGON", "ZEFOPER", "ZEVMENU"}) {
    Common = {};
    // The round before has set the flag, so without this reset the check below would prove
    // nothing.
    Station().Failed = false;
    ThenSee("Error 245");
    Type("<Enter>");
    EXPECT_EQ(Run(program), "");
    EXPECT_TRUE(Station().Failed);
  }
}

TEST_F(ErrorTrapTest, AnyFailureIsTrappedAndOneInTheExitPathAsksWhetherToGoOn) {
  ThenSee("Error 51");
  Type("<Esc>");
  ThenSee("Error 7: There is not enough memory.");
  // At the second report x means to go on, so the exit path runs again and CloseFiles throws once
  // more. Esc then gives up, which leaves no next program and a failed session.
  Type("x");
  ThenSee("Error 7");
  Type("<Esc>");
  const std::string next = RunParts([](MaintenanceFrame& frame, ProgramHooks& hooks, auto&) {
    hooks.SecondSetUpPass = [&] { FieldValue(frame, 99); };
    hooks.CloseFiles = [] { throw std::bad_alloc(); };
  });
  EXPECT_EQ(next, "");
  EXPECT_TRUE(Station().Failed);
}

TEST_F(ErrorTrapTest, AProgramWithItsOwnHandlingGetsNoReport) {
  const std::string next = RunParts([](MaintenanceFrame& frame, ProgramHooks& hooks, auto&) {
    hooks.SecondSetUpPass = [] { Raise(ErrorNumber::kRefused, "Expected."); };
    // The handler takes the error over by setting the switch, so no key is typed for a report.
    hooks.OnError = [&](const NumberedError&) { frame.OwnErrorSwitch = true; };
  });
  EXPECT_EQ(next, "ZEVMENU");
}

TEST_F(ErrorTrapTest, AMissingProgramIsAnErrorOfTheOneThatAsksAndClimbsItsLadder) {
  for (const bool menu_exists : {true, false}) {
    ThenSee("The program NOSUCH is not installed.");
    ThenSee("Program or File missing.");
    // Each of the two reports takes one key. Without a menu to fall back on, the closing message
    // needs another x.
    Type(menu_exists ? "<Esc>x" : "<Esc>xx");
    const std::string next = Run([&](const ProgramCall& call) {
      FrameState frame(call);
      frame.CanLoad = [&](std::string_view name) { return menu_exists && name == "ZEVMENU"; };
      const ProgramStep missing = [] { return "NOSUCH"; };
      // Main and the first rung of the ladder both ask for NOSUCH, which gives the two reports.
      // The next rung is ZEVMENU, if CanLoad accepts it.
      return RunProgram(
          frame, {.Main = missing, .ErrorExit = [&] { return RecoveryLadder(frame, missing); }});
    });
    EXPECT_EQ(next, menu_exists ? "ZEVMENU" : "");
    EXPECT_EQ(Shows("*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***"), !menu_exists);
  }
}

TEST_F(ErrorTrapTest, FileNumbersRunOutAndComeBack) {
  std::vector<FileNumber> numbers;
  while (numbers.size() < kFileNumberCount) numbers.push_back(FreeFileNumber(Frame()));
  EXPECT_THAT([&] { FreeFileNumber(Frame()); }, RaisesError(246));
  // Destroying one holder gives its number back, so the next request succeeds.
  numbers.pop_back();
  EXPECT_NE(FreeFileNumber(Frame()), nullptr);
}

}  // namespace
}  // namespace zevro::test
