#pragma once
// The animated full-screen backdrop of the large screens: a background
// sheet, a dimmer and a vignette over rows of tiles. Showing fades the
// layers in while the rows fade in one tile after another, even rows from
// the left and odd rows from the right; once shown, the background and the
// vignette breathe until hidden. Hiding runs the same way out.
//
// Rules it keeps:
//   - The show and hide sequences and the tile fades carry no id: a Hide
//     during a show does not stop it, and the show still ends with the
//     breathing loop and its completion action.
//   - The breathing loop's id is shared by every woven background, so a
//     Hide of one stops the loop of any other shown.
//   - The quick variant (the chest opening) skips the reset, the layer
//     fades and the breathing loop; its tiles still fade.

#include <cstdint>
#include <vector>

#include "app/widgets/woven/UIWovenRow.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Color.h"
#include "engine/ui/SlicedSprite.h"

namespace Quenthal {

class UIWovenBackgroundController final : public Engine::Behaviour {
 public:
  enum class AnimationType : int32_t { AlternatingRows = 0 };
  using Action = std::function<void()>;

  static constexpr const char* ShowFinishedId = "WovenBackgroundShowFinished";
  static constexpr float ShowTileDelay = 0.025f;
  static constexpr float HideTileDelay = 0.015f;
  static constexpr float BreathTime = 3;

  Engine::Handle<Engine::SlicedSprite> spriteBackground;
  Engine::Handle<Engine::SlicedSprite> spriteDimmer;
  Engine::Handle<Engine::SlicedSprite> spriteVignette;
  std::vector<Engine::Handle<UIWovenRow>> rows;
  float dimmerValue = 0.8f;
  Engine::Color colorDimmerStart = Engine::Color::black();
  Engine::Color colorVignetteStart = Engine::Color::black();
  Engine::Color colorBgStart = Engine::Color::white();
  Engine::Color colorBgEnd = Engine::Color::white();

  void Show(AnimationType animationType, Action actionOnComplete, bool quickChest);
  void Hide(AnimationType animationType, Action actionOnComplete, bool quickChest);
  void ShowTiles(AnimationType animationType);
  void HideTiles(AnimationType animationType);
  // Start colours, everything transparent.
  void BackgroundHide();
  // Start colours for the background and the vignette, every tile opaque.
  void BackgroundShow();
  // Starts the breathing loop.
  void ShowFinished();

 private:
  void ForEachTile(float alpha);
};

}  // namespace Quenthal
