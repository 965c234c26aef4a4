#pragma once
// One ranking tier row of the world boss screen: the tier's rank or
// percentage bound and up to three of its rewards; the player's own tier
// on the green bar. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/modes/worldboss/WorldBossManager.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class WorldBoss_LeaderboardRewardController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::LocalizedTextMesh;
  using OutlinedLabel = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* UserTierSprite = "barLightGreen";

  // ---- Set by the template ----
  ::Engine::Handle<OutlinedLabel> name;
  ::Engine::Handle<::Engine::SlicedSprite> bg;
  ::Engine::Handle<::Engine::GameObject> gold_reward_1, diamonds_reward_1, chest_reward_1, resources_reward_1;
  ::Engine::Handle<Label> gold_value_1, diamonds_value_1, chest_value_1, resources_value_1;
  ::Engine::Handle<::Engine::Sprite> chestSprite_1, resourcesSprite_1;
  ::Engine::Handle<::Engine::GameObject> gold_reward_2, diamonds_reward_2, chest_reward_2, resources_reward_2;
  ::Engine::Handle<Label> gold_value_2, diamonds_value_2, chest_value_2, resources_value_2;
  ::Engine::Handle<::Engine::Sprite> chestSprite_2, resourcesSprite_2;
  ::Engine::Handle<::Engine::GameObject> gold_reward_3, diamonds_reward_3, chest_reward_3, resources_reward_3;
  ::Engine::Handle<Label> gold_value_3, diamonds_value_3, chest_value_3, resources_value_3;
  ::Engine::Handle<::Engine::Sprite> chestSprite_3, resourcesSprite_3;

  // The reward rows' amount format and chest pictures (ModeRewardSlots).
  static std::string KiloFormat(int32_t n);
  static void SetSprite(const std::string& chestTypeName, ::Engine::Sprite* sprite);
  void Setup(const std::vector<WorldBossManager::Reward>& rewards, bool isUserReward);
};

}  // namespace Quenthal
