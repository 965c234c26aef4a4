#pragma once
// The hero picker of the world boss: the line that names the hero
// attribute the current boss favours, the shared hero row in its world-boss
// mode (it picks the first unlocked hero with free fights and says whether
// a fight may start), and the fight button, yellow while a fight may start
// and grey otherwise, which sets up a world boss fight of the picked hero
// against the session's boss and goes on into the fight. Main thread.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"
#include "screens/fight_entry/UIPartyFormationHost.h"

namespace Engine {
class SlicedSprite;
class UIItem;
}  // namespace Engine
namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class WorldBossCharacterSelectPopupTweens final : public ScreenTweens {
 public:
  // In gives back the levels its request held.
  void TweenScreen(EnumTweenDirection direction);
};

// The newest picker is the instance while it lives.
class WorldBossCharacterSelectPopupController final : public ScreenController<WorldBossCharacterSelectPopupTweens>,
                                    public UIPartyFormationHost,
                                    public ::Engine::SceneSingleton<WorldBossCharacterSelectPopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* InactiveText = "WORLD BOSS IS INACTIVE";

  static WorldBossCharacterSelectPopupController* instance() { return Instance(); }

  ::Engine::Handle<Label> labelHeroesBasedDamageBonus;
  ::Engine::Handle<::Engine::UIItem> buttonFight;
  ::Engine::Handle<Label> labelButtonFight;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonFightBg;

  // The back action hooked, the bonus line written and the hero row set up
  // for the world boss.
  void Setup();
  // Called by the row while it sets up; the fight button follows.
  void SetFightAvailability(bool isAvailable);
  void FightWorldBoss();

  // The bonus line of a boss type: empty for a type it has no line for.
  static std::string BonusLine(int32_t bossType);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetFightButton();
  void WriteBonusLine();
  void BindButtons(bool bind);
};

}  // namespace Quenthal
