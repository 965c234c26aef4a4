#pragma once
// What the device's back key does. A stack of back actions (each shown popup
// pushes the one that hides it; screens push their own for inner views): the
// key pops and runs the newest. With none, the key asks whether to quit, or
// in the fight pauses it. One lock counter, shared by the whole game, keeps
// the key off while popups are presented, animations run and screens wait;
// every Lock is paired with an Unlock by its caller. A forced action lets
// the key skip an animation even while locked.
//
// Owned levels: TakeLock gives a token that hands its level back when it is
// released or destroyed with its holder (a popup, a request, a screen),
// exactly once. ForceUnlock is the full reset: the tokens held until then
// give nothing back afterwards, so the count never drops below what the
// holders taken since then hold.
//
// The key does nothing in cutscene scenes. PerformBack also serves the tap
// on a popup's overlay and the cancel buttons of screens.
// Main thread. Instance is set when created, cleared when destroyed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class VARNBackButtonManager final : public Engine::Behaviour, public ::Engine::SceneSingleton<VARNBackButtonManager> {
 public:
  using Action = Engine::Delegate<void()>;

  VARNBackButtonManager();
  ~VARNBackButtonManager() override;

  // When set, the next press runs it (locked or not) instead of anything else.
  Action forcedAction;

  int32_t LockCounter() const { return lockCounter_; }
  bool isLocked() const { return lockCounter_ > 0; }
  // The manager's lock, false while there is no manager.
  static bool IsLockedNow() {
    const VARNBackButtonManager* back = Instance();
    return back && back->isLocked();
  }
  // With the flag, the next popup request queued takes no lock of its own
  // (this one stands in for it, and its entrance end releases it).
  void Lock(bool ignoreDefaultBackButtonLocking = false);
  // Clears the forced action; lowers the counter, never below 0.
  void Unlock();
  void ForceUnlock();
  // One level off for a caller that leaves a screen on its holder's behalf:
  // the newest owned level (its token then gives nothing back), else an
  // unowned one, so that no holder's level is taken off twice.
  void UnlockNewest();
  // Lock, held by `holder` until the token is given back.
  [[nodiscard]] Engine::LockToken TakeLock(std::string holder, bool ignoreDefaultBackButtonLocking = false);
  // TakeLock on the current manager; an empty token when there is none.
  [[nodiscard]] static Engine::LockToken Hold(std::string holder, bool ignoreDefaultBackButtonLocking = false);
  std::vector<std::string> LockHolders() const { return ledger_.Holders(); }
  // The owned back-key levels and input switches still held, by holder;
  // debug builds log each as an error, naming `when`. With `sinceClear`
  // only those taken before the last Clear (a scene change's) count: what
  // the new scene takes is its own.
  static std::vector<std::string> ReportHeldLocks(std::string_view when, bool sinceClear = false);
  // Empties the stack and clears the popup manager's hiding mark.
  void Clear();

  void AddBackAction(Action action);
  // Removes the newest action without running it; nothing when empty.
  void PopAction();
  // Removes the newest action equal to this one, wherever it stands.
  bool RemoveAction(const Action& action);
  // Removes the newest action and runs it; nothing when empty.
  void PerformLastAction();
  // The key's action (also the overlay tap and screens' cancel buttons).
  void PerformBack();
  const std::vector<Action>& BackActions() const { return backButtonActions_; }

 protected:
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  // Empty stack: quit question, or the fight's pause.
  void PerformDefaultBack();

  // What the screens and the fight above answer for the key. Their whole
  // job is theirs, so each is defined beside its own class.
  // The mentor while shown takes the key (it is clicked): true then; false
  // without a mentor or while it is hidden.
  static bool MentorTakesKey();
  // The profile card, while visible; false without one.
  static bool ProfileCardVisible();
  // The clans view, while active; false without one.
  static bool ClansViewActive();
  // In the fight: pauses it while the pause button shows and no result
  // popup is up; nothing without a fight.
  static void PauseFight();

  int32_t lockCounter_ = 0;
  std::vector<Action> backButtonActions_;  // newest last
  Engine::LockLedger ledger_{[this](bool) { Unlock(); }};
  // The ledgers' marks at the last Clear.
  uint64_t clearMark_ = 0;
  uint64_t clearInputMark_ = 0;
  // Only the registered manager answers, as its Instance did.
  NeighbourEntry<void(bool)> lockEntry_{SharedManagerNeighbours::LockBackKey, [this](bool locked) {
    if (IsInstance()) locked ? Lock() : Unlock();
  }};
  NeighbourEntry<void()> forceUnlockEntry_{SharedManagerNeighbours::ForceUnlockBackKey, [this] {
    if (IsInstance()) ForceUnlock();
  }};
};

}  // namespace Quenthal
