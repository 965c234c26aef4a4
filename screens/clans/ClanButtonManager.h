#pragma once
// The hub's clan button, on the top bar: one of three faces, the loading
// face until the clan manager says whether the player has a clan, then the
// clan's face (name, level with its bar, members of the limit, how many are
// online, the team power) or the no-clan face (the team power, a padlock
// while clans are not yet open to the player). A press opens the clan
// screen, after the guest's name question and the online features' check;
// while clans are locked the mentor says so instead. Main thread.

#include <cstdint>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Engine {
class UIItem;
class UIProgressBar;
}  // namespace Engine

namespace OPLUX {
class Clan;
}

namespace Quenthal {

class ClanBadgeEntryController;

enum class ClanButtonState : int32_t { NoClan = 0, Clan = 1, Loading = 2 };

class ClanButtonManager : public ::Engine::Behaviour {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // The three faces; exactly one is active.
  H<::Engine::GameObject> NoClan, Clan, Loading;
  H<Label> name, myTeamPowerLabel, myTeamPowerLabel_NoClan, membersAmountLabel, levelLabel, onlineAmountLabel;
  H<::Engine::UIProgressBar> membersProgressBar, levelProgressBar;
  H<::Engine::GameObject> spriteTutorialPadlock;
  H<::Engine::UIItem> button;
  ClanButtonState currentState = ClanButtonState::Loading;
  // The clan's badge, drawn from its text.
  H<ClanBadgeEntryController> badge;

  // Called by the clan manager whenever the player's clan is set or cleared.
  void SetButtonState(ClanButtonState state);
  // The face's power line ("ID_TEAM_POWER", the power as "N0"); nothing
  // while loading.
  void SetTeamPower();
  void SetMembersLevelAndOnlineStatus(const OPLUX::Clan& clan);
  void SetBadge(const std::string& text);
  void OnClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
