#pragma once
// The holiday's hidden-object scene: of the findable objects it names the
// one of the server day (the holiday day modulo their number, or a random
// one without a holiday manager); only that object answers a tap. A tap
// anywhere else is a wrong tap: the scene dims and takes no input for the
// penalty's seconds. The found object flies to the middle with a
// celebration, and the give button (or the back key) then pays one drawn
// reward, once, and goes back to the hub.
//
// Rules it keeps:
//   - While enabled it holds one back-key lock, so only the scene answers
//     the key; the reward and the scene's end give it back.
//   - UI input goes off for the intro and for each penalty, each through a
//     token of its own, so a scene left mid-way never leaves the game deaf.
//   - A scene without objects logs an error and goes back to the hub.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumChestType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Tween.h"

namespace Engine {
class ParticleSystem;
class RadialFillSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class SpriteGrayscale;

class HopaManager : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  static constexpr const char* BundleName = "hopa_christmas";
  static constexpr const char* AtlasAsset = "atlas0";
  static constexpr const char* ItemNameKey = "ID_CHRISTMAS_ITEM_";
  static constexpr const char* ShowCooldownTweenId = "ShowCooldown";
  static constexpr const char* HideCooldownTweenId = "HideCooldown";
  static constexpr const char* LoopTapToContinueTweenId = "LoopScaleLabelTapToContinue";
  static constexpr const char* RewardSource = "HolidayEvents";
  // Without a holiday manager the object is drawn from this many.
  static constexpr int32_t RandomObjects = 20;

  // What a draw of 0 to 99 pays: diamonds, or a chest of the given type.
  struct Reward {
    bool isChest = false;
    int32_t diamonds = 0;
    EnumChestType chest = EnumChestType::Regular;
  };
  static Reward RewardOfDraw(int32_t draw);
  // The object the holiday day names among `objects` (at least one).
  static int32_t ObjectOfDay(int32_t holidayDay, int32_t objects) { return holidayDay % objects; }

  // ---- Set by the scene's builder ----
  struct Element {
    Ref<::Engine::GameObject> object;
    Ref<::Engine::UIItem> button;
    Ref<::Engine::Sprite> sprite;
  };
  std::vector<Element> allElements;
  Ref<::Engine::UIItem> buttonBacground, buttonBack, buttonGiveRewards;
  Ref<::Engine::GameObject> containerItemInformations;
  Ref<Label> labelItemName, labelCooldown, labelCongratulations, labelTapToContinue;
  Ref<::Engine::GameObject> labelTryAgain;
  Ref<SpriteGrayscale> spriteBackgroundGrayscale;
  Ref<::Engine::Sprite> spriteCooldownDimmer, spriteRadialDimmerTop, spriteRadialDimmerBottom, spriteRadialBackground;
  Ref<::Engine::RadialFillSprite> spriteRadialCooldown;
  Ref<::Engine::ParticleSystem> psItemSparks, psItemGlowSpiral, psExplodeSparksInside, psExplodeSparksOutside;
  // The material of the scene's atlas, by name.
  std::string hopaMaterial;
  float cooldown = 5;

  // ---- Run-time state ----
  int32_t currentElementToFind = 0;
  float cooldownCounter = 0;
  bool itemFound = false;
  bool backButtonHandled = false;

  void OnItemFound();
  void ShowCooldown();
  void GiveReward();
  // Pays the reward of this draw, once per visit.
  void GiveReward(int32_t draw);
  void GoToMainScene();
  void HandleBack();

  // The reward of this visit was given.
  bool RewardGiven() const { return rewardGiven_; }
  // The scene takes no taps of its own (the intro or a penalty runs).
  bool InputHeldOff() const { return introInput_.IsHeld() || penaltyInput_.IsHeld(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void BindButtons(bool bind);
  void UseBundleAtlas();
  void ResetView();
  void ArmObject();
  void PlayIntro();
  void HideCooldown();
  void CelebrationEnded();
  void HideTapToContinue();

  ::Engine::LockToken backLock_;
  ::Engine::LockToken introInput_, penaltyInput_;
  bool rewardGiven_ = false;
  bool penaltyShown_ = false;
  ::Engine::Tween intro_, celebration_, tapToContinue_;
};

}  // namespace Quenthal
