#pragma once
// The story map screen's animation half: its opening (a full-screen cover
// with the story logo that fades in, lets the map and its buttons appear
// under it and fades out) and closing, the map-change sequence under the
// map's own cover, the boxes and tier buttons that slide or pop in and out,
// and the step that runs once the screen has opened: the mentor's first
// defeat hint, the skill points earned by small story resets and the hard
// mode announcement.
//
// Rules it keeps:
//   - A map change lasts 0.8 s and holds a back-key level and the UI input
//     switch for all of it; both go back at its end, or with this object.
//   - The hub's back-key level (taken before the screen's Show) goes back
//     once, in the step after the opening.
//   - A show of an active box or button does nothing, nor does a hide of an
//     inactive one; a hide deactivates its element when its tween ends.
//   - The opening and closing sequences replace one another; a replaced
//     sequence ends without its callback.
// Main thread; every element is optional.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class ArenaMapPopupController;
class ArenaMapSelector;

class ArenaMapPopupTweens final : public ::Engine::Behaviour {
 public:
  using EnumTweenDirection = ScreenTweens::EnumTweenDirection;
  using Callback = std::function<void()>;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  // Lengths of the three sequences.
  static constexpr float InSeconds = 1.1f;
  static constexpr float OutSeconds = 0.8f;
  static constexpr float MapChangeSeconds = 0.8f;
  // The cloud value that gates the after-opening rewards, and the count of
  // skill points small resets earned before the map opened.
  static constexpr const char* PrestigeLevelsKey = "prestige_levels";
  static constexpr const char* SmallResetPointsKey = "small_reset_additional_skill_points";
  // The small reset level that puts the next small reset out of reach.
  static constexpr int32_t SmallResetsEndLevel = 15;

  // --- set by the screen's builder ---
  Ref<ArenaMapPopupController> arenaMapPopupController;
  Ref<ArenaMapSelector> mapSelector;
  // Full-screen cover with the story logo and sub-logo, over the opening and closing.
  Ref<::Engine::Sprite> spriteOverlay, spriteLogo, spriteSubLogo;
  // The cover over the map while it changes.
  Ref<::Engine::Sprite> spriteMapOverlay;
  Ref<::Engine::GameObject> containerArenaMap;
  Ref<::Engine::Transform> buttonClose;
  Ref<::Engine::Transform> buttonTierIncrease, buttonTierDecrease, buttonTierIncreaseX5, buttonTierDecreaseX5;
  Ref<::Engine::Transform> containerCurrentTier, containerStoryReset, containerStorySmallReset,
      containerTipPreviousLevels, containerMapChest, containerRankingButton;
  // Hidden and shown local y of the close button, hidden and shown local x
  // of the ranking box (the shown one is the screen's layout).
  float sPosButtonClose = 120;
  float ePosButtonClose = -39;
  float sPosButtonRanking = 200;
  float ePosButtonRanking = 0;

  // Start state when the screen is made: buttons and covers hidden.
  void PrepareScreen();
  // In: selector's start pose, the opening, the selector in, the
  // after-opening step. Out: selector out, the hub's heroes refreshed, the
  // closing, then the map and its buttons destroyed and the closing's
  // back-key level given back.
  void TweenScreen(EnumTweenDirection direction);
  // The map-change sequence to map mapId; the screen loads it halfway.
  void TweenMap(int32_t mapId);
  void InPopup(Callback onComplete);
  void OutPopup(Callback onComplete);

  void ShowMasterLevel();
  void HideMasterLevel();
  void ShowSmallMasterLevel();
  void HideMasterSmallLevel();
  void ShowCurrentTier();
  void HideCurrentTier();
  void ShowTipPreviousLevels();
  void HideTipPreviousLevels();
  void ShowMapChest();
  void HideMapChest();
  void ShowButtonTierDecrease();
  void HideButtonTierDecrease();
  void ShowButtonTierIncrease();
  void HideButtonTierIncrease();
  void ShowButtonTierDecreaseX5();
  void HideButtonTierDecreaseX5();
  void ShowButtonTierIncreaseX5();
  void HideButtonTierIncreaseX5();

  // The mentor's first-defeat hint, once, at the end of the opening.
  void SetTutorialElements();
  // Runs when the selector has been shown: the hub's back-key level back,
  // then the first fight's dimmer or the small-reset rewards.
  void AfterOpening();

  // The elements that come and go, in the order of their poses' table.
  enum class Slide : int32_t {
    StoryReset,
    StorySmallReset,
    CurrentTier,
    TipPreviousLevels,
    MapChest,
    TierDecrease,
    TierIncrease,
    TierDecreaseX5,
    TierIncreaseX5,
  };
  static constexpr size_t SlideCount = 9;
  // Whether this object has the element, so the screen can show it at once otherwise.
  bool Animates(Slide which) const { return SlideTarget(which) != nullptr; }
  void ShowSlide(Slide which);
  void HideSlide(Slide which);

 protected:
  void OnDestroy() override;

 private:
  void EndMapChange();
  ::Engine::Transform* SlideTarget(Slide which) const;

  ::Engine::Sequence screen_;
  ::Engine::Sequence mapChange_;
  ::Engine::LockToken mapChangeBackLock_;
  ::Engine::LockToken mapChangeInputOff_;
  std::array<::Engine::Sequence, SlideCount> slides_;
  // An element whose hide runs: a show turns it back instead of leaving it.
  std::array<bool, SlideCount> hiding_{};
};

}  // namespace Quenthal
