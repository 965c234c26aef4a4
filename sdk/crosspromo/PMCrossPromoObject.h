#pragma once
// The one on-screen view of cross-promotion: it shows one downloaded
// creative at a time under the overlay camera "VelmoCamera", as an
// interstitial (fullscreen or rect, with a close button and a dimmer behind
// it), a banner along the bottom edge or a screen ad, and reports every
// outcome through its ten events with the location it was asked under.
//
// Its template carries three one-unit quads with touch-observing colliders:
// the creative, the close button and the dimmer, so a quad's scale is its
// size in world units, and the camera keeps one world unit to one screen
// pixel. Layout is computed again only when the screen or the camera's
// aspect changed.
//
// Rules it keeps: each show takes one use of the overlay camera (a banner
// reload keeps the banner's) and each click on an interstitial, closing or
// hiding gives it back, so the camera is on exactly while a creative is on
// screen; the view owns the texture on screen and destroys it when the
// creative leaves, and a banner reload destroys the one it replaces. Main
// thread.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "sdk/crosspromo/PMCrossPromoTypes.h"

namespace Engine {
class Camera;
class Sprite;
}  // namespace Engine

namespace Orvandel::Assets {
class Texture2D;
}

namespace PM {

class ObserverColliderPMGUI;
class ObserverTouchPMGUI;
class PMCrossPromoApplication;
class PMCrossPromoCreative;

class PMCrossPromoObject final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<PMCrossPromoObject> {
 public:
  using Texture = std::shared_ptr<::Orvandel::Assets::Texture2D>;
  using CreativePointer = std::shared_ptr<PMCrossPromoCreative>;
  using ApplicationPointer = std::shared_ptr<PMCrossPromoApplication>;
  // (location, application of the creative; null when its document went).
  using ViewEvent = ::Engine::Event<const std::string&, const ApplicationPointer&>;

  static constexpr const char* TemplatePath = "PluginManager/CrossPromo/CrossPromo";
  // Where the window finds the pictures of the creative and close quads.
  static constexpr const char* CreativePicture = "Sprites/PluginManager/crossPromoCreative";
  static constexpr const char* ClosePicture = "Sprites/PluginManager/crossPromoClose";
  static constexpr const char* DimnessKey = "PM_CP_DIMNESS";
  static constexpr const char* DimnessIsColliderKey = "PM_DIMNESS_IS_COLLIDER";
  // How long after an interstitial shows its layout follows the screen.
  static constexpr float FollowScreenSeconds = 3;

  // The three quads, set by the template.
  ::Engine::Handle<ObserverColliderPMGUI> getItCollider;
  ::Engine::Handle<ObserverColliderPMGUI> closeCollider;
  ::Engine::Handle<ObserverColliderPMGUI> dimnessCollider;

  // Binds the view to the overlay camera (found among the enabled cameras),
  // computes the first layout and follows the plug-in manager's
  // configuration.
  void Initialize();
  // A fullscreen or rect creative; refused with InterstitialFailEvent while
  // busy, without a texture, or when the texture's orientation is the
  // screen's opposite (a square one is never refused).
  void ShowInterstitial(const CreativePointer& creative, const std::string& location, Texture texture);
  // A banner; a reload replaces the banner on screen, else a busy view
  // raises BannerFailEvent.
  void ShowBanner(const CreativePointer& creative, const std::string& location, Texture texture, bool isReload);
  // A screen ad (a PMCrossPromoScreenAd gives its height and alignment);
  // ScreenAdFailEvent while busy.
  void ShowScreenAd(const CreativePointer& creative, const std::string& location, Texture texture);
  // Each hides only its own kind, with its hide event.
  void HideBanner();
  void HideScreenAd();
  bool IsDisplayed() const { return isDisplayed; }
  // Lays the creative out again when the screen changed; the overlay
  // camera calls it after a new size.
  void UpdateSize();
  // The close button's picture, downloaded from the document's "cross".
  void SetCloseButtonTexture(Texture texture);

  // What is on screen.
  const CreativePointer& Creative() const { return creative; }
  const std::string& Location() const { return location; }
  const Texture& CreativeTexture() const { return creativeTexture; }
  ::Engine::Camera* PMCamera() const { return pmCamera.Get(); }
  // The dimmer's alpha now.
  float Dimness() const;

  ViewEvent InterstitialClickEvent;
  ViewEvent InterstitialCloseEvent;
  ViewEvent InterstitialFailEvent;
  ViewEvent BannerClickEvent;
  // The view never raises it; the mechanism listens to it all the same.
  ViewEvent BannerCloseEvent;
  ViewEvent BannerFailEvent;
  ViewEvent BannerHideEvent;
  ViewEvent ScreenAdClickEvent;
  ViewEvent ScreenAdFailEvent;
  ViewEvent ScreenAdHideEvent;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // [SECTION] layout
  void InitialCalculation();
  void CalculateScales();
  void SetZeroSize();
  bool IsScreenSizeChange() const;
  void SetCorrectObjectSizeAndPos();
  // Screen pixels (origin lower left) to the world, at the view's depth.
  ::Engine::Vector3 ScreenToWorld(float x, float y) const;
  ::Engine::Vector3 CloseCornerPoint() const;
  float OrthographicSize() const;
  float Aspect() const;
  void ApplyDimness();
  void SetDimness(float value);

  // [SECTION] showing and leaving
  void Display(const CreativePointer& shown, const std::string& at, Texture texture);
  void Leave(const ViewEvent& event);
  void ClearMemory();
  ::Engine::Routine FollowScreenAfterShow();
  ::Engine::Routine CloseAfterEndOfFrame();

  // [SECTION] touches
  void RegisterCrossPromoClick(ObserverTouchPMGUI& touch);
  void RegisterRedCrossClick(ObserverTouchPMGUI& touch);
  void RegisterDimnessClick(ObserverTouchPMGUI& touch);
  void LogTouchDown(ObserverTouchPMGUI& touch);
  void CloseNonBanner();
  void DisplayStoreOrLink(const ApplicationPointer& application) const;
  std::string GetCampaignOfClickedApp() const;
  void SetConfiguration();

  ApplicationPointer ApplicationOf() const;
  PMCrossPromoCreativeType Kind() const;
  ::Engine::Transform* Quad(const ::Engine::Handle<ObserverColliderPMGUI>& collider) const;
  ::Engine::Sprite* DimmerSprite() const;

  ::Engine::Vector3 closeColliderPosition;
  ::Engine::Handle<::Engine::Camera> pmCamera;
  ::Engine::Vector3 interstitialScale;
  ::Engine::Vector3 dimnessScale;
  ::Engine::Vector3 redCrossScale;
  CreativePointer creative;
  std::string location;
  int unityWidth = 0;
  int unityHeight = 0;
  float unityAspect = 0;
  // The camera takes a new screen's size two frames late: a layout made in
  // between must be made again once it has.
  float unityOrthographicSize = 0;
  bool isDisplayed = false;
  bool dimmerListens = true;
  bool followsConfiguration = false;
  // The creative's picture, shown while it is on screen: the view's own.
  Texture creativeTexture;
  Texture closeTexture;
};

}  // namespace PM
