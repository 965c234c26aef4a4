#pragma once
// The start-up scene's splash: decides when and where the game leaves it.
// The normal road waits, in this order, for the plug-in manager, for the
// default cloud container and for the central state's set-up, then starts
// the menu music and changes to SceneToLoad through the scene manager, or
// sends a player who has not finished the first tutorial fight into it. The
// instant road loads SceneToLoad straight through the engine once the
// plug-in manager (and, when asked, the cloud container) is ready: no
// music, curtains or set-up wait. Two one-shot flags make each road
// navigate once however many events arrive. A default cloud container
// marked damaged never becomes ready: the splash says so and shows the
// damaged save on its overlay, and follows the module core when it starts
// again (a new game), whose new data service it then waits on. Main thread.

#include <string>

#include "core/ServiceLink.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace Orvandel::Data {
class IDataService;
}

namespace Quenthal {

class SessionFailedIndicatorController;

class SplashController : public ::Engine::Behaviour {
 public:
  SplashController();
  ~SplashController() override;

  // --- set on the scene object ---
  std::string SceneToLoad = "IntroScene";
  // The sprite changeSplashColor tints; chosen at start.
  ::Engine::Handle<::Engine::Sprite> sprite;
  bool InstantNavigation = false;
  // Used as `sprite` when set; otherwise the sprite on the splash's own object.
  ::Engine::Handle<::Engine::Sprite> SpriteToAnimate;
  bool WaitForSaveDataReady = false;
  // Shown when the default cloud container fails to open; optional.
  ::Engine::Handle<SessionFailedIndicatorController> noInternetIndicator;

  // --- the roads' one-shot flags ---
  bool isNavigateFurtherPerformed = false;
  bool isNavigationPerformed = false;

  // The normal road's steps, in order.
  void StartNavigation();
  void startNavigationAction();
  void navigateFurtherParameters(const std::string& containerKey);
  void NavigateFurther();
  void navigateFurther();
  // The instant road's steps, in order.
  void performInstantNavigation();
  void performInstantNavigationHelper();
  void coreInitializedResultSuccess(const std::string& containerKey);
  void instantNavigation();
  // Both roads: the default container could not be opened.
  void coreInitializedResultFailed(const std::string& containerKey);
  // Both roads: the default container's stored data could not be read.
  void cloudSaveDamaged(const std::string& containerKey);

  // 0 draws the splash white, 1 black; alpha stays 1.
  void changeSplashColor(float value);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ::Engine::Delegate<void(const std::string&)> SuccessHandler();
  void FollowContainerEvents(Orvandel::Data::IDataService& data);
  void StopFollowingContainerEvents(Orvandel::Data::IDataService& data);
  // The wait for the default container on the current data service.
  void WaitForCloudSave();
  // A restarted core's data service is waited on as the first one was.
  void FollowRestartedCore();
  // Reports a container already marked damaged; true when it was.
  bool ReportDamagedSave(Orvandel::Data::IDataService& data);

  // The data service whose container events the road follows.
  Orvandel::ServiceLink<Orvandel::Data::IDataService> subscribed_;
};

}  // namespace Quenthal
