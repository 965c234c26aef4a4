#pragma once
// The shop's skip-token item. Debt: the item's card, price and purchase come
// with the shop's tabs; for now a completed purchase credits its tokens and
// refreshes the skip buttons of the open pre-fight summary, so a player who
// came to the shop for tokens finds the skips usable on his return.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class UIShopItemSkipTokens final : public ::Engine::Behaviour {
 public:
  // The tokens one purchase brings.
  int32_t quantity = 0;

  // A purchase went through: the tokens are added and saved, and the open
  // summary's skip buttons are prepared again.
  void OnPurchaseCompleted();
};

}  // namespace Quenthal
