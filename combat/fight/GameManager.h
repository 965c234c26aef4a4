#pragma once
// The fight scene's manager. Its class-level state (which multiplayer mode
// the current fight runs in) is written by the caller before the fight scene
// loads and read by screens outside it; it lives in CurrentFight, below the
// fight, for the rules to read. The scene instance, for now, holds what the
// back key and the pause read: whether the result popup is up, the
// HUD's pause button, whether the fight runs; and the pause itself. The
// fight's flow arrives with the fight subsystem. Instance is set when
// created and cleared when destroyed. Main thread.

#include <cstdint>

#include "combat/fighters/CharacterBase.h"
#include "combat/records/CurrentFight.h"
#include "config/analytics/AnalyticsSources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class GameManager : public Engine::Behaviour,
                    public ::Engine::SceneSingleton<GameManager>,
                    private IFightOpponent {
 public:
  // The current fight's settings, kept below the fight so the rules can read
  // them (combat/records/CurrentFight.h); these are the same variables.
  static inline GameMode& CurrentGameMode = CurrentFight::CurrentGameMode;
  static inline GameType& CurrentGameType = CurrentFight::CurrentGameType;
  static inline SpecialGameEventType& CurrentSpecialGameEventType = CurrentFight::CurrentSpecialGameEventType;
  static inline int32_t& CurrentSpecialGameEventScore = CurrentFight::CurrentSpecialGameEventScore;
  static inline int32_t& currentBoost = CurrentFight::currentBoost;
  static inline float& realTimePvPPlayerPower = CurrentFight::realTimePvPPlayerPower;
  static inline float& realTimePvPEnemyPower = CurrentFight::realTimePvPEnemyPower;
  static inline bool& IsOldQuickFight = CurrentFight::IsOldQuickFight;
  static inline bool& IsBigEvent = CurrentFight::IsBigEvent;

  GameManager();
  ~GameManager() override;

  // The current opponent.
  Engine::Handle<CharacterBase> Enemy;
  // The fight's result popup is up.
  bool IsResultPopupShown = false;
  // The fight HUD's pause button; the back key presses pause only while it
  // is active in the scene.
  Engine::Handle<Engine::GameObject> PauseButton;
  // The fight has started, and has finished.
  bool isGameStarted = false;
  bool isGameFinished = false;
  bool isGamePaused = false;
  // Unscaled time at which the last pause began.
  float pauseStartTime = 0;

  // Opens the pause popup, unless a popup is being presented or hidden, the
  // game is paused already, the tutorial's first steps run, the mentor is
  // up, or the fight is not running (real-time fights pause whenever).
  void ClickPause();
  // The pause popup's restart and exit. For now they only end the pause; the
  // fight flow gives them their scene changes. Virtual, so a test can record
  // them.
  virtual void RestartGame();
  virtual void ExitGame();

 protected:
  void OnDestroy() override;

 private:
  bool OpponentIsBoss() const override;
};

}  // namespace Quenthal
