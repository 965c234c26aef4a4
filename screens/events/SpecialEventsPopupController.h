#pragma once
// The special events screen: the running event's banner, name, description
// and time left, the tickets, the medals and the reward track, and the
// entries to its fight: a ticket, the diamond entry when no ticket is left,
// or a free training fight. Opened at the main menu it settles the tiers of
// a finished event one popup after another and hands out the week's
// tickets; after an event fight it plays the medals' result sequence.
// SpecialEventsPopupTweens holds its motion and the camera shake the track
// borrows.
//
// Rules it keeps:
//   - nothing is spent without an internet connection, without enough
//     diamonds, or for an event type that has no fight;
//   - the free look the entry takes when the tickets countdown ends charges
//     nothing: a press collects the new week's tickets first and plays only
//     with a ticket;
//   - the close button and the back key do nothing while the back key is
//     locked (popups and animations in progress).
// The newest screen is the instance while it lives. Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "combat/records/SpecialGameEventType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Camera;
class ParticleSystem;
}  // namespace Engine

namespace Quenthal {

class PopupController;
class SpecialEventsPopupController;

class UISpecialEventRewardsController;

class SpecialEventsPopupTweens final : public ScreenTweens {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // The moving parts' local heights, hidden and shown.
  static constexpr float kCloseHiddenY = 120, kCloseShownY = -39;
  static constexpr float kTicketsHiddenY = 497, kTicketsShownY = 261.2f;
  static constexpr float kBannerHiddenY = 390, kBannerShownY = 164;
  static constexpr float kRewardsHiddenY = -470, kRewardsShownY = -85;
  static constexpr float kJoinHiddenY = -560, kJoinShownY = -189;
  static constexpr float kHiddenScale = 0.7f;

  H<SpecialEventsPopupController> specialEventsPopupController;
  H<::Engine::Camera> camera;
  H<::Engine::Sprite> spriteBackground;
  H<::Engine::Transform> buttonClose, containerTickets, containerSpecialEventsBanner, containerRewards, buttonJoin,
      buttonNext;
  H<::Engine::Sprite> spriteMedal, spriteMedalMask, spriteProgressBarStart, spriteProgressBarBorder,
      spriteProgressBarInside;
  H<Label> labelMedalsEarned, labelCurrentMedals, labelTextProgressBarMax, labelMedalsEarnedUnderBar;
  H<::Engine::UIProgressBar> spriteProgressBarThumb, spriteProgressBarEarnedMedalsThumb;
  H<::Engine::GameObject> goParticlesPointSparks;
  H<::Engine::ParticleSystem> psMedalWanderingSparks, psMedalDisappearSmoke, psMedalExplodeLightGlow;

  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
  void ShakeCamera(int shakeLevel);
  // The parts hidden, at their hidden heights and at 0.7 scale.
  void PrepareHidden();

 protected:
  void Awake() override;

 private:
  void PrepareGameResult();
  void InMainMenu();
  void InGameResult();
  void MovePartsIn(::Engine::Sequence& sequence, bool afterResult);
  void Out(Callback callback);
  void PlaySound(const char* clip) const;
  ::Engine::Sequence run_;
  ::Engine::Vector3 cameraRestPosition_;
  float cameraRestRotation_ = 0;
  // Where the template puts the medal count at the bar's start.
  ::Engine::Vector3 progressStartRest_{-276, 0, 0};
};

class SpecialEventsPopupController final : public ScreenController<SpecialEventsPopupTweens>,
                                           public ::Engine::SceneSingleton<SpecialEventsPopupController> {
 public:
  enum class PopupLocation : int32_t { MainMenu = 0, GameResult = 1 };
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  static SpecialEventsPopupController* instance() { return Instance(); }

  PopupLocation currentPopupLocation = PopupLocation::MainMenu;
  SpecialGameEventType currentSpecialEvent = SpecialGameEventType::BossControl;
  H<PopupController> popupController;
  H<UISpecialEventRewardsController> rewardsController;

  // ---- set by the template's builder ----
  H<::Engine::UIItem> buttonClose, buttonNext, buttonPlayForTickets, buttonPlayForDiamonds, buttonPlayTraining,
      buttonIncreaseMedals;
  H<::Engine::Sprite> spriteIconDiamond;
  H<Label> labelCurrencyAmountForEntry, labelPlay, labelPlayForFreeInTime, labelPlayForFree;
  H<::Engine::GameObject> containerClockPlayForFree;
  H<Label> labelAvailabilityTime;
  H<::Engine::Sprite> spriteEventBanner, spriteEventBannerBackground;
  H<Label> labelEventName, labelEventDescription, labelTickets, labelCurrentNumberOfMedals, labelMedalsEarned,
      labelMedalsEarnedUnderBar;

  std::string textLocalizedAvailableFor;
  std::string textLocalizedPlayForFreeIn;
  std::string currentSpecialEventTime;
  std::string currentPlayForFreeTime;
  bool isEntryForTickets = true;
  bool isEntryForFree = false;
  // The icons' placers beside the three labels with an icon.
  H<UIObjectPositionToTextMesh> iconAvailabilityTime, iconPlayForFreeInTime, iconCurrencyAmountForEntry;

  void Setup(PopupLocation location, int32_t medalsEarned);
  void SetupBack();
  void SetupEntryButton();
  void SetAvailabilityTime();
  void SetPlayForFreeInTime();
  void CheckRewardsToCollect();
  void PlayCurrentEvent();
  void PlayTraining();
  void IncreaseNumberOfMedals();
  void InitiateHidePopup();
  void HidePopup();

  // "2d 5h", "3h 07m", "4m 05s", "59s"; empty at 0 and below. With days the
  // days are counted apart from the hours.
  static std::string DurationText(int32_t seconds, bool withDays);
  // The tickets line: owned "/" limit.
  static std::string TicketsText();
  // The banner's colour of an event type; none keeps the template's.
  static std::optional<::Engine::Color> BannerColor(SpecialGameEventType type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool bind);
  void SetEventInformation();
  void RefreshTickets();
  void StartFight();
  bool FightAlreadyStarting() const;
  void OnTicketsPopupHidden();
  ::Engine::LockToken closeLock_;
  // Set by the press that starts this showing's fight.
  bool fightStarting_ = false;
};

}  // namespace Quenthal
