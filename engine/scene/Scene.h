#pragma once
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: a name and the objects that belong to it.
class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

  const std::string& Name() const { return name_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int RootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

 private:
  friend class SceneManagerState;
  std::string name_;
  int handle_;
  bool loaded_ = true;
};

}  // namespace Engine
