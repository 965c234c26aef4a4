#pragma once
// The fight result screen: its controller and its entry animation. For now
// the set-up records where the result is shown from and how the fight ended,
// and titles the screen with victory or defeat; the result's contents come
// with the result screen itself; its go-to-shop and go-to-PvP actions return
// to the hub with the screen the hub opens next. The entry animation lets the back key skip
// it and releases the back-key lock at its end. Main thread.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

// Where the result screen is shown from; the popup manager declares it opaquely.
enum class EnumGameResultLocation : int32_t {
  Tutorial = 0,
  ArenaBattle = 1,
  QuickMatch = 2,
  RaidBoss = 3,
  SpecialEvent = 4,
  RealTimePvPFriendly = 5,
  WorldBoss = 6,
  SurvivalTower = 7,
  ClanWars = 8,
};

// The newest result screen is the instance while it lives.
class GameResultPopupTweens final : public ScreenTweens, public ::Engine::SceneSingleton<GameResultPopupTweens> {
 public:
  static GameResultPopupTweens* instance() { return Instance(); }

  // In: the back key completes the run at once; its end releases the lock.
  void TweenPopup(EnumTweenDirection direction);

  // Content: where the chest widget's progress stands while the result shows.
  ::Engine::Handle<::Engine::Transform> containerChestsProgressParent;
};

class GameResultPopupController final : public ScreenController<GameResultPopupTweens> {
 public:
  using PopupLocation = ::Quenthal::EnumGameResultLocation;

  void Setup(PopupLocation location, bool won, bool showCutscene);

  // Return to the hub and have its next pass open the shop, or the PvP
  // screen, through the device flags "ForceOpenShop" and "ForceOpenPvp".
  void GoToShop();
  void GoToPvp();

  PopupLocation popupLocation = PopupLocation::ArenaBattle;
  bool isWon = false;
  bool showCutscene = false;
};

}  // namespace Quenthal
