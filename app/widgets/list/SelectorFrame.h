#pragma once
// Watches one slot of a horizontal ScrollableList (the one under its marker)
// and reports the entry and the view that sit in it, every frame while
// enabled. The slot is also the list's scaling centre.

#include "app/widgets/list/ScrollableList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class SelectorFrame : public Engine::Behaviour {
 public:
  Engine::Handle<Engine::Transform> selectorTransform;
  Engine::Handle<ScrollableList> scrollableList;
  ListEntryPtr selectedEntry;
  int selectedEntryIndex = -1;
  IScrollableElement* selectedPanel = nullptr;
  int centerIndex = 0;

  Engine::Event<ListEntryPtr> SelectedEntryChanged;
  Engine::Event<IScrollableElement*> PanelSelected;
  Engine::Event<IScrollableElement*> PanelUnselected;

  // Watches the list set in scrollableList: finds the slot and follows the
  // list's new values. Called at creation by the builder that sets the list.
  void Setup();
  void CenterAt(IScrollableElement* element, bool animated);
  void CenterAt(int index, bool animated);
  void ScrollBack();
  void ScrollForward();
  ListEntryPtr GetSelectedElement() const { return selectedEntry; }
  void CheckSelectedElement();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend Engine::Routine SelectorRoutine(SelectorFrame* frame);
  void GetSlot();
  void OnListValueSet();

  Engine::RoutineHandle routine_;
  Engine::Handle<ScrollableList> subscribed_;
};

}  // namespace Quenthal
