// The tester tools' button grid: cells as whole-pixel fractions of the
// screen, rows that wrap at the right edge, and a full screen that makes
// the grid denser.

#include <gtest/gtest.h>

#include "sdk/testing/ButtonArranger.h"
#include "tests/sdk/testing/TesterToolsTestHost.h"

namespace PM::Testing {
namespace {

using ButtonArrangerTest = TesterToolsTest;

TEST_F(ButtonArrangerTest, SixARowPutTheSeventhButtonAtTheStartOfTheNextRow) {
  // Six buttons a row make each 1/6 of the width; a row is 0.075 of the height and the grid starts
  // at 0.15.
  ButtonArranger arranger(6, 0.075f, {}, 0.15f);
  EXPECT_FLOAT_EQ(arranger.buttonWidthRatio, 1.0f / 6);
  // The position is set to the first cell by hand, so five moves lead to the sixth.
  arranger.lastButtonPosRatio = {0, 0.15f};
  for (int cell = 2; cell <= 6; ++cell) {
    arranger.MoveToNextPosition();
    EXPECT_GT(arranger.lastButtonPosRatio.x, 0) << "cell " << cell << " is still in the first row";
  }
  // The x is compared exactly because a wrap sets it to 0 and adds nothing up. The row below
  // starts at 0.15 + 0.075 = 0.225.
  EXPECT_EQ(arranger.GetNextPosRatio().x, 0) << "the seventh cell, asked without moving";
  EXPECT_FLOAT_EQ(arranger.GetNextPosRatio().y, 0.225f);
  arranger.MoveToNextPosition();
  EXPECT_EQ(arranger.lastButtonPosRatio.x, 0);
  EXPECT_FLOAT_EQ(arranger.lastButtonPosRatio.y, 0.225f);
}

TEST_F(ButtonArrangerTest, ACellHasWholePixelCornersAndUnroundedSize) {
  ButtonArranger arranger(6, 0.075f, {}, 0.15f);
  arranger.lastButtonPosRatio = {0, 0.15f};
  // The screen is 1000 x 800. From the first cell the next one starts at x = 166.67, cut to 166,
  // and y = 0.15 x 800 = 120. Only the corner is cut; the size keeps its fraction.
  const ::Engine::Rect cell = arranger.GetNextButtonRect();
  EXPECT_EQ(cell.x, 166) << "1000 x 1/6, truncated";
  EXPECT_EQ(cell.y, 120);
  EXPECT_FLOAT_EQ(cell.width, 1000.0f / 6);
  EXPECT_FLOAT_EQ(cell.height, 60);
}

TEST_F(ButtonArrangerTest, AFullScreenStartsAtTheTopWithOneMoreButtonARow) {
  ButtonArranger arranger(2, 0.5f, {}, 0);
  // With two half-width, half-height buttons a row, (0.5, 0.5) is the last of four cells. Neither
  // the row nor the screen has room left, so the move returns to the origin and makes the row
  // three wide.
  arranger.lastButtonPosRatio = {0.5f, 0.5f};
  arranger.MoveToNextPosition();
  EXPECT_EQ(arranger.lastButtonPosRatio.x, 0);
  EXPECT_EQ(arranger.lastButtonPosRatio.y, 0);
  EXPECT_EQ(arranger.buttonsInRow, 3);
  EXPECT_FLOAT_EQ(arranger.buttonWidthRatio, 1.0f / 3);

  arranger.RecalculateGrid(4);
  EXPECT_FLOAT_EQ(arranger.buttonWidthRatio, 0.25f);
  EXPECT_FLOAT_EQ(arranger.buttonHeightRatio, 0.5f) << "only the row changes";
}

// Draws three buttons over four cells and keeps the number of the one last tapped. The calls place
// the buttons in turn, so their order is the layout.
class ArrangedButtons : public ::Engine::ImmediateGuiBehaviour {
 public:
  ButtonArranger arranger{3, 0.1f, {}, 0.5f};
  int tapped = 0;
  void DrawImmediateGui() override {
    if (arranger.FirstGUIButton("one")) tapped = 1;
    arranger.SkipButton();
    if (arranger.NextGUIButton("three")) tapped = 3;
    if (arranger.NextGUIButton("four")) tapped = 4;
  }
};

TEST_F(ButtonArrangerTest, DrawnButtonsFillTheirCellsAndASkippedCellStaysEmpty) {
  auto* buttons = overlay->AddComponent<ArrangedButtons>();
  host.Step();
  const auto drawn = Controls(::Engine::GUI::Kind::Button);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].rect.x, 0);
  EXPECT_EQ(drawn[0].rect.y, 400);
  // "three" sits in the third cell: 2/3 x 1000 = 666.67, cut to 666. "four" then wraps to the next
  // row, at 400 + 0.1 x 800 = 480.
  EXPECT_EQ(drawn[1].rect.x, 666) << "the second cell stays empty";
  EXPECT_EQ(drawn[2].rect.x, 0);
  EXPECT_EQ(drawn[2].rect.y, 480);
  TapButton("four");
  EXPECT_EQ(buttons->tapped, 4);
}

}  // namespace
}  // namespace PM::Testing
