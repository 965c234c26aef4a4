#pragma once
// Plays the appear effects of the card it sits on, through the reward icon
// pool, at this controller's place. The template sets the one reference
// of the card that carries it and leaves the others empty; with several set
// the first in field order wins, with none nothing plays. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class ItemIcon;
class ItemIconCurrency;
class ItemIconSkin;
class ItemIconResource;
class ItemIconBook;

class ItemIconParticlesController : public ::Engine::Behaviour {
 public:
  void ItemAppeard();

  ::Engine::Handle<ItemIcon> itemIcon;
  ::Engine::Handle<ItemIconCurrency> itemIconCurrency;
  ::Engine::Handle<ItemIconSkin> itemIconSkin;
  // Spelled with a capital, as the templates name it.
  ::Engine::Handle<::Quenthal::ItemIconResource> ItemIconResource;
  ::Engine::Handle<ItemIconBook> itemIconBook;
};

}  // namespace Quenthal
