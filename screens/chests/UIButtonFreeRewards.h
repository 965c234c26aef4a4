#pragma once
// The hub's free-rewards button: it advertises what is waiting, a ready
// sponsor chest, the champions chest, or the free rewards of the day (the
// free-pack look), and stays hidden until the sponsor chest's tutorial has
// begun. For now it shows the container of that look and keeps which look
// it took and whether it is the highlighted one; debt: its sprites, the
// champions chest's unshown wins and the free rewards' day come with the
// chests. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UIButtonFreeRewards : public ::Engine::Behaviour {
 public:
  enum class Look : int32_t { FreePack = 0, SponsorChest = 1, ChampionsChest = 2 };

  // Content.
  ::Engine::Handle<::Engine::GameObject> containerChampionChest;
  ::Engine::Handle<::Engine::GameObject> containerSponsorChest;

  // The look the button took last, and whether it is the highlighted one.
  Look currentLook = Look::FreePack;
  bool highlighted = false;

  // Sets the look for the chests' state; the button's object is switched off
  // while the sponsor chest's tutorial has not begun. force redraws a look
  // already shown.
  void SetCurrentButtonState(bool force = false);
};

}  // namespace Quenthal
