#pragma once
// The scene manager of the first scene's surviving "VARNManagers" object.
// Here: the transitions that cover the screen before a scene change and
// uncover it afterwards. Each transition is a routine run on this component;
// whoever starts one does not have to wait for it, and several may overlap
// (the last write to the shared objects wins).
//
// Rules it keeps:
//   - Waits inside a transition are in scaled game time; the overlay's fade
//     runs on unscaled time, so it completes while the time scale is 0.
//   - Content that the scene lacks (overlay, curtains, containers, list
//     entries) is skipped; the routine still keeps its timing.
//   - Fades change only the alpha; labels keep their colour.
// Main thread; Instance is set at creation and cleared when destroyed.

#include <functional>
#include <string>
#include <vector>

#include "app/scenes/TransitionType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class VARNScenesManager final : public Engine::Behaviour {
 public:
  VARNScenesManager();
  ~VARNScenesManager() override;

  static VARNScenesManager* Instance() { return instance_; }

  using Action = Engine::Delegate<void()>;
  // Makes the routine of a job that the change runs and awaits before the
  // scene load; made when its turn comes, so a stored job can be started again.
  using AsyncJob = std::function<Engine::Routine()>;

  // Changes the scene, one change at a time: a request made while a change
  // runs is dropped. Absent callbacks and jobs are skipped.
  void LoadLevel(const std::string& scene, Action onFinished = {},
                 TransitionType intro = TransitionType::BackgroundIn,
                 TransitionType outro = TransitionType::BackgroundOut, Action synchronousJobWhileLoading = {},
                 Action onFullyFinished = {}, bool ignoreBackButtonLock = false, float transitionIntroTime = 0.25f,
                 float transitionOutroTime = 0.25f, AsyncJob asynchronousJobWhileLoading = {},
                 bool useAssetBundle = false, bool reinitializeCore = false);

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

  static inline VARNScenesManager* instance_ = nullptr;
};

}  // namespace Quenthal
