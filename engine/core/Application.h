#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The running application, as game code sees it.
class Application {
 public:
  // Asks the frame loop to stop after this frame; quit callbacks then run.
  static void Quit();
  static bool IsPlaying();
  static std::string Platform() { return "Linux"; }
  // The store package that installed the application; no store installs
  // the desktop build.
  static std::string InstallerName() { return {}; }
  // The application's version as the store shows it ("1.2.3").
  static std::string Version();
  // The application's identifier as a store knows it ("com.quenthal.game").
  static std::string Identifier();
  static std::filesystem::path PersistentDataPath();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  // A developer build (Debug and test builds) reads the switches that only
  // the debug tools set; a release build (NDEBUG) ignores them, whatever the
  // device store holds.
  static bool IsDeveloperBuild();

 private:
  friend class ScopedDeveloperBuild;
  // What IsDeveloperBuild answers instead of the build's own kind while a
  // test plays the other build; returns the answer it replaces.
  static std::optional<bool> PlayBuildKind(std::optional<bool> developer);
};

}  // namespace Engine
