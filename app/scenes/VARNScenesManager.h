#pragma once
// The scene manager of the first scene's surviving "VARNManagers" object:
// every scene change of the game goes through its LoadLevel, one at a time,
// and its transitions cover the screen before a change and uncover it after.
//
// Rules it keeps:
//   - One change at a time: a LoadLevel made while a change runs, or from a
//     callback of the change being accepted, is dropped after its first
//     three steps, without telling the caller.
//   - The change's waits are on real time, so they pass while the game is
//     paused; waits inside a transition are in scaled game time, the
//     overlay's fade on unscaled time.
//   - A change does not go on without a save and the bundle service; it
//     waits for them without limit and says so in the log after 10 s.
//   - A failing core restart is tried again after 1 s, doubling up to 10 s.
//   - Content that the scene lacks (overlay, curtains, containers, list
//     entries, indicators) is skipped; the routines still keep their timing.
//   - Fades change only the alpha; labels keep their colour.
// Main thread; Instance is set at creation and cleared when destroyed.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/SceneChangeNeighbours.h"
#include "app/scenes/TransitionType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/ui/Sprite.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/RunWide.h"
#include "engine/core/StdFunction.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

// The hub's indicators, set by the first scene's builder and held by handle.
class DownloadIndicatorController;
class SessionFailedIndicatorController;

class VARNScenesManager final : public Engine::Behaviour, public ::Engine::SceneSingleton<VARNScenesManager> {
 public:
  VARNScenesManager();
  ~VARNScenesManager() override;


  using Action = Engine::Delegate<void()>;
  // Makes the routine of a job that the change runs and awaits before the
  // scene load; made when its turn comes, so a stored job can be started again.
  using AsyncJob = std::function<Engine::Routine()>;

  // A change is in progress; many features defer their work meanwhile.
  static inline bool IsWhileChangingScene = false;
  // The target of the change in progress.
  static inline std::string newScene;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{IsWhileChangingScene, newScene};

  // --- content of the change, set by the first scene's builder ---
  // Hidden when a change starts; setLoadingIndicatorOnPlace puts it in the
  // bottom right corner.
  Engine::Handle<Engine::GameObject> LoadingContainer;
  Engine::Handle<Engine::GameObject> LeftAnchor;
  Engine::Handle<Engine::GameObject> RightAnchor;
  Engine::Handle<Engine::GameObject> TopAnchor;
  Engine::Handle<Engine::GameObject> BottomAnchor;
  Engine::Handle<DownloadIndicatorController> downloadIndicatorController;
  // Bound again to the game-host client after the core restarted.
  Engine::Handle<SessionFailedIndicatorController> SessionFailedIndicator;

  // --- state of the change ---
  // Named the target as soon as its load starts.
  std::string currentSceneName = "SplashScene";
  // The scene manager runs and its current scene is that one.
  static bool IsCurrentScene(std::string_view name) {
    const VARNScenesManager* scenes = Instance();
    return scenes && scenes->currentSceneName == name;
  }
  // The engine's loaded scene when the last change was accepted.
  std::string previousScene;
  TransitionType intro = TransitionType::Skip;
  TransitionType outro = TransitionType::Skip;
  Action onFinished;
  Action onFullyFinished;
  Action synchronousJobWhileLoading;
  AsyncJob asynchronousJobWhileLoading;
  bool doReinitializeCore = false;
  // The bundle download of this change has ended.
  bool downloadFinish = false;

  // Changes the scene, one change at a time: a request made while a change
  // runs is dropped. Absent callbacks and jobs are skipped.
  void LoadLevel(const std::string& scene, Action onFinished = {},
                 TransitionType intro = TransitionType::BackgroundIn,
                 TransitionType outro = TransitionType::BackgroundOut, Action synchronousJobWhileLoading = {},
                 Action onFullyFinished = {}, bool ignoreBackButtonLock = false, float transitionIntroTime = 0.25f,
                 float transitionOutroTime = 0.25f, AsyncJob asynchronousJobWhileLoading = {},
                 bool useAssetBundle = false, bool reinitializeCore = false);
  const std::string& GetPreviousScene() const { return previousScene; }
  // Ends the change in progress: its routine and every running transition.
  void StopChangingScenes();
  // Moves the loading container to the right anchor's x and the bottom
  // anchor's y, keeping its own z.
  void setLoadingIndicatorOnPlace();

  // Who the change talks to: none until the game gives its own set at the
  // first scene's build (or a test gives a fake).
  SceneChangeNeighbours& Neighbours() { return *neighbours_; }
  void SetNeighbours(std::unique_ptr<SceneChangeNeighbours> neighbours);

  // --- content, set by the first scene's builder ---
  // Full-screen overlay of the black, white and alpha fades.
  Engine::Handle<Engine::Sprite> Overlay;
  // The two halves of the vertical curtain and what plays once it closed.
  Engine::Handle<Engine::GameObject> CurtainTop;
  Engine::Handle<Engine::GameObject> CurtainBottom;
  Engine::Handle<Engine::ParticleSystem> CurtainParticles;
  // Closed local y of each half.
  float curtainTopOffset = -6;
  float curtainBottomOffset = 6;
  // Parent of the side curtains, shown only while they move.
  Engine::Handle<Engine::GameObject> CurtainsLeftRightContainer;
  Engine::Handle<Engine::GameObject> CurtainLeft;
  Engine::Handle<Engine::GameObject> CurtainRight;
  // The loading background: pictures faded as a whole and texts faded in
  // alpha only.
  Engine::Handle<Engine::GameObject> BackgroundContainer;
  std::vector<Engine::Handle<Engine::Sprite>> BackgroundElements;
  std::vector<Engine::Handle<Orvandel::Localization::TextMeshOutline>> BackgroundLabelsElements;

  // The routine of that kind for a transition of `time` seconds; Skip (and
  // any kind outside Wait..BackgroundOut) ends at once and ignores the time.
  Engine::Routine TypeToTransition(TransitionType type, float time);

  // Shows the loading background with its pictures white at that alpha;
  // the labels are left as they are. Nothing without a container or pictures.
  void SetAlphaOnBackgroundElements(float alpha);

 private:
  Engine::Routine Skip();
  Engine::Routine WaitTransition(float time);
  Engine::Routine FadeIn(float time, Engine::Color color);
  Engine::Routine FadeOut(float time, Engine::Color color);
  Engine::Routine AlphaFade(float time, float from, float to);
  Engine::Routine CurtainIn(float time);
  Engine::Routine CurtainOut(float time);
  Engine::Routine LeftRightCurtainIn(float time);
  Engine::Routine LeftRightCurtainOut(float time);
  Engine::Routine BackgroundIn(float time);
  Engine::Routine BackgroundOut(float time);

  // Recolours the overlay, keeping its alpha.
  void TintOverlay(Engine::Color color);
  bool HasBackground() const;
  // Tweens 0..1 from `from` to `to` over `time`, applied to the live
  // pictures as white with that alpha, and to the labels' alpha.
  void FadeBackgroundSprites(float from, float to, float time);
  void FadeBackgroundLabels(float from, float to, float time);

  // --- the change ---
  Engine::Routine LoadingRoutine(std::string scene, float transitionIntroTime, float transitionOutroTime,
                                 bool ignoreBackButtonLock, bool useAssetBundle);
  void FinalStep(float transitionOutroTime, bool ignoreBackButtonLock);
  void ClearManagers();
  Engine::Routine RestartCore();
  // Polls once a frame, from the next frame on, until ready; a warning
  // after 10 s of real time.
  Engine::Routine WaitReady(const char* what, std::function<bool()> ready);
  void BeforeChange(const std::string& scene);
  void AfterChange();
  void DownloadAssets();
  void OnDownloadProgress(float fraction, int32_t ended, int32_t total);
  void OnDownloadFinished();
  // The hub's indicators through their handles, each doing nothing while
  // its handle is unset or gone. Their whole job is the hub's, so they are
  // defined with it (screens/hub/SceneChangeIndicators.cpp).
  void ShowDownloadIndicator();
  void UpdateDownloadIndicator(float fraction, int32_t ended, int32_t total);
  // False without an indicator; `done` is dropped then.
  bool HideDownloadIndicator(Action done);
  void SetupSessionFailedIndicator();
  bool AnyModeFlag() const;
  void ClearModeFlags();

  std::unique_ptr<SceneChangeNeighbours> neighbours_;
  // What a change leaving the offline fight for the hub was given: the
  // game's reload, the change that stands in for it, runs them after its own.
  struct HandedOver {
    Action onFinished;
    Action onFullyFinished;
    Action synchronousJobWhileLoading;
    AsyncJob asynchronousJobWhileLoading;
  };
  std::optional<HandedOver> handedOver_;
  // A LoadLevel is past its checks and not yet running its change.
  bool accepting_ = false;
  int32_t lastPercent_ = 0;
  float lastPercentTime_ = 0;
  bool stallReported_ = false;
  // An empty callable stays an omitted callback.
  static Action ToAction(std::function<void()> call) { return call ? Action(std::move(call)) : Action(); }
  // Last member: callbacks handed out end before the rest goes.
  Engine::LifetimeGuard guard_;
  // The central state's game reload loads the hub through this entry.
  NeighbourEntry<void(std::function<Engine::Routine()>)> reloadEntry_{
      SharedManagerNeighbours::ReloadIntoHub, [this](std::function<Engine::Routine()> job) {
        LoadLevel("Main_Scene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false, 0.25f,
                  0.25f, std::move(job), false, true);
      }};
  // The central state's save-slot switch loads its scene behind the side curtains.
  NeighbourEntry<void(const std::string&, std::function<void()>, std::function<void()>)> curtainsEntry_{
      SharedManagerNeighbours::LoadSceneWithCurtains,
      [this](const std::string& scene, std::function<void()> onFullyFinished, std::function<void()> whileLoading) {
        LoadLevel(scene, {}, TransitionType::LeftRightCurtainIn, TransitionType::LeftRightCurtainOut,
                  ToAction(std::move(whileLoading)), ToAction(std::move(onFullyFinished)), false, 0.25f, 0.25f);
      }};
  // The day change runs only on the hub, and never during a change.
  NeighbourEntry<std::string()> sceneNameEntry_{SharedManagerNeighbours::CurrentSceneName,
                                                [this] { return currentSceneName; }};
  NeighbourEntry<bool()> changingEntry_{SharedManagerNeighbours::IsChangingScene,
                                        [] { return IsWhileChangingScene; }};
};

}  // namespace Quenthal
