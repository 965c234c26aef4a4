#pragma once
// One damage reward row of the world boss screen: the session's damage it
// asks for, its reward, and a claim button while the player's heroes have
// dealt that much and it is not claimed yet. A claim grants the reward with
// the source "WorldBoss_Dmg", marks it claimed and, once its popup has
// closed, refills the screen's rows. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "screens/modes/worldboss/WorldBossManager.h"

namespace Engine {
class GameObject;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class WorldBossPopupController;

class WorldBoss_DmgRewardController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::LocalizedTextMesh;
  using OutlinedLabel = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* RewardSource = "WorldBoss_Dmg";
  enum ButtonState { Locked = 0, Claimable = 1, Collected = 2 };

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::UIItem> claimButton;
  ::Engine::Handle<::Engine::GameObject> collectedObject, disabledObject;
  ::Engine::Handle<OutlinedLabel> name;
  ::Engine::Handle<::Engine::GameObject> gold_reward;
  ::Engine::Handle<Label> gold_value;
  ::Engine::Handle<::Engine::GameObject> diamonds_reward;
  ::Engine::Handle<Label> diamonds_value;
  ::Engine::Handle<::Engine::GameObject> chest_reward;
  ::Engine::Handle<::Engine::Sprite> chestSprite;
  ::Engine::Handle<Label> chest_value;
  ::Engine::Handle<::Engine::GameObject> resources_reward;
  ::Engine::Handle<::Engine::Sprite> resourcesSprite;
  ::Engine::Handle<Label> resources_value;

  // ---- State ----
  WorldBossManager::Reward reward;
  // The reward's position in the damage table.
  int32_t id = 0;
  ::Engine::Handle<WorldBossPopupController> worldBossPopupController;
  int32_t buttonState = Locked;

  // The reward rows' amount format and chest pictures (ModeRewardSlots).
  static std::string KiloFormat(int32_t n);
  static void SetSprite(const std::string& chestTypeName, ::Engine::Sprite* sprite);
  void Setup(int32_t position, const WorldBossManager::Reward& reward, bool claimed, WorldBossPopupController* screen);
  void SetButtonState(int32_t state);
  void SetRewards(const WorldBossManager::Reward& reward);
  void OnClick();
  void ClaimFinished();
  static ::Engine::Color SetAlpha(::Engine::Color color, float alpha);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
  // The popup's end: input back on, the top bar's counters, the rows again.
  void AfterClaimPopup(bool refreshTopHud);
  void RefillRows();
  // The claim recorded and the row shown collected.
  void Claimed();
};

}  // namespace Quenthal
