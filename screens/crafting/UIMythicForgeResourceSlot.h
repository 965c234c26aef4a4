#pragma once
// One resource of the mythic forge's price view: the resource's picture and
// the quantity the recipe takes, red while the player holds less, green
// otherwise. The first set-up after the slot shows sets everything at once;
// a later one (another entry chosen while the view stays up) cross-fades a
// changed picture, counts a changed quantity and tweens the colour.
// Main thread; on unscaled time.

#include <cstdint>
#include <string>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIMythicForgeResourceSlot final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr float SpriteFadeOut = 0.15f, SpriteSwapAt = 0.2f, SpriteFadeIn = 0.2f, CountSeconds = 0.35f;

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::Sprite> spriteResource;
  ::Engine::Handle<Label> labelQuantity;

  ItemResourceType currentItemResource = ItemResourceType::None;
  bool isSetInitially = false;
  std::string currentSpriteName;
  int32_t currentQuantity = 0;

  void Setup(ItemResourceType itemResourceType, int32_t quantity);
  void TweenSlot(bool tweenSprite, bool tweenQuantity, int32_t prevQuantity, int32_t currentQuantityShown,
                 ItemResourceType itemResourceType);
  // Hidden with the price view; the next set-up sets everything at once.
  void Hide();
  void Show();

 private:
  // Green when the player holds the quantity, red otherwise.
  static bool Held(ItemResourceType type, int32_t quantity);
};

}  // namespace Quenthal
