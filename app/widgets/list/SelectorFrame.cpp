#include "app/widgets/list/SelectorFrame.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Quenthal {

void SelectorFrame::Setup() {
  if (ScrollableList* old = subscribed_.Get()) old->ValueSet -= Engine::Delegate<void()>::Bind(this, &SelectorFrame::OnListValueSet);
  subscribed_ = scrollableList;
  GetSlot();
  if (ScrollableList* list = scrollableList.Get()) list->ValueSet += Engine::Delegate<void()>::Bind(this, &SelectorFrame::OnListValueSet);
}

void SelectorFrame::OnListValueSet() {
  GetSlot();
  selectedEntry = nullptr;
}

void SelectorFrame::GetSlot() {
  ScrollableList* list = scrollableList.Get();
  const Engine::Transform* marker = selectorTransform.Get();
  if (!list || !marker) return;
  const float x = marker->Position().x;
  // The marker's x names the slot: the frame serves horizontal lists.
  const int best = NearestIndex(list->slotsCount(), [&](int s) {
    const Engine::Vector3 p = list->GetSlotPosition(s);
    return std::abs((list->scrollMode == ScrollableList::ScrollMode::Vertical ? p.y : p.x) - x);
  });
  if (best < 0) return;
  centerIndex = best;
  list->centralSlot = best;
}

void SelectorFrame::CheckSelectedElement() {
  ScrollableList* list = scrollableList.Get();
  if (!list) return;
  const ListEntryPtr old = selectedEntry;
  GetSlot();
  selectedEntry = list->GetEntryAtSlot(centerIndex);
  const auto it = std::find(list->entries.begin(), list->entries.end(), selectedEntry);
  selectedEntryIndex = selectedEntry && it != list->entries.end() ? static_cast<int>(it - list->entries.begin()) : -1;
  if (selectedEntry == old) return;
  IScrollableElement* panel = selectedEntry ? list->GetElementAtSlot(centerIndex) : nullptr;
  IScrollableElement* oldPanel = selectedPanel;
  selectedPanel = panel;
  if (selectedEntry) SelectedEntryChanged.Raise(selectedEntry);
  if (oldPanel) {
    if (auto* selectable = dynamic_cast<ISelectableElement*>(oldPanel)) selectable->OnUnselect();
    PanelUnselected.Raise(oldPanel);
  }
  if (panel) {
    if (auto* selectable = dynamic_cast<ISelectableElement*>(panel)) selectable->OnSelect();
    PanelSelected.Raise(panel);
  }
}

void SelectorFrame::CenterAt(IScrollableElement* element, bool animated) {
  ScrollableList* list = scrollableList.Get();
  if (!list) return;
  const auto it = std::find(list->elements.begin(), list->elements.end(), element);
  if (it == list->elements.end()) return;
  CenterAt(list->initiated ? static_cast<int>(it - list->elements.begin()) + list->currentFirst : -1, animated);
}

void SelectorFrame::CenterAt(int index, bool animated) {
  ScrollableList* list = scrollableList.Get();
  if (!list) return;
  list->ScrollTo(index, centerIndex, animated);
  if (!animated) CheckSelectedElement();
}

void SelectorFrame::ScrollBack() {
  if (ScrollableList* list = scrollableList.Get()) list->ScrollBack();
}

void SelectorFrame::ScrollForward() {
  if (ScrollableList* list = scrollableList.Get()) list->ScrollForward();
}

Engine::Routine SelectorRoutine(SelectorFrame* frame) {
  frame->selectedEntry = nullptr;
  for (;;) {
    frame->CheckSelectedElement();
    co_await Engine::NextFrame{};
  }
}

void SelectorFrame::OnEnable() { routine_ = StartRoutine(SelectorRoutine(this)); }

void SelectorFrame::OnDisable() {
  if (routine_.IsRunning()) StopRoutine(routine_);
  routine_ = {};
}

void SelectorFrame::OnDestroy() {
  if (ScrollableList* list = subscribed_.Get()) list->ValueSet -= Engine::Delegate<void()>::Bind(this, &SelectorFrame::OnListValueSet);
}

}  // namespace Quenthal
