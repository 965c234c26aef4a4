#pragma once
// Scenes by name. A scene's content is a builder function registered under
// its name at start-up; loading a scene runs its builder inside a build scope,
// so Awake sees every value the builder set.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Engine {

class Runtime;

enum class LoadSceneMode { Single, Additive };

struct SceneDefinition {
  std::function<void(Scene&)> build;
  int loadFrames = 3;  // frames an asynchronous load takes before activation
};

// The process-wide list of scene builders.
class SceneRegistry {
 public:
  static void Register(const std::string& name, std::function<void(Scene&)> build, int loadFrames = 3);
  static const SceneDefinition* Find(std::string_view name);
  static bool Contains(std::string_view name) { return Find(name) != nullptr; }
};

// The runtime's loaded scenes and pending loads.
class SceneManagerState {
 public:
  explicit SceneManagerState(Runtime& runtime);
  ~SceneManagerState();

  // Loads at the end of the current frame, or at once outside a frame.
  // Returns false when no scene has that name.
  bool LoadScene(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  // An empty scene made at run time (no builder); null when one of that name
  // is already loaded.
  Scene* CreateScene(const std::string& name);
  // True while the scene is one of the loaded ones.
  bool IsValid(const Scene* scene) const;

  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(std::string_view name) const;
  Scene* DontDestroyOnLoadScene() const { return survivors_.get(); }
  std::vector<Scene*> LoadedScenes() const;
  int SceneCount() const { return static_cast<int>(loaded_.size()); }

  Event<Scene*, LoadSceneMode> SceneLoaded;
  Event<Scene*> SceneUnloaded;
  Event<Scene*, Scene*> ActiveSceneChanged;

  // Called by the frame loop at its scene-load step and after destruction.
  void ProcessFrame();
  void ReleaseUnloaded();
  void Clear();

 private:
  struct Pending {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;  // null for a synchronous load
    bool unload = false;
    int framesDone = 0;
  };
  void Activate(const std::string& name, LoadSceneMode mode);
  void Unload(Scene* scene);
  void Finish(AsyncOperation& op, bool succeeded);

  Runtime& runtime_;
  int nextHandle_ = 1;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::vector<std::unique_ptr<Scene>> unloaded_;  // kept until their objects are gone
  std::unique_ptr<Scene> survivors_;
  Scene* active_ = nullptr;
  std::vector<Pending> syncLoads_;
  std::vector<Pending> asyncOps_;
};

// The static facade on the current runtime's scenes.
class SceneManager {
 public:
  static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  static Scene* CreateScene(const std::string& name);
  static bool IsValid(const Scene* scene);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  static int SceneCount();
  static Event<Scene*, LoadSceneMode>& SceneLoaded();
  static Event<Scene*>& SceneUnloaded();
  static Event<Scene*, Scene*>& ActiveSceneChanged();
};

}  // namespace Engine
