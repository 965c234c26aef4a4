#pragma once
// One ordered journal of calls, and a recording fake that fills every slot of
// the central state's neighbours with an entry writing to it while the fake
// lives. A call is journaled as its name, with its arguments in brackets
// when it has any ("TutorialSetEntryStep(8, false)"). Queries answer the
// values the test sets. After recording, onCall lets a test look at the game
// state at that moment: the central state's own steps are seen by their
// effect at the next journaled call. Main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/SlotFills.h"

namespace Quenthal::Testing {

class CallJournal {
 public:
  void Record(std::string call) { calls_.push_back(std::move(call)); }
  const std::vector<std::string>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // How many calls have that name, whatever their arguments.
  size_t Count(std::string_view name) const;
  // The calls whose names are among these, in journal order: the order of
  // a group of steps, whatever else ran between them.
  std::vector<std::string> Only(std::initializer_list<std::string_view> names) const;

  // The name of a journaled call: up to its bracket.
  static std::string_view NameOf(std::string_view call);

 private:
  std::vector<std::string> calls_;
};

class SetupJournalFake : public SlotFills {
 public:
  explicit SetupJournalFake(CallJournal& journal);
  ~SetupJournalFake();
  SetupJournalFake(const SetupJournalFake&) = delete;
  SetupJournalFake& operator=(const SetupJournalFake&) = delete;

  // What the queries answer.
  int32_t tutorialFightAndInventoryStep = 8;
  int32_t currentPopupType = -1;
  std::vector<std::string> bossRewards;

  // What the last requests carried.
  std::function<::Engine::Routine()> reloadJob;
  std::optional<StateInformationPopup> informationPopup;
  std::function<void()> sceneJobWhileLoading;
  std::function<void()> sceneFullyFinished;

  // The day change: what its queries answer (a ready hub, an initialised
  // server on day 1), and the callbacks of the last reset of the new-day flag.
  std::string sceneName = "Main_Scene";
  bool changingScene = false;
  bool hubHeroRigReady = true;
  bool purchasesRestoreFinished = true;
  bool subscriptionInitialized = true;
  bool serverStateInitialized = true;
  int32_t serverDay = 1;
  std::function<void(int32_t)> resetNewDayFlagSuccess;
  std::function<void()> resetNewDayFlagFailure;

  // Runs after each call is journaled, with its name.
  std::function<void(std::string_view name)> onCall;

  // Empties one slot while the fake lives: that manager is absent.
  using SlotFills::Leave;

 private:
  void Note(std::string call);

  CallJournal& journal_;
};

}  // namespace Quenthal::Testing
