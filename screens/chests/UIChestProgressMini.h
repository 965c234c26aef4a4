#pragma once
// The hub's small chest-progress widget: the current chest's bar with its
// open and info buttons. In the hub its progress container stands under the
// hub's own parent for it; anywhere else, and before a scene change, it is
// back under the widget, hidden, with the buttons off. Debt: its progress
// and what the buttons do come with the chests. Main thread; Instance is set
// when created and cleared when destroyed.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIItem.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class UIChestProgressMini final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<UIChestProgressMini> {
 public:
  UIChestProgressMini();
  ~UIChestProgressMini() override;

  // Set by the widget's builder.
  std::vector<::Engine::Handle<::Engine::GameObject>> containers;
  std::vector<::Engine::Handle<::Engine::UIItem>> buttons;
  // The bar and its labels, which the hub moves with its own screen.
  ::Engine::Handle<::Engine::GameObject> containerProgress;

  // Containers hidden, the progress container back under the widget at
  // position 0, buttons disabled, the widget's own tweens killed, so nothing
  // of it plays on while the scene changes.
  void PrepareMainModeIndependent();
  // The progress container shown under the hub's containerChestsProgressParent.
  void PrepareMainModeMainMenu(::Engine::Transform* containerChestsProgressParent);
  // The widget switched on and its buttons enabled.
  void ActivateComponent();
  // The buttons disabled; the bar stays where it is, so the hub can slide it
  // away with its own screen.
  void DeactivateComponent();
  // The stand-alone widget grows in (prepareComponent: first shown and its
  // progress back under it); ignored while it is tweening.
  void TweenInModeIndependent(bool prepareComponent);
  // When a result screen exists, the progress container moves into its
  // containerChestsProgressParent at position 0 and scale 1.
  void ReparentForGameResult();
  // While TweenInModeIndependent runs.
  bool isTweening = false;

  // The id of the widget's own tweens: this text and the instance id.
  std::string TweensId() const;

 protected:
  void OnDestroy() override;

 private:
  void SetButtonsEnabled(bool enabled);
};

}  // namespace Quenthal
