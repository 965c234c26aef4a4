#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Prefetch.h"
#include "engine/core/ScopeExit.h"
#include "engine/device/Device.h"
#include "engine/device/PreferenceStore.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {
Runtime* gCurrent = nullptr;
// Every runtime alive, oldest first: the newest is the current one. A
// runtime may end before one made after it (a test host replaced by the
// next), so the one that becomes current is the newest still alive, never
// whichever was current when the ending one was made.
std::vector<Runtime*>& LiveRuntimes() {
  static std::vector<Runtime*> live;
  return live;
}
}  // namespace

Runtime* Runtime::Current() { return gCurrent; }

Behaviour* Runtime::AsBehaviour(Component* component) {
  return component->isBehaviour_ ? static_cast<Behaviour*>(component) : nullptr;
}

Runtime& Runtime::Require() {
  if (!gCurrent) throw std::logic_error("no engine runtime is running");
  return *gCurrent;
}

Runtime::Runtime(RuntimeOptions options)
    : clock_(options.clock ? std::move(options.clock) : std::make_unique<SteadyClock>()),
      dataFolder_(options.dataFolder.empty() ? Device::DefaultDataFolder() : options.dataFolder),
      targetFrameRate_(options.targetFrameRate),
      routines_(time_),
      invocations_(time_) {
  std::error_code ec;
  if (!dataFolder_.empty()) std::filesystem::create_directories(dataFolder_, ec);
  if (ec) Debug::LogWarning("Cannot create the data folder " + dataFolder_.string() + ": " + ec.message());
  // Without a data folder the store has no file: it keeps values in memory
  // and says it is not saving.
  std::string prefsPath = options.preferencesPath;
  if (prefsPath.empty() && !dataFolder_.empty()) prefsPath = (dataFolder_ / "prefs.sqlite").string();
  preferences_ = std::make_unique<PreferenceStore>(prefsPath);
  LiveRuntimes().push_back(this);
  gCurrent = this;
  scenes_ = std::make_unique<SceneManagerState>(*this);
  clockStart_ = lastClock_ = clock_->Now();
}

Runtime::~Runtime() {
  Shutdown();
  routines_.StopEverything();
  systems_.clear();
  systemsByName_.clear();
  scenes_.reset();
  preferences_.reset();
  auto& live = LiveRuntimes();
  std::erase(live, this);
  if (gCurrent == this) gCurrent = live.empty() ? nullptr : live.back();
}

template <class F>
void Runtime::ForEachSystem(const char* where, uint8_t hook, F&& call) {
  // By index: a system may add another system (lazy installs) while we walk.
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (hook && !(systems_[i].hooks & hook)) continue;
    FrameSystem& system = *systems_[i].system;
    Guarded(where, [&] { call(system); });
  }
}

template <class F>
void Runtime::ForEachBehaviour(int phase, F&& call) {
  // Behaviours added during the pass wait for the next one. By index: the
  // list may grow while we walk it.
  const std::vector<Behaviour*>& list = phaseLists_[phase];
  const size_t count = list.size();
  // The behaviours of a long list are spread over more memory than the caches
  // hold: while one run of them is called, the first lines (vtable pointer,
  // runnable byte) of the next run are asked for. A short list stays in
  // cache, where the hint only costs, and is one run.
  constexpr size_t kFetchFrom = 32768, kRun = 16;
  const size_t run = count >= kFetchFrom ? kRun : count;
  for (size_t begin = 0; begin < count; begin += run) {
    const size_t end = std::min(count, begin + run);
    if (run == kRun)
      for (size_t j = end; j < std::min(count, end + kRun); ++j) Prefetch(list[j]);
    for (size_t i = begin; i < end; ++i) {
      Behaviour* b = list[i];
      assert(!b || b->runnable_ == (b->started_ && b->enabledCalled_ && !b->IsBeingDestroyed()));
      if (b && b->runnable_) call(*b);
    }
  }
}

void Runtime::AdvanceTime() {
  const double now = clock_->Now();
  double raw = now - lastClock_;
  lastClock_ = now;
  if (raw < 0) raw = 0;
  const float unscaled = static_cast<float>(std::min<double>(raw, time_.maximumDeltaTime));
  ++time_.frameCount;
  time_.unscaledDeltaTime = unscaled;
  time_.deltaTime = unscaled * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaled;
  time_.realtime = now - clockStart_;
}

void Runtime::RunPendingStarts() {
  while (!pendingStarts_.empty()) {
    auto starts = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& h : starts) {
      Behaviour* b = h.Get();
      if (!b) continue;
      b->startQueued_ = false;
      // A behaviour disabled before its first frame starts when it is enabled again.
      if (b->started_ || !b->enabledCalled_ || b->IsBeingDestroyed()) continue;
      b->started_ = true;
      b->runnable_ = true;
      Guarded("Start", [&] { b->Start(); });
    }
  }
}

void Runtime::Frame() {
  inFrame_ = true;
  AdvanceTime();
  ForEachSystem("input", FrameSystem::kInput, [&](FrameSystem& s) { s.OnInput(); });
  mainThread_.Pump();

  fixedAccumulator_ += time_.deltaTime;
  const float fixedStep = time_.fixedDeltaTime;
  while (fixedStep > 0 && fixedAccumulator_ + 1e-7 >= fixedStep) {
    fixedAccumulator_ -= fixedStep;
    const float frameDelta = time_.deltaTime;
    time_.inFixedStep = true;
    time_.deltaTime = fixedStep;
    time_.fixedTime += fixedStep;
    ++time_.fixedStepCount;
    RunPendingStarts();
    ForEachBehaviour(0, [&](Behaviour& b) { Guarded("FixedUpdate", [&] { b.FixedUpdate(); }); });
    ForEachSystem("physics", FrameSystem::kPhysicsStep, [&](FrameSystem& s) { s.OnPhysicsStep(fixedStep); });
    routines_.Run(RoutineScheduler::Phase::FixedUpdate);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

  RunPendingStarts();
  ForEachBehaviour(1, [&](Behaviour& b) { Guarded("Update", [&] { b.Update(); }); });
  invocations_.Run();
  routines_.Run(RoutineScheduler::Phase::Update);
  ForEachSystem("tweens", FrameSystem::kTweens, [&](FrameSystem& s) { s.OnTweens(); });
  ForEachSystem("animation", FrameSystem::kAnimation, [&](FrameSystem& s) { s.OnAnimation(); });
  RunPendingStarts();
  ForEachBehaviour(2, [&](Behaviour& b) { Guarded("LateUpdate", [&] { b.LateUpdate(); }); });
  ForEachSystem("immediate gui", FrameSystem::kImmediateGui, [&](FrameSystem& s) { s.OnImmediateGui(); });
  ForEachSystem("render", FrameSystem::kRender, [&](FrameSystem& s) { s.OnRender(); });
  routines_.Run(RoutineScheduler::Phase::EndOfFrame);
  Guarded("scene load", [&] { scenes_->ProcessFrame(); });
  ProcessDestroys();
  scenes_->ReleaseUnloaded();
  ForEachSystem("frame end", FrameSystem::kFrameEnd, [&](FrameSystem& s) { s.OnFrameEnd(); });
  if (needsCompact_) Compact();
  preferences_->Commit();
  // The frame's log lines reach the console now, not when the buffer fills.
  Debug::Flush();
  inFrame_ = false;
}

void Runtime::Run(int64_t maxFrames) {
  for (int64_t n = 0; !QuitRequested() && (maxFrames < 0 || n < maxFrames); ++n) {
    const double start = clock_->Now();
    Frame();
    // Pacing spaces frames apart; after the last one there is nothing to wait for.
    const bool last = QuitRequested() || (maxFrames >= 0 && n + 1 >= maxFrames);
    if (targetFrameRate_ > 0 && !last) {
      const double budget = 1.0 / targetFrameRate_;
      const double spent = clock_->Now() - start;
      if (spent < budget) clock_->WaitFor(budget - spent);
    }
  }
  Shutdown();
}

void Runtime::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  inFrame_ = false;
  for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
    if (b && b->awoken_ && b->GetGameObject()->ActiveInHierarchy())
      Guarded("OnApplicationQuit", [&] { b->OnApplicationQuit(); });
  ForEachSystem("quit", 0, [&](FrameSystem& s) { s.OnApplicationQuit(); });
  preferences_->Commit();
  scenes_->Clear();
  // What the teardown's callbacks make (or hand to the root) goes in a
  // further pass; a callback that makes objects in every pass is cut off.
  constexpr int kMaxPasses = 16;
  for (int pass = 0;; ++pass) {
    bool any = false;
    for (auto& o : objects_) {
      if (!o || o->GetTransform()->Parent()) continue;
      any = true;
      if (o->IsBeingDestroyed())
        destroyQueue_.push_back(o.get());
      else
        MarkForDestroy(*o);
    }
    if (!any) break;
    if (pass == kMaxPasses) {
      Debug::LogError("Shutdown: objects are still being made by teardown callbacks; they are left undestroyed");
      break;
    }
    ProcessDestroys();
    scenes_->ReleaseUnloaded();
  }
  routines_.StopEverything();
  preferences_->Commit();
  Debug::Flush();
}

void Runtime::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
    if (b && b->awoken_ && b->GetGameObject()->ActiveInHierarchy())
      Guarded("OnApplicationPause", [&] { b->OnApplicationPause(paused); });
  ForEachSystem("pause", 0, [&](FrameSystem& s) { s.OnApplicationPause(paused); });
  if (paused) preferences_->Commit();
}

void Runtime::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
    if (b && b->awoken_ && b->GetGameObject()->ActiveInHierarchy())
      Guarded("OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
}

std::vector<GameObject*> Runtime::AllGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (o) out.push_back(o.get());
  return out;
}

size_t Runtime::GameObjectCount() const {
  return std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o != nullptr; });
}

Runtime::BuildScope::BuildScope(Runtime& runtime) : runtime_(runtime) { ++runtime_.buildDepth_; }
Runtime::BuildScope::~BuildScope() {
  if (--runtime_.buildDepth_ == 0) runtime_.FlushBuild();
}

void Runtime::FlushBuild() {
  while (!pendingAwakes_.empty()) {
    auto awakes = std::move(pendingAwakes_);
    pendingAwakes_.clear();
    for (auto& h : awakes) {
      Behaviour* b = h.Get();
      if (!b || b->awoken_ || b->IsBeingDestroyed() || !b->GetGameObject()->ActiveInHierarchy()) continue;
      CallAwake(*b);
      if (b->enabled_ && b->GetGameObject()->ActiveInHierarchy()) CallEnable(*b);
    }
  }
}

GameObject* Runtime::CreateGameObject(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  raw->scene_ = buildTarget_ ? buildTarget_ : scenes_->GetActiveScene();
  raw->slot_ = objects_.size();
  objects_.push_back(std::move(object));
  raw->transform_ = raw->AddComponent<Transform>();
  if (parent) raw->transform_->SetParent(parent, false);
  return raw;
}

void Runtime::CallAwake(Behaviour& b) {
  b.awoken_ = true;
  Guarded("Awake", [&] { b.Awake(); });
}

void Runtime::CallEnable(Behaviour& b) {
  if (b.enabledCalled_ || b.IsBeingDestroyed()) return;
  b.enabledCalled_ = true;
  b.runnable_ = b.started_;
  Guarded("OnEnable", [&] { b.OnEnable(); });
  if (!b.started_ && !b.startQueued_) {
    b.startQueued_ = true;
    pendingStarts_.push_back(&b);
  }
}

void Runtime::CallDisable(Behaviour& b) {
  if (!b.enabledCalled_) return;
  b.enabledCalled_ = false;
  b.runnable_ = false;
  Guarded("OnDisable", [&] { b.OnDisable(); });
}

void Runtime::OnComponentAttached(Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b) return;
  b->registered_ = true;
  b->isBehaviour_ = true;
  b->GetGameObject()->hasBehaviours_ = true;
  b->slot_ = behaviours_.size();
  behaviours_.push_back(b);
  for (int phase = 0; phase < 3; ++phase) {
    if (!(b->phases_ & (1 << phase))) continue;
    b->phaseSlots_[phase] = phaseLists_[phase].size();
    phaseLists_[phase].push_back(b);
  }
  GameObject& owner = *b->GetGameObject();
  if (!owner.ActiveInHierarchy()) return;
  if (buildDepth_ > 0) {
    pendingAwakes_.push_back(b);
    return;
  }
  CallAwake(*b);
  if (b->enabled_ && owner.ActiveInHierarchy()) CallEnable(*b);
}

void Runtime::OnBehaviourEnabledChanged(Behaviour& b) {
  if (!b.awoken_ || !b.GetGameObject()->ActiveInHierarchy()) return;
  if (b.enabled_) {
    CallEnable(b);
  } else {
    CallDisable(b);
  }
}

void Runtime::ChildActivationChanged(GameObject& object, bool wasActiveInHierarchy) {
  // A teardown's callbacks may carry objects over the edge of a dying tree
  // (a row giving its borrowed icons back to their pool): what lands under a
  // dying parent goes with it; what leaves one for a living parent, or for the
  // root of a loaded scene, lives on, unless it was itself asked to go.
  const Transform* parent = object.transform_->Parent();
  const bool parentDying = parent && parent->GetGameObject()->IsBeingDestroyed();
  auto queued = [&](const Object* o) {
    return std::any_of(destroyQueue_.begin(), destroyQueue_.end(), [&](auto& h) { return h.Get() == o; });
  };
  bool revived = false;
  if (parentDying != object.IsBeingDestroyed()) {
    object.ShapeChanged();
    std::vector<GameObject*> subtree;
    CollectDestroy(object, subtree);
    if (parentDying) {
      for (GameObject* o : subtree) {
        o->MarkDestroying();
        for (auto& c : o->components_) c->MarkDestroying();
      }
    } else if (!parent && object.scene_ && !object.scene_->IsLoaded()) {
      // The root of a scene being unloaded goes with the scene.
      if (!queued(&object)) destroyQueue_.push_back(&object);
    } else if (!queued(&object)) {
      revived = true;
      for (GameObject* o : subtree) {
        // Kept going: whatever below was itself asked to go, with its own subtree.
        bool asked = false;
        for (GameObject* up = o; !asked && up != &object; up = up->Parent()) asked = queued(up);
        if (asked) continue;
        o->destroying_ = false;
        for (auto& c : o->components_) {
          if (queued(c.get())) continue;
          c->destroying_ = false;
          if (auto* b = AsBehaviour(c.get())) b->runnable_ = b->started_ && b->enabledCalled_;
        }
      }
    }
  }
  const bool now = object.ActiveInHierarchy();
  if (now != wasActiveInHierarchy || (revived && now)) SetHierarchyActive(object, now);
}

void Runtime::SetHierarchyActive(GameObject& object, bool active) {
  for (size_t i = 0; object.hasBehaviours_ && i < object.components_.size(); ++i) {
    auto* b = AsBehaviour(object.components_[i].get());
    if (!b || b->IsBeingDestroyed()) continue;
    if (active) {
      if (!b->awoken_) {
        if (buildDepth_ > 0) {
          pendingAwakes_.push_back(b);
          continue;
        }
        CallAwake(*b);
      }
      if (b->enabled_ && object.ActiveInHierarchy()) CallEnable(*b);
    } else {
      CallDisable(*b);
      routines_.StopAll(b);
    }
  }
  // The children as they stood when the walk reached this object, kept on one
  // stack shared by the whole walk (callbacks may reparent them meanwhile),
  // so switching a tree allocates nothing.
  const auto& children = object.transform_->Children();
  const size_t begin = walkStack_.size();
  walkStack_.insert(walkStack_.end(), children.begin(), children.end());
  const size_t end = walkStack_.size();
  ScopeExit popChildren([&] { walkStack_.resize(begin); });
  for (size_t i = begin; i < end; ++i) {
    GameObject& c = *walkStack_[i]->GetGameObject();
    if (c.activeSelf_) SetHierarchyActive(c, active);
  }
}

void Runtime::MoveToScene(GameObject& object, Scene* scene) {
  object.scene_ = scene;
  for (Transform* child : object.transform_->Children()) MoveToScene(*child->GetGameObject(), scene);
}

void Runtime::DestroySceneObjects(Scene* scene) {
  const bool passRunning = !destroyQueue_.empty();
  // Between frames the callbacks may make objects in the scene that is going
  // (it is still the active one): they go with it in a further pass.
  constexpr int kMaxPasses = 16;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    bool any = false;
    for (auto& o : objects_)
      if (o && o->scene_ == scene && !o->transform_->Parent() && !o->IsBeingDestroyed()) {
        MarkForDestroy(*o);
        any = true;
      }
    if (!any || inFrame_ || passRunning) return;
    ProcessDestroys();
  }
}

void Runtime::Destroy(Object* object, float delaySeconds) {
  if (!object || object->IsBeingDestroyed()) return;
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({time_.time + delaySeconds, object});
    return;
  }
  if (dynamic_cast<Transform*>(object)) {
    Debug::LogError("Destroying a transform is not allowed; destroy its game object instead");
    return;
  }
  // Outside a frame the queue holds entries only while a pass runs: a destroy
  // asked by its callbacks joins that pass instead of starting one inside it.
  const bool passRunning = !destroyQueue_.empty();
  MarkForDestroy(*object);
  if (!inFrame_ && !passRunning) ProcessDestroys();
}

void Runtime::MarkForDestroy(Object& object) {
  if (object.destroying_) return;
  auto* go = dynamic_cast<GameObject*>(&object);
  auto* component = go ? nullptr : dynamic_cast<Component*>(&object);
  if (GameObject* where = go ? go : component ? component->GetGameObject() : nullptr)
    where->ShapeChanged();
  else
    HierarchyChanged();
  destroyQueue_.push_back(&object);
  if (go) {
    // The whole subtree is going: nothing in it is updated again.
    std::vector<GameObject*> subtree;
    CollectDestroy(*go, subtree);
    for (GameObject* o : subtree) {
      o->MarkDestroying();
      for (auto& c : o->components_) c->MarkDestroying();
    }
  } else {
    object.MarkDestroying();
  }
}

void Runtime::CollectDestroy(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform_->Children()) CollectDestroy(*child->GetGameObject(), out);
}

void Runtime::ProcessDestroys() {
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    if (time_.time + 1e-6 >= it->time) {
      if (Object* o = it->object.Get()) MarkForDestroy(*o);
      it = delayedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  // The callbacks may ask for more destroys; they join the queue and this
  // pass takes them. The entries stay until the pass ends, so a move in a
  // callback can tell what was asked to go.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    Object* o = destroyQueue_[i].Get();
    if (!o || !o->IsBeingDestroyed()) continue;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
      DestroyNow(go);
    } else {
      DestroyComponentNow(static_cast<Component*>(o));
    }
  }
  destroyQueue_.clear();
}

void Runtime::DestroyNow(GameObject* root) {
  root->ShapeChanged();
  // OnDisable and OnDestroy may move objects into and out of the tree (what
  // leaves it for a living parent lives on, see ChildActivationChanged) or
  // make new ones in it: the tree is walked afresh until every behaviour in
  // it has had its calls, and only the tree as it then stands is freed. A
  // behaviour's OnDestroy clears its awake mark, so it never runs twice.
  const Handle<GameObject> keep(root);
  std::vector<GameObject*> subtree;
  constexpr int kMaxRounds = 64;
  for (int round = 0;; ++round) {
    subtree.clear();
    CollectDestroy(*root, subtree);
    std::vector<Handle<Behaviour>> doomed;
    for (GameObject* go : subtree) {
      go->MarkDestroying();
      for (auto& c : go->components_) {
        c->MarkDestroying();
        if (auto* b = AsBehaviour(c.get()); b && (b->awoken_ || b->enabledCalled_)) doomed.push_back(b);
      }
    }
    if (doomed.empty()) break;
    if (round == kMaxRounds) {
      Debug::LogError("Destroying '" + root->Name() + "': its callbacks keep adding objects to it; the rest go unannounced");
      break;
    }
    // Each call may change the tree: a behaviour carried out to a living
    // parent by an earlier call is no longer going and is skipped.
    auto going = [](const Handle<Behaviour>& h) {
      Behaviour* b = h.Get();
      return b && b->IsBeingDestroyed() && b->GetGameObject()->IsBeingDestroyed() ? b : nullptr;
    };
    for (auto& h : doomed)
      if (Behaviour* b = going(h)) CallDisable(*b);
    for (auto& h : doomed) {
      Behaviour* b = going(h);
      if (!b) continue;
      routines_.StopAll(b);
      if (!b->awoken_) continue;
      b->awoken_ = false;
      Guarded("OnDestroy", [&] { b->OnDestroy(); });
    }
    if (!keep) return;
  }
  root->transform_->DetachFromParent();
  for (GameObject* go : subtree) {
    for (auto& c : go->components_) {
      c->MarkGone();
      if (auto* b = AsBehaviour(c.get())) {
        routines_.StopAll(b);
        ForgetBehaviour(*b);
      }
    }
    go->MarkGone();
    go->transform_->children_.clear();
    go->transform_->parent_ = nullptr;
    go->activeVersion_ = UINT64_MAX;
  }
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* go = *it;
    if (go->slot_ < objects_.size() && objects_[go->slot_].get() == go) objects_[go->slot_].reset();
  }
  needsCompact_ = true;
}

void Runtime::DestroyComponentNow(Component* component) {
  GameObject* owner = component->GetGameObject();
  owner->ShapeChanged();
  if (auto* b = AsBehaviour(component)) {
    CallDisable(*b);
    routines_.StopAll(b);
    if (b->awoken_) Guarded("OnDestroy", [&] { b->OnDestroy(); });
    ForgetBehaviour(*b);
  }
  component->MarkGone();
  auto& list = owner->components_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; }), list.end());
  // Its OnDisable and OnDestroy may have had the tree looked through (a
  // collider switched off, say) while it was still listed.
  owner->ShapeChanged();
}

void Runtime::ForgetBehaviour(Behaviour& b) {
  invocations_.CancelAll(b);
  if (b.slot_ < behaviours_.size() && behaviours_[b.slot_] == &b) behaviours_[b.slot_] = nullptr;
  for (int phase = 0; phase < 3; ++phase) {
    auto& list = phaseLists_[phase];
    const size_t slot = b.phaseSlots_[phase];
    if ((b.phases_ & (1 << phase)) && slot < list.size() && list[slot] == &b) list[slot] = nullptr;
  }
  needsCompact_ = true;
}

void Runtime::Compact() {
  std::erase(behaviours_, nullptr);
  std::erase_if(objects_, [](auto& o) { return o == nullptr; });
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
  for (int phase = 0; phase < 3; ++phase) {
    auto& list = phaseLists_[phase];
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->phaseSlots_[phase] = i;
  }
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
  needsCompact_ = false;
}

}  // namespace Engine
