#pragma once
// The small winged VIP badge with its points bar. Docked at the shop's left
// edge (shop mode) a tap opens the VIP benefits; when points are granted
// anywhere else it comes up by itself over a dimmer (independent mode),
// takes the points flying in from the element that granted them, fills its
// bar through every tier the VIP manager queued, with a level-up for each
// level reached, and leaves again. It only animates: the manager has added
// the points already, and its queue of tiers drives the fill.
//
// Rules it keeps:
//   - AddPoints with an empty queue does nothing, the callback included;
//   - the UI input and one back-key lock are taken only when the input was
//     on, and given back at the final bump's settle (or when the badge goes);
//   - the caller's callback runs as the final bump begins, before the exit,
//     also when the queue empties under a grant (the data set applied anew);
//   - a tap is refused while the badge tweens or a special offer is open;
//   - a bar whose end equals its start shows full, never a value that is
//     not a number.
// Main thread; every animation runs on unscaled time. Instance is set when
// created.

#include <cstdint>
#include <vector>

#include "app/popups/EnumVipCurrencySource.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
class UIHitArea;
class UIItem;
class UIProgressBar;
}  // namespace Engine

namespace Quenthal {

class UIVipPointsSource;

class UIVipProgressMini : public Engine::Behaviour,
                          public ::Engine::SceneSingleton<UIVipProgressMini, ::Engine::Registration::WhenFound> {
 public:
  using Action = Engine::Delegate<void()>;
  using CurrencySource = ::Quenthal::EnumVipCurrencySource;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using PointsChange = Engine::Delegate<void()>;

  // Seconds each tier's fill takes, from the first point's arrival to the
  // first fill, and from the final bump to the input coming back.
  static constexpr float kFillTime = 1.1f;
  static constexpr float kFirstFillAt = 0.6f;
  static constexpr float kSettleTime = 0.6f;
  // The independent entrance's moment at which the points set off.
  static constexpr float kFlyInAt = 0.7f;
  // A level-up between two tiers: the text's 0.65 s, then the bar's 0.2 s back.
  static constexpr float kLevelUpTextTime = 0.65f, kBarBackTime = 0.2f;

  // Every active marker answers by adding itself to vipPointsSources.
  static inline ::Engine::Event<> OnAddPoints;
  static inline ::Engine::RunWide runWide_{OnAddPoints};

  // ---- Set by the scene ----
  ::Engine::Handle<::Engine::Transform> containerAnchorLeft, containerVipProgress, containerBadge, containerVipBadge,
      containerBadgeWingsLeft, containerBadgeWingsRight, containerProgressBar;
  ::Engine::Handle<::Engine::Sprite> spriteDimmer, spriteBadgeCoin, spriteBadgeText;
  // Pairs from the bottom: spriteWingL[0] and spriteWingR[0] are pair 1.
  ::Engine::Handle<::Engine::Sprite> spriteWingL[4], spriteWingR[4];
  ::Engine::Handle<::Engine::SlicedSprite> spriteVipPointsProgressBg, spriteVipPointsProgressThumb;
  ::Engine::Handle<::Engine::UIProgressBar> progressBarVipPoints;
  ::Engine::Handle<Label> labelVipLevel, labelVipProgress, labelTextNextLevel, labelTextBenefits;
  ::Engine::Handle<::Engine::UIItem> buttonVipBenefits;
  ::Engine::Handle<::Engine::UIHitArea> boxColliderVipBenefits;
  ::Engine::Handle<::Engine::ParticleSystem> psSparksPoint, psSparksWandering, psNextLevel1, psNextLevel2,
      psNextLevel3;
  ::Engine::Handle<UIVipPointsSource> fallbackCurrencySource;
  float posHorizShop = 204;

  // ---- State ----
  std::vector<::Engine::Handle<UIVipPointsSource>> vipPointsSources;
  ::Engine::Handle<UIVipPointsSource> currentCurrencySource;
  ::Engine::Handle<::Engine::Transform> tCurrencySource;
  ::Engine::Vector3 initialPosOfCurrencySource{};
  bool isDisplayedInShop = false;
  bool isTweening = false;
  bool finishingPointsTween = false;
  bool inputDisabled = false;
  int32_t beforePointsAmount = 0;
  int32_t beforeLevel = 0;

  // The manager's figures, read live.
  static int32_t currentLevel();
  static int32_t currentPointsAmount();
  static int32_t pointsAdded();
  static int32_t pointsAmountForCurrentLevel();
  static int32_t pointsAmountForLastLevel();
  // (points - start) / (end - start); full when the bar has no length.
  static float BarValue(int32_t points, int32_t start, int32_t end);

  void AddPoints(CurrencySource source, Action onComplete = {});
  void ShowInShop();
  void HideInShop();
  // The game's reload: the badge gone at once, shop mode and tweening off.
  void DeactivateComponent();
  void GoToBenefits();
  void SetCurrencySource(CurrencySource source);
  bool IsShownInShop() const { return isDisplayedInShop; }

  void TweenInModeShop();
  void TweenOutModeShop();
  void TweenInModeIndependent();
  void TweenOutModeIndependent();

  // The fill's steps, in their order.
  void StartFill();
  void FillTowards(int32_t tier, bool last);
  void AchievedNextLevel();
  void FinalBumpBadgeWings();
  void BumpVipBadge();
  void AddPointsFinished();
  void ResetData();

  // Kind of the element the last grant flies from.
  CurrencySource currentCurrencySourceKind() const { return currentKind_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartFlyIn();
  // The final bump, the level-up text away and the reset.
  void FinishGrant();
  void PrepareShopLook();
  void PrepareIndependentLook();
  void SetLevelLabel(int32_t level);
  void SetProgressLabel(int32_t count, int32_t tier);
  void SetBar(float value);
  void PlayLevelUpEffects();
  void StopSparks();
  void ReleaseInput();
  void Track(const ::Engine::Tween& tween);

  CurrencySource currentKind_ = CurrencySource::None;
  Action actionOnCompleteAddingPoints_;
  ::Engine::LockToken inputOff_;
  ::Engine::LockToken backKeyLock_;
  // The running entrance or exit, and the running fill.
  ::Engine::Sequence mode_;
  ::Engine::Sequence fill_;
  // The tier the label shows while a fill runs.
  int32_t shownTier_ = 0;
};

}  // namespace Quenthal
