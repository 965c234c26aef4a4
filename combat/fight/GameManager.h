#pragma once
// The fight scene's manager. Its class-level state (which multiplayer mode
// the current fight runs in) is written by the caller before the fight scene
// loads and read by screens outside it. The scene instance, for now, holds
// what the back key and the pause read: whether the result popup is up, the
// HUD's pause button, whether the fight runs; and the pause itself. The
// fight's flow arrives with the fight subsystem. Instance is set when
// created and cleared when destroyed. Main thread.

#include <array>
#include <cstdint>

#include "balance/types/EnumNames.h"
#include "combat/fight/GameType.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "screens/events/SpecialGameEventType.h"

namespace Quenthal {

enum class GameMode : int32_t {
  SinglePlayer = 0,
  MultiPlayer = 1,
  MultiPlayerAppleTV = 2,
  SurvivalTower = 3,
  MultiPlayerRealTime = 4,
  ClanFights = 5,
};

template <>
struct EnumNames<GameMode> {
  static constexpr std::array<EnumEntry<GameMode>, 6> entries{{
      {GameMode::SinglePlayer, "SinglePlayer"},
      {GameMode::MultiPlayer, "MultiPlayer"},
      {GameMode::MultiPlayerAppleTV, "MultiPlayerAppleTV"},
      {GameMode::SurvivalTower, "SurvivalTower"},
      {GameMode::MultiPlayerRealTime, "MultiPlayerRealTime"},
      {GameMode::ClanFights, "ClanFights"},
  }};
};

class GameManager : public Engine::Behaviour {
 public:
  static inline GameMode CurrentGameMode = GameMode::SinglePlayer;
  static inline GameType CurrentGameType = GameType::ArenaBattle;
  // The special event of a SpecialGameEvent fight, and its score so far.
  static inline SpecialGameEventType CurrentSpecialGameEventType = SpecialGameEventType::BossControl;
  static inline int32_t CurrentSpecialGameEventScore = 0;
  // The damage boost level bought for the current fight.
  static inline int32_t currentBoost = 0;
  // The powers of the two fighters, taken when the fight scene starts.
  static inline float realTimePvPPlayerPower = 0;
  static inline float realTimePvPEnemyPower = 0;
  // The quick fight is an old-style one against another player's stored team.
  static inline bool IsOldQuickFight = false;
  // The current fight belongs to a big event; coming back from it reopens
  // no mode screen.
  static inline bool IsBigEvent = false;

  static GameManager* Instance() { return instance_; }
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
  static inline GameManager* instance_ = nullptr;
};

}  // namespace Quenthal
