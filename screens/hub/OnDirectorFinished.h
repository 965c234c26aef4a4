#pragma once
// Runs a cutscene scene's timeline: starts it 2 s after the scene starts,
// shows the skip button a second later, and leaves for SceneToLoad (the hub
// unless the scene says otherwise) 1 s after the timeline's end, or at once
// when the player skips (a click, or a full hold of the ring when the scene
// wires the button's press and release to OnDownSkip and OnReleaseSkip).
//
// Rules it keeps:
//   - The skip button takes no tap until its scale-in has finished.
//   - Whoever leaves the scene first wins (this component or the scene's
//     CutSceneManager): the scene manager drops a change asked for while one
//     runs, so a skip after the end, or beside the manager's own leaving,
//     loads once.
//   - The ring fills over what is left of timeNeededToSkipCutscene and
//     empties in 0.15 s when let go; nothing is pressed or counted while
//     isSkipClicked is set.
//   - Waits are in scaled game time; the start puts the time scale back to 1.
// Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Material.h"

namespace Engine {
class MeshRenderer;
class PlayableDirector;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class RadialSprite;

class OnDirectorFinished final : public Engine::Behaviour {
 public:
  static constexpr const char* HoldTweenId = "SkipCutsceneHold";
  static constexpr const char* ReleaseTweenId = "SkipCutsceneRelease";
  static constexpr float StartDelay = 2;
  static constexpr float SkipButtonDelay = 1;
  static constexpr float SkipButtonScaleTime = 0.4f;
  static constexpr float LeaveDelay = 1;
  static constexpr float ReleaseTime = 0.15f;

  // --- content, set by the scene's builder ---
  // Where the cutscene leads; the intro leads where its manager does.
  std::string SceneToLoad = "Main_Scene";
  // After a replay from the cutscene theatre: the theatre opens again at the hub.
  bool returnToTheater = false;
  Engine::Handle<Engine::PlayableDirector> playableDirector;
  // Hidden and disabled until shown.
  Engine::Handle<Engine::UIItem> buttonSkipCutscene;
  // The part of the button that scales in.
  Engine::Handle<Engine::Transform> buttonSkipTweenTarget;
  Engine::Handle<RadialSprite> spriteRadialSkipProgressBackground;
  // Its visible amount (0 to 1) is the hold's progress.
  Engine::Handle<RadialSprite> spriteRadialSkipProgress;
  // Kept for the scene's look; nothing here reads them.
  std::vector<Engine::Material> bgMaterial;
  Engine::Handle<Engine::MeshRenderer> textMaterial;

  // --- state ---
  // Stops pressing and counting while set; nothing in the game sets it.
  bool isSkipClicked = false;
  bool isSkipHeld = false;
  // Hold time counted by SkipCheck; nothing reads it.
  float timeSkipPressed = 0;
  // Seconds of hold for a full ring.
  float timeNeededToSkipCutscene = 3;

  // Hides the skip controls: the button's object (its hit area a 100 x 100
  // box at its centre) and both rings, the button disabled and its tween
  // target scaled to nothing.
  void PrepareSkipButton();
  // Waits 2 s, ducks the music for the voice lines, plays the timeline and
  // starts the end routine; shows the skip button a second later.
  Engine::Routine WaitForSecondsAndPlay();
  // Waits for the timeline's length, stops the voice, waits 1 s and leaves.
  Engine::Routine WaitForFinishAndLoadScene();
  // Shows the button and scales its target in; SkipButtonReady then
  // enables it.
  void ShowSkipButton();
  void SkipButtonReady();
  // Leaves at once: the end routine stops, the timeline pauses, the voice
  // stops.
  void SkipCutscene();
  void OnDownSkip();
  void OnReleaseSkip();
  // Counts the hold time of this frame; for a per-frame caller.
  void SkipCheck();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void LoadNextScene();
  float RingAmount() const;
  void SetRingAmount(float amount);
  // Eases the ring's visible amount to `to`.
  Engine::Tween TweenRing(float to, float seconds);
  Engine::Delegate<void()> SkipHandler() {
    return Engine::Delegate<void()>::Bind(this, &OnDirectorFinished::SkipCutscene);
  }

  Engine::RoutineHandle finishRoutine_;
};

}  // namespace Quenthal
