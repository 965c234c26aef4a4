#pragma once
// The hub screen's controller: the click handlers of the three hero figures
// and every hub button, each routed after its gates (the back-key lock,
// tutorial steps, unlock levels, connectivity, remote switches) to a popup,
// a screen of the hub scene or another scene; and the hub's small badges,
// the holiday button with its count-down and decorations, and the event
// icon. The hub's show and hide are MainMenuTweens', the figures
// MainMenuCharactersTweens'.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "app/scenes/EnumTopHudState.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/engagement/missions/EnumDailyQuest.h"
#include "screens/hub/UIButtonPvp.h"
#include "screens/hub/UIMenuCharacterFeedback.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class MainMenuController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MainMenuController> {
 public:
  using Button = ::Engine::Handle<::Engine::UIItem>;
  using Object = ::Engine::Handle<::Engine::GameObject>;
  using Label = ::Engine::Handle<::Orvandel::Localization::TextMeshOutline>;

  MainMenuController();
  ~MainMenuController() override;

  static MainMenuController* instance() { return Instance(); }

  // ---- Content, set by the hub's builder ----
  // The three party hero figures (slots 0, 1, 2); each carries its badge.
  Button editCharacter1;
  Button editCharacter2;
  Button editCharacter3;
  Button buttonChoseCharacter2;
  Button buttonChoseCharacter3;
  Button buttonShop;
  Button buttonSpecialOffer;
  Button buttonSkins;
  Object labelSkinsNew;
  Button buttonSkills;
  Object containerSkillsIndicator;
  Label labelSkillsIndicator;
  Button buttonSpecialEvents;
  Object containerSpecialEventsIndicator;
  Label labelSpecialEventsIndicator;
  Button buttonMissions;
  Object containerMissionsIndicator;
  Label labelMissionsIndicator;
  Button buttonEvent;
  ::Engine::Handle<::Engine::Sprite> buttonEventIcon;
  Button buttonArenaBattle;
  Button buttonQuickmatch;
  Button buttonHeroValley;
  Button buttonWheelOfFortune;
  Object containerWheelOfFortuneIndicator;
  Label labelWheelOfFortuneIndicator;
  Button buttonHolidayEvent;
  ::Engine::Handle<SpriteGrayscale> grayscaleButtonHoliday;
  Object containerButtonHolidayParticles;
  Object containerHolidaysTimer;
  Label labelHolidaysTime;
  ::Engine::Handle<::Engine::Transform> additionalBackgroundContainer;
  std::vector<::Engine::Handle<::Engine::Transform>> ornamentation1Container;
  std::vector<::Engine::Handle<::Engine::Transform>> ornamentation2Container;
  Object containerPvpChangeIndicator;
  Object containerModesMapIndicator;
  ::Engine::Handle<UIButtonPvp> uiButtonPvp;
  // World positions of the shop and holiday buttons, set by the hub's entry.
  ::Engine::Vector2 posButtonSpecialOffer{};
  ::Engine::Vector2 posButtonHoliday{};
  // The hub's button groups are shown.
  bool isMainMenuVisible = false;
  // Keeps the clock next to the holiday count-down; taken at creation.
  ::Engine::Handle<UIObjectPositionToTextMesh> labelHolidaysTimePosToTm;

  // ---- Click handlers ----
  void EditCharacter0();
  void EditCharacter1();
  void EditCharacter2();
  void OnClickEditCharacter(int32_t slot);
  void ChoseCharacter2();
  void ChoseCharacter3();
  void OnClickShop();
  void OnClickSpecialOffer();
  void OnClickSkins();
  void OnClickSkills();
  void OnClickSpecialEvents();
  void OnClickEvent();
  void OnClickMissions();
  void OnClickWheelOfFortune();
  void OnClickArenaBattle();
  void OnClickQuickmatch();
  void OnClickHeroValley();
  void OnClickHoliday();
  void OpenOptions();

  // ---- For other screens ----
  void GoFromAdvance(EnumDailyQuest quest);
  void ShowMenu_Inventory(int32_t slot);
  void EnableCharacterButtons();
  void DisableCharacterButtons();
  void ShowCharacterNewItemBadges();
  void HideCharacterNewItemBadges();
  void SetRemainingSkillPoints(int32_t count);
  void SetSpecialEventContainerTickets(bool ticketsReady);
  void SetMissionsNotification(bool claimAvailable);
  void SetWheelOfFortuneNotification();
  void CheckPVPIndicator(bool refreshTimer);
  void CheckModesMapIndicator();
  void CheckSkillsNewIndicator();
  void SetHolidaysButton();
  void SetHolidayTimer();
  void SetChristmasMenu();
  void SetEventIcon();
  void RefreshPvPButton();
  void SetCharactersOrder();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  // What a route opens once the hub has gone, given the back-key level
  // taken at the click (the popup request or the screen keeps it).
  using Opener = std::function<void(::Engine::LockToken)>;

  // Leaving the hub: the figures out for `slot` (-1: they stay), the top
  // bar to `hud`, the hub's out-animation, then `open`. The click's level
  // travels with the pending step, so a step that never runs gives it back.
  void LeaveHub(const char* route, ::Engine::LockToken lock, int32_t slot, EnumTopHudState hud, Opener open);
  // The figure badge of a hero slot (0 to 2), or null.
  UIMenuCharacterFeedback* Badge(int32_t slot) const;
  void BindHandlers(bool bind);
  void ChoseCharacter(int32_t slot);
  void OpenSkins(::Engine::LockToken lock);

  NeighbourEntry<void()> indicatorEntry_{SharedManagerNeighbours::CheckModesMapIndicator,
                                         [this] { CheckModesMapIndicator(); }};
};

}  // namespace Quenthal
