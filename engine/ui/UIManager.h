#pragma once
// Dispatches touches and the mouse to UI items. Each frame, in the input
// phase, every pointer that goes down is hit-tested: cameras are tried from
// the highest depth down, and within a camera the hit area nearest to the
// viewer (smallest world z, not behind the camera) among the layers it sees
// takes the press; the
// first camera with a hit wins. The item on that area's object gets its
// events until the pointer is lifted.
//
// The global input switch (SetInputEnabled) stops every item from reacting;
// presses in progress when it goes off are let go without a click. OnAnyPress
// still reports each new press while the switch is off, with PressedUIItem
// telling what lies under it, so a control that holds the focus (a text
// field) can let go of it. OnInputUpdate is raised once per frame after the
// pointers, switch or no switch.
//
// DisableInput is the switch's owned form: its token switches the input on
// again when given back, exactly once, however its holder ends. The switch
// stays one switch, not counted: any switch-on undoes every switch-off.
//
// With multi-touch off only the first touch of each frame counts; with it on
// every finger presses its own item. A finger never releases another
// finger's press, and an item held by one finger ignores the others.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;
class Runtime;
class UIHitArea;
class UIItem;

class UIManager final : public FrameSystem {
 public:
  // The runtime's UI manager, added (with the input system before it) when
  // it has none yet.
  static UIManager& Install(Runtime& runtime);
  // The current runtime's UI manager, or null.
  static UIManager* Instance();

  bool InputEnabled() const { return inputEnabled_; }
  void SetInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  // Switches the input off for `holder` until the token is given back.
  [[nodiscard]] LockToken DisableInput(std::string holder);
  std::vector<std::string> InputHolders(uint64_t takenBefore = UINT64_MAX) const {
    return inputLedger_.Holders(takenBefore);
  }
  uint64_t InputMark() const { return inputLedger_.Mark(); }
  bool UseMultiTouch() const { return useMultiTouch_; }
  void SetUseMultiTouch(bool on) { useMultiTouch_ = on; }

  Event<> OnAnyPress;
  Event<> OnInputUpdate;

  // The item under the most recent new press (null when it hit nothing or
  // an area without an item).
  UIItem* PressedUIItem() const { return lastPressed_.Get(); }
  // Items held by pointers now.
  std::vector<UIItem*> PressedUIItems() const;

  // Hands presses held on child items of the parent over to the parent
  // itself: the children let go without a click, the parent stays held. A
  // list does this once a drag starts to scroll it.
  void OverrideClearAllChildrenPresses(UIItem* parent);

  struct Hit {
    UIHitArea* area = nullptr;
    Camera* camera = nullptr;
    Vector3 worldPoint;
  };
  // The front-most hit area under a screen point.
  std::optional<Hit> HitTest(Vector2 screenPoint) const;

  void OnInput() override;

 private:
  enum class Phase { Began, Held, Ended, Canceled };
  struct Sample {
    int id;
    Vector2 position;
    Phase phase;
  };
  struct Pointer {
    int id;
    Handle<UIItem> item;
  };
  std::vector<Sample> GatherSamples() const;
  void CancelAll();
  Pointer* Find(int id);
  void Began(const Sample& s, bool itemsReact);
  UIItem* ItemOf(const Hit& hit) const;
  bool IsOver(UIItem& item, Vector2 position) const;

  bool inputEnabled_ = true;
  LockLedger inputLedger_{[this](bool) { inputEnabled_ = true; }};
  bool useMultiTouch_ = true;
  std::vector<Pointer> pointers_;
  Handle<UIItem> lastPressed_;
};

}  // namespace Engine
