#pragma once
// What the currency, book and resource cards share: an outer glow that can
// pulse, a touch area taken from the card's own object, appear particles and
// a quantity label. A card that is switched off stops its pulse, and the
// pulse's end always puts the glow's alpha back to 1. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class SlicedSprite;
class UIHitArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ItemIconParticlesController;

class ItemIconCard : public ::Engine::Behaviour {
 public:
  using Label = ::Engine::Handle<Orvandel::Localization::TextMeshOutline>;

  // "+" when asked, then the kilo form or the plain number; unlike the item
  // card, 0 and below are written like any other quantity.
  void SetQuantity(int64_t quantity, bool usePlusSign, bool useKiloFormat);
  void SetActive(bool value);
  void EnableButton();
  void DisableButton();
  // Alpha to 0.6 and back, forever; a second start replaces the first.
  void TweenAlphaOuterGlow();
  void OuterGlowAlphaReset();
  // The pulse's id: private to this card's object.
  std::string GlowTweenId() const;

  // "+" and the plain number, or the plain number alone.
  static std::string PlainQuantity(int64_t quantity, bool usePlusSign);
  static std::string QuantityText(int64_t quantity, bool usePlusSign, bool useKiloFormat);

  ::Engine::Handle<ItemIconParticlesController> particlesController;
  ::Engine::Handle<::Engine::SlicedSprite> spriteOuterGlow;
  ::Engine::Handle<::Engine::UIHitArea> buttonCollider;

 protected:
  // The label SetQuantity writes.
  virtual Orvandel::Localization::TextMeshOutline* QuantityLabel() const = 0;
  void WriteQuantity(const std::string& text) const;
  void SetUniformScale(float scale);

  void Awake() override;
  void OnDisable() override;
};

}  // namespace Quenthal
