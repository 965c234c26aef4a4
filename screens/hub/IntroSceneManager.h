#pragma once
// The hub's boot: every time "Main_Scene" starts it puts back the menu's
// frame rate and time scale, the single-player mode, the menu music, the top
// bar's counters, the free packs' time, the hub's hero figures and the
// connectivity monitor. It is also the door through which prepared
// single-player fights start (Continue), and the debug menu's training
// dummy.
//
// Rules it keeps:
//   - The top bar's four single-counter refreshers hang on the wallet's
//     events once per hub entry, and are taken off when the hub ends (this
//     component's destruction): never two per refresher, never one into a
//     bar that is gone. The bar's facade ties the same refreshers itself;
//     whichever of the two comes first holds the tie and takes it off.
//   - The static starts need no hub: they work from any scene that has the
//     game state.
// Instance is set when created and cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/EventTie.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class SharedManager;

class IntroSceneManager final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<IntroSceneManager> {
 public:
  using Callback = ::Engine::Delegate<void()>;

  static IntroSceneManager* instance() { return Instance(); }

  ~IntroSceneManager() override;

  // Starts the fight its caller prepared, as a single-player one.
  void Continue();
  // The callbacks are not used; they keep the callers' form.
  static void Continue_Static(Callback callback = {});
  // A fight against the training dummy; nothing while the back key is locked.
  static void DummyArena_Static(Callback callback = {});

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The four refreshers of the current bar on the wallet's four events.
  void SubscribeCounters();
  void UnsubscribeCounters();

  ::Engine::Handle<SharedManager> wallet_;
  ::Engine::EventTie<> gold_, diamonds_, rubies_, skipTokens_;
};

}  // namespace Quenthal
