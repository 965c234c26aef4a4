/*
 * Keeps the loaded scenes and carries out loads and unloads. Builders sit in a process-wide table
 * that load requests are checked against. A synchronous load runs at once outside a frame; other
 * requests queue for ProcessFrame, which runs the queued synchronous loads and then advances one
 * asynchronous operation. Unloaded scenes move to a second list, so pointers to them hold until
 * ReleaseUnloaded finds no object left in them. The static SceneManager forwards to the current
 * runtime's state.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
std::map<std::string, SceneDefinition, std::less<>>& Definitions() {
  static std::map<std::string, SceneDefinition, std::less<>> definitions;
  return definitions;
}
std::mutex& DefinitionsMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  auto* runtime = Runtime::Current();
  if (!runtime) return roots;
  // Walks every object of the runtime, so RootCount costs a full pass too. Objects already being
  // destroyed are left out.
  for (GameObject* o : runtime->AllGameObjects())
    if (o->GetScene() == this && !o->GetTransform()->Parent() && !o->IsBeingDestroyed()) roots.push_back(o);
  return roots;
}

void SceneRegistry::Register(const std::string& name, std::function<void(Scene&)> build, int loadFrames) {
  std::lock_guard lock(DefinitionsMutex());
  // At least one frame: 0 or -2 becomes 1, so an asynchronous load reports 0.9 in one call and
  // activates in a later one.
  Definitions()[name] = SceneDefinition{std::move(build), std::max(1, loadFrames)};
}

const SceneDefinition* SceneRegistry::Find(std::string_view name) {
  std::lock_guard lock(DefinitionsMutex());
  auto it = Definitions().find(name);
  // The pointer is used after the lock is released. That works because std::map doesn't move its
  // entries and none is removed here; registering the name again overwrites the definition in
  // place.
  return it == Definitions().end() ? nullptr : &it->second;
}

// The survivors' scene stays out of loaded_, so it is not counted, found by name, made active or
// unloaded by a Single load.
SceneManagerState::SceneManagerState(Runtime& runtime)
    : runtime_(runtime), survivors_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  // There is always an active scene for new objects to go into.
  loaded_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
  active_ = loaded_.back().get();
}

SceneManagerState::~SceneManagerState() = default;

bool SceneManagerState::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!SceneRegistry::Contains(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded: no scene has that name");
    return false;
  }
  // Inside a frame the load only queues, so true means accepted, not yet built.
  if (runtime_.InFrame()) {
    syncLoads_.push_back({name, mode, nullptr});
  } else {
    Activate(name, mode);
  }
  return true;
}

std::shared_ptr<AsyncOperation> SceneManagerState::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!SceneRegistry::Contains(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded: no scene has that name");
    // Completed is raised before the caller has the operation, so IsDone and Succeeded are how it
    // learns of the failure.
    Finish(*op, false);
    return op;
  }
  asyncOps_.push_back({name, mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManagerState::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!GetSceneByName(name)) {
    Debug::LogError("Scene '" + name + "' can't be unloaded: it is not loaded");
    Finish(*op, false);
    return op;
  }
  // The mode is a filler; unloads don't read it.
  Pending p{name, LoadSceneMode::Additive, op};
  p.unload = true;
  asyncOps_.push_back(std::move(p));
  return op;
}

Scene* SceneManagerState::CreateScene(const std::string& name) {
  if (GetSceneByName(name)) {
    Debug::LogError("A scene named '" + name + "' is already loaded");
    return nullptr;
  }
  // The new scene doesn't become active, and SceneLoaded is not raised for it.
  loaded_.push_back(std::make_unique<Scene>(name, nextHandle_++));
  return loaded_.back().get();
}

bool SceneManagerState::IsValid(const Scene* scene) const {
  // Compares addresses without reading through the pointer, so it can be asked about a scene whose
  // record is gone.
  return scene && std::any_of(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == scene; });
}

bool SceneManagerState::SetActiveScene(Scene* scene) {
  if (!scene || std::none_of(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == scene; }))
    return false;
  // Already active counts as success, but raises no event.
  if (scene == active_) return true;
  Scene* old = active_;
  // Set before the event, so handlers that ask for the active scene get the new one.
  active_ = scene;
  ActiveSceneChanged.Raise(old, scene);
  return true;
}

Scene* SceneManagerState::GetSceneByName(std::string_view name) const {
  // An additive load can bring in a name twice; the one loaded first is returned.
  for (auto& s : loaded_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManagerState::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : loaded_) out.push_back(s.get());
  return out;
}

void SceneManagerState::Finish(AsyncOperation& op, bool succeeded) {
  // All fields are set before Completed is raised, so its handlers see the final state. A failure
  // also ends at progress 1.
  op.progress_ = 1.0f;
  op.done_ = true;
  op.succeeded_ = succeeded;
  op.Completed.Raise(&op);
}

void SceneManagerState::Unload(Scene* scene) {
  // Cleared first, so code run by the teardown already sees the scene as not loaded.
  scene->loaded_ = false;
  runtime_.DestroySceneObjects(scene);
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == scene; });
  if (it == loaded_.end()) return;
  // The record changes lists instead of being deleted: the events below and objects not yet gone
  // still point to it.
  unloaded_.push_back(std::move(*it));
  loaded_.erase(it);
  SceneUnloaded.Raise(scene);
  if (active_ == scene) {
    // The oldest scene left takes over, or null when none is left.
    Scene* next = loaded_.empty() ? nullptr : loaded_.front().get();
    active_ = next;
    ActiveSceneChanged.Raise(scene, next);
  }
}

void SceneManagerState::Activate(const std::string& name, LoadSceneMode mode) {
  const SceneDefinition* def = SceneRegistry::Find(name);
  if (!def) return;
  if (mode == LoadSceneMode::Single) {
    // Everything but the survivors goes with the old scenes.
    std::vector<Scene*> old;
    // Unload erases from loaded_, so the walk needs its own list. With A active and B loaded,
    // ActiveSceneChanged goes (A, B), then (B, null), and (null, new) once the new scene is built.
    for (auto& s : loaded_) old.push_back(s.get());
    for (Scene* s : old) Unload(s);
  }
  loaded_.push_back(std::make_unique<Scene>(name, nextHandle_++));
  Scene* scene = loaded_.back().get();
  // Saved and put back, because a builder that loads another scene outside a frame comes through
  // here again.
  Scene* previousTarget = runtime_.BuildTarget();
  runtime_.SetBuildTarget(scene);
  {
    // The scope closes while the scene is still the build target and before SceneLoaded is raised.
    Runtime::BuildScope scope(runtime_);
    Guarded("building scene '" + name + "'", [&] { def->build(*scene); });
  }
  runtime_.SetBuildTarget(previousTarget);
  // An additive load takes over only when no scene is active, and sceneLoadTime moves only in
  // these cases.
  if (mode == LoadSceneMode::Single || !active_) {
    Scene* old = active_;
    active_ = scene;
    runtime_.GetTime().sceneLoadTime = runtime_.GetTime().time;
    if (old != scene) ActiveSceneChanged.Raise(old, scene);
  }
  SceneLoaded.Raise(scene, mode);
}

void SceneManagerState::ProcessFrame() {
  // Taken out first, so a load queued by a builder or handler below waits for the next call. Two
  // queued Single loads both run, the second unloading the first.
  auto loads = std::move(syncLoads_);
  syncLoads_.clear();
  for (auto& p : loads) Activate(p.name, p.mode);

  // Asynchronous operations run one at a time, in the order asked.
  if (asyncOps_.empty()) return;
  Pending& p = asyncOps_.front();
  if (p.unload) {
    if (Scene* s = GetSceneByName(p.name)) Unload(s);
    auto op = p.op;
    asyncOps_.erase(asyncOps_.begin());
    Finish(*op, true);
    return;
  }
  const SceneDefinition* def = SceneRegistry::Find(p.name);
  if (p.framesDone < def->loadFrames) {
    ++p.framesDone;
    // With loadFrames 3, three calls give 0.3, 0.6 and 0.9; the fourth may activate.
    p.op->progress_ = 0.9f * static_cast<float>(p.framesDone) / static_cast<float>(def->loadFrames);
    return;
  }
  // A held-back load stays at the front, so the operations behind it wait as well.
  if (!p.op->AllowSceneActivation()) return;
  // Copied because the erase destroys p. The entry goes before Activate, whose callbacks may add
  // operations to the list.
  auto op = p.op;
  auto name = p.name;
  auto mode = p.mode;
  asyncOps_.erase(asyncOps_.begin());
  Activate(name, mode);
  Finish(*op, true);
}

void SceneManagerState::ReleaseUnloaded() {
  if (unloaded_.empty()) return;
  // A scene's record goes once no object refers to it: what a teardown's
  // callbacks made in it is sent after it first, and the record waits.
  std::vector<Scene*> inUse;
  for (GameObject* o : runtime_.AllGameObjects())
    for (auto& s : unloaded_)
      if (o->GetScene() == s.get() && std::find(inUse.begin(), inUse.end(), s.get()) == inUse.end())
        inUse.push_back(s.get());
  // Only records without objects are freed; the others are tried again on a later call.
  std::erase_if(unloaded_, [&](const std::unique_ptr<Scene>& s) {
    return std::find(inUse.begin(), inUse.end(), s.get()) == inUse.end();
  });
  // The callbacks of these destroys may unload more scenes: the list is walked
  // by value.
  for (Scene* s : inUse)
    if (std::any_of(unloaded_.begin(), unloaded_.end(), [&](auto& u) { return u.get() == s; }))
      runtime_.DestroySceneObjects(s);
}

void SceneManagerState::Clear() {
  // Drops queued work only; loaded scenes stay. The dropped operations are not finished, so IsDone
  // stays false.
  syncLoads_.clear();
  asyncOps_.clear();
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  return Runtime::Require().Scenes().LoadScene(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return Runtime::Require().Scenes().LoadSceneAsync(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  return Runtime::Require().Scenes().UnloadSceneAsync(name);
}
Scene* SceneManager::CreateScene(const std::string& name) { return Runtime::Require().Scenes().CreateScene(name); }
bool SceneManager::IsValid(const Scene* scene) {
  // Answers false when there is no runtime, where the other calls require one.
  auto* runtime = Runtime::Current();
  return runtime && runtime->Scenes().IsValid(scene);
}
Scene* SceneManager::GetActiveScene() { return Runtime::Require().Scenes().GetActiveScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return Runtime::Require().Scenes().SetActiveScene(scene); }
Scene* SceneManager::GetSceneByName(std::string_view name) {
  return Runtime::Require().Scenes().GetSceneByName(name);
}
int SceneManager::SceneCount() { return Runtime::Require().Scenes().SceneCount(); }
Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() { return Runtime::Require().Scenes().SceneLoaded; }
Event<Scene*>& SceneManager::SceneUnloaded() { return Runtime::Require().Scenes().SceneUnloaded; }
Event<Scene*, Scene*>& SceneManager::ActiveSceneChanged() {
  return Runtime::Require().Scenes().ActiveSceneChanged;
}

}  // namespace Engine
