#pragma once
// The more-games window: a canvas of its own over the game, dimmed, with
// the banner strip at the top and a scrolling list of application icons,
// rows of three, built from the more-games lists (PMMGAppList).
//
// Closed -> loading (canvas object active, icons being made one per 0.01 s
// of real time, each shown as soon as its picture is in) -> open (canvas
// enabled, its event system active) -> closed by Exit (back key, close
// button) or failed. It opens once an icon's or the strip's first picture
// is in; it fails when both lists are empty, when nothing is left to list,
// or when every listed icon has failed while the strip has no picture and
// none on the way. A second ShowMoreGames while the icons are still there
// re-opens at once. Returning to the foreground refreshes the installed
// marks, and drops icons of applications installed meanwhile when those
// are hidden. Destroyed while shown, it raises MoreGamesClosed, so that
// the touches and the back key taken for it come back. Made from its
// template on first use of Instance; one at a time. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "sdk/crosspromo/IMoreGamesWindow.h"
#include "sdk/crosspromo/PMMGAppInfo.h"

namespace Engine {
class Camera;
class UILayoutElement;
class GameObject;
class Sprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace PM {

class AppBanner;
class AppIcon;

class VelmoMoreGamesWindowManager final
    : public ::Engine::Behaviour,
      public IMoreGamesWindow,
      public ::Engine::SceneSingleton<VelmoMoreGamesWindowManager, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* TemplatePath = "PluginManager/VelmoMoreGames/VelmoMoreGamesCanvas";
  static constexpr const char* IconTemplatePath = "PluginManager/VelmoMoreGames/App";
  static constexpr const char* DimnessKey = "PM_MG_DIMNESS";

  VelmoMoreGamesWindowManager();

  // The window in the scene, else one made from the template for the
  // screen's orientation with its dimness applied; null without a template.
  static VelmoMoreGamesWindowManager* Instance();
  // The window when there is one; never makes one.
  static VelmoMoreGamesWindowManager* Existing() { return SceneSingleton::Instance(); }

  // [SECTION] What the plug-in manager asks (IMoreGamesWindow).
  // Re-parents under the parent, local placement kept.
  void Initialize(::Engine::Transform* parent) override;
  // Loading or open.
  bool IsShown() const override;
  void ShowMoreGames() override;
  int CountMoreGamesAppsToShow() override;
  ::Engine::Event<>& MoreGamesClosed() override { return moreGamesClosed_; }
  ::Engine::Event<>& MoreGamesFailed() override { return moreGamesFailed_; }
  ::Engine::Event<>& MoreGamesOpened() { return moreGamesOpened_; }

  // Disables the canvas and closes: the back key and the close button.
  void Exit();
  // Scrolls the list so that the icon comes into view.
  void UpdateContentPanel(AppIcon* icon);
  // An icon's picture came in, or failed.
  void AppIconLoaded(AppIcon* icon);
  void AppIconFailed(AppIcon* icon);

  // [SECTION] Template fields.
  // The canvas: its camera draws the window and takes its taps while enabled.
  ::Engine::Handle<::Engine::Camera> VMMoreGamecCanvas;
  ::Engine::Handle<::Engine::UIScrollArea> ScrollView;
  ::Engine::Handle<::Engine::Transform> MoreGamesListTransform;
  ::Engine::Handle<::Engine::Sprite> Dimmer;
  // The window's own input switch: its taps count only while it is active.
  ::Engine::Handle<::Engine::GameObject> EventSystem;
  ::Engine::Handle<::Engine::GameObject> MoreGamesParent;
  ::Engine::Handle<::Engine::UILayoutElement> ScrollViewLayout;
  ::Engine::Handle<::Engine::UIItem> exitButton;
  ::Engine::Handle<AppBanner> banner;

  // [SECTION] State.
  bool isLandscape = false;
  // The maker's list-height constants.
  bool isTarvosk = true;
  int32_t appsToLoad = 0;
  int32_t loadedIcons = 0;
  int32_t iconsFailedToLoad = 0;
  // The icons in list order; none while no list is built.
  std::optional<std::vector<::Engine::Handle<AppIcon>>> appIconsCreated;

  bool CanvasEnabled() const;
  // The list's preferred height now, as the height rule last set it.
  float PreferredListHeight() const { return preferredListHeight_; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void ApplyDimness();
  void SetupBanner();
  void LoadApps();
  ::Engine::Routine CreateAppObjects(std::vector<PMMGAppInfo> apps);
  ::Engine::Routine ShowMoreGamesWindow();
  ::Engine::Routine ProcessMGList(::Engine::Vector3 target);
  ::Engine::Routine WaitForInstalledAppsUpdate();
  // Every listed icon failed, the strip has no picture and none coming.
  bool NothingLeftToShow() const;
  void OnMoreGamesOpened();
  void OnMoreGamesClosed();
  void OnMoreGamesFailed();
  void OnInstalledAppsUpdated();
  void UpdateAppWindowHeight();
  void LayOutIcons();
  void LayOutPanel();
  void DestroyIcons();
  void RemoveIcon(AppIcon* icon);
  void SetCanvasEnabled(bool enabled);
  void SetEventSystemActive(bool active);
  void StopRoutines();

  ::Engine::Event<> moreGamesOpened_;
  ::Engine::Event<> moreGamesClosed_;
  ::Engine::Event<> moreGamesFailed_;
  ::Engine::RoutineHandle processMGList;
  ::Engine::RoutineHandle showMoreGames;
  ::Engine::RoutineHandle createAppObjects;
  ::Engine::RoutineHandle waitForInstalledAppsUpdate;
  float preferredListHeight_ = 0;
  // The title block under the strip, found in the panel at the first layout.
  ::Engine::Handle<::Engine::Transform> title_;
  // Icons listed by this opening; 0 when it shows the strip alone.
  int32_t iconsListed_ = 0;
};

}  // namespace PM
