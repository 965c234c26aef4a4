#pragma once
// Two small free-diamonds screens. FreeDiamondsPopupController runs when it
// is created: diamonds for liking the community page once, for rating the
// game once (both once per device, "fb_rewarded" and "rate_rewarded") and
// for each rewarded video; the like and rating offers show only while the
// remote switch allows and the game is not in store review.
// FreeItemReadyPopupController shows one of its contents by a type number.
// Main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Engine {
class SlicedSprite;
}

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class FreeDiamondsPopupController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Object = ::Engine::Handle<::Engine::GameObject>;

  static constexpr const char* FbRewardedKey = "fb_rewarded";
  static constexpr const char* RateRewardedKey = "rate_rewarded";
  static constexpr float NoOffersWidth = 740;
  static constexpr float NoOffersCloseX = 85;

  // Button handlers, bound by the template.
  void fbLikeClick();
  void rateGameClick();
  void watchVideoClick();

  // Reads the rewards and lays the screen out by them.
  void SetupRewards();
  // The video button's grey overlay unless a video is ready.
  void CheckVideo();

  int32_t fbReward = 0;
  int32_t rateReward = 0;
  int32_t videoReward = 0;
  bool isWaitingForFBReward = false;
  bool isWaitingForRateReward = false;

  // ---- set by the template ----
  ::Engine::Handle<Label> labelFbReward, labelRateReward, labelVideoReward;
  Object VIDEO_GrayOut;
  std::vector<Object> FreeDiamondsItems_Bribes;
  Object FacebookRewards_Object, RateRewards_Object, Icon_Facebook, Icon_Rate;
  ::Engine::Handle<::Engine::SlicedSprite> BG1;
  Object CloseButton;

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnLikeReturned();
  void GivePendingRewards();
  void OnVideo(bool watched);
};

class FreeItemReadyPopupController final : public ::Engine::Behaviour {
 public:
  // Shows ContentsPerType[type] and hides the others; a type out of range
  // hides them all.
  void Setup(int32_t type);

  std::vector<::Engine::Handle<::Engine::GameObject>> ContentsPerType;
};

}  // namespace Quenthal
