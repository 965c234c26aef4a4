#pragma once
// The tournament-rewards popup: a diamonds reward and a gold reward, added to
// the wallet and laid out one above the other (a single reward in the
// middle). Amounts show as plain numbers. A popup grants once: after a
// Setup that paid something, another redraws but never pays again. Main
// thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextMesh.h"

namespace Quenthal {

class TournamentRewardsPopupController final : public ::Engine::Behaviour {
 public:
  // ---- Set by the template's builder ----
  ::Engine::Handle<::Engine::GameObject> RewardsDiamondsContainer;
  ::Engine::Handle<::Engine::GameObject> RewardsGoldContainer;
  ::Engine::Handle<::Engine::TextMesh> DiamondsLabel;
  ::Engine::Handle<::Engine::TextMesh> GoldLabel;
  float positionFor1Item = 5;
  float positionsFor2Items[2] = {34, -28};

  void Setup(int32_t diamonds, int32_t gold);

 private:
  bool granted_ = false;
};

}  // namespace Quenthal
