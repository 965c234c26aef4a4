/*
 * Maps a value to a thumb position and a held pointer back to a value. Update polls the item
 * captured in OnEnable, so a new barItem counts from the next enable.
 */
#include "engine/ui/UIScrollBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIItem.h"

namespace Engine {

void UIScrollBar::SetValue(float value) {
  value_ = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
  PlaceThumb();
  OnValueChange.Raise(this);
}

void UIScrollBar::PlaceThumb() {
  Transform* t = thumb.Get();
  if (!t) return;
  Vector3 p = t->LocalPosition();
  // The bar is centred on local x = 0: with barLength 200, value 0.75 gives x = 50, and Update
  // turns 50 back into 0.75.
  p.x = (value_ - 0.5f) * barLength;
  t->SetLocalPosition(p);
}

void UIScrollBar::OnEnable() {
  subscribedItem_ = barItem;
  PlaceThumb();
}

void UIScrollBar::OnDisable() { subscribedItem_.Reset(); }

void UIScrollBar::Update() {
  UIItem* item = subscribedItem_.Get();
  if (!item || !item->IsHeld() || barLength <= 0) return;
  Camera* camera = item->PressCamera();
  if (!camera) camera = Camera::Main();
  if (!camera) return;
  const Vector2 at = item->PointerPosition();
  const Vector3 local = GetTransform()->InverseTransformPoint(camera->ScreenToWorldPoint({at.x, at.y, 0}));
  const float value = Mathf::Clamp01(local.x / barLength + 0.5f);
  // SetValue raises its event even for an equal value, so this check keeps a resting finger quiet.
  if (value != value_) SetValue(value);
}

}  // namespace Engine
