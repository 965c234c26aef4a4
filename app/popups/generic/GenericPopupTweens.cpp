/*
 * Moves a popup's panel and overlay through one joined sequence for the entrance and another for
 * the exit. PrepareScreen puts the panel into the pose that MoveIn leaves and MoveOut returns to,
 * height sPosContainer and scale kHiddenScale. Both moves share move_, and `end` is attached to
 * its completion.
 */
#include "app/popups/generic/GenericPopupTweens.h"

#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {
constexpr float kHiddenScale = 0.7f;
}  // namespace

// Only the panel is reset here; the overlay keeps the alpha it has.
void GenericPopupTweens::PrepareScreen() {
  ::Engine::Transform* panel = container.Get();
  if (!panel) return;
  panel->GetGameObject()->SetActive(false);
  ::Engine::Vector3 at = panel->LocalPosition();
  at.y = sPosContainer;
  panel->SetLocalPosition(at);
  panel->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
}

namespace {

// The overlay's alpha, the panel's height and its scale, together.
::Engine::Sequence PanelMove(::Engine::Transform* panel, ::Engine::Sprite* overlay, float alpha, float y,
                             float scale, float time, ::Engine::Ease ease) {
  ::Engine::Sequence move = ::Engine::Tweens::NewSequence();
  if (overlay) {
    move.Join(SpriteAlphaTween(overlay, alpha, time).SetEase(ease));
  }
  if (panel) {
    move.Join(::Engine::Tweens::LocalMoveY(panel, y, time).SetEase(ease));
    move.Join(::Engine::Tweens::Scale(panel, scale, time).SetEase(ease));
  }
  // An empty sequence still lasts the move's time, so its end comes when expected.
  if (!overlay && !panel) move.AppendInterval(time);
  return move;
}

}  // namespace

void GenericPopupTweens::MoveIn(std::function<void()> end) {
  // Killed first so that two sequences never drive the same panel and overlay at once.
  move_.Kill();
  // PrepareScreen left the panel inactive, so it has to be switched on before the move can be
  // seen.
  if (auto* panel = container.Get()) panel->GetGameObject()->SetActive(true);
  move_ = PanelMove(container.Get(), overlay.Get(), overlayAlpha, ePosContainer, 1.0f, UIConstants::tweenTimeIn,
                    UIConstants::tweenEaseIn);
  move_.SetUpdate(true).SetTarget(this).OnComplete(std::move(end));
}

// The panel is still active when the exit is over; hiding anything further is up to `end`.
void GenericPopupTweens::MoveOut(std::function<void()> end) {
  move_.Kill();
  move_ = PanelMove(container.Get(), overlay.Get(), 0.0f, sPosContainer, kHiddenScale, UIConstants::tweenTimeOut,
                    UIConstants::tweenEaseOut);
  move_.SetUpdate(true).SetTarget(this).OnComplete(std::move(end));
}

}  // namespace Quenthal
