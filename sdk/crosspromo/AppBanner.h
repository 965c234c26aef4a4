#pragma once
// The banner strip at the top of the more-games window: it rotates wide
// pictures of promoted applications, fetched from the picture cache one at
// a time, sliding each new one in from the right over 0.3 s of real time.
// The first time the strip gets a height it grows to it in a few frames.
// Each showing counts an impression; a picture stays for "PM_MG_REFRESH_RATE"
// seconds of real time, cut short by a tap, which opens the application (or
// its store page) like every app button. Applications installed meanwhile
// drop out at their turn, and their pictures go back to the cache. Every
// picture held is given back when the rotation stops.
//
// The strip's object hangs from its origin, the top centre of its area: its
// pictures are centred across it and reach down by the strip's height, the
// minimum height of its parent's layout element, which the window's layout
// reads. The first child is the image root that slides.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "sdk/crosspromo/AppButton.h"
#include "sdk/crosspromo/PMMGAppInfo.h"

namespace Engine {
class RawImage;
class Transform;
class UILayout;
class UILayoutElement;
}  // namespace Engine

namespace Orvandel::Assets {
class Texture2D;
}

namespace PM {

class AppBanner final : public AppButton {
 public:
  using Texture = std::shared_ptr<::Orvandel::Assets::Texture2D>;

  static constexpr const char* RefreshRateKey = "PM_MG_REFRESH_RATE";
  static constexpr const char* FirstBannerAnimKey = "PM_MG_FIRST_BANNER_ANIM";
  static constexpr float DefaultRefreshSeconds = 20;
  static constexpr float SlideSeconds = 0.3f;

  // The template may change these two.
  bool enableBannerStartAnimation = true;
  int bannerExpandAnimFrames = 5;

  ::Engine::Handle<::Engine::UILayout> canvasRectTransform;
  ::Engine::Vector2 bannerTextureSize;
  float bannerTargetHeight = 0;
  ::Engine::Handle<::Engine::UILayoutElement> parentLayoutElement;
  std::vector<::Engine::Handle<::Engine::RawImage>> bannerChildObjectsImages;
  std::vector<std::string> registeredResources;
  std::vector<PMMGAppInfo> apps;
  std::vector<Texture> bannersTexture;
  std::vector<std::string> loadedBanners;
  std::string currentRequestedResource;
  std::string currentRequestedBannerId;
  ::Engine::Handle<::Engine::UILayout> thisRectTransform;
  ::Engine::Handle<::Engine::UILayout> bannerImgRoot;
  bool isSetUp = false;
  bool isWaitingForBannerToLoad = false;
  bool settingBannerGraphic = false;
  bool isBannerCollapsed = true;
  bool animatingBanner = false;
  bool bannerClicked = false;

  // The picture on screen; -1 before the first. Reading it past the
  // pictures resets it to 0, and so does storing a value past them.
  int currentBanner();
  void SetCurrentBanner(int value);

  std::string appId() const override { return _appId; }

  void StartBannerSequence(std::vector<PMMGAppInfo> entries, ::Engine::UILayout* canvas);
  void StopBannerSequence();
  float CalculateBannerTargetHeight() const;
  // No picture shown or loaded, none queued and none being fetched: the
  // strip will never show one.
  bool ExpectsNoPicture() const {
    return !isSetUp && bannersTexture.empty() && apps.empty() && !isWaitingForBannerToLoad;
  }

  void OnSubmit() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void CreateBannerObjects();
  void ApplyFirstBannerAnimation();
  ::Engine::Routine MainLoop();
  void RequestBannerResource();
  bool TakeAnswer(const std::string& tag);
  void ResourceLoaded(Texture texture, const std::string& tag);
  void ResourceFailed(const std::string& tag);
  void Subscribe();
  void Unsubscribe();
  void SetBannerTexture();
  void ShowPicture(int image, int picture);
  ::Engine::Routine SlideInNextBanner();
  void ShowBannerTexture();
  ::Engine::Routine AnimateExpandBanner();
  ::Engine::Routine WaitBeforeLoadNextBanner();
  void UpdateBannerSize();
  void ReleaseBanners();
  float StripWidth() const;
  float RootWidth() const;
  float ParentMinHeight() const;
  void SetParentMinHeight(float height);
  bool AllImages() const;

  int currentBanner_ = -1;
  std::string _appId;
  // Pictures asked of the cache and not answered yet, by tag: an answer to
  // a request of an earlier rotation is given straight back.
  std::map<std::string, int> unanswered_;
  // The tag the rotation waits for; empty once answered or stopped.
  std::string awaited_;
  ::Engine::RoutineHandle mainLoop_;
  ::Engine::RoutineHandle growing_;
  ::Engine::RoutineHandle sliding_;
};

}  // namespace PM
