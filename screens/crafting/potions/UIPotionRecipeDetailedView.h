#pragma once
// The detailed view of one recipe card: besides what the card shows, the
// current and next passive-bonus levels with their bonuses (the next one
// point higher), an upgrade arrow bobbing between them, a bar and a count
// towards the next level ("ID_FULL_STAMINA" and a full bar at the top
// level) and the potions still to brew. Its create button brews as a
// card's does, alone (it lowers no card), and the end of its brew redraws
// the whole view with the bar tweened.
// Main thread.

#include "engine/tween/Tween.h"
#include "screens/crafting/potions/UIPotionRecipe.h"

namespace Engine {
class UIProgressBar;
}

namespace Quenthal {

class UIPotionRecipeDetailedView final : public PotionRecipeView {
 public:
  static constexpr float ResourceOffset = 62, PadRestY = 6, PadRaisedY = 21;
  static constexpr const char* TweenUpgradeArrowId = "TweenUpgradeArrow";
  static constexpr const char* FullKey = "ID_FULL_STAMINA";
  static constexpr float ArrowHomeY = 12, ArrowHomeZ = -0.02f;
  static constexpr float MinimumBar = 0.05f, BarSeconds = 0.3f;

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<Label> labelLevelCurrent, labelLevelCurrentBonus, labelLevelCurrentBonusInactive;
  ::Engine::Handle<::Engine::Sprite> spriteUpgradeArrow;
  ::Engine::Handle<Label> labelLevelNext, labelLevelNextBonus;
  ::Engine::Handle<::Engine::UIProgressBar> progressBarLevel;
  ::Engine::Handle<Label> labelProgress, labelNumberOfPotionsToLevelUp;

  ::Engine::Handle<UIPotionRecipe> potionRecipe;

  UIPotionRecipeDetailedView() : PotionRecipeView(ResourceOffset, PadRestY, PadRaisedY) {}

  void Setup(UIPotionRecipe& shownRecipe, bool isInitialSetup);
  void Close();
  void TweenUpgradeArrow();
  void CreatePotionFinished() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
  ::Engine::Tween barFill_;
};

}  // namespace Quenthal
