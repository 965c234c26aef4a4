/*
 * Fits objects to the screen in three ways: scaling by the UI's width, scaling a sprite to the
 * main camera's view, and giving a sliced sprite new dimensions. The first and last take their
 * sizes from the shared manager, the second from the camera and screen.
 */
#include "app/widgets/behaviours/OperationScreenFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// The UI's size in world units; 0 before the central state knows it.
float UiWidth() { return SharedManager::Instance() ? SharedManager::Instance()->ScreenWidth() : 0.0f; }
float UiHeight() { return SharedManager::Instance() ? SharedManager::Instance()->ScreenHeight() : 0.0f; }

}  // namespace

void Operation_RescaleInput::setupScale() {
  // At 90 percent of the reference width the scale is 0.9; wider screens stop at 1 and narrow ones
  // at 0.8, which is also the result while the width is still 0.
  const float s = std::clamp(UiWidth() / ReferenceWidth, 0.8f, 1.0f);
  GetTransform()->SetLocalScale({s, s, 1});
}

void Operation_ScaleToFillScreen::rescale() {
  ::Engine::Transform* t = GetTransform();
  // The bounds read below are in world units and include the scale, so without this reset a second
  // call would measure an already fitted sprite.
  t->SetLocalScale({1, 1, 1});
  const ::Engine::Sprite* own = GetGameObject()->GetComponent<::Engine::Sprite>();
  const ::Engine::Camera* camera = ::Engine::Camera::Main();
  if (!own || !camera) return;
  const ::Engine::Rect bounds = own->WorldBounds();
  const float w = bounds.width, h = bounds.height;
  // Nothing to fit: the scales would be infinite.
  if (!(w > 0) || !(h > 0)) return;
  const float o = camera->OrthographicSize();
  // The view is 2 * o units high and the screen's aspect gives its width: o = 5 on 1920 by 1080 is
  // about 17.8 by 10.
  const float sx = (2 * o / static_cast<float>(::Engine::Screen::Height()) * static_cast<float>(::Engine::Screen::Width())) / w;
  const float sy = 2 * o / h;
  // For sx = 3 and sy = 2 the lowest mode gives 2 plus the offset on both axes, and the height
  // mode gives 3 by 2. With neither flag the scale stays at 1.
  if (KeepLowestScale) {
    const float g = std::min(sx, sy) + OffsetScaleOnLowest;
    t->SetLocalScale({g, g, 1});
  } else if (KeepHeightScale) {
    t->SetLocalScale({std::max(sx, sy), sy, 1});
  }
}

void Operation_SlicedSprite_Rescale::Start() {
  ::Engine::GameObject* owner = GetGameObject();
  // Both lookups come before rescale, which needs the sprite and resizes the hit area only if one
  // was stored.
  collider = RescaleCollider ? owner->GetComponent<::Engine::UIHitArea>() : nullptr;
  sprite = owner->GetComponent<::Engine::SlicedSprite>();
  rescale();
}

void Operation_SlicedSprite_Rescale::rescale() {
  ::Engine::SlicedSprite* target = sprite.Get();
  if (!target) return;
  const ::Engine::Vector2 current = target->Dimensions();
  // A UI 15 units wide with XScale 1 gives (15 + 5) * 1.05 = 21. A rescaled axis ignores its
  // current size, so repeated calls do not make it grow.
  const float width = RescaleX ? (UiWidth() + 5) * XScale * 1.05f : current.x;
  const float height = RescaleY ? (UiHeight() + 5) * YScale * 1.05f : current.y;
  target->SetDimensions({width, height});
  if (::Engine::UIHitArea* area = collider.Get()) area->SetSize({width, height, 0});
}

}  // namespace Quenthal
