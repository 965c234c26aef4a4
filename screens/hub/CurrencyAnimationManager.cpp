/*
 * Flies currency icons from a source to a counter, with a rising label, a sound and a particle
 * burst for each landing. Start records a batch and, after the delay, AnimNext takes a pooled icon
 * and Fly builds its sequence; the sequence's first callback, Launch, calls AnimNext again, so the
 * icons form a chain. Positions, counters and pools belong to the kind and are shared by
 * overlapping starts, while what is owed to a caller belongs to the batch. The pools must be made
 * before the first start, which Awake does.
 */
#include "screens/hub/CurrencyAnimationManager.h"

#include <string_view>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/ParticlePictureFlash.h"
#include "app/widgets/UICurrencyIconAnimationHelper.h"
#include "balance/utils/VARNExtensions.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

using Orvandel::Localization::TextMeshOutline;
using Engine::Ease;
using Engine::Tweens;
using Engine::Vector3;
using Kind = CurrencyAnimationManager::Kind;

namespace {

// Where a kind flies to.
enum class TargetRule {
  Counter,        // its counter on the top bar
  ToOrCounter,    // `to`, else the counter (not kept)
  ToKept,         // `to`, kept as the kind's target
};

// The depth the icons start and land at.
enum class DepthRule {
  Fixed,        // z 2 for both
  OneInFront,   // each point's own z minus 1
  SevenInFront, // each point's own z minus 7
};

// What sets one kind apart from another; the flight code itself is shared.
struct KindRule {
  const char* containerName;
  TargetRule target;
  ::Engine::Handle<::Engine::Transform> CurrencyAnimationManager::*targetMember;
  DepthRule depth;
  // Completion, per-icon and first-point callbacks, rather than completion only.
  bool threeCallbacks;
  // The first flight of a batch restarts the burst index at 9; the others
  // set their count of icons to build to 9 instead and let the index run on.
  bool firstFlightResetsBurstIndex;
  // Null for kinds whose sequences get no id.
  const char* flightId;
  const char* sound;
  float burstZ;
};

using M = CurrencyAnimationManager;
// Rows stand in the order of Kind, because Rule uses the kind's number as the index. Coins and
// ingots share one counter.
constexpr std::array<KindRule, CurrencyAnimationManager::KindCount> kKinds{{
    {"Container - Particles - TopHUD - Coins", TargetRule::Counter, &M::transformCoinTo, DepthRule::Fixed, false,
     true, nullptr, SoundEffects::Counter_Gold, -10},
    {"Container - Particles - TopHUD - Diamonds", TargetRule::Counter, &M::transformDiamondTo, DepthRule::Fixed,
     false, true, nullptr, SoundEffects::Counter_Diamonds, -74},
    {"Container - Particles - TopHUD - Ingots", TargetRule::ToOrCounter, &M::transformCoinTo, DepthRule::Fixed,
     false, true, nullptr, SoundEffects::Counter_Diamonds, -74},
    {"Container - Particles - TopHUD - Mission Points", TargetRule::ToKept, &M::transformMissionPointsTo,
     DepthRule::Fixed, false, false, nullptr, SoundEffects::Counter_Diamonds, -74},
    {"Container - Particles - TopHUD - Rubies", TargetRule::Counter, &M::transformRubyTo, DepthRule::Fixed, false,
     true, nullptr, SoundEffects::Counter_Diamonds, -74},
    {"Container - Particles - TopHUD - Vip Points", TargetRule::ToKept, &M::transformVipPointsTo,
     DepthRule::OneInFront, true, false, nullptr, SoundEffects::Counter_Diamonds, -74},
    {"Container - Particles - TopHUD - Chest Tokens", TargetRule::ToKept, &M::transformChestTokensTo,
     DepthRule::OneInFront, true, false, M::ChestTokenAnimationId, SoundEffects::Counter_Diamonds, -74},
    {"Container - Particles - TopHUD - Spin Tokens Green", TargetRule::ToKept, &M::transformSpinTokensGreenTo,
     DepthRule::OneInFront, true, false, M::SpinTokenGreenAnimationId, SoundEffects::Counter_Diamonds, -74},
    {"Container - Particles - TopHUD - Spin Tokens Red", TargetRule::ToKept, &M::transformSpinTokensRedTo,
     DepthRule::OneInFront, true, false, M::SpinTokenRedAnimationId, SoundEffects::Counter_Diamonds, -74},
    {"Container - Particles - TopHUD - Skip Tokens", TargetRule::ToOrCounter, &M::transformSkipTokensTo,
     DepthRule::SevenInFront, true, false, M::SkipTokensAnimationId, SoundEffects::Counter_Diamonds, -74},
}};
// Checks the number of rows, not their order.
static_assert(kKinds.size() == static_cast<size_t>(Kind::SkipTokens) + 1, "one rule per kind");

const KindRule& Rule(Kind kind) { return kKinds[static_cast<size_t>(kind)]; }

// For a point at z 5 the rules give 2, 4 and -2.
Vector3 AtDepth(Vector3 world, DepthRule rule) {
  switch (rule) {
    case DepthRule::Fixed: world.z = 2; break;
    case DepthRule::OneInFront: world.z -= 1; break;
    case DepthRule::SevenInFront: world.z -= 7; break;
  }
  return world;
}

// Null when the icon is gone or carries no marker, so callers check the result.
UICurrencyIconAnimationHelper* Marker(::Engine::GameObject* icon) {
  return icon ? icon->GetComponent<UICurrencyIconAnimationHelper>() : nullptr;
}

}  // namespace

// What one start owes its caller, settled exactly once whoever ends it.
struct CurrencyAnimationManager::Batch {
  Callbacks callbacks;
  // While true the caller has not been answered. Start uses it to drop settled batches, and the
  // delayed beginning uses it to see whether it still has work.
  bool completionOwed = true;
  // Set only for kinds with three callbacks.
  bool firstPointOwed = false;
  // The chain may still build an icon for this batch.
  bool chainOpen = true;
  // Tells AnimNext whether the next icon is the batch's first.
  bool builtAny = false;
  // Counts from the moment a flight is built, not from its launch.
  int flightsInAir = 0;

  void FirstPoint() {
    if (!firstPointOwed) return;
    // Cleared before the call, so a callback that leads back here cannot fire it twice.
    firstPointOwed = false;
    callbacks.actionOnFirstPointComplete.InvokeIfSet();
  }
  void Settle() {
    if (!completionOwed) return;
    // A first point still owed is reported before the completion, so a caller gets the two in that
    // order even when nothing flew.
    FirstPoint();
    completionOwed = false;
    callbacks.actionOnComplete.InvokeIfSet();
  }
  // Settles once nothing of the batch can land any more.
  void SettleIfDone() {
    // Both conditions are needed: with the chain open another icon may follow, and with flights in
    // the air a landing is still to come.
    if (!chainOpen && flightsInAir == 0) Settle();
  }
};

// Shared by the callbacks of one sequence, so they agree on how far the flight has got.
struct CurrencyAnimationManager::Flight {
  std::shared_ptr<Batch> batch;
  ::Engine::Handle<::Engine::GameObject> icon;
  // Index into the kind's objects and awaitingLaunch, which run in parallel.
  size_t slot = 0;
  // True once the icon has been put in the queue of shown icons.
  bool launched = false;
  // Set by landing or by being killed, whichever is first, so the flight is counted down once.
  bool ended = false;
};

const char* CurrencyAnimationManager::ContainerName(Kind kind) { return Rule(kind).containerName; }

void CurrencyAnimationManager::Awake() { PreparePoolingObjects(); }

// Disabling and destroying both settle. The second finds nothing owed, since a start on a disabled
// manager is answered at once and not listed.
void CurrencyAnimationManager::OnDisable() { SettleBatches(); }

void CurrencyAnimationManager::OnDestroy() { SettleBatches(); }

void CurrencyAnimationManager::SettleBatches() {
  // A killed flight answers for its batch and hides its icon.
  for (KindState& state : states_)
    for (const auto& icon : state.objects)
      if (icon) Tweens::Kill(icon->GetTransform());
  // What is left waits for its delay, or is a chain that built nothing yet.
  const std::vector<std::shared_ptr<Batch>> owed = std::move(batches_);
  // The list is emptied before the callbacks run, so one that starts a new batch does not change
  // the list being walked.
  batches_.clear();
  for (const auto& batch : owed) {
    batch->chainOpen = false;
    batch->Settle();
  }
}

// ---- Creation ------------------------------------------------------------------------------

void CurrencyAnimationManager::PreparePoolingObjects() {
  if (prepared_) {
    ::Engine::Debug::LogError("CurrencyAnimationManager: the pools are made already");
    return;
  }
  prepared_ = true;
  ::Engine::Transform* self = GetTransform();
  for (size_t k = 0; k < states_.size(); ++k) {
    ::Engine::GameObject* container = ::Engine::GameObject::Create(kKinds[k].containerName, self);
    container->SetLayer(GetGameObject()->Layer());
    states_[k].containerParticles = container;
  }
  // Icons are made under the manager and not under the container, so hiding the container after
  // the bursts does not hide icons in flight.
  for (size_t k = 0; k < states_.size(); ++k) {
    KindState& state = states_[k];
    for (int i = 0; i < quantityOfObjectsToPool; ++i) {
      ::Engine::GameObject* icon = ::Engine::Templates::Instantiate(templates[k].icon, self);
      // A template that cannot be made leaves the pool short. TakeIcon then runs out sooner and
      // the batch still settles.
      if (!icon) break;
      icon->SetActive(false);
      if (::Engine::GameObject* spark = ::Engine::Templates::Instantiate(templates[k].spark, icon->GetTransform()))
        spark->GetTransform()->SetLocalPosition(initPosition);
      state.objects.emplace_back(icon);
    }
    // One flag per icon, at the same index.
    state.awaitingLaunch.assign(state.objects.size(), false);
  }
  for (int i = 0; i < LabelCount; ++i) {
    // Made active, so the outline copies exist before the first batch.
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(labelTemplate, self);
    if (!made) break;
    made->SetActive(false);
    labelObjects.emplace_back(made->GetComponent<TextMeshOutline>());
  }
  for (size_t k = 0; k < states_.size(); ++k) {
    KindState& state = states_[k];
    ::Engine::GameObject* container = state.containerParticles.Get();
    for (int i = 0; i < BurstCount; ++i) {
      ::Engine::GameObject* made = ::Engine::Templates::Instantiate(templates[k].burst, container->GetTransform());
      if (!made) break;
      state.sparksTopHUDParticles.emplace_back(made->GetComponent<::Engine::ParticleSystem>());
    }
    // Stays off until the first landing plays a burst.
    container->SetActive(false);
  }
}

::Engine::GameObject* CurrencyAnimationManager::GetInactiveObj(const IconList& objs) const {
  for (const auto& icon : objs)
    if (icon && !icon->ActiveSelf()) return icon.Get();
  return nullptr;
}

// An icon built into a sequence stays inactive until its launch callback runs, so being inactive
// does not mean free. The awaitingLaunch flag keeps it from being taken twice in between. Returns
// -1 when none is left.
int CurrencyAnimationManager::TakeIcon(KindState& state) const {
  for (size_t i = 0; i < state.objects.size(); ++i) {
    const ::Engine::GameObject* icon = state.objects[i].Get();
    if (icon && !icon->ActiveSelf() && !state.awaitingLaunch[i]) return static_cast<int>(i);
  }
  return -1;
}

// ---- Starting a batch ----------------------------------------------------------------------

::Engine::Transform* CurrencyAnimationManager::Target(Kind kind, ::Engine::Transform* to) {
  const KindRule& rule = Rule(kind);
  ::Engine::Handle<::Engine::Transform>& counter = this->*rule.targetMember;
  // A counter rule ignores the caller's target. ToKept overwrites the stored one even with null,
  // which Start then reports as a missing target.
  switch (rule.target) {
    case TargetRule::Counter: return counter.Get();
    case TargetRule::ToOrCounter: return to ? to : counter.Get();
    case TargetRule::ToKept:
      counter = to;
      return to;
  }
  return nullptr;
}

// Whichever way it ends, the caller gets its completion: at once if nothing can fly, otherwise
// from the last icon, from the end of the chain or from SettleBatches.
void CurrencyAnimationManager::Start(Kind kind, ::Engine::Transform* from, ::Engine::Transform* to, int32_t value,
                                     float delay, Callbacks callbacks) {
  const KindRule& rule = Rule(kind);
  auto batch = std::make_shared<Batch>();
  batch->callbacks = std::move(callbacks);
  batch->firstPointOwed = rule.threeCallbacks;
  ::Engine::Transform* target = Target(kind, to);
  if (!from || !target) {
    // Nothing to fly, but the caller still waits for its answer.
    ::Engine::Debug::LogError(std::string("CurrencyAnimationManager: a start of ") + rule.containerName +
                              (from ? " has no target" : " has no source"));
    batch->Settle();
    return;
  }
  if (!IsActiveAndEnabled() || IsBeingDestroyed()) {
    // Its wait would never run: nothing flies, the caller is answered now.
    batch->Settle();
    return;
  }
  // Answered batches are dropped here, so the list does not grow with the number of starts.
  std::erase_if(batches_, [](const std::shared_ptr<Batch>& b) { return !b->completionOwed; });
  batches_.push_back(batch);
  KindState& state = State(kind);
  // The icons' end points are fixed now, before the delay. The label reads the source's position
  // after it, so a source that moves meanwhile takes the label along but not the icons.
  state.positionTo = AtDepth(target->Position(), rule.depth);
  // Gives ten icons for a start running alone: AnimNext counts down before it builds, so the first
  // icon leaves 9 and the tenth leaves 0.
  state.iterationCounter = 10;
  state.positionRef = AtDepth(from->Position(), rule.depth);
  // Makes the next launch of this kind reset the hover delay.
  state.firstRun = true;
  Initiate(kind, from, value, delay, std::move(batch));
}

// ---- Inside a batch ------------------------------------------------------------------------

void CurrencyAnimationManager::Initiate(Kind kind, ::Engine::Transform* from, int32_t value, float delay,
                                        std::shared_ptr<Batch> batch) {
  ::Engine::Handle<CurrencyAnimationManager> self(this);
  ::Engine::Handle<::Engine::Transform> source(from);
  // The wait keeps handles, since the manager or the source may be destroyed before it ends.
  VARNUtils::WaitForSecondsGlobal(this, delay, [self, kind, source, value, batch] {
    // (A manager that was disabled meanwhile has answered it already.)
    if (!self || !batch->completionOwed) return;
    self->ShowLabel(source.Get(), value);
    self->AnimNext(kind, batch);
  });
}

void CurrencyAnimationManager::EndChain(Batch& batch) {
  // Closed first, so that SettleIfDone can answer at once if no icon was built or all have landed.
  // Otherwise the last landing answers.
  batch.chainOpen = false;
  batch.SettleIfDone();
}

void CurrencyAnimationManager::AnimNext(Kind kind, const std::shared_ptr<Batch>& batch) {
  KindState& state = State(kind);
  // The counter belongs to the kind, so with overlapping starts another batch's chain may have
  // used it up. This batch then settles by its flights and not by a last icon.
  if (state.iterationCounter < 1) {
    EndChain(*batch);
    return;
  }
  ::Engine::RandomSource& random = ::Engine::PresentationRandom::Source();
  // s1 is the scale while the icon hovers, s2 the one it shrinks to as it lands.
  const float s1 = random.Range(0.4f, 0.6f);
  const float s2 = random.Range(0.3f, 0.5f);
  --state.iterationCounter;
  const int slot = TakeIcon(state);
  // All icons are in use: the batch goes on with those already built, and none of them is marked
  // as last.
  if (slot < 0) {
    EndChain(*batch);
    return;
  }
  ::Engine::GameObject* icon = state.objects[static_cast<size_t>(slot)].Get();
  icon->GetTransform()->SetPosition(state.positionRef);
  if (UICurrencyIconAnimationHelper* marker = Marker(icon)) {
    // The first icon of each start carries its first-point callback, so an
    // overlapping start of the kind cannot take it away.
    marker->isFirstInAnimation = Rule(kind).threeCallbacks && !batch->builtAny;
    // The counter has already been lowered, so zero here means that no further icon follows.
    marker->isLastInAnimation = state.iterationCounter < 1;
  }
  batch->builtAny = true;
  Fly(kind, batch, static_cast<size_t>(slot), s1, s2);
}

// Builds the whole flight in one sequence. With d at 0 the icon hovers until 0.3 seconds, reaches
// its target at 1.3, and is gone and reported at 1.5. With d at 0.32 the same moments are 0.62,
// 1.62 and 1.82, so a larger d lengthens the hover and does not hold back the launch.
void CurrencyAnimationManager::Fly(Kind kind, const std::shared_ptr<Batch>& batch, size_t slot, float s1, float s2) {
  KindState& state = State(kind);
  ::Engine::RandomSource& random = ::Engine::PresentationRandom::Source();
  // Up to 50 units around the source and up to 10 around the target, so the icons spread out and
  // gather again.
  const Vector3 hover = state.positionRef + Vector3(random.InsideUnitCircle()) * 50;
  const Vector3 land = state.positionTo + Vector3(random.InsideUnitCircle()) * 10;
  const float d = state.animNextDelay;

  auto flight = std::make_shared<Flight>();
  flight->batch = batch;
  flight->icon = state.objects[slot];
  flight->slot = slot;
  // Reserves the icon, which stays inactive until Launch.
  state.awaitingLaunch[slot] = true;
  // Counted before the launch, so the batch cannot settle while this icon is waiting to begin.
  ++batch->flightsInAir;

  ::Engine::Transform* t = flight->icon->GetTransform();
  ::Engine::Handle<CurrencyAnimationManager> self(this);
  ::Engine::Sequence seq = Tweens::NewSequence();
  // Launch runs from the sequence, so the next icon is built when this one begins to move.
  seq.InsertCallback(0, [self, kind, flight] {
    if (self) self->Launch(kind, *flight);
  });
  seq.Insert(0, Tweens::Scale(t, Vector3{s1, s1, s1}, d + 0.3f).SetEase(Ease::OutBack));
  seq.Insert(0, Tweens::Move(t, hover, d + 0.3f).SetEase(Ease::OutQuart));
  seq.InsertCallback(d + 0.3f, [self, kind, flight] {
    if (self) self->Depart(kind, *flight);
  });
  seq.Insert(d + 0.3f, Tweens::Move(t, land, 1.0f).SetEase(Ease::InQuart));
  seq.Insert(d + 0.65f, Tweens::Scale(t, 1.0f, 0.6f).SetEase(Ease::OutCubic));
  seq.Insert(d + 1.2f, Tweens::Scale(t, Vector3{s2, s2, s2}, 0.2f).SetEase(Ease::OutQuart));
  seq.Insert(d + 1.4f, Tweens::Scale(t, 0.0f, 0.1f).SetEase(Ease::OutCirc));
  seq.InsertCallback(d + 1.5f, [self, kind, flight] {
    if (self) self->Arrive(kind, *flight);
  });
  // Covers a flight stopped early; after a normal landing the ended flag makes Killed return.
  seq.OnKill([self, kind, flight] {
    if (self) self->Killed(kind, *flight);
  });
  // SettleBatches kills by the icon's transform, so the sequence has to be filed under it.
  seq.SetTarget(t);
  if (const char* id = Rule(kind).flightId) seq.SetId(id);
}

// Shows the icon, moves the kind's shared values on for the next one and then builds it. AnimNext
// comes last because it reads the delay and positions set here, and TakeIcon must already see this
// icon as active.
void CurrencyAnimationManager::Launch(Kind kind, Flight& flight) {
  KindState& state = State(kind);
  flight.launched = true;
  state.awaitingLaunch[flight.slot] = false;
  // The first launch adds no delay or depth, so the second icon starts from the same values.
  if (state.firstRun) {
    state.firstRun = false;
    state.animNextDelay = 0;
    if (Rule(kind).firstFlightResetsBurstIndex)
      state.helperIterationCounter = 9;
    else
      state.iterationCounter = 9;
  } else {
    // Each later icon starts and lands a little farther back.
    state.positionRef.z += 0.01f * static_cast<float>(state.iterationCounter);
    // With a start depth of 2 the second launch finds the counter at 8 and gives the third icon
    // 2.08; the third launch finds 7 and gives the fourth 2.15. The landing depth follows the
    // start's, so an icon keeps one depth all the way.
    state.positionTo.z = state.positionRef.z;
    // The third icon hovers 0.04 seconds longer than the second, and the tenth 0.32 longer, which
    // spreads out the landings.
    state.animNextDelay += 0.04f;
  }
  if (::Engine::GameObject* icon = flight.icon.Get()) {
    // The queue keeps the order of launching, which HideOldestIcon follows.
    state.objectsQueue.push_back(flight.icon);
    icon->SetActive(true);
  }
  AnimNext(kind, flight.batch);
}

// Called when the hover ends and the icon sets off for its target. The sound goes with the last
// icon, and the first-point callback with the first icon's departure, not its landing.
void CurrencyAnimationManager::Depart(Kind kind, Flight& flight) {
  UICurrencyIconAnimationHelper* marker = Marker(flight.icon.Get());
  if (!marker) return;
  if (marker->isLastInAnimation)
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(Rule(kind).sound);
  if (Rule(kind).threeCallbacks && marker->isFirstInAnimation) {
    marker->isFirstInAnimation = false;
    flight.batch->FirstPoint();
  }
}

void CurrencyAnimationManager::Arrive(Kind kind, Flight& flight) {
  KindState& state = State(kind);
  // Read before the burst is played, because PlayTopHUDParticle places the burst there.
  if (::Engine::GameObject* icon = flight.icon.Get()) state.posParticleTopHUD = icon->GetTransform()->LocalPosition();
  PlayTopHUDParticle(kind);
  HideOldestIcon(state);

  // Set before any callback, so a kill that follows does not count this flight down again.
  flight.ended = true;
  Batch& batch = *flight.batch;
  --batch.flightsInAir;
  UICurrencyIconAnimationHelper* marker = Marker(flight.icon.Get());
  // The last icon answers for the batch even if others are still in the air. A batch without a
  // marked last icon is settled by its final landing.
  if (marker && marker->isLastInAnimation) {
    marker->isLastInAnimation = false;
    batch.Settle();
  } else {
    batch.SettleIfDone();
  }
  // Comes after the settling, so for the last icon the completion is heard before its single-point
  // callback. Killed flights do not report a point.
  if (Rule(kind).threeCallbacks) batch.callbacks.actionSinglePointComplete.InvokeIfSet();
}

// Does for a stopped flight what its landing would have done for the batch, without the burst or
// the sound.
void CurrencyAnimationManager::Killed(Kind kind, Flight& flight) {
  // A flight that landed has nothing left to do.
  if (flight.ended) return;
  flight.ended = true;
  KindState& state = State(kind);
  Batch& batch = *flight.batch;
  --batch.flightsInAir;
  if (!flight.launched) {
    // Killed before it began: it will build no next icon.
    state.awaitingLaunch[flight.slot] = false;
    // Launch would have built the next icon, so nothing more can follow from this flight.
    batch.chainOpen = false;
  }
  if (UICurrencyIconAnimationHelper* marker = Marker(flight.icon.Get())) {
    if (marker->isLastInAnimation) {
      marker->isLastInAnimation = false;
      batch.Settle();
    }
    // The flag is still set only if the icon was stopped before it departed.
    if (marker->isFirstInAnimation) {
      marker->isFirstInAnimation = false;
      batch.FirstPoint();
    }
  }
  // An icon that was not launched is not in the queue, and hiding here would take away another
  // flight's icon.
  if (flight.launched) HideOldestIcon(state);
  batch.SettleIfDone();
}

// Hides the front of the queue, not the caller's own icon. A launched flight calls this once, on
// landing or when killed, so the queue empties with the last of them.
void CurrencyAnimationManager::HideOldestIcon(KindState& state) {
  if (state.objectsQueue.empty()) return;
  if (::Engine::GameObject* oldest = state.objectsQueue.front().Get()) oldest->SetActive(false);
  state.objectsQueue.pop_front();
}

// Plays the next burst, counting the index down. After a reset to 9, ten landings use 9 to 0, the
// tenth also schedules hiding the container, and the landing after that finds -1 and begins again
// at 9.
void CurrencyAnimationManager::PlayTopHUDParticle(Kind kind) {
  KindState& state = State(kind);
  if (state.helperIterationCounter == 0) {
    ::Engine::Handle<::Engine::GameObject> container = state.containerParticles;
    VARNUtils::WaitForSecondsGlobal(this, 1.2f, [container] {
      if (container) container->SetActive(false);
    });
  }
  if (state.helperIterationCounter < 0) state.helperIterationCounter = 9;
  // Switched on before the burst is played, as the bursts are its children.
  if (state.containerParticles) state.containerParticles->SetActive(true);
  const auto index = static_cast<size_t>(state.helperIterationCounter);
  // With fewer bursts than the index asks for nothing is played, but the count still goes down.
  if (index < state.sparksTopHUDParticles.size())
    if (::Engine::ParticleSystem* burst = state.sparksTopHUDParticles[index].Get()) {
      burst->GetTransform()->SetLocalPosition(
          {state.posParticleTopHUD.x, state.posParticleTopHUD.y, Rule(kind).burstZ});
      burst->Play();
      FlashParticlePicture(*burst, 0.4f, 0.35f);
    }
  --state.helperIterationCounter;
}

// ---- The label -----------------------------------------------------------------------------

void CurrencyAnimationManager::ShowLabel(::Engine::Transform* from, int32_t value) {
  if (labelObjects.empty()) return;
  // Brings an index outside the pool back to the first label before it is used.
  if (labelId < 0 || static_cast<size_t>(labelId) >= labelObjects.size()) labelId = 0;
  const ::Engine::Handle<TextMeshOutline> handle = labelObjects[static_cast<size_t>(labelId)];
  // The labels take turns: with three of them the order is 0, 1, 2, 0.
  labelId = (labelId + 1) % static_cast<int32_t>(labelObjects.size());
  TextMeshOutline* label = handle.Get();
  if (!label) return;
  if (!from) {
    ::Engine::Debug::LogError("CurrencyAnimationManager: the label's source is gone");
    return;
  }
  label->GetGameObject()->SetActive(true);
  label->SetTextDirectly("+" + VARNExtensions::KiloFormat(value));
  ::Engine::Transform* t = label->GetTransform();
  const Vector3 at = from->Position();
  // The label's last run left it enlarged and faded out, so scale, place and alpha are all set
  // back.
  t->SetLocalScale({0, 0, 0});
  t->SetPosition({at.x + 10, at.y + 20, 0.5f});
  label->SetColor(label->Color().WithAlpha(1));

  ::Engine::Handle<CurrencyAnimationManager> self(this);
  ::Engine::Sequence seq = Tweens::NewSequence();
  seq.Insert(0, Tweens::Scale(t, Vector3{1.5f, 1.5f, 1.5f}, 0.4f).SetEase(Ease::OutBack));
  // The label starts at y + 20, so it climbs 100 units while it fades over the same 1.2 seconds.
  seq.Insert(0, Tweens::MoveY(t, at.y + 120, 1.2f).SetEase(Ease::OutSine));
  seq.Insert(0, LabelAlphaTween(handle, 0, 1.2f).SetEase(Ease::InOutQuad));
  seq.OnComplete([self] {
    if (self) self->HideLabel();
  });
  seq.SetTarget(t);
  labelObjectsQueue.push_back(handle);
}

// All label sequences last 1.2 seconds, so they finish in the order they were shown, and the front
// of the queue is the one that is done.
void CurrencyAnimationManager::HideLabel() {
  if (labelObjectsQueue.empty()) return;
  if (TextMeshOutline* oldest = labelObjectsQueue.front().Get()) oldest->GetGameObject()->SetActive(false);
  labelObjectsQueue.pop_front();
}

}  // namespace Quenthal
