#pragma once
// The hub's small chest-progress widget: the current chest's bar with its
// open and info buttons. For now it only knows its plain state, which a
// scene change puts it into; its progress and buttons come with the chests.
// Main thread; Instance is set when created and cleared when destroyed.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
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

  // Containers hidden, buttons disabled, the widget's own tweens killed, so
  // nothing of it plays on while the scene changes.
  void PrepareMainModeIndependent();
  // The plain state above, and the widget switched off.
  void DeactivateComponent();

  // The id of the widget's own tweens: this text and the instance id.
  std::string TweensId() const;

 protected:
  void OnDestroy() override;

 private:
};

}  // namespace Quenthal
