/*
 * Keeps one shared selection handle and moves it between elements through Select and Deselect.
 * Presses select, while clicks go only to OnPointerClick.
 */
#include "engine/ui/UISelectable.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/ui/UIItem.h"

namespace Engine {

void UISelectable::Select() {
  if (IsSelected()) return;
  if (UISelectable* previous = selected_.Get()) previous->Deselect();
  // Set before the hook runs, so OnSelect already sees IsSelected true; the previous element has
  // had its OnDeselect by then.
  selected_ = Handle<UISelectable>(this);
  OnSelect();
}

void UISelectable::Deselect() {
  if (!IsSelected()) return;
  // Cleared first, so OnDeselect sees no selection and a Deselect called from it returns at once.
  selected_ = Handle<UISelectable>();
  OnDeselect();
}

void UISelectable::OnEnable() {
  UIItem* item = GetOrAddComponent<UIItem>(*GetGameObject());
  item->OnDown.Add(Delegate<void()>::Bind(this, &UISelectable::Pressed));
  item->OnClick.Add(Delegate<void()>::Bind(this, &UISelectable::Clicked));
}

void UISelectable::OnDisable() {
  if (UIItem* item = GetGameObject()->GetComponent<UIItem>()) {
    item->OnDown.Remove(Delegate<void()>::Bind(this, &UISelectable::Pressed));
    item->OnClick.Remove(Delegate<void()>::Bind(this, &UISelectable::Clicked));
  }
  Deselect();
}

void UISelectable::Update() {
  if (IsSelected()) OnUpdateSelected();
}

void UISelectable::Pressed() { Select(); }

void UISelectable::Clicked() { OnPointerClick(); }

}  // namespace Engine
