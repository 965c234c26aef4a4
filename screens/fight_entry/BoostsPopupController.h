#pragma once
// The pre-fight boosts screen: the player's diamonds, three boost buttons
// (UIBoostController), the button that opens the brewed potions once the
// hero valley is open, and the badge of the potion drunk for this fight.
// Made from its template at every opening and destroyed when hidden; the
// newest one is Instance. On creation the badge waits hidden below its
// place; on its first frame the screen reads the remote prices and values,
// takes back any earlier boost and sets up the buttons. All its tweens run
// on unscaled time under one id private to this instance. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "state/ConsumableItem.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PopupController;
class UIBoostController;
enum class EnumVideoAction : int32_t;

class BoostsPopupController final : public ::Engine::Behaviour,
                                    public ::Engine::SceneSingleton<BoostsPopupController> {
 public:
  // Set by the screen's builder.
  ::Engine::Handle<PopupController> ReferencedPopup;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelCurrentDiamondsAmount;
  ::Engine::Handle<::Engine::GameObject> containerBoosts;
  ::Engine::Handle<UIBoostController> boost1;
  ::Engine::Handle<UIBoostController> boost2;
  ::Engine::Handle<UIBoostController> boost3;
  ::Engine::Handle<::Engine::UIItem> buttonCreatedPotions;
  ::Engine::Handle<::Engine::Sprite> spriteButtonCreatedPotionsBg;
  ::Engine::Handle<::Engine::Sprite> spriteButtonCreatedPotionsIcon;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelButtonCreatedPotions;
  ::Engine::Handle<::Engine::GameObject> containerUsedPotion;
  ::Engine::Handle<::Engine::Sprite> spriteUsedPotion;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelTextUsedPotions;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelPotionName;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelPotionEffect;

  bool isVideoAdAvailable = false;
  // The potion drunk for this fight; set by the potion list.
  std::optional<ConsumableItem> potionUsed;
  // How far below its resting place each badge element starts.
  float usedPotionElementsStartingOffset = 30;

  // Resting heights of the badge's elements.
  static constexpr float UsedPotionsLabelY = 52, UsedPotionSpriteY = -8, PotionNameY = 6, PotionEffectY = -18;
  // Heights of the boosts holder without and with the potion button.
  static constexpr float BoostsAloneY = 0, BoostsWithPotionsY = 40;
  // The lists used when the remote ones cannot be read.
  static const std::vector<int32_t>& DefaultPrices();
  static const std::vector<int32_t>& DefaultValues();

  // Closes the screen through its popup.
  void Hide();
  // The potion button in its start pose: shrunk, grown and clear.
  void PrepareScreen();
  void TweenInButtonCreatedPotions();
  // The potion button out; the collected potions run it as they leave with a choice.
  void TweenOutButtonCreatedPotions();
  // The used-potion badge out when a potion was drunk, else the potion button.
  void HandleExitTweens();
  // Fills the badge from potionUsed, hides the potion button and brings the
  // badge in.
  void TweenInUsedPotion();
  // The potion list, unless a potion was drunk already.
  void ShowCreatedPotions();

  // The badge's effect text parameter: "+20.0%" for an active bonus of 0.2;
  // whole percents from a bonus of 1 up.
  static std::string PotionEffectText(float activeBonus);
  // Three whole numbers from a ";"-separated remote text; more entries are
  // ignored. Nothing when there are fewer or one is no whole number.
  static std::optional<std::vector<int32_t>> ParseBoostList(const std::string& text);

  // The screen's video analytics, at the boosts location for a boost reward.
  static void ReportAdView(EnumVideoAction action, int32_t amount);
  // Both HUD portraits show the fight's boost level.
  static void RefreshBoostParticles();

  std::string TweensId() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void TweenOutUsedPotion();
};

}  // namespace Quenthal
