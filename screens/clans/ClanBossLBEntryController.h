#pragma once
// One row of a raid boss's damage ranking: place, player, share of the
// boss's health dealt, and the reward of that place with its currency's
// icon, on a background painted by who the player is. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class SlicedSprite;
}

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanBossLBEntryController final : public ::Engine::Behaviour {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  H<Label> rankLabel, nameLabel, valueLabel, rewardLabel;
  H<::Engine::GameObject> diamondIcon, goldIcon;
  H<::Engine::SlicedSprite> background;

  void Setup(int32_t rank, const std::string& name, float value, int32_t reward, ::Engine::Color colour,
             bool isDiamonds);
};

}  // namespace Quenthal
