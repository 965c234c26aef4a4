#pragma once
// One replay button of the cutscene theatre. While active its tap plays its
// cutscene and it shows whether the cutscene is unlocked: the yellow sliced
// button with the icon in colour, or the grey one with the icon greyed out
// and the tap switched off. A type outside the theatre's list reads as
// locked and plays nothing. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/fight_entry/CutscenesTheaterPopupController.h"

namespace Engine {
class SlicedSprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class SpriteGrayscale;

class UICutsceneButton final : public ::Engine::Behaviour {
 public:
  using CutsceneType = CutscenesTheaterPopupController::CutsceneType;

  static constexpr const char* AvailableSprite = "buttonSlicedBigYellow";
  static constexpr const char* UnavailableSprite = "buttonSlicedBigBW";

  // ---- content, set by the popup's builder ----
  ::Engine::Handle<CutscenesTheaterPopupController> cutscenesTheaterPopupController;
  CutsceneType currentCutsceneType = CutsceneType::Intro;
  ::Engine::Handle<::Engine::UIItem> buttonPlay;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonBackground;
  ::Engine::Handle<SpriteGrayscale> spriteIcon;

  // The cutscene's own flag, or the story progress its entry names.
  bool IsCutsceneAvailable() const;
  // The unlocked or the locked look, and whether the tap is on.
  void SetupButton();
  // Hides the top bar's elements and changes to the cutscene's scene.
  void PlayCutscene();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButton(bool bind);
};

}  // namespace Quenthal
