/*
 * Puts one cross-promotion creative at a time on a picture quad, with a close quad and a dimmer
 * for interstitials, and reports what becomes of it through events. A show call measures the
 * screen again if it changed, checks the request, takes a use of the overlay camera and hands over
 * to Display, which records the state, registers the picture and lays out the quads. Touches, the
 * back key and the hide calls end in Leave, which gives the camera use back, clears the state and
 * raises the event it was given. These paths share isDisplayed, creative, location and
 * creativeTexture, and the layout relies on the sizes that InitialCalculation stored last.
 */
#include "sdk/crosspromo/PMCrossPromoObject.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/assets/Texture2D.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/resources/RuntimePictures.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "sdk/crosspromo/PMCameraControler.h"
#include "sdk/crosspromo/PMCrossPromoApplication.h"
#include "sdk/crosspromo/PMCrossPromoCreative.h"
#include "sdk/gui/ObserverColliderPMGUI.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/PMActivityTracker.h"
#include "sdk/providers/PMAdTracker.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

namespace {

using ::Engine::Vector3;
using TouchHandler = ::Engine::Delegate<void(ObserverTouchPMGUI&)>;
using ConfigurationHandler = ::Engine::Delegate<void()>;

constexpr const char* kProviderTag = "AA";
// Where the view hangs in front of the overlay camera.
constexpr Vector3 kViewOffset{0, 0, 5};

// The caller builds the message before the debug check, so its text is put together even when
// nothing is logged.
void Log(const std::string& message) {
  if (QZLogger::DEBUG()) QZLogger::Info("PMCrossPromoObject " + message);
}

std::string SizeText(Vector3 size) {
  return ::Engine::FloatToText(size.x) + " x " + ::Engine::FloatToText(size.y);
}

// A number in the invariant culture, or none (also for a value that is no
// number at all, such as NaN).
std::optional<float> ParseDimness(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::optional<float> value = ::Engine::ParseFloat(text);
  // std::clamp lets NaN through, because both its comparisons come out false, so SetDimness could
  // not stop it later.
  if (!value || std::isnan(*value)) return std::nullopt;
  return value;
}

// The layout divides by the picture's width, and by its height-to-width ratio for some kinds, so
// both sides must be above zero.
bool IsUsable(const PMCrossPromoObject::Texture& texture) {
  return texture && texture->Width() > 0 && texture->Height() > 0;
}

}  // namespace

// ---------------------------------------------------------------- [SECTION] life cycle

void PMCrossPromoObject::Awake() {
  ClaimInstance();
  // A handle that no longer resolves is skipped; the view then works without that quad.
  if (ObserverColliderPMGUI* getIt = getItCollider.Get()) {
    getIt->TouchDown.Add(TouchHandler::Bind(this, &PMCrossPromoObject::LogTouchDown));
    // The action hangs on the release of the touch; the press is merely logged.
    getIt->TouchUp.Add(TouchHandler::Bind(this, &PMCrossPromoObject::RegisterCrossPromoClick));
  }
  if (ObserverColliderPMGUI* close = closeCollider.Get()) {
    close->TouchDown.Add(TouchHandler::Bind(this, &PMCrossPromoObject::LogTouchDown));
    close->TouchUp.Add(TouchHandler::Bind(this, &PMCrossPromoObject::RegisterRedCrossClick));
  }
  if (ObserverColliderPMGUI* dimness = dimnessCollider.Get()) {
    dimness->TouchDown.Add(TouchHandler::Bind(this, &PMCrossPromoObject::LogTouchDown));
    dimness->TouchUp.Add(TouchHandler::Bind(this, &PMCrossPromoObject::RegisterDimnessClick));
  }
}

void PMCrossPromoObject::OnDestroy() {
  // Set by Initialize, so a view that was never initialized has nothing to remove. The removal
  // passes a newly bound delegate and relies on it matching the one added for the same object and
  // method.
  if (followsConfiguration)
    PlatformPluginManager::ConfigurationWasChangedEvent().Remove(
        ConfigurationHandler::Bind(this, &PMCrossPromoObject::SetConfiguration));
  // A view destroyed with a creative on screen gives its camera use back.
  if (isDisplayed) {
    // This path raises no hide or close event, unlike Leave.
    PMCameraControler::DisableVelmoCamera();
    isDisplayed = false;
    ClearMemory();
  }
  ReleaseInstance();
}

void PMCrossPromoObject::Initialize() {
  // The counter's camera first: readiness may have switched it off already,
  // and a search by name sees enabled cameras only.
  if (::Engine::Camera* camera = PMCameraControler::VelmoCamera()) {
    // Must be set before InitialCalculation, whose size, aspect and screen points come from this
    // camera when there is one.
    pmCamera = camera;
    GetTransform()->SetParent(camera->GetTransform(), false);
    // ScreenToWorld passes the same z to the camera, so the points it returns lie at the view's
    // distance.
    GetTransform()->SetLocalPosition(kViewOffset);
  } else {
    Log("found no camera named VelmoCamera; it lays out for the screen alone");
  }
  // Read before InitialCalculation moves the quad. The layout takes just the z from it, to keep
  // the cross at its own depth.
  if (::Engine::Transform* close = Quad(closeCollider)) closeColliderPosition = close->Position();
  InitialCalculation();
  // If the manager is ready, the change event may already have been raised, so the configuration
  // is applied once without waiting for it.
  if (PluginManager::IsPluginManagerReady()) SetConfiguration();
  const auto handler = ConfigurationHandler::Bind(this, &PMCrossPromoObject::SetConfiguration);
  // Removing first keeps a second Initialize from subscribing the same handler twice.
  PlatformPluginManager::ConfigurationWasChangedEvent().Remove(handler);
  PlatformPluginManager::ConfigurationWasChangedEvent().Add(handler);
  followsConfiguration = true;
}

void PMCrossPromoObject::SetConfiguration() {
  // The value must be exactly "FALSE" in capitals. The switch works one way: once the dimmer is
  // unhooked, dimmerListens stops later calls here, and another value does not hook it again.
  if (!dimmerListens || PluginManager::GetRemoteParameter(DimnessIsColliderKey) != "FALSE") return;
  if (ObserverColliderPMGUI* dimness = dimnessCollider.Get()) {
    dimness->TouchDown.Remove(TouchHandler::Bind(this, &PMCrossPromoObject::LogTouchDown));
    dimness->TouchUp.Remove(TouchHandler::Bind(this, &PMCrossPromoObject::RegisterDimnessClick));
  }
  dimmerListens = false;
  Log("the dimmer no longer closes an interstitial");
}

void PMCrossPromoObject::Update() {
  // The wait leaves the creative on screen for whatever else handles the key in this frame. With
  // nothing displayed, or with a banner, the routine ends without effect.
  if (::Engine::Input::GetKeyUp(::Engine::Input::BackKey)) StartRoutine(CloseAfterEndOfFrame());
}

// ---------------------------------------------------------------- [SECTION] layout

float PMCrossPromoObject::OrthographicSize() const {
  if (const ::Engine::Camera* camera = pmCamera.Get()) return camera->OrthographicSize();
  // Half the view's height, as a camera would report it. Without a camera one world unit is one
  // pixel: a height of 1920 gives 960.
  return static_cast<float>(::Engine::Screen::Height() / 2);
}

float PMCrossPromoObject::Aspect() const {
  if (const ::Engine::Camera* camera = pmCamera.Get()) return camera->Aspect();
  return static_cast<float>(::Engine::Screen::Width()) / static_cast<float>(::Engine::Screen::Height());
}

Vector3 PMCrossPromoObject::ScreenToWorld(float x, float y) const {
  if (const ::Engine::Camera* camera = pmCamera.Get())
    return camera->ScreenToWorldPoint({x, y, kViewOffset.z});
  // Pixels count from the lower left corner, so half the screen is taken off to get an offset from
  // the view's position. On 1080 x 1920, pixel (0, 0) lies 540 to the left and 960 below.
  const Vector3 centre = GetTransform()->Position();
  return {centre.x + x - static_cast<float>(::Engine::Screen::Width()) / 2,
          centre.y + y - static_cast<float>(::Engine::Screen::Height()) / 2, centre.z};
}

// The same margin, 5 % of the longer side, from the right and the top edge.
Vector3 PMCrossPromoObject::CloseCornerPoint() const {
  const auto width = static_cast<float>(unityWidth);
  const auto height = static_cast<float>(unityHeight);
  // On 1080 x 1920 the margin is 96 pixels, which puts the point at pixel (984, 1824).
  const float margin = 0.05f * std::max(width, height);
  Vector3 at = ScreenToWorld(width - margin, height - margin);
  at.z = closeColliderPosition.z;
  return at;
}

bool PMCrossPromoObject::IsScreenSizeChange() const {
  // Exact float comparison works here, because the stored values came from the same two calls. The
  // camera's aspect and size are compared as well, since they can change while the pixel counts
  // stay the same.
  return ::Engine::Screen::Width() != unityWidth || ::Engine::Screen::Height() != unityHeight ||
         Aspect() != unityAspect || OrthographicSize() != unityOrthographicSize;
}

// Ends with the three quads at zero size. UpdateSize and Display bring them back by laying out
// afterwards.
void PMCrossPromoObject::InitialCalculation() {
  unityWidth = ::Engine::Screen::Width();
  unityHeight = ::Engine::Screen::Height();
  unityAspect = Aspect();
  unityOrthographicSize = OrthographicSize();
  if (::Engine::Transform* close = Quad(closeCollider)) close->SetPosition(CloseCornerPoint());
  CalculateScales();
  SetZeroSize();
}

void PMCrossPromoObject::CalculateScales() {
  const float o = OrthographicSize();
  const float a = Aspect();
  // The orthographic size is half the view's height. With o = 5 and a = 0.5 the view is 5 wide and
  // 10 high, and the cross is a square of 0.5.
  interstitialScale = {2 * o * a, 2 * o, 1};
  dimnessScale = interstitialScale;
  // A square a tenth of the view's width, in either orientation.
  redCrossScale = {0.2f * o * a, 0.2f * o * a, 1};
}

void PMCrossPromoObject::SetZeroSize() {
  // The quads are hidden by scale alone; their objects and touch handlers stay as they are.
  for (const auto* collider : {&getItCollider, &closeCollider, &dimnessCollider})
    if (::Engine::Transform* quad = Quad(*collider)) quad->SetLocalScale({0, 0, 0});
}

// Sizes the quads first, then places them, since the positions depend on the new size. It can run
// again for the same creative and give the same result.
void PMCrossPromoObject::SetCorrectObjectSizeAndPos() {
  ::Engine::Transform* quad = Quad(getItCollider);
  if (!quad || !creative || !IsUsable(creativeTexture)) return;
  ::Engine::Transform* close = Quad(closeCollider);
  ::Engine::Transform* dimmer = Quad(dimnessCollider);
  const float fullWidth = interstitialScale.x;
  const float fullHeight = interstitialScale.y;
  // Both ratios are height over width, so comparing them shows which axis limits the picture. A
  // square rect (r = 1) on 1080 x 1920 (s = 1.78) is limited by the width: with one unit per pixel
  // it becomes 810 wide and 1440 / 1.78 = 810 high.
  const float r = static_cast<float>(creativeTexture->Height()) / static_cast<float>(creativeTexture->Width());
  const float s = static_cast<float>(unityHeight) / static_cast<float>(unityWidth);
  const PMCrossPromoCreativeType kind = Kind();
  const bool interstitial = kind != PMCrossPromoCreativeType::banner && kind != PMCrossPromoCreativeType::screen_ad;

  // A kind without a branch below, such as fullscreen, keeps this size: the picture is stretched
  // over the view whatever its shape.
  Vector3 size{fullWidth, fullHeight, 1};
  // On a view of 1080 x 1920 a 640 x 100 picture has r = 0.156, below 0.178, and becomes 1080 x
  // 168.75. A 320 x 80 picture has r = 0.25 and becomes 768 x 192.
  if (kind == PMCrossPromoCreativeType::banner) {
    // A thin banner spans the width; a taller one is a tenth of the height.
    size = r < 0.1f * s ? Vector3{fullWidth, r * fullWidth, 1} : Vector3{0.1f * fullHeight / r, 0.1f * fullHeight, 1};
  } else if (kind == PMCrossPromoCreativeType::screen_ad) {
    // A creative typed as a screen ad that is not of this class falls back to the full height here
    // and to the centre below.
    const auto* screenAd = dynamic_cast<const PMCrossPromoScreenAd*>(creative.get());
    // ScreenAdHeight is a fraction of the view's height: 0.5 on 1920 gives 960, and a picture with
    // r = 2 is then 480 wide.
    const float height = fullHeight * (screenAd ? screenAd->ScreenAdHeight : 1.0f);
    size = {height / r, height, 1};
  } else if (kind == PMCrossPromoCreativeType::rect) {
    // Within 75 % of the view on both axes, keeping the picture's shape.
    size = s > r ? Vector3{0.75f * fullWidth, (r / s) * 0.75f * fullHeight, 1}
                 : Vector3{(s / r) * 0.75f * fullWidth, 0.75f * fullHeight, 1};
  }
  quad->SetLocalScale(size);
  if (close) close->SetLocalScale(interstitial ? redCrossScale : Vector3{0, 0, 0});
  if (interstitial) ApplyDimness();
  if (dimmer) dimmer->SetLocalScale(interstitial ? dimnessScale : Vector3{0, 0, 0});

  // Back to the centre first. The shifts below add to the current position, so without this each
  // new layout would push an aligned screen ad further out.
  quad->SetLocalPosition({0, 0, quad->LocalPosition().z});
  Vector3 at = quad->Position();
  if (kind == PMCrossPromoCreativeType::banner) {
    // Rests the lower edge on the bottom of the view. With the bottom at -5 and a height of 1, the
    // centre goes to -4.5.
    at.y = ScreenToWorld(0, 0).y + size.y / 2;
  } else if (kind == PMCrossPromoCreativeType::screen_ad) {
    const auto* screenAd = dynamic_cast<const PMCrossPromoScreenAd*>(creative.get());
    const PMCrossPromoCreativeAligment aligment = screenAd ? screenAd->Aligment : PMCrossPromoCreativeAligment::center;
    // The shift is half the picture's own width, so a right-aligned ad starts at the view's centre
    // line rather than touching the screen's edge. A left-aligned one ends there.
    if (aligment == PMCrossPromoCreativeAligment::right) at.x += size.x / 2;
    if (aligment == PMCrossPromoCreativeAligment::left) at.x -= size.x / 2;
  } else if (close) {
    // On a rect the cross is centred on the picture's upper right corner; otherwise it goes to the
    // corner of the screen.
    close->SetPosition(kind == PMCrossPromoCreativeType::rect
                           ? Vector3{at.x + size.x / 2, at.y + size.y / 2, closeColliderPosition.z}
                           : CloseCornerPoint());
  }
  quad->SetPosition(at);
  Log("laid out " + SizeText(size) + " on " + std::to_string(unityWidth) + " x " + std::to_string(unityHeight));
}

void PMCrossPromoObject::ApplyDimness() {
  // A readable remote value wins and is stored as text for later runs. Failing that, the stored
  // one is used, and with neither the sprite keeps the alpha it has.
  const std::string remote = PluginManager::GetRemoteParameter(DimnessKey);
  if (const std::optional<float> value = ParseDimness(remote)) {
    ::Engine::PlayerPrefs::SetString(DimnessKey, remote);
    SetDimness(*value);
    return;
  }
  if (const std::optional<float> stored = ParseDimness(::Engine::PlayerPrefs::GetString(DimnessKey, "")))
    SetDimness(*stored);
}

void PMCrossPromoObject::SetDimness(float value) {
  if (::Engine::Sprite* dimmer = DimmerSprite()) dimmer->SetAlpha(std::clamp(value, 0.0f, 1.0f));
}

float PMCrossPromoObject::Dimness() const {
  const ::Engine::Sprite* dimmer = DimmerSprite();
  return dimmer ? dimmer->Alpha() : 0.0f;
}

void PMCrossPromoObject::UpdateSize() {
  // With nothing displayed the old measurements stay, and the next show call finds the change
  // itself.
  if (!IsScreenSizeChange() || !isDisplayed) return;
  InitialCalculation();
  SetCorrectObjectSizeAndPos();
}

// ---------------------------------------------------------------- [SECTION] showing

void PMCrossPromoObject::ShowInterstitial(const CreativePointer& shown, const std::string& at, Texture texture) {
  // Comes before the checks, because the orientation tests read the stored width and height.
  if (IsScreenSizeChange()) InitialCalculation();
  // Raises the fail event for every refusal, with a null application if there is no creative or
  // its application is gone. A null reason skips the warning.
  const auto refuse = [&](const char* reason) {
    if (reason && QZLogger::DEBUG()) QZLogger::Warning(std::string("ShowInterstitial - can't show! ") + reason);
    InterstitialFailEvent.Raise(at, shown ? shown->App.lock() : nullptr);
  };
  if (isDisplayed || !shown) return refuse(nullptr);
  if (!IsUsable(texture)) return refuse("The texture is null!");
  // A square picture or a square screen passes both orientation tests.
  if (texture->Width() > texture->Height() && unityWidth < unityHeight)
    return refuse("The texture is landscape but screen is portrait!");
  if (texture->Width() < texture->Height() && unityWidth > unityHeight)
    return refuse("The texture is portrait but screen is landscape!");

  // Taken after the last check, so a refused show holds no camera use and the single release in
  // Leave balances this one.
  PMCameraControler::EnableVelmoCamera();
  Display(shown, at, std::move(texture));
  StartRoutine(FollowScreenAfterShow());
}

void PMCrossPromoObject::ShowBanner(const CreativePointer& shown, const std::string& at, Texture texture,
                                    bool isReload) {
  if (IsScreenSizeChange()) InitialCalculation();
  // A reload replaces a banner; with no banner on screen it shows like any
  // banner, and it never takes the place of another kind.
  const bool replaces = isReload && isDisplayed && Kind() == PMCrossPromoCreativeType::banner;
  // A refusal leaves whatever is on screen in place.
  if ((isDisplayed && !replaces) || !shown || !IsUsable(texture)) {
    BannerFailEvent.Raise(at, shown ? shown->App.lock() : nullptr);
    return;
  }
  if (replaces) {
    // The replaced banner already holds a camera use, so none is taken here; a second one would
    // outlast the release in Leave. No hide event is raised for the old banner.
    ClearMemory();
  } else {
    PMCameraControler::EnableVelmoCamera();
  }
  Display(shown, at, std::move(texture));
}

void PMCrossPromoObject::ShowScreenAd(const CreativePointer& shown, const std::string& at, Texture texture) {
  if (IsScreenSizeChange()) InitialCalculation();
  if (isDisplayed || !shown || !IsUsable(texture)) {
    ScreenAdFailEvent.Raise(at, shown ? shown->App.lock() : nullptr);
    return;
  }
  PMCameraControler::EnableVelmoCamera();
  Display(shown, at, std::move(texture));
}

// The show calls have already checked that the creative is set and the texture usable; the texture
// is dereferenced here without another test.
void PMCrossPromoObject::Display(const CreativePointer& shown, const std::string& at, Texture texture) {
  isDisplayed = true;
  // Set before Kind and ApplicationOf are called, as both read it.
  creative = shown;
  location = at;
  const PMCrossPromoCreativeType kind = Kind();
  const ApplicationPointer application = ApplicationOf();
  const std::string appId = application ? application->appId : std::string();
  // Fullscreen and rect creatives both count as interstitial impressions.
  const PMImpressionType impression = kind == PMCrossPromoCreativeType::banner      ? PMImpressionType::cross_promo_banner
                                      : kind == PMCrossPromoCreativeType::screen_ad ? PMImpressionType::screen_ad
                                                                  : PMImpressionType::cross_promo_interstitial;
  PMActivityTracker::TrackAppImpression(appId, impression);
  // A screen ad does not count against its application's frequency cap.
  if (application && kind != PMCrossPromoCreativeType::screen_ad) application->WasDisplayed();
  // Stored before the layout, which returns early without a usable texture.
  creativeTexture = std::move(texture);
  creativeTexture->ShowAs(CreativePicture);
  SetCorrectObjectSizeAndPos();
  // Activated after the layout, so the view does not come up with the zero size left by the last
  // creative.
  GetGameObject()->SetActive(true);
  Log("shows " + appId + " at " + location);
}

::Engine::Routine PMCrossPromoObject::FollowScreenAfterShow() {
  const float until = ::Engine::Time::RealtimeSinceStartup() + FollowScreenSeconds;
  // Needs no cancelling when the creative leaves early, because UpdateSize does nothing while none
  // is displayed.
  while (::Engine::Time::RealtimeSinceStartup() < until) {
    co_await ::Engine::WaitForEndOfFrame{};
    UpdateSize();
  }
}

// ---------------------------------------------------------------- [SECTION] leaving

// The state is cleared before the event, so that a listener may show the
// next creative at once.
void PMCrossPromoObject::Leave(const ViewEvent& event) {
  // A copy, since a listener that shows the next creative overwrites the member while the event is
  // still being raised. The application is likewise fetched before the creative is dropped.
  const std::string at = location;
  const ApplicationPointer application = ApplicationOf();
  PMCameraControler::DisableVelmoCamera();
  SetZeroSize();
  isDisplayed = false;
  ClearMemory();
  creative.reset();
  GetGameObject()->SetActive(false);
  event.Raise(at, application);
}

// Leaves creative and isDisplayed alone, which lets a banner reload swap the picture while the
// view stays displayed.
void PMCrossPromoObject::ClearMemory() {
  ::Engine::RuntimePictures::Unregister(CreativePicture);
  creativeTexture.reset();
}

void PMCrossPromoObject::HideBanner() {
  if (isDisplayed && Kind() == PMCrossPromoCreativeType::banner) Leave(BannerHideEvent);
}

void PMCrossPromoObject::HideScreenAd() {
  if (isDisplayed && Kind() == PMCrossPromoCreativeType::screen_ad) Leave(ScreenAdHideEvent);
}

void PMCrossPromoObject::CloseNonBanner() {
  // A screen ad closed this way raises InterstitialCloseEvent; HideScreenAd raises
  // ScreenAdHideEvent instead.
  if (isDisplayed && Kind() != PMCrossPromoCreativeType::banner) Leave(InterstitialCloseEvent);
}

::Engine::Routine PMCrossPromoObject::CloseAfterEndOfFrame() {
  co_await ::Engine::WaitForEndOfFrame{};
  // The state is tested after the wait, so a creative that left in the meantime is not closed
  // twice.
  CloseNonBanner();
}

void PMCrossPromoObject::SetCloseButtonTexture(Texture texture) {
  // An unusable texture leaves the earlier close picture in use.
  if (!IsUsable(texture)) return;
  closeTexture = std::move(texture);
  closeTexture->ShowAs(ClosePicture);
}

// ---------------------------------------------------------------- [SECTION] touches

void PMCrossPromoObject::LogTouchDown(ObserverTouchPMGUI& /*touch*/) { Log("touch down"); }

// A banner or a screen ad stays after a click; an interstitial goes.
void PMCrossPromoObject::RegisterCrossPromoClick(ObserverTouchPMGUI& /*touch*/) {
  if (!isDisplayed || !GetGameObject()->ActiveInHierarchy()) return;
  const ApplicationPointer application = ApplicationOf();
  const PMCrossPromoCreativeType kind = Kind();
  const bool banner = kind == PMCrossPromoCreativeType::banner;
  // The store call, the tracking and the campaign text read the creative, so all of this must come
  // before Leave resets it.
  DisplayStoreOrLink(application);
  // A screen ad click is tracked as an interstitial, with the variant of the last ad.
  PMAdTracker::TrackClick(kProviderTag, banner ? PMAdType::banner : PMAdType::interstitial,
                          application ? application->appId : std::string(),
                          (banner ? PlatformPluginManager::LastBanner() : PlatformPluginManager::LastAd()).Variant(),
                          creative->Id);
  if (banner) {
    BannerClickEvent.Raise(location, application);
  } else if (kind == PMCrossPromoCreativeType::screen_ad) {
    ScreenAdClickEvent.Raise(location, application);
  } else {
    // The click event takes the place of the close event, so a clicked interstitial raises one
    // event.
    Leave(InterstitialClickEvent);
  }
}

void PMCrossPromoObject::RegisterRedCrossClick(ObserverTouchPMGUI& /*touch*/) {
  if (GetGameObject()->ActiveInHierarchy()) CloseNonBanner();
}

void PMCrossPromoObject::RegisterDimnessClick(ObserverTouchPMGUI& /*touch*/) {
  if (GetGameObject()->ActiveInHierarchy()) CloseNonBanner();
}

void PMCrossPromoObject::DisplayStoreOrLink(const ApplicationPointer& application) const {
  // Without an application nothing opens, but the click is still tracked and its event raised.
  if (!application) return;
  // An application with no link, or an empty one, goes to the store; otherwise the link is opened
  // instead.
  if (!application->link || application->link->empty()) {
    PluginManager::DisplayAppInStore(application->appId, GetCampaignOfClickedApp(),
                                     PluginManager::GetLocalParameter("appId"));
  } else if (!::Engine::Device::OpenURL(*application->link)) {
    Log("could not open " + *application->link);
  }
}

std::string PMCrossPromoObject::GetCampaignOfClickedApp() const {
  // Combines the placement with the variant that was shown: a rect with variant "b" gives
  // "inter_b".
  switch (Kind()) {
    case PMCrossPromoCreativeType::fullscreen:
    case PMCrossPromoCreativeType::rect: return "inter_" + PlatformPluginManager::LastAd().Variant();
    case PMCrossPromoCreativeType::banner: return "banner_" + PlatformPluginManager::LastBanner().Variant();
    default: return "screen_ad";
  }
}

// ---------------------------------------------------------------- [SECTION] parts

PMCrossPromoObject::ApplicationPointer PMCrossPromoObject::ApplicationOf() const {
  // The creative holds its application weakly, so the result is null once the application is gone,
  // and callers must test it.
  return creative ? creative->App.lock() : nullptr;
}

PMCrossPromoCreativeType PMCrossPromoObject::Kind() const {
  // With no creative the answer is still fullscreen, so the hide and close methods test
  // isDisplayed first.
  return creative ? creative->Type : PMCrossPromoCreativeType::fullscreen;
}

::Engine::Transform* PMCrossPromoObject::Quad(const ::Engine::Handle<ObserverColliderPMGUI>& collider) const {
  ObserverColliderPMGUI* held = collider.Get();
  return held ? held->GetTransform() : nullptr;
}

::Engine::Sprite* PMCrossPromoObject::DimmerSprite() const {
  ObserverColliderPMGUI* held = dimnessCollider.Get();
  return held ? held->GetGameObject()->GetComponent<::Engine::Sprite>() : nullptr;
}

}  // namespace PM
