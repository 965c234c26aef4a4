#pragma once
// The running engine: it owns the game objects, the scenes, time, routines,
// the main-thread queue, the preference store and the frame systems, and runs
// the frame loop. One runtime is current at a time; the static facades
// (GameObject::Find, Time, SceneManager, PlayerPrefs, ...) act on it.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Invoker.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/StdFunction.h"
#include "engine/core/Time.h"

namespace Engine {

class PreferenceStore;
class SceneManagerState;
class Scene;

struct RuntimeOptions {
  std::unique_ptr<IClock> clock;            // steady clock when empty
  std::filesystem::path dataFolder;         // the device's data folder when empty
  std::string preferencesPath;              // "<dataFolder>/prefs.sqlite" when empty; ":memory:" for none on disk
  int targetFrameRate = 60;                 // Run() paces frames to this; 0 or less: as fast as possible
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The current runtime, or null.
  static Runtime* Current();
  // The current runtime; a clear failure when there is none.
  static Runtime& Require();

  // Runs one frame.
  void Frame();
  // Runs frames until Quit is asked (or maxFrames have run, when given), then
  // shuts down: quit callbacks, preference commit, every object destroyed.
  void Run(int64_t maxFrames = -1);
  // Asks the loop to stop after the current frame. Safe from signal handlers
  // and other threads.
  void Quit() { quitRequested_.store(true); }
  bool QuitRequested() const { return quitRequested_.load(); }
  // Quit callbacks, preference commit and destruction of every object. Run
  // calls it; tests may call it directly. Idempotent.
  void Shutdown();

  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  void SetFocused(bool focused);
  bool Focused() const { return focused_; }

  TimeState& GetTime() { return time_; }
  const TimeState& GetTime() const { return time_; }
  IClock& Clock() { return *clock_; }
  MainThreadQueue& MainThread() { return mainThread_; }
  RoutineScheduler& Routines() { return routines_; }
  Invoker& Invocations() { return invocations_; }
  PreferenceStore& Preferences() { return *preferences_; }
  SceneManagerState& Scenes() { return *scenes_; }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  bool InFrame() const { return inFrame_; }

  // Frame systems, called in the order they were added. The runtime owns them.
  // A system may be added from inside another system's hook (lazy set-up on
  // first use); it joins the pass that is running.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    // The hooks are read from T: a system handed over as one of its bases
    // is called at every hook.
    const uint8_t hooks =
        raw && typeid(*raw) == typeid(T) ? FrameSystem::HooksOf<T>() : static_cast<uint8_t>(FrameSystem::kEveryHook);
    systems_.push_back({&typeid(T), hooks, std::move(system)});
    systemsByName_.clear();
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    // Asked many times a frame (input, tweens), also for systems a run
    // never adds: the type's own record is found by address, and the answer
    // of a compare by type name is kept until the next system comes.
    const std::type_info& wanted = typeid(T);
    for (const auto& s : systems_)
      if (s.type == &wanted) return static_cast<T*>(s.system.get());
    for (const auto& [type, system] : systemsByName_)
      if (type == &wanted) return static_cast<T*>(system);
    FrameSystem* found = nullptr;
    for (const auto& s : systems_)
      if (*s.type == wanted) {
        found = s.system.get();
        break;
      }
    systemsByName_.emplace_back(&wanted, found);
    return static_cast<T*>(found);
  }

  // Every live game object, in creation order.
  std::vector<GameObject*> AllGameObjects() const;
  size_t GameObjectCount() const;

  // Inside a build scope, Awake and OnEnable of new components wait until the
  // outermost scope closes (scene and template builders use this, so fields
  // the builder sets are in place before Awake).
  class BuildScope {
   public:
    explicit BuildScope(Runtime& runtime);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Runtime& runtime_;
  };

  // Used by the engine's own objects.
  GameObject* CreateGameObject(std::string name, Transform* parent);
  void Destroy(Object* object, float delaySeconds);
  void ChildActivationChanged(GameObject& object, bool wasActiveInHierarchy);
  void OnComponentAttached(Component& component);
  void OnBehaviourEnabledChanged(Behaviour& behaviour);
  void MoveToScene(GameObject& object, Scene* scene);
  // Destroys every root object of a scene (and its children), at the end of
  // the frame when inside one, at once otherwise.
  void DestroySceneObjects(Scene* scene);
  void SetBuildTarget(Scene* scene) { buildTarget_ = scene; }
  Scene* BuildTarget() const { return buildTarget_; }

 private:
  struct SystemEntry {
    const std::type_info* type;
    uint8_t hooks;  // the per-frame hooks its class overrides
    std::unique_ptr<FrameSystem> system;
  };
  struct DelayedDestroy {
    double time;
    Handle<Object> object;
  };

  void AdvanceTime();
  void RunPendingStarts();
  template <class F>
  void ForEachBehaviour(int phase, F&& call);
  // `hook`: only the systems that override it; 0 for every system.
  template <class F>
  void ForEachSystem(const char* where, uint8_t hook, F&& call);
  static Behaviour* AsBehaviour(Component* component);
  void CallAwake(Behaviour& b);
  void CallEnable(Behaviour& b);
  void CallDisable(Behaviour& b);
  void SetHierarchyActive(GameObject& object, bool active);
  void MarkForDestroy(Object& object);
  void CollectDestroy(GameObject& object, std::vector<GameObject*>& out);
  void ProcessDestroys();
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void ForgetBehaviour(Behaviour& b);
  void FlushBuild();
  void Compact();

  std::unique_ptr<IClock> clock_;
  std::filesystem::path dataFolder_;
  int targetFrameRate_;
  TimeState time_;
  double clockStart_ = 0;
  double lastClock_ = 0;
  double fixedAccumulator_ = 0;
  MainThreadQueue mainThread_;
  RoutineScheduler routines_;
  Invoker invocations_;
  std::unique_ptr<PreferenceStore> preferences_;
  std::unique_ptr<SceneManagerState> scenes_;
  std::vector<SystemEntry> systems_;
  mutable std::vector<std::pair<const std::type_info*, FrameSystem*>> systemsByName_;  // GetSystem's misses by address

  std::vector<std::unique_ptr<GameObject>> objects_;   // creation order; null after destruction
  std::vector<Behaviour*> behaviours_;                  // creation order; null after destruction
  // Per phase (fixed update, update, late update): the behaviours whose class
  // implements it, in creation order; null after destruction.
  std::vector<Behaviour*> phaseLists_[3];
  std::vector<Handle<Behaviour>> pendingStarts_;
  std::vector<Handle<Object>> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Handle<Behaviour>> pendingAwakes_;
  std::vector<Transform*> walkStack_;  // SetHierarchyActive's snapshots of children
  int buildDepth_ = 0;
  Scene* buildTarget_ = nullptr;
  bool needsCompact_ = false;
  bool inFrame_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool shutDown_ = false;
  std::atomic<bool> quitRequested_{false};
};

}  // namespace Engine
