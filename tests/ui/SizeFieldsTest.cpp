// The resolution page event by event: the size fields, the formats, the
// range checks and the capture page's switches.
#include <tuple>

#include "ui/MainWindowFixture.h"

namespace {

// Returns the three fields that follow the width, in this order: width percentage, height, height
// percentage. The tests compare the result against tuples.
std::tuple<std::string, std::string, std::string> Dependents(const frmMain& f) {
  return {f.txtPercLargh.Text(), f.txtAltezza.Text(), f.txtPercAltezz.Text()};
}

// Each key goes through FilterKey and then SetText, so the change handler runs after every key. On
// a 640x480 source, a width of 3 gives height 2 (3x480/640 = 2.25) and 0%. A width of 32 gives
// height 24 and 5%, and 320 gives 240 and 50%.
TEST_F(MainWindowTest, TypingTheWidthKeyByKeyKeepsTheAspect) {
  frmMain& f = LoadWithSource(640, 480);
  ASSERT_EQ(f.txtAltezzaGPL.Text(), "480");
  f.txtLargh.SetText("");
  TypeInto(f.txtLargh, "3");
  EXPECT_EQ(Dependents(f), std::make_tuple("0", "2", "0"));
  TypeInto(f.txtLargh, "2");
  EXPECT_EQ(Dependents(f), std::make_tuple("5", "24", "5"));
  TypeInto(f.txtLargh, "0");
  EXPECT_EQ(Dependents(f), std::make_tuple("50", "240", "50"));
  EXPECT_EQ(f.txtLargh.Text(), "320");
}

// With the aspect box unchecked, only the width percentage follows the width. The height stays at
// the source's 480 and its percentage at 100.
TEST_F(MainWindowTest, WithoutAspectTheWidthChangesOnlyItsPercentage) {
  frmMain& f = LoadWithSource(640, 480);
  f.chkAspectFix.SetValue(vbUnchecked);
  f.txtLargh.SetText("");
  TypeInto(f.txtLargh, "320");
  EXPECT_EQ(Dependents(f), std::make_tuple("50", "480", "100"));
}

// Every size and delay field passes digits, '.', backspace (8) and tab (9) through unchanged.
// Letters, signs, comma, space and carriage return become 0, which TypeInto skips.
TEST_F(MainWindowTest, FilterLetsOnlyDigitsPointBackspaceAndTabThrough) {
  frmMain& f = Load();
  for (TextBox* field : {&f.txtLargh, &f.txtAltezza, &f.txtPercLargh, &f.txtPercAltezz, &f.txtDelay1, &f.txtDelay2,
                         &f.txtDelay3}) {
    for (char key : std::string("0123456789.\b\t")) EXPECT_EQ(field->FilterKey(key), key);
    for (char key : std::string("a-,+ e\r")) EXPECT_EQ(field->FilterKey(key), 0) << int(key);
  }
}

// 33% of 640 is 211.2, shown as 211. The height then follows the width: 211x480/640 = 158.25 gives
// 158. Its percentage, 158/480 = 32.9, rounds to 33.
TEST_F(MainWindowTest, PercentWidthSetsWidthThenHeightFromIt) {
  frmMain& f = LoadWithSource(640, 480);
  f.txtPercLargh.SetText("33");
  EXPECT_EQ(f.txtLargh.Text(), "211");
  EXPECT_EQ(f.txtAltezza.Text(), "158");
  EXPECT_EQ(f.txtPercAltezz.Text(), "33");
}

// 25% of 480 is 120. The width then follows: 120x640/480 = 160, and 160/640 is 25%.
TEST_F(MainWindowTest, PercentHeightSetsHeightThenWidthFromIt) {
  frmMain& f = LoadWithSource(640, 480);
  f.txtPercAltezz.SetText("25");
  EXPECT_EQ(f.txtAltezza.Text(), "120");
  EXPECT_EQ(f.txtLargh.Text(), "160");
  EXPECT_EQ(f.txtPercLargh.Text(), "25");
}

// Checking the box again recomputes from the width already in the box. A width of 320 on a 640
// source turns the kept 480 height into 240 and both percentages into 50.
TEST_F(MainWindowTest, CheckingAspectRecomputesFromTheWidth) {
  frmMain& f = LoadWithSource(640, 480);
  f.chkAspectFix.SetValue(vbUnchecked);
  f.txtLargh.SetText("320");
  ASSERT_EQ(f.txtAltezza.Text(), "480");
  f.chkAspectFix.SetValue(vbChecked);
  EXPECT_EQ(Dependents(f), std::make_tuple("50", "240", "50"));
}

// On a 100-wide source the width percentage equals the width, which exposes the rounding: 12.5 and
// 13.5 both go to the even neighbour, 12 and 14.
TEST_F(MainWindowTest, ChangeValueRoundsHalvesToEven) {
  frmMain& f = LoadWithSource(100, 75);
  f.txtLargh.SetText("12.5");
  EXPECT_EQ(f.txtPercLargh.Text(), "12");
  f.txtLargh.SetText("13.5");
  EXPECT_EQ(f.txtPercLargh.Text(), "14");
}

// The dependents treat the empty width as 0, yet the box keeps its empty text. The check happens
// only on leaving the field, and the view is asked once to put the focus back.
TEST_F(MainWindowTest, EmptiedWidthCountsAsZeroAndIsRejectedOnLeaving) {
  frmMain& f = LoadWithSource(640, 480);
  BindingSpy spy;
  f.txtLargh.Bind(&spy);
  f.txtLargh.SetText("");
  EXPECT_EQ(Dependents(f), std::make_tuple("0", "0", "0"));
  f.txtLargh.RaiseLostFocus();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Valore non valido");
  EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Exclamation);
  EXPECT_EQ(spy.focusRequests, 1);
  EXPECT_EQ(f.txtLargh.Text(), "");
}

// In all three cases the dependents end up empty, not 0: no game loaded, a source width of 0, and
// a width of 40000.
TEST_F(MainWindowTest, SizesWithoutAUsableSourceEmptyTheDependentFields) {
  frmMain& f = Load();  // no game: the source size is empty
  f.txtPercLargh.SetText("7");
  f.txtLargh.SetText("320");
  EXPECT_EQ(Dependents(f), std::make_tuple("", "", ""));

  frmMain& g = LoadWithSource(0, 480);  // a source width of 0
  g.txtLarghezzaGPL.SetText("0");
  g.txtLargh.SetText("320");
  EXPECT_EQ(Dependents(g), std::make_tuple("", "", ""));

  frmMain& h = LoadWithSource(640, 480);  // beyond 16 bits
  h.txtLargh.SetText("40000");
  EXPECT_EQ(Dependents(h), std::make_tuple("", "", ""));
}

// The bounds are inclusive: width 120 to 1600, height 80 to 1200, width percentage 10 to 200,
// first delay 20 to 6000. The values 119.9, an empty box and letters are rejected. Surrounding
// spaces and 6e2 pass as numbers.
TEST_F(MainWindowTest, EachSpinnerFieldIsCheckedAgainstItsSpinnersRange) {
  frmMain& f = Load();
  struct Case {
    UpDown& spinner;
    const char* text;
    bool rejected;
  };
  const Case cases[] = {
      {f.updLargh, "119", true},      {f.updLargh, "120", false},     {f.updLargh, "1600", false},
      {f.updLargh, "1601", true},     {f.updAltezza, "79", true},     {f.updAltezza, "80", false},
      {f.updAltezza, "1200", false},  {f.updAltezza, "1201", true},   {f.updPercLargh, "9", true},
      {f.updPercLargh, "10", false},  {f.updPercLargh, "200", false}, {f.updPercLargh, "201", true},
      {f.updPercAltezz, "9", true},   {f.updPercAltezz, "200", false}, {f.updDelay1, "19", true},
      {f.updDelay1, "20", false},     {f.updDelay1, "6000", false},   {f.updDelay1, "6001", true},
      {f.updDelay2, "0", false},      {f.updDelay2, "6001", true},    {f.updDelay3, "6000", false},
      {f.updDelay3, "6001", true},    {f.updLargh, "119.9", true},    {f.updLargh, " 640 ", false},
      {f.updLargh, "6e2", false},     {f.updDelay2, "", true},        {f.updDelay2, "abc", true},
  };
  for (const Case& c : cases) {
    // The list is cleared for each case, so the message count belongs to that case alone.
    dialogs.shown.clear();
    c.spinner.Buddy().SetText(c.text);
    EXPECT_EQ(f.CheckFieldRange(c.spinner), c.rejected ? VbTrue : VbFalse) << c.text;
    EXPECT_EQ(dialogs.shown.size(), c.rejected ? 1u : 0u) << c.text;
    // The check only judges the text. It never corrects the text or clamps it into range.
    EXPECT_EQ(c.spinner.Buddy().Text(), c.text);
  }
}

// Spin writes the buddy's text, which raises the same change handler as typing. One step down from
// 640 gives 630, so the width steps by 10. From 1595 a step up stops at the 1600 maximum rather
// than reaching 1605.
TEST_F(MainWindowTest, SpinnerWritesItsBuddyWhichRaisesTheChange) {
  frmMain& f = LoadWithSource(640, 480);
  f.updLargh.Spin(-1);
  EXPECT_EQ(f.txtLargh.Text(), "630");
  EXPECT_EQ(f.txtAltezza.Text(), "472");  // Int(480 x 630 / 640)
  f.txtLargh.SetText("1595");
  f.updLargh.Spin(+1);
  EXPECT_EQ(f.txtLargh.Text(), "1600");
  f.txtPercAltezz.SetText("nonsense");
  f.updPercAltezz.Spin(+1);  // no number in the box: the spinner steps from its own value
  EXPECT_EQ(f.txtPercAltezz.Text(), "11");
}

// Format 2 makes the 480 source read as 430 and format 3 makes it 380, and the destination height
// follows each time. Choosing one format clears the one chosen before, as option buttons do.
TEST_F(MainWindowTest, FormatSwitchesRecomputeTheSourceAndDestinationHeight) {
  frmMain& f = LoadWithSource(640, 480);
  f.optFormatoVideo[2].SetValue(true);
  EXPECT_EQ(f.txtAltezzaGPL.Text(), "430");
  EXPECT_EQ(f.txtAltezza.Text(), "430");
  f.optFormatoVideo[3].SetValue(true);
  EXPECT_EQ(f.txtAltezzaGPL.Text(), "380");
  EXPECT_EQ(f.txtAltezza.Text(), "380");
  EXPECT_FALSE(f.optFormatoVideo[2].Value());
  f.optFormatoVideo[1].SetValue(true);
  EXPECT_DOUBLE_EQ(f.GetFormatRatio(), 430.0 / 640.0);
}

// The list holds ten rates, from 9 to 36 fps. The quality caption shows the slider's value, with
// two spaces after the word.
TEST_F(MainWindowTest, FrameRatesAndQualityCaption) {
  frmMain& f = Load();
  ASSERT_EQ(f.cmbFramesSec.List().size(), 10u);
  EXPECT_EQ(f.cmbFramesSec.List().front(), "9 fps");
  EXPECT_EQ(f.cmbFramesSec.List().back(), "36 fps");
  f.chkFrames.SetValue(vbChecked);
  f.sldFramesQuality.SetValue(0);
  EXPECT_EQ(f.lblFramesQuality.Caption(), "Quality  0%");
  f.sldFramesQuality.SetValue(75);
  EXPECT_EQ(f.lblFramesQuality.Caption(), "Quality  75%");
}

// The four frame options are enabled and disabled together with the check box, in both directions.
TEST_F(MainWindowTest, SaveFramesSwitchesItsOptions) {
  frmMain& f = Load();
  f.chkFrames.SetValue(vbChecked);
  for (Control* c : std::initializer_list<Control*>{&f.lblPrefisso, &f.txtPrefisso, &f.lblFramesQuality,
                                                   &f.sldFramesQuality})
    EXPECT_TRUE(c->Enabled());
  f.chkFrames.SetValue(vbUnchecked);
  for (Control* c : std::initializer_list<Control*>{&f.lblPrefisso, &f.txtPrefisso, &f.lblFramesQuality,
                                                   &f.sldFramesQuality})
    EXPECT_FALSE(c->Enabled());
}

// From the table: a start needs at least one output. Saving frames also needs the temporary
// folder, while AVI alone does not. Below the table, a chosen rate, a numeric height and a
// non-blank game path are also required.
TEST_F(MainWindowTest, CanStartNeedsPathSizeRateAndAnOutput) {
  frmMain& f = LoadWithSource(640, 480);
  f.cmbFramesSec.SetListIndex(3);
  // The folder that loading filled in is kept so each case can put it back.
  const std::string folder = f.txtPathDirTemp.Text();
  ASSERT_FALSE(folder.empty());
  struct Case {
    int avi, frames;
    bool folder;
    bool expected;
  };
  const Case cases[] = {
      {1, 0, true, true},  {1, 0, false, true},  {0, 1, true, true}, {0, 1, false, false},
      {1, 1, false, false}, {0, 0, true, false}, {1, 1, true, true},
  };
  for (const Case& c : cases) {
    f.txtPathDirTemp.SetText(c.folder ? folder : "");
    f.chkAvi.SetValue(c.avi);
    f.chkFrames.SetValue(c.frames);
    EXPECT_EQ(f.CanStart(), c.expected ? VbTrue : VbFalse) << c.avi << c.frames << c.folder;
  }
  // The check boxes re-judge "Start Game"; other edits wait for them.
  f.chkFrames.SetValue(vbUnchecked);
  f.chkAvi.SetValue(vbUnchecked);
  EXPECT_FALSE(f.cmdStartEXE.Enabled());
  f.chkAvi.SetValue(vbChecked);
  EXPECT_TRUE(f.cmdStartEXE.Enabled());
  // With the folder empty, turning frames on leaves the button off, because frames then fail the
  // folder rule.
  f.txtPathDirTemp.SetText("");
  f.chkFrames.SetValue(vbChecked);
  EXPECT_FALSE(f.cmdStartEXE.Enabled());
  f.chkFrames.SetValue(vbUnchecked);
  // With frames off again, the start depends on AVI alone, so the empty folder no longer matters.
  ASSERT_EQ(f.CanStart(), VbTrue);
  // An index of -1 means no rate is selected.
  f.cmbFramesSec.SetListIndex(-1);
  EXPECT_EQ(f.CanStart(), VbFalse);
  f.cmbFramesSec.SetListIndex(0);
  f.txtAltezza.SetText("x");
  EXPECT_EQ(f.CanStart(), VbFalse);
  f.txtAltezza.SetText("240");
  // A path made only of spaces counts as no path.
  f.txtPathEXE.SetText("   ");
  EXPECT_EQ(f.CanStart(), VbFalse);
}

}  // namespace
