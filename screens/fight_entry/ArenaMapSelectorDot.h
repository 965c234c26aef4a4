#pragma once
// One dot of the story map selector: a disc with its map's number ("T" for
// the training grounds), a highlight disc that fades in while the dot is the
// shown map, and the tap that asks the screen for that map. Blue on normal
// maps, red on hard-mode ones, read from the screen when set up or refreshed.
// The dot's button calls ChangeMap only while the dot is active. Main thread.

#include <cstdint>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class ArenaMapPopupController;
class ArenaMapSelector;

class ArenaMapSelectorDot final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // The dot's disc and the selector's arrows, by mode.
  static constexpr const char* SpriteNormal = "buttonCircleBlue";
  static constexpr const char* SpriteHard = "buttonCircleRed";
  // The show sequences of every dot share one id; a hide's id ends with
  // the dot object's instance id, so one dot's hide can be found and killed.
  static constexpr const char* ShowHighlightId = "ShowHighlight";
  static constexpr const char* HideHighlightId = "HideHighlight";
  static constexpr float HighlightDuration = 0.3f;

  // --- set by the selector's builder ---
  ::Engine::Handle<ArenaMapPopupController> arenaMapPopupController;
  ::Engine::Handle<ArenaMapSelector> arenaMapSelector;
  ::Engine::Handle<::Engine::UIItem> buttonMapSelect;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundCurrent;
  ::Engine::Handle<Label> labelMapId;
  ::Engine::Handle<::Engine::Sprite> spriteBackground;
  // The map this dot stands for.
  int32_t arenaSlot = 0;

  // Stores the slot, hides the highlight and dresses the dot for the mode.
  void Setup(int32_t slot, bool trainingGroundsAvailable);
  // The mode's label colours and disc only.
  void RefreshDot();
  void ShowHighlight();
  void HideHighlight();
  // The tap: asks the screen for this dot's map unless it is already shown.
  void ChangeMap();

  // "HideHighlight" followed by this dot object's instance id.
  std::string HideHighlightTweenId() const;
  // The mode of the screen now: false without a screen.
  bool IsHardMode() const;
  static ::Engine::Color LabelColor(bool hard);
  static ::Engine::Color LabelOutlineColor(bool hard);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButton(bool bind);
};

}  // namespace Quenthal
