/*
 * Lays out immediate-mode buttons by walking a cursor over a grid held in screen fractions.
 * FirstGUIButton puts the cursor at the start height and the Next and Skip calls step it, so the
 * order of calls decides which cell a button gets. When the screen is full MoveToNextPosition adds
 * a button to the row, and that count stays for later passes until the grid is recalculated.
 */
#include "sdk/testing/ButtonArranger.h"

#include <utility>

#include "sdk/utilities/PMUtils.h"

namespace PM {

ButtonArranger::ButtonArranger(int32_t buttonsInRow, float buttonHeightRatio, ::Engine::GUIStyle buttonStyle,
                               float startHeightRatio) {
  SetParameters(buttonsInRow, buttonHeightRatio, std::move(buttonStyle), startHeightRatio);
}

void ButtonArranger::SetParameters(int32_t buttonsInRow, float buttonHeightRatio, ::Engine::GUIStyle buttonStyle,
                                   float startHeightRatio) {
  this->buttonHeightRatio = buttonHeightRatio;
  this->buttonStyle = std::move(buttonStyle);
  this->startHeightRatio = startHeightRatio;
  RecalculateGrid(buttonsInRow);
}

void ButtonArranger::RecalculateGrid(int32_t buttonsInRow) {
  // A row of none would divide by zero and never advance.
  this->buttonsInRow = buttonsInRow > 0 ? buttonsInRow : 1;
  buttonWidthRatio = 1.0f / static_cast<float>(this->buttonsInRow);
}

bool ButtonArranger::FirstGUIButton(const std::string& text) {
  lastButtonPosRatio = {0, startHeightRatio};
  return ::Engine::GUI::Button(GetCurrentButtonRect(), text, buttonStyle);
}

bool ButtonArranger::NextGUIButton(const std::string& text) {
  MoveToNextPosition();
  return ::Engine::GUI::Button(GetCurrentButtonRect(), text, buttonStyle);
}

void ButtonArranger::SkipButton() { MoveToNextPosition(); }

::Engine::Rect ButtonArranger::GetNextButtonRect() {
  MoveToNextPosition();
  return GetCurrentButtonRect();
}

::Engine::Rect ButtonArranger::GetCurrentButtonRect() const {
  return PMUtils::MakeRect(lastButtonPosRatio.x, lastButtonPosRatio.y, buttonWidthRatio, buttonHeightRatio);
}

::Engine::Vector2 ButtonArranger::GetNextPosRatio() const {
  // The flag is dropped because this only looks: on a full screen the next cell is the top-left
  // corner, whatever the new width.
  bool screenFull = false;
  return Step(lastButtonPosRatio, buttonWidthRatio, buttonHeightRatio, screenFull);
}

void ButtonArranger::MoveToNextPosition() {
  bool screenFull = false;
  lastButtonPosRatio = Step(lastButtonPosRatio, buttonWidthRatio, buttonHeightRatio, screenFull);
  // The step above used the old width; the new one holds from this cell on.
  if (screenFull) RecalculateGrid(buttonsInRow + 1);
}

::Engine::Vector2 ButtonArranger::Step(::Engine::Vector2 at, float widthRatio, float heightRatio, bool& screenFull) {
  at.x += widthRatio;
  // With four a row the fourth step goes from 0.75 to 1 and lands at x 0, one row down.
  if (at.x >= 1.0f) {
    at.x = 0;
    at.y += heightRatio;
    if (at.y >= 1.0f) {
      at.y = 0;
      screenFull = true;
    }
  }
  return at;
}

}  // namespace PM
