#pragma once
// The manager of a cutscene scene. The cutscene is an animation of the
// scene's content that calls these operations at its key moments (texts,
// overlay, shakes, sounds, the end); the scene's buttons call skip, the
// continue button and the community link. Plays the cutscene music, keeps
// the back key locked from the first frame until the cutscene is left (by
// the manager, or by its director's skip: the lock goes with the scene), and
// leaves for SceneToLoad through the scene manager.
//
// Rules it keeps:
//   - The intro cutscene leaves as soon as it ends or is skipped; later ones
//     wait at their end for a tap (or the back key), or for the continue
//     button when the scene has one.
//   - Every way out runs at most once (isWhileExit).
//   - Fades run on unscaled time with the tween library's default easing.
// Main thread.

#include <cstdint>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class CutSceneManager final : public Engine::Behaviour {
 public:
  using Label = Orvandel::Localization::TextMeshOutline;

  // --- content, set by the scene's builder ---
  // Shaken by the shake operations.
  Engine::Handle<Engine::GameObject> SceneCamera;
  bool IsFirstCutScene = true;
  std::string SceneToLoad = "CharacterCreationScene";
  Engine::Handle<Engine::Sprite> Overlay;
  Engine::Handle<Label> Text1;
  Engine::Handle<Label> Text2;
  Engine::Handle<Label> TapToContinue;
  // Slid into view after the first second.
  Engine::Handle<Engine::GameObject> SkipObject;
  // When present, the only way on at the end: taps anywhere are ignored.
  Engine::Handle<Engine::GameObject> alternativeContinueButton;

  // After a replay from the cutscene theatre: SceneToLoad is the hub, where
  // the theatre opens again.
  bool returnToTheater = false;

  // Set by the theatre as it plays a cutscene again; the scene that cutscene
  // builds takes it, so that a replay leads back to the theatre instead of on
  // into the story (the intro's hero creation).
  static inline bool PlayedFromTheater = false;
  static bool TakeTheaterReplay();
  // What a way out of a replayed cutscene runs once the hub is there.
  static Engine::Delegate<void()> ReopenTheater();

  // --- state ---
  int32_t counter = 0;  // shakes so far
  bool waitingForTap = false;
  bool isWhileExit = false;

  void skip();
  // The end of the cutscene.
  void navigateFromCutScenes();
  void exitCutscene();
  // Opens the game's community page, then leaves.
  void fbClick();
  void showText1();
  void showText2();
  void showOverlay();
  // Strength 3 for 0.2 s with the hit sound (silent from the intro's third
  // shake on); counted.
  void shake();
  void shake(float strength, float time);
  void shakeOnly();
  void wooshSFX();
  void alphaTapToContinue(float value);
  void alphaValueText1(float value);
  void alphaValueText2(float value);
  // The overlay's alpha.
  void alphaValueTo(float value);

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Routine SlideInSkip();
  void FadeLabel(Label* label, void (CutSceneManager::*apply)(float));
  static void SetLabelAlpha(Label* label, float value);
  void Leave();

  Engine::LockToken backLock_;
};

}  // namespace Quenthal
