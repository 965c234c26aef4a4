#pragma once
// The hero selection screen's entrance and exit: the close button drops in
// from above (not at a hero-choice step of the tutorial, where the screen
// cannot be left), the description and the statistics sides slide in from
// the screen's edges, and the select, buy and try-hero buttons and the
// hero's name rise from below. Every part waits hidden at its start place
// until its sequence runs. Unscaled time, so it plays while the game is
// paused.
//
// Rules it keeps:
//   - A new run replaces one still running; the replaced run's callback
//     never runs.
//   - The entrance ends by handing back the back-key levels its request
//     held, then says the tutorial's choosing line; the exit deactivates
//     the parts it moved, then calls back.
// Main thread.

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class CharactersSelectionPopupController;

class CharactersSelectionTweens final : public ScreenTweens {
 public:
  ::Engine::Handle<CharactersSelectionPopupController> charactersSelectionPopupController;
  ::Engine::Handle<::Engine::Transform> buttonClose;
  ::Engine::Handle<::Engine::Transform> containerLeftSide;
  ::Engine::Handle<::Engine::Transform> containerRightSide;
  ::Engine::Handle<::Engine::Transform> buttonSelectHero;
  ::Engine::Handle<::Engine::Transform> buttonBuyHero;
  ::Engine::Handle<::Engine::Transform> buttonTryHero;
  ::Engine::Handle<::Engine::Transform> labelCharacterName;

  // Hidden and shown local places of the moving parts (x of the containers,
  // y of the rest).
  float sPosButtonClose = 120, ePosButtonClose = -39;
  float sPosContainerLeftSide = -320, ePosContainerLeftSide = 165;
  float sPosContainerRightSide = 320, ePosContainerRightSide = -165;
  float sPosButtonSelectHero = -137, ePosButtonSelectHero = 62;
  float sPosButtonTryHero = -137, ePosButtonTryHero = 62;
  float sPosLabelCharacterName = -53, ePosLabelCharacterName = 146;
  static constexpr float ButtonCloseX = 43, HiddenScale = 0.7f;

  // In: the entrance, then one back-key level of the request given back.
  // Out: the exit, then the screen's HidePopup.
  void TweenScreen(EnumTweenDirection direction);
  // Every moving part at its hidden place.
  void PrepareScreen();
  void InPopup(Callback callback);
  void OutPopup(Callback callback);

 protected:
  void Awake() override { PrepareScreen(); }
  void OnDestroy() override { run_.Kill(); }

 private:
  // The close button comes and goes only when the screen may be left.
  bool CloseButtonMoves() const;
  void SetPartsActive(bool active) const;
  ::Engine::Sequence run_;
};

}  // namespace Quenthal
