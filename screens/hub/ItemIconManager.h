#pragma once
// The hub's pool of reward icons, and the game-wide refresh signal of item
// icons: every enabled item icon subscribes its refresh to OnRefreshIcon,
// and RefreshAllIcons raises it. The pools themselves (and DisableAllIcons'
// work on them) come with the icons. Instance is set when created and
// cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

namespace Quenthal {

class ItemIconManager : public ::Engine::Behaviour {
 public:
  static ItemIconManager* Instance() { return instance_; }

  ItemIconManager();
  ~ItemIconManager() override;

  static inline ::Engine::Event<> OnRefreshIcon;
  // Raises OnRefreshIcon when anything listens.
  static void RefreshAllIcons();

  // Hides the pooled icons (under parent when given; with
  // disableOnlyCurrencyIcons only the currency icons).
  void DisableAllIcons(::Engine::Transform* parent = nullptr, bool disableOnlyCurrencyIcons = false);

 private:
  static inline ItemIconManager* instance_ = nullptr;
};

}  // namespace Quenthal
