#pragma once
// A player who lives in the game: each frame it looks at what the screen
// shows (the popup on top, the scene, the mentor) and taps what a player
// would, with the UI script's finger (game/UIScript.h: the centre of the
// object's hit area, whatever is in front takes it), or presses a key. It
// never calls a controller or writes a saved value: what it cannot reach by
// taps is a finding.
//
// Its rules, first that finds something to tap wins:
//   the mentor's tap-to-hide, a highlighted button or the fight tutorial's
//   next step; a reward claim's Claim; a chest opening's proceed; the result
//   screen's chest when full, then Continue, else Menu; the boosts screen's
//   first free boost, else its skip; a colosseum perk choice's heal for a hero
//   below half its HP, else its first perk; the summary's Fight; a full chest on the
//   hub; the missions badge, then each claim of the missions screen; the
//   wheel's free spin; in the inventory an item of a rarer frame than the
//   one worn in its slot, put on, then a worn item the inventory marks
//   upgradable, upgraded while gold covers it, step after step; the story
//   map's frontier level (the map paged to it); any other popup's close
//   button, else the back key. The hub is left only once its buttons have
//   settled; a PvP search overlay is waited out untouched. In a fight it
//   switches auto battle on (B) and watches.
//
// It fails the run, with one log line each, on:
//   "Scripted player: stuck on <scene> / <popup stack> / <mentor step>":
//     nothing to tap for StuckAfterSeconds of game time, or one popup on top
//     for PopupStuckAfterSeconds;
//   "Scripted player: unexplained <currency> <amount> after <last rule>": a
//     wallet change that the analytics events logged since the start do not
//     account for (checked whenever the hub is idle, and at the end);
//   "Scripted player: shows nothing: <path> <text>": a reward, chest, mission,
//     wheel or shop card showing 0 of what it gives;
//   "Scripted player: held while the hub is idle: <holder>": a back-key level
//     or input switch still held with the hub on top and no popup.
// It ends the run when the story level it was given is passed ("Scripted
// player: level N passed") or MostFights fights were fought, logging a table
// of what it did. Main thread.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LifetimeGuard.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class InputScript;
class Runtime;
class UIHitArea;
enum class LogType;
}  // namespace Engine

namespace Quenthal::Testing {

// Wallet values the player reconciles, by the names its log lines use.
enum class Currency { Gold, Diamonds, Rubies, SkipTokens, Count };
std::string_view CurrencyName(Currency currency);

// What the analytics events logged so far say each currency gained and lost.
// Fed the desktop provider's lines ("Tracking event '<name>' {...}").
class WalletLedger {
 public:
  // Reads one log line; false when it is no event this ledger counts.
  bool Read(std::string_view line);
  // The change the events explain.
  int64_t Explained(Currency currency) const { return explained_[static_cast<size_t>(currency)]; }
  int64_t Earned(Currency currency) const { return earned_[static_cast<size_t>(currency)]; }
  int64_t Spent(Currency currency) const { return spent_[static_cast<size_t>(currency)]; }

 private:
  int64_t explained_[static_cast<size_t>(Currency::Count)]{};
  int64_t earned_[static_cast<size_t>(Currency::Count)]{};
  int64_t spent_[static_cast<size_t>(Currency::Count)]{};
};

// The wallet as the game holds it now; none before the game state exists.
std::optional<std::array<int64_t, static_cast<size_t>(Currency::Count)>> WalletNow();

class ScriptedPlayer final : public Engine::IInputSource {
 public:
  static constexpr float StuckAfterSeconds = 20;
  static constexpr float PopupStuckAfterSeconds = 300;
  // Game time of taps that change screens but lead nowhere new.
  static constexpr float RoundAfterSeconds = 60;
  static constexpr int32_t MostFights = 600;
  // Frames the player lets a tap settle before it looks again.
  static constexpr int64_t FramesBetweenTaps = 20;
  static constexpr int64_t FramesBetweenLooks = 6;
  // In a fight on auto battle that nothing covers.
  static constexpr int64_t FramesBetweenLooksInFight = 30;
  // Game time a popup without a rule of its own gets before it is closed.
  static constexpr float SettleSeconds = 2;
  // Game time the wheel turns after a spin before it is left.
  static constexpr float WheelTurnSeconds = 12;
  // Frames the hub stays idle before its locks are checked.
  static constexpr int64_t IdleHubFrames = 30;
  // Three losses in a row at the frontier send the player back to replay
  // three won levels.
  static constexpr int32_t LossesBeforeReplays = 3;
  static constexpr int32_t ReplaysWhenBeaten = 3;

  struct Options {
    int32_t lastLevel = 15;  // the run ends once this story level is passed
    int32_t mostFights = MostFights;
    // Asked for a screenshot when the player gets stuck (a window run);
    // empty in a headless one.
    std::function<void(const std::string& file)> screenshot;
    std::string screenshotFile;
  };

  struct Tally {
    int32_t fightsWon = 0, fightsLost = 0, levelsPassed = 0, missionsClaimed = 0, upgradesBought = 0;
    std::map<std::string, int32_t> chestsOpened;  // by kind
    int32_t stuckScreens = 0;
    int64_t frames = 0;
    double gameSeconds = 0, fightSeconds = 0, fightWallSeconds = 0;
  };

  // Makes the player the runtime's input source, driving the input script
  // already installed there (the fight's key script), or a new one.
  static std::shared_ptr<ScriptedPlayer> Install(Engine::Runtime& runtime, Options options);

  ScriptedPlayer(Engine::Runtime& runtime, Options options, std::shared_ptr<Engine::InputScript> script,
                 std::weak_ptr<Engine::IInputSource> device);
  ~ScriptedPlayer() override;
  ScriptedPlayer(const ScriptedPlayer&) = delete;
  ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

  Engine::InputFrame Poll() override;

  // At the end of the run: reconciles the wallet, logs the table; true when
  // nothing failed and the last level was passed.
  bool Finish();

  bool Failed() const { return failed_; }
  bool Passed() const { return passed_; }
  const Tally& GetTally() const { return tally_; }
  const WalletLedger& Ledger() const { return ledger_; }
  // The rule of the last tap or key ("result: Menu"), for the log lines.
  const std::string& LastRule() const { return lastRule_; }
  // Reconciles the wallet now; false, with the "unexplained" line, when the
  // events do not account for a change since the start.
  bool Reconcile();

  const Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  struct Tap {
    const Engine::UIHitArea* area = nullptr;
    Engine::KeyCode key = Engine::KeyCode::None;
    std::string rule;
    // No tap yet: the screen's own rule waits for it (an upgrade playing).
    bool wait = false;
    explicit operator bool() const { return area || key != Engine::KeyCode::None; }
  };

  void Look(int64_t frame);
  Tap NextTap();
  // A fight runs with nothing over it and the fight lessons behind: no
  // rule has anything to tap in it.
  bool FightRunsUntouched() const;
  Tap HighlightedTap();
  Tap PopupTap(Engine::GameObject& popup);
  Tap HubTap();
  Tap MissionsTap(Engine::GameObject& popup);
  Tap InventoryTap(Engine::GameObject& popup);
  Tap ItemDetailsTap(Engine::GameObject& popup);
  Tap SceneTap();
  bool Act(const Tap& tap);
  void CheckIdleHub();
  void CheckShown(Engine::GameObject& popup);
  void Stuck(const std::string& why);
  void Fail(const std::string& line);
  void End();
  // Wall time since the player was made.
  double WallSeconds() const;
  void OnLogMessage(const std::string& message, const std::string& stack, Engine::LogType type);

  Engine::Runtime& runtime_;
  Options options_;
  std::shared_ptr<Engine::InputScript> script_;
  std::weak_ptr<Engine::IInputSource> device_;
  std::vector<int> lifting_;
  int nextFinger_ = 1;
  int64_t frame_ = 0;
  int64_t nextLook_ = 0;
  float idleSeconds_ = 0;
  float popupSeconds_ = 0;
  double sameRuleSince_ = 0;
  std::set<std::string> seenSinceProgress_;
  double roundSince_ = 0;
  double lastWall_ = 0;
  double lastProgress_ = 0;
  std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();  // game time of the first tap of the last rule, in a row
  const void* popupOnTop_ = nullptr;
  // Where the hub's buttons stood at the last look at the hub.
  std::optional<Engine::Vector3> hubButtonsAt_;
  // The inventory rule that opened the item details on top; empty when none did.
  std::string detailsOpenedBy_;
  int64_t idleHubFrames_ = 0;
  const void* lastHighlighted_ = nullptr;  // compared only, never followed
  bool autoBattleAsked_ = false;
  bool inFight_ = false;
  bool stopped_ = false;
  bool failed_ = false;
  bool passed_ = false;
  bool reportedShown_ = false;
  bool continueGivenUp_ = false;
  // The hub's side screens are visited once per fight fought: a badge that
  // stays on with nothing the player can take leads back to the story.
  int32_t missionsVisitedAt_ = -1, wheelVisitedAt_ = -1, inventoryVisitedAt_ = -1;
  // Fights lost in a row, and the won levels still to replay: a player
  // beaten at the frontier a few times goes back a level for its gold and
  // chest tokens before trying again.
  int32_t lostInARow_ = 0, replaysLeft_ = 0;
  bool wheelSpun_ = false;
  // The clan screen's first suggested clan was opened this visit.
  bool clanRowLooked_ = false;
  // The friends popup was opened this run, and its tabs looked at this visit.
  bool friendsVisited_ = false;
  size_t friendsTabsLooked_ = 0;
  // The world boss or colosseum screen shown has had its tiers looked at.
  bool modeTiersLooked_ = false;
  std::set<std::string> itemsTried_;  // this inventory visit's, by class, slot and rarity
  std::set<int32_t> roadBoxesTapped_;  // this trophy-road visit's claims, by section
  std::string lastRule_ = "the start";
  std::optional<std::array<int64_t, static_cast<size_t>(Currency::Count)>> walletAtStart_;
  std::array<int64_t, static_cast<size_t>(Currency::Count)> explainedAtStart_{};
  int32_t levelAtStart_ = -1;
  WalletLedger ledger_;
  Tally tally_;
  Engine::LifetimeGuard guard_;
};

}  // namespace Quenthal::Testing
