#pragma once
// The clan screen: one popup holding seven clan views and two bottom bars,
// three buttons for a player without a clan (Join, Create, Ranking) and six
// for a member (Settings, Members, Raids, Ranking, Upgrades, Clan wars).
// The controller routes the bar buttons to one view at a time, marks the
// active bar button, shows the locked raids and clan-wars buttons, the join
// bonus and the clan-wars mark, and closes the screen into the hub, the
// back key starting the animated close. Its motion is ClanPopupTweens.
//
// Rules it keeps:
//   - A switch to the entry already routed hides nothing and shows nothing
//     again.
//   - The first view after the entrance is Members with a clan, Join
//     without; a clan gained or lost while the screen is open routes there
//     again.
//   - Instance is the live screen; it counts as absent once the screen is
//     destroyed, which happens when it hides.
// Main thread.

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"
#include "screens/clans/ClanPopupTweens.h"
#include "screens/clans/ClanView.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class ClanViewRaidsController;

class ClanPopupController final : public ScreenController<ClanPopupTweens>,
                                  public ::Engine::SceneSingleton<ClanPopupController> {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Callback = ::Engine::Delegate<void()>;

  static ClanPopupController* instance() { return Instance(); }

  static constexpr const char* kSelectedSprite = "buttonSlicedBigYellow";
  static constexpr const char* kUnselectedSprite = "buttonSlicedBigBlue";

  H<PopupController> popupController;
  H<::Engine::UIItem> buttonClose, buttonJoin, buttonCreate, buttonRanking, buttonRanking2, buttonSettings,
      buttonMembers, buttonRaids, buttonRaidsLocked, buttonUpgrades, buttonClanWars, buttonClanWarsLocked;
  // The highlight slots of the no-clan bar: 0 Join, 1 Create, 2 Ranking.
  std::array<H<::Engine::Sprite>, 3> bottomHudNoClan;
  // Those of the clan bar: 0 Settings, 1 Members, 2 Raids, 3 Ranking,
  // 4 Upgrades, 5 Clan wars.
  std::array<H<::Engine::Sprite>, 6> bottomHudClan;
  // Indexed by ClanContentView.
  std::array<H<ClanView>, 7> views;
  H<::Orvandel::Localization::LocalizedTextMesh> bribeLabelTextClans;
  H<::Engine::GameObject> bribeContainer, joinLabel;
  H<::Orvandel::Localization::TextMeshOutline> clanWarsLockedLabel;
  H<::Engine::GameObject> clanWarsIndicator;
  // The entry routed to last; the clan manager reads whether clan wars show.
  ClanContentView currentView = ClanContentView::Join;

  // Run by the popup framework before the scale-in; the entrance then ends
  // with SetupFinished.
  void Setup();
  void SetupFinished();
  // Run by the popup once its back action is pushed: the back key starts
  // the animated close.
  void SetupBack();

  void ButtonJoin();
  void ButtonCreate();
  void ButtonRanking();
  void ButtonSettings();
  void ButtonMembers();
  void ButtonRaids();
  void ButtonRaidsLocked();
  void ButtonUpgrades();
  void ButtonClanWars();
  void ButtonClanWarsLocked();

  // The locked raids and clan-wars buttons and the locked caption.
  void SetButtons();
  void SetBribe();
  void SetClanWarsIndicator();
  // On the clan manager's MyClanUpdate and MyClanWarsUpdate.
  void Refresh();
  void RefreshIndicators();
  // The Raids entry when it is the raids view.
  ClanViewRaidsController* GetRaidsView();

  // The close button and the back key: the view and the screen animate out.
  void InitiateHidePopup();
  // The popup hides; the hub comes back.
  void HidePopup();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SwitchTo(ClanContentView target);
  void ShowCurrentView();
  void SetBottomHud();
  void SelectNoClanSlot(size_t slot);
  void SelectClanSlot(size_t slot);
  void Bind(bool bind);
  bool BarVisible(bool clanBar) const;
  ClanView* ViewOf(ClanContentView entry) const;
};

}  // namespace Quenthal
