#pragma once
// Currency gains shown as icons flying from where they were won into their
// counter on the top bar. It never changes the wallet nor a counter: callers
// do that in the callbacks. Main thread.
//
// A start waits its delay, pops a "+value" label beside the source and
// builds ten icons one after another: each bursts out around the source,
// hovers, flies into the target and lands with a burst. Every icon, spark,
// label and burst is made once, when the manager is created, as its child;
// a batch only activates and moves them.
//
// Rules it keeps:
//   - One state per kind, shared by its batches: a start resets the count of
//     icons to build, the source and the target; the stagger and the burst
//     index carry over from batch to batch.
//   - Each start still answers its caller exactly once: its completion (and,
//     for the three-callback kinds, its first-point callback) comes when its
//     last icon lands, when its chain ends without one (no free icon, or an
//     overlapping start of the kind used up the count) once its own icons
//     are down, when its flights are killed, or at the latest when the
//     manager is disabled or destroyed.
//   - The flights of chest tokens, both spin tokens and skip tokens carry an
//     id by which other screens kill them.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class CurrencyAnimationManager : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using IconList = std::vector<::Engine::Handle<::Engine::GameObject>>;
  using IconQueue = std::deque<::Engine::Handle<::Engine::GameObject>>;
  using BurstList = std::vector<::Engine::Handle<::Engine::ParticleSystem>>;

  // In the order they are made.
  enum class Kind {
    Coin,
    Diamond,
    Ingot,
    MissionPoints,
    Ruby,
    VipPoints,
    ChestTokens,
    SpinTokensGreen,
    SpinTokensRed,
    SkipTokens,
  };
  static constexpr int KindCount = 10;

  static constexpr int quantityOfObjectsToPool = 30;
  // Where each icon carries its spark.
  static constexpr ::Engine::Vector3 initPosition{0, 0, -10};
  static constexpr int LabelCount = 3;
  static constexpr int BurstCount = 10;

  static constexpr const char* ChestTokenAnimationId = "seqChestTokenAnimation";
  static constexpr const char* SpinTokenGreenAnimationId = "seqSpinTokenGreenAnimation";
  static constexpr const char* SpinTokenRedAnimationId = "seqSpinTokenRedAnimation";
  static constexpr const char* SkipTokensAnimationId = "seqSkipTokensAnimation";

  // The callbacks of one start; each may be empty.
  struct Callbacks {
    Action actionOnComplete;
    // Three-callback kinds only: after every icon, the last one included,
    // and when the first icon sets off towards the target.
    Action actionSinglePointComplete;
    Action actionOnFirstPointComplete;
  };

  // Content: the templates (paths) each kind copies, in kind order.
  struct KindTemplates {
    std::string icon;   // carries UICurrencyIconAnimationHelper
    std::string spark;  // shown on every icon while it flies
    std::string burst;  // a ParticleSystem, played where an icon lands
  };
  std::array<KindTemplates, KindCount> templates;
  // An outlined text (TextMeshOutline).
  std::string labelTemplate;

  // Content: the counters the icons fly to. The last five are replaced by
  // every start of their kind.
  ::Engine::Handle<::Engine::Transform> transformCoinTo;
  ::Engine::Handle<::Engine::Transform> transformDiamondTo;
  ::Engine::Handle<::Engine::Transform> transformRubyTo;
  ::Engine::Handle<::Engine::Transform> transformSkipTokensTo;
  ::Engine::Handle<::Engine::Transform> transformMissionPointsTo;
  ::Engine::Handle<::Engine::Transform> transformVipPointsTo;
  ::Engine::Handle<::Engine::Transform> transformChestTokensTo;
  ::Engine::Handle<::Engine::Transform> transformSpinTokensGreenTo;
  ::Engine::Handle<::Engine::Transform> transformSpinTokensRedTo;

  // ---- Starting a batch ------------------------------------------------------------------
  // `from` is where the gain comes from (icons start from its position now,
  // the label from its position when the wait ends); `value` is only written
  // on the label; `delay` is seconds of game time before label and icons.
  // Coins, diamonds and rubies fly into their counter on the top bar; ingots
  // and skip tokens into `to`, else into the gold or skip-token counter; the
  // others into `to`, kept as the kind's target.
  void StartCoinAnimation(::Engine::Transform* from, int32_t value, float delay, Action actionOnComplete) {
    Start(Kind::Coin, from, nullptr, value, delay, {std::move(actionOnComplete), {}, {}});
  }
  void StartDiamondAnimation(::Engine::Transform* from, int32_t value, float delay, Action actionOnComplete) {
    Start(Kind::Diamond, from, nullptr, value, delay, {std::move(actionOnComplete), {}, {}});
  }
  // The label shows the value's low 32 bits.
  void StartIngotAnimation(::Engine::Transform* from, ::Engine::Transform* to, int64_t value, float delay,
                           Action actionOnComplete) {
    Start(Kind::Ingot, from, to, static_cast<int32_t>(value), delay, {std::move(actionOnComplete), {}, {}});
  }
  void StartMissionPointsAnimation(::Engine::Transform* from, ::Engine::Transform* to, int32_t value, float delay,
                                   Action actionOnComplete) {
    Start(Kind::MissionPoints, from, to, value, delay, {std::move(actionOnComplete), {}, {}});
  }
  void StartRubyAnimation(::Engine::Transform* from, int32_t value, float delay, Action actionOnComplete) {
    Start(Kind::Ruby, from, nullptr, value, delay, {std::move(actionOnComplete), {}, {}});
  }
  // The three-callback kinds: first point set off, completion, then after each icon.
  void StartVipPointsAnimation(::Engine::Transform* from, ::Engine::Transform* to, int32_t value, float delay,
                               Action actionOnFirstPointComplete, Action actionOnComplete,
                               Action actionSinglePointComplete) {
    Start(Kind::VipPoints, from, to, value, delay,
          {std::move(actionOnComplete), std::move(actionSinglePointComplete), std::move(actionOnFirstPointComplete)});
  }
  void StartChestTokensAnimation(::Engine::Transform* from, ::Engine::Transform* to, int32_t value, float delay,
                                 Action actionOnFirstPointComplete, Action actionOnComplete,
                                 Action actionSinglePointComplete) {
    Start(Kind::ChestTokens, from, to, value, delay,
          {std::move(actionOnComplete), std::move(actionSinglePointComplete), std::move(actionOnFirstPointComplete)});
  }
  void StartSpinTokensGreenAnimation(::Engine::Transform* from, ::Engine::Transform* to, int32_t value, float delay,
                                     Action actionOnFirstPointComplete, Action actionOnComplete,
                                     Action actionSinglePointComplete) {
    Start(Kind::SpinTokensGreen, from, to, value, delay,
          {std::move(actionOnComplete), std::move(actionSinglePointComplete), std::move(actionOnFirstPointComplete)});
  }
  void StartSpinTokensRedAnimation(::Engine::Transform* from, ::Engine::Transform* to, int32_t value, float delay,
                                   Action actionOnFirstPointComplete, Action actionOnComplete,
                                   Action actionSinglePointComplete) {
    Start(Kind::SpinTokensRed, from, to, value, delay,
          {std::move(actionOnComplete), std::move(actionSinglePointComplete), std::move(actionOnFirstPointComplete)});
  }
  void StartSkipTokensAnimation(::Engine::Transform* from, ::Engine::Transform* to, int32_t value, float delay,
                                Action actionOnFirstPointComplete, Action actionOnComplete,
                                Action actionSinglePointComplete) {
    Start(Kind::SkipTokens, from, to, value, delay,
          {std::move(actionOnComplete), std::move(actionSinglePointComplete), std::move(actionOnFirstPointComplete)});
  }

  // Any kind: the start the ten operations above forward to. `to` is
  // ignored by coins, diamonds and rubies.
  void Start(Kind kind, ::Engine::Transform* from, ::Engine::Transform* to, int32_t value, float delay,
             Callbacks callbacks);

  // ---- Inside a batch --------------------------------------------------------------------
  // One landing burst of the kind, where the last icon landed.
  void PlayTopHUDParticle(Kind kind);

  // Makes the pools, labels and bursts; run once, when the manager is made.
  void PreparePoolingObjects();
  // The first icon of the list whose own active flag is off, or null.
  ::Engine::GameObject* GetInactiveObj(const IconList& objs) const;
  void ShowLabel(::Engine::Transform* from, int32_t value);
  void HideLabel();

  std::vector<::Engine::Handle<::Orvandel::Localization::TextMeshOutline>> labelObjects;
  std::deque<::Engine::Handle<::Orvandel::Localization::TextMeshOutline>> labelObjectsQueue;
  int32_t labelId = 0;

  // The state of one kind. Every kind has the same members, so each is named
  // once, without the kind's word: coinsObjects is State(Kind::Coin).objects,
  // iterationSkipTokensCounter is State(Kind::SkipTokens).iterationCounter,
  // animNextSpinTokenRedDelay is State(Kind::SpinTokensRed).animNextDelay,
  // containerParticlesDiamonds is State(Kind::Diamond).containerParticles,
  // and so on. Likewise the kind's operations take the kind:
  // InitiateCoinAnimation, AnimNextCoin and PlayCoinTopHUDParticle are
  // Initiate, AnimNext and PlayTopHUDParticle with Kind::Coin.
  struct KindState {
    IconList objects;       // the pool, in creation order
    IconQueue objectsQueue;  // icons shown by flights, oldest first
    ::Engine::Vector3 positionRef;
    ::Engine::Vector3 positionTo;
    int32_t iterationCounter = 0;
    bool firstRun = true;
    float animNextDelay = 0.04f;
    BurstList sparksTopHUDParticles;
    ::Engine::Handle<::Engine::GameObject> containerParticles;
    int32_t helperIterationCounter = 9;
    ::Engine::Vector3 posParticleTopHUD;
    // Built icons whose flight has not begun yet, by pool index: another
    // chain must not take them meanwhile.
    std::vector<bool> awaitingLaunch;
  };
  KindState& State(Kind kind) { return states_[static_cast<size_t>(kind)]; }
  const KindState& State(Kind kind) const { return states_[static_cast<size_t>(kind)]; }
  // The burst containers' names, in kind order.
  static const char* ContainerName(Kind kind);

 protected:
  void Awake() override;
  // A disabled or destroyed manager's waits and flights never end by
  // themselves: it answers every start still owed there and then.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Batch;
  struct Flight;

  void Initiate(Kind kind, ::Engine::Transform* from, int32_t value, float delay, std::shared_ptr<Batch> batch);
  void AnimNext(Kind kind, const std::shared_ptr<Batch>& batch);
  void Fly(Kind kind, const std::shared_ptr<Batch>& batch, size_t slot, float s1, float s2);
  void Launch(Kind kind, Flight& flight);
  void Depart(Kind kind, Flight& flight);
  void Arrive(Kind kind, Flight& flight);
  void Killed(Kind kind, Flight& flight);
  // The chain of a batch builds no further icon.
  void EndChain(Batch& batch);
  // The first free icon not promised to a flight yet, by pool index.
  int TakeIcon(KindState& state) const;
  void HideOldestIcon(KindState& state);
  ::Engine::Transform* Target(Kind kind, ::Engine::Transform* to);
  // Kills every flight and answers every start still owed.
  void SettleBatches();

  std::array<KindState, KindCount> states_;
  // The starts that may still owe their caller, oldest first; those already
  // answered are dropped at the next start.
  std::vector<std::shared_ptr<Batch>> batches_;
  bool prepared_ = false;
};

}  // namespace Quenthal
