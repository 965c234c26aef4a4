/*
 * Fills the tooltip in one pass: SetInformations hides the three entries, collects those to show,
 * spreads them along x and then sizes the background. The list of collected entries drives both
 * the spacing and the size, so the row and its background cannot disagree. Calling it again lays
 * everything out afresh from the new quantities.
 */
#include "app/popups/generic/UITooltipChestContent.h"

#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace Quenthal {
namespace {

struct BackgroundSize {
  Engine::Vector2 glow, border, main;
};

// By the number of entries shown; none shows the widest.
BackgroundSize BackgroundFor(size_t entries) {
  // Only the widths depend on the count. In each size the glow is 106 wider and 102 taller than
  // the border, and the border 10 larger than the main layer both ways; keep these margins when
  // changing a size.
  switch (entries) {
    case 1: return {{606, 332}, {500, 230}, {490, 220}};
    case 2: return {{976, 332}, {870, 230}, {860, 220}};
    default: return {{1236, 332}, {1130, 230}, {1120, 220}};
  }
}

void SetSize(const Engine::Handle<Engine::SlicedSprite>& sprite, Engine::Vector2 size) {
  if (Engine::SlicedSprite* s = sprite.Get()) s->SetDimensions(size);
}

void SetQuantity(const Engine::Handle<Orvandel::Localization::LocalizedTextMesh>& label, int32_t quantity) {
  if (auto* l = label.Get()) l->SetTextDirectly(std::to_string(quantity) + "x");
}

}  // namespace

void UITooltipChestContent::SetInformations(int32_t rare, int32_t epic, int32_t legendary) {
  // Paired by index with the quantities below, so both arrays must keep the same order, which is
  // also the order from left to right.
  const Engine::Handle<Engine::GameObject>* containers[] = {&containerGuaranteedItemsQuantityRare,
                                                            &containerGuaranteedItemsQuantityEpic,
                                                            &containerGuaranteedItemsQuantityLegendary};
  const int32_t quantities[] = {rare, epic, legendary};
  std::vector<Engine::GameObject*> shown;
  for (int i = 0; i < 3; ++i) {
    Engine::GameObject* entry = containers[i]->Get();
    // Hidden first whatever its quantity, so an entry left from an earlier fill disappears when
    // its quantity is now 0.
    if (entry) entry->SetActive(false);
    if (entry && quantities[i] > 0) shown.push_back(entry);
  }

  // Centred on 0: one at 0, two at -70 and 70, three at -140, 0 and 140.
  const float first = -EntrySpacing * 0.5f * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
  for (size_t i = 0; i < shown.size(); ++i) {
    shown[i]->SetActive(true);
    shown[i]->GetTransform()->SetLocalPosition({first + EntrySpacing * static_cast<float>(i), 0, 0});
  }

  // Labels are written for hidden entries too; a quantity of 3 reads "3x".
  SetQuantity(labelGuaranteedItemsQuantityRare, rare);
  SetQuantity(labelGuaranteedItemsQuantityEpic, epic);
  SetQuantity(labelGuaranteedItemsQuantityLegendary, legendary);

  const BackgroundSize size = BackgroundFor(shown.size());
  SetSize(slicedSpriteBackgroundGlow, size.glow);
  SetSize(slicedSpriteBackgroundBorder, size.border);
  SetSize(slicedSpriteBackgroundMain, size.main);
}

}  // namespace Quenthal
