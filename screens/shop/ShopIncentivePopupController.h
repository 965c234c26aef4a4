#pragma once
// The shop incentive popup: the free diamond pack's diamonds for a rewarded
// video within the shop's daily video limit, a link to the community page
// and one to the store's review page. Once the limit is used up an
// ad-unavailable button replaces the watch button and the popup counts down
// to the end of the server day; while a video is allowed but not ready the
// watch button looks inactive and is checked again every second. Main thread.

#include <cstdint>
#include <string>

#include "config/EnumVideoAction.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Tween.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIObjectPositionToTextMesh;

class ShopIncentivePopupController final : public ScreenControllerBase {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  template <class T>
  using H = ::Engine::Handle<T>;

  static constexpr const char* DiamondsSource = "VideoAdDiamondPack";
  static constexpr const char* AdType = "reward video";
  static constexpr float VideoRecheckSeconds = 1;

  // Records the quantity, writes it and evaluates the video.
  void Setup(int32_t freeDiamonds);
  void SetVideoAdAvailability();

  // Button handlers.
  void OnClickFacebookLike();
  void OnClickRateGame();
  void OnClickWatchAd();

  int32_t freeDiamondQuantity = 0;
  bool isVideoAdAvailable = false;
  // The countdown text written last.
  std::string currentNextDayTime;

  // ---- set by the template ----
  H<::Engine::UIItem> buttonFacebookLike, buttonWatchAd, buttonRateGame, buttonAdUnavailable;
  H<Label> labelFreeDiamondQuantity, labelTimeToNextDay, labelVipPointsAmount, labelButtonAdWatch;
  H<::Engine::SlicedSprite> spriteButtonAdBackground;
  H<::Engine::Sprite> spriteIconButtonAd, spriteFreeDiamondsIcon;
  H<::Engine::GameObject> containerFreeDiamondsAdUnavailableMask, particlesFreeDiamonds, containerVipPoints;
  // Keeps the countdown's icon beside its text.
  H<UIObjectPositionToTextMesh> timeToNextDayIconPlacer;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnVideo(bool watched);
  void OnDiamondsArrived();
  void ReportAdView(EnumVideoAction action);

  ::Engine::Tween recheck_;
  ::Engine::LockToken inputOff_;
  ::Engine::LockToken backLock_;
};

}  // namespace Quenthal
