#pragma once
// The trophy road: its controller and its entry animation. The set-up marks
// the screen as tweening, gives the road's sections their saved reward
// states and builds the strip. When the entrance ends the strip checks its
// go-to-profile button, the controller clears the tweening mark, pays the
// season's diamond reward when one waits and, while the screen lives, pays
// it again whenever the game server reports new rewards, and starts the
// strip's animation when the bars still show the old total. Unless that
// animation is due (it gives them back itself) the input and the back key
// come back; a season-end toast asked for shows then. The exit hides the
// strip's jump buttons for good. Main thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Tween.h"
#include "config/NeighbourSlot.h"
#include "net/Forward.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UITrophyRoadCharacterSelect;
class UITrophyRoadSectionsController;
class TrophyRoadPopupController;

class TrophyRoadPopupTweens final : public ScreenTweens {
 public:
  static constexpr float ToastDelay = 0.5f, ToastStay = 2, ToastSlide = 0.3f;

  // From the screen's set-up until its entrance ends.
  bool popupIsTweening = false;
  // The season-end toast waits for the end of the entrance.
  bool showSeasonEndToast = false;
  ::Engine::Handle<TrophyRoadPopupController> trophyRoadPopupController;
  ::Engine::Handle<::Engine::Transform> containerSeasonEndToast;
  float posToastHidden = 480, posToastShown = 250;
  ::Engine::Handle<::Engine::Transform> cameraShakeTarget;

  void TweenScreen(EnumTweenDirection direction);
  // Slides the toast in after 0.5 s, keeps it 2 s and slides it out.
  void ShowSeasonEndToast();
  // Level 1 is the mildest.
  void ShakeCamera(int32_t shakeLevel);

  bool ToastShowing() const { return toast_.IsActive(); }

 protected:
  void OnDestroy() override;

 private:
  void EntranceEnded();
  ::Engine::Tween toast_;
  ::Engine::Tween shake_;
};

class TrophyRoadPopupController final : public ScreenController<TrophyRoadPopupTweens>,
                                        public ::Engine::SceneSingleton<TrophyRoadPopupController,
                                                                        ::Engine::Registration::WhenFound> {
 public:
  // The screen set up last, while it lives.
  static TrophyRoadPopupController* instance() { return Instance(); }

  ::Engine::Handle<UITrophyRoadCharacterSelect> characterSelect;
  ::Engine::Handle<UITrophyRoadSectionsController> sectionsController;

  void Setup();
  // The end of the entrance.
  void InPopupFinished();
  // The Rankings button: the rankings open over the road, which stays
  // beneath them; ignored while the road animates or the back key is held.
  void ShowRankingsPopup();

 protected:
  // As it closes, the modes map's path of gods looks at its badge again.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnNewRewards(const std::vector<OPLUX::Reward>& rewards);
  void SeasonResetWhileOpen();
  bool listening_ = false;
  // Taken at the set-up: a copy made ahead of its showing is no screen yet.
  std::optional<NeighbourEntry<void()>> seasonResetEntry_;
};

}  // namespace Quenthal
