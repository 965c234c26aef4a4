#pragma once
// A grid of equal immediate-mode buttons for the tester tools, sized as
// fractions of the screen: cells run left to right, a full row starts the
// next one below, and a full screen starts again at the top with one more
// button a row (denser rather than off the screen). A cell's rectangle has
// whole-pixel x and y (width and height times the fraction, truncated) and
// unrounded width and height. The position is kept as fractions in single
// precision, so with six a row the sixth step reaches exactly 1.

#include <cstdint>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ImmediateGui.h"

namespace PM {

class ButtonArranger {
 public:
  ButtonArranger() = default;
  ButtonArranger(int32_t buttonsInRow, float buttonHeightRatio, ::Engine::GUIStyle buttonStyle,
                 float startHeightRatio);

  void SetParameters(int32_t buttonsInRow, float buttonHeightRatio, ::Engine::GUIStyle buttonStyle,
                     float startHeightRatio);
  // The count a row and the width that follows; nothing else.
  void RecalculateGrid(int32_t buttonsInRow);

  // Back to the first cell, at the start height; true when tapped in this pass.
  bool FirstGUIButton(const std::string& text);
  bool NextGUIButton(const std::string& text);
  // Leaves the next cell empty.
  void SkipButton();
  ::Engine::Rect GetNextButtonRect();
  ::Engine::Rect GetCurrentButtonRect() const;
  // Where the next cell stands, without moving there.
  ::Engine::Vector2 GetNextPosRatio() const;
  void MoveToNextPosition();

  int32_t buttonsInRow = 5;
  float buttonWidthRatio = 0.2f;
  float buttonHeightRatio = 0.1f;
  float startHeightRatio = 0;
  // The current cell's top-left corner, as fractions of the screen.
  ::Engine::Vector2 lastButtonPosRatio;
  ::Engine::GUIStyle buttonStyle;

 private:
  // One step from `at`, growing the row when the screen is full.
  static ::Engine::Vector2 Step(::Engine::Vector2 at, float widthRatio, float heightRatio, bool& screenFull);
};

}  // namespace PM
