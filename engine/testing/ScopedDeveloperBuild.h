#pragma once
// Lets a test of the developer build see what the other kind of build does:
// while one lives, Application::IsDeveloperBuild answers as it says; the
// answer before it comes back when it ends. Main thread.

#include <optional>

namespace Engine {

class ScopedDeveloperBuild {
 public:
  explicit ScopedDeveloperBuild(bool developer);
  ~ScopedDeveloperBuild();
  ScopedDeveloperBuild(const ScopedDeveloperBuild&) = delete;
  ScopedDeveloperBuild& operator=(const ScopedDeveloperBuild&) = delete;

 private:
  std::optional<bool> previous_;
};

}  // namespace Engine
