/*
 * Supplies the shared behaviour of the simple cards: quantity text is built by static helpers and
 * written through the label that a subclass returns from QuantityLabel. The touch area is looked
 * up in Awake, and the glow pulse runs under an id made from the object's instance id, which
 * OnDisable uses to stop it. Missing labels, glows and touch areas are tolerated.
 */
#include "app/widgets/icons/ItemIconCard.h"

#include "app/widgets/icons/OuterGlowPulse.h"
#include "balance/utils/VARNExtensions.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIHitArea.h"

namespace Quenthal {

std::string ItemIconCard::PlainQuantity(int64_t quantity, bool usePlusSign) {
  return (usePlusSign ? "+" : "") + std::to_string(quantity);
}

std::string ItemIconCard::QuantityText(int64_t quantity, bool usePlusSign, bool useKiloFormat) {
  if (!useKiloFormat) return PlainQuantity(quantity, usePlusSign);
  return (usePlusSign ? "+" : "") + VARNExtensions::KiloFormat(quantity);
}

void ItemIconCard::SetQuantity(int64_t quantity, bool usePlusSign, bool useKiloFormat) {
  WriteQuantity(QuantityText(quantity, usePlusSign, useKiloFormat));
}

void ItemIconCard::WriteQuantity(const std::string& text) const {
  if (auto* label = QuantityLabel()) label->SetTextDirectly(text);
}

void ItemIconCard::SetUniformScale(float scale) { GetTransform()->SetLocalScale({scale, scale, scale}); }

void ItemIconCard::SetActive(bool value) { GetGameObject()->SetActive(value); }

void ItemIconCard::Awake() { buttonCollider = GetComponent<::Engine::UIHitArea>(); }

void ItemIconCard::EnableButton() {
  if (buttonCollider) buttonCollider->SetEnabled(true);
}

// Looks the touch area up itself if it is not known yet, so a card can be disabled before Awake
// has run.
void ItemIconCard::DisableButton() {
  if (!buttonCollider) buttonCollider = GetComponent<::Engine::UIHitArea>();
  if (buttonCollider) buttonCollider->SetEnabled(false);
}

std::string ItemIconCard::GlowTweenId() const {
  return "TweenAlphaOuterGlow" + std::to_string(GetGameObject()->GetInstanceID());
}

void ItemIconCard::TweenAlphaOuterGlow() {
  // The old pulse is killed before the glow is checked, so it ends even when no new one can start.
  const std::string id = GlowTweenId();
  ::Engine::Tweens::Kill(id);
  ::Engine::Handle<::Engine::SlicedSprite> glow = spriteOuterGlow;
  if (!glow) return;
  ::Engine::Handle<ItemIconCard> self(this);
  PulseOuterGlow(glow)
      .SetId(id)
      .OnKill([self] {
        if (self) self->OuterGlowAlphaReset();
      });
}

void ItemIconCard::OuterGlowAlphaReset() {
  if (spriteOuterGlow) spriteOuterGlow->SetAlpha(1);
}

void ItemIconCard::OnDisable() { ::Engine::Tweens::Kill(GlowTweenId()); }

}  // namespace Quenthal
