/*
 * Places the enchanting screen's parts out of sight, then builds the rows of moves and scales that
 * bring them in and take them out. The base class frames each run: StartEntrance or StartExit
 * opens it, this code adds the parts, and FinishEntrance or FinishExit plays it. The same start
 * and end positions serve the hidden state, the entrance and the exit.
 */
#include "screens/crafting/EnchantmentsPopupTweens.h"

#include <utility>

#include "balance/constants/UIConstants.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/inventory/MotionRows.h"

namespace Quenthal {

using ::Engine::Ease;
using ::Engine::Tweens;

// A controller set by the template is kept; the lookup only fills an empty handle. The parts are
// hidden here, before an entrance can show them.
void EnchantmentsPopupTweens::Awake() {
  if (!controller) controller = GetComponent<EnchantmentsPopupController>();
  PrepareScreen();
}

// Reached from the end of the exit; a controller that has already gone is skipped.
void EnchantmentsPopupTweens::HideScreen() {
  if (EnchantmentsPopupController* screen = controller.Get()) screen->HidePopup();
}

void EnchantmentsPopupTweens::PrepareScreen() {
  HideMaskAndClose(sPosScreenMask, sPosButtonClose, CloseScaleOut);
  if (auto* tomes = containerTomes.Get()) {
    ::Engine::SetLocalY(tomes, sPosContainerTomes);
    SetScale(tomes, TomesScaleOut);
  }
  // The left side travels along x, from -305 to 196, while the tomes and the right bottom travel
  // along y.
  if (auto* left = containerLeftSide.Get()) {
    ::Engine::SetLocalX(left, sPosContainerLeftSide);
    SetScale(left, SidesScaleOut);
  }
  if (auto* right = containerRightBottom.Get()) {
    ::Engine::SetLocalY(right, sPosContainerRightBottom);
    SetScale(right, SidesScaleOut);
  }
}

void EnchantmentsPopupTweens::InPopup(std::function<void()> onComplete) {
  constexpr float kTime = UIConstants::tweenTimeIn;
  constexpr Ease kEase = UIConstants::tweenEaseIn;
  MotionRows rows = StartEntrance(ePosScreenMask);
  ::Engine::Transform* close = buttonClose.Get();
  // All the parts start together at MaskSeconds, so they stay at their hidden places until the
  // mask covers the screen. Missing parts go in as null and are skipped.
  rows.MoveYAt(MaskSeconds, close, ePosButtonClose, kTime, kEase)
      .ScaleAt(MaskSeconds, close, 1, kTime, kEase)
      .MoveYAt(MaskSeconds, containerTomes.Get(), ePosContainerTomes, kTime, kEase)
      .ScaleAt(MaskSeconds, containerTomes.Get(), 1, kTime, kEase)
      .ScaleAt(MaskSeconds, containerLeftSide.Get(), 1, kTime, kEase)
      .MoveYAt(MaskSeconds, containerRightBottom.Get(), ePosContainerRightBottom, kTime, kEase)
      .ScaleAt(MaskSeconds, containerRightBottom.Get(), 1, kTime, kEase);
  // This tween is made directly rather than through a row call, so the transform has to be checked
  // first. It shares the start, time and ease of the scale above, so the two read as one motion.
  if (auto* left = containerLeftSide.Get())
    rows.Insert(MaskSeconds, Tweens::LocalMoveX(left, ePosContainerLeftSide, kTime).SetEase(kEase));
  FinishEntrance(rows, std::move(onComplete));
}

void EnchantmentsPopupTweens::OutPopup(std::function<void()> onComplete) {
  constexpr float kTime = UIConstants::tweenTimeOut;
  constexpr Ease kEase = UIConstants::tweenEaseOut;
  MotionRows rows = StartExit();
  // Unlike the entrance there is no wait for the mask: the parts go back towards the places
  // PrepareScreen gave them as soon as the exit plays.
  rows.MoveY(buttonClose.Get(), sPosButtonClose, kTime, kEase)
      .Scale(buttonClose.Get(), CloseScaleOut, kTime, kEase)
      .MoveY(containerTomes.Get(), sPosContainerTomes, kTime, kEase)
      .Scale(containerTomes.Get(), CloseScaleOut, kTime, kEase)
      .MoveX(containerLeftSide.Get(), sPosContainerLeftSide, kTime, kEase)
      .Scale(containerLeftSide.Get(), CloseScaleOut, kTime, kEase)
      .MoveY(containerRightBottom.Get(), sPosContainerRightBottom, kTime, kEase)
      .Scale(containerRightBottom.Get(), CloseScaleOut, kTime, kEase);
  FinishExit(rows, sPosScreenMask, std::move(onComplete));
}

}  // namespace Quenthal
