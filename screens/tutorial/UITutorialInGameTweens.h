#pragma once
// The first fight's tutorial overlay in motion: it owns the overlay's visible
// parts (the dimmer, the captions with their arrows, the tap prompt), resets
// them, places the control captions beside the fight's touch buttons, plays
// every show and hide, and pops the fight's own controls in with a pulsing
// glow. Every show ends in the shared in-time (0.4 s) and every hide in the
// out-time (0.3 s), however many parts move, because all parts start
// together. Each operation's callback may be empty and runs once, at the
// animation's end; none runs once the overlay is gone. Main thread.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class SlicedSprite;
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITutorialInGameTweens : public ::Engine::Behaviour {
 public:
  using Callback = std::function<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // Tags of the animations that are stopped by name.
  static constexpr const char* ShowBackgroundOverlayTag = "ShowBackgroundOverlay";
  static constexpr const char* HideBackgroundOverlayTag = "HideBackgroundOverlay";
  static constexpr const char* ShowTapToContinueTag = "ShowTapToContinue";
  static constexpr const char* HideTapToContinueTag = "HideTapToContinue";
  static constexpr const char* LoopScaleArrowTag = "LoopScaleArrow";
  static constexpr const char* LoopScaleLabelTapToOpenTag = "LoopScaleLabelTapToOpen";
  static constexpr const char* SpriteGlowTag = "spriteGlow";
  // Where the tap prompt's label rests while shown, and where it hides.
  static constexpr float TapToContinueShownY = -12;
  static constexpr float TapToContinueHiddenY = -105;

  // Content: the dimmer and the tap prompt.
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundOverlay;
  ::Engine::Handle<::Engine::GameObject> containerTapToContinue;
  ::Engine::Handle<::Engine::GameObject> labelTapToContinue;
  ::Engine::Color colorWhiteNoAlpha{1, 1, 1, 0};
  float absYMoveOffset = 15;
  float overlayAlphaValue = 0.8f;

  // Content: the captions, each a container with its arrows and labels
  // inside a step container.
  ::Engine::Handle<::Engine::GameObject> containerStep1, containerStep2, containerStep3, containerStep4,
      containerStep5, containerStep6;
  ::Engine::Handle<::Engine::GameObject> containerStep1YourHPBar, containerStep1You, containerStep2EnemyHPBar,
      containerStep2Enemy, containerStep3MoveControls, containerStep4JumpControls, containerStep5AttackControls,
      containerStep6Skill1, containerStep6Skill2;
  ::Engine::Handle<::Engine::Sprite> spriteStep1ArrowHPBar, spriteStep1ArrowYou, spriteStep2ArrowHPBar,
      spriteStep2ArrowEnemy, spriteStep3ArrowLeft, spriteStep3ArrowRight, spriteStep4Arrow, spriteStep5Arrow,
      spriteStep6ArrowSkill1, spriteStep6ArrowSkill2;
  ::Engine::Handle<Label> labelStep1YourHPBar, labelStep1You, labelStep2EnemyHPBar, labelStep2Enemy, labelStep3Move,
      labelStep3Block, labelStep4Jump, labelStep5Attack, labelStep6Skill1, labelStep6Skill2;

  // ---- the dimmer and the tap prompt ----
  void ShowBackgroundOverlay(Callback callback);
  void HideBackgroundOverlay(Callback callback);
  void ShowTapToContinue(Callback callback);
  void HideTapToContinue(Callback callback);

  // ---- the captions of each screen (ShowStep3 and HideStep3 also take
  // the jump and attack captions) ----
  void ShowStep1(Callback callback);
  void HideStep1(Callback callback);
  void ShowStep2(Callback callback);
  void HideStep2(Callback callback);
  void ShowStep3(Callback callback);
  void HideStep3(Callback callback);
  void ShowStep6(Callback callback);
  void HideStep6(Callback callback);

  // ---- the fight's controls ----
  // Shows the fight's input container with its four groups hidden.
  void PrepareInGameUI();
  void ShowInGameUIBasicControls(Callback callback);
  void ShowInGameUISkills(Callback callback);
  void ShowButtonGlow(::Engine::Sprite* glow);
  void HideButtonGlow(::Engine::Sprite* glow);

  // ---- idle loops ----
  void LoopScaleArrow(::Engine::Sprite* arrow);
  void LoopScaleLabelTapToContinue();

  // ---- resets and placements ----
  void PrepareSteps();
  void PrepareStep1();
  void PrepareStep2();
  void PrepareStep3();
  void PrepareStep4();
  void PrepareStep5();
  void PrepareStep6();
  void SetReferencedPositionsStep3();
  void SetReferencedPositionsStep4();
  void SetReferencedPositionsStep5();
  void SetReferencedPositionsStep6();

 protected:
  void Awake() override;

 private:
  // One caption: its container, arrows and labels.
  struct Caption {
    ::Engine::Handle<::Engine::GameObject> container;
    std::vector<::Engine::Handle<::Engine::Sprite>> arrows;
    std::vector<::Engine::Handle<Label>> labels;
    // Goes up instead of down when it hides.
    bool risesOnHide = false;
  };
  using Captions = std::vector<Caption>;
  Captions Step1() const;
  Captions Step2() const;
  Captions Step3() const;
  Captions Step4() const;
  Captions Step5() const;
  Captions Step6() const;

  void ResetStep(::Engine::GameObject* stepContainer, const Captions& captions, bool lowerContainers);
  void ShowCaptions(const std::vector<::Engine::Handle<::Engine::GameObject>>& steps, const Captions& captions,
                    Callback callback);
  void HideCaptions(const Captions& captions, std::function<void(UITutorialInGameTweens&)> reset, Callback callback);
  // Pops the buttons in from scale 0 with the whoosh; `pressScale` buttons
  // have their press effect off meanwhile.
  void PopInButtons(const std::vector<::Engine::GameObject*>& buttons,
                    const std::vector<::Engine::GameObject*>& pressScale,
                    const std::vector<::Engine::Sprite*>& glows, Callback callback);
  // Runs the callback once the sequence ends while the overlay lives.
  void Finish(::Engine::Sequence sequence, Callback callback);
};

}  // namespace Quenthal
