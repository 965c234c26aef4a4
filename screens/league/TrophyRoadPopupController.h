#pragma once
// The trophy road, the hub of asynchronous PvP: the strip of sections, the
// PvP hero picker, the player card, the season countdown with its info
// tooltip, the special-rule line and the Fight, Rankings, community and
// Close buttons.
//
// Rules it keeps:
//   - Setup, in order: the back action's hook, the tweening mark, the
//     sections' saved reward states, the strip (which fills the card), the
//     picker, the tooltip's two parameters, the special-rule line.
//   - At the end of the entrance the tweening mark clears, the season's
//     diamonds are paid when a "highscore" reward waits, and from then on
//     again whenever the game server reports new rewards, until the screen
//     closes.
//   - Fight checks the hero's fights left first: without any the mentor
//     says so, even in the first-PvP tutorial step.
//   - Close and back do nothing while the back key is locked.
//   - The season countdown writes its label, and re-places its icon, only
//     when its text changes.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/NeighbourSlot.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "net/Forward.h"
#include "screens/ScreenStandIn.h"
#include "screens/league/TrophyRoadPopupTweens.h"

namespace Engine {
class GameObject;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PopupController;
class UIObjectPositionToTextMesh;
class UITrophyRoadCharacterSelect;
class UITrophyRoadSectionsController;

class TrophyRoadPopupController final : public ScreenController<TrophyRoadPopupTweens>,
                                        public ::Engine::SceneSingleton<TrophyRoadPopupController,
                                                                        ::Engine::Registration::WhenFound> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr float HideSeconds = 0.35f;
  static constexpr const char* DaysKey = "ID_DAYS";

  // The screen set up last, while it lives.
  static TrophyRoadPopupController* instance() { return Instance(); }

  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UITrophyRoadSectionsController> sectionsController;
  ::Engine::Handle<UITrophyRoadCharacterSelect> characterSelect;
  ::Engine::Handle<::Engine::UIItem> buttonFight, buttonRnakings, buttonFacebook, buttonDiscord, buttonClose,
      buttonSeasonEndInfo;
  ::Engine::Handle<Label> labelTooltipSeasonEndDesc;
  ::Engine::Handle<Label> labelTimeToSeasonReset;
  ::Engine::Handle<::Engine::GameObject> containerSeasonResetTimer;
  ::Engine::Handle<Label> labelSeasonFinished;
  std::string currentTimeToSeasonReset;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelTimeToSeasonResetPosToTm;

  void Setup();
  void InPopupFinished();
  void FinishSetup();
  void RewardReceived(const std::vector<OPLUX::Reward>& rewards);
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup();
  void OnFightButton();
  void OnRankingsButton();
  void OnDiscordButton();
  void OnFacebookButton();
  void UpdateSeasonResetTime();
  void SetupSeasonEndTooltipDesc();

  // The season countdown's text for `seconds` left (1 or more): days past
  // 48 h ("{0} " and the upper-cased days word), "{0:0}d {1:0}h" past 24 h,
  // then the shared hours, minutes and seconds forms.
  static std::string SeasonResetText(int32_t seconds);

 protected:
  void OnEnable() override;
  // Unbinds the buttons; the modes map's path of gods looks at its badge again.
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool on);
  void SeasonResetWhileOpen();
  void SubscribeRewards(bool on);

  bool listening_ = false;
  ::Engine::LockToken closeLock_;
  // Taken at the set-up: a copy made ahead of its showing is no screen yet.
  std::optional<NeighbourEntry<void()>> seasonResetEntry_;
  // The timer's whole seconds last formatted: the text changes at most once
  // a second, so the frames between do not build it again.
  int32_t lastSeasonSecondsShown_ = -1;
};

}  // namespace Quenthal
