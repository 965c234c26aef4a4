/*
 * Builds a hero entry's "?" button and text bubble in one call and wires both into the tooltip
 * component it returns. Button and bubble are siblings under one root, so hiding the button leaves
 * the bubble's own active state alone.
 */
#include "game/content/HeroTooltipContent.h"

#include "app/widgets/UICharactersSelectionCharacterTooltip.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {

UICharactersSelectionCharacterTooltip* AddHeroSelectionTooltip(Engine::Transform* entry, float x, float y) {
  Engine::GameObject* root = UIChild("HeroTooltip", entry, {x, y, -2});
  // Off while the fields are filled: under an active entry the component would otherwise wake at
  // AddComponent, before it has a button or a bubble.
  root->SetActive(false);
  auto* tooltip = root->AddComponent<UICharactersSelectionCharacterTooltip>();

  Engine::GameObject* button = UIChild("InfoButton", root->GetTransform(), {0, 0, 0});
  Engine::Sprite* face = AddUISprite(button, kUICollection, "buttonBlue", 64, 64);
  button->AddComponent<Engine::UIHitArea>()->FitTo(face->LocalBounds());
  tooltip->button = button->AddComponent<Engine::UIItem>();
  AddUILabel(UIChild("Mark", button->GetTransform(), {0, 2, -0.5f}), 40, 40, 48)->SetTextDirectly("?");
  tooltip->referencedObject = button;

  // The bubble opens above and to the left of the button, so it stays on the
  // panel, its arrow pointing down at the button.
  Engine::GameObject* bubble = UIChild("Bubble", root->GetTransform(), {-100, 130, -1});
  tooltip->containerTooltip = bubble->GetTransform();
  tooltip->spriteBackgroundFrame = AddUISlicedSprite(UIChild("Frame", bubble->GetTransform(), {0, 0, 0}),
                                                     kUICollection, "popupFrame", 380, 160);
  tooltip->spriteBackgroundInside = AddUISlicedSprite(UIChild("Inside", bubble->GetTransform(), {0, 0, -0.2f}),
                                                      kUICollection, "popupTitleBar", 350, 130);
  // With the bubble at x -100, an arrow at 100 lands at 0, straight over the button; its y is 130
  // - 92 = 38, just above the face's top edge at 32. Depth -0.1 puts it over the frame but under
  // the inside.
  tooltip->spriteArrow =
      AddUISprite(UIChild("Arrow", bubble->GetTransform(), {100, -92, -0.1f}), "Items", "itemArrowDown", 30, 36);
  auto* desc = AddUILabel(UIChild("Desc", bubble->GetTransform(), {0, 0, -0.5f}), 28, 330, 110, true);
  desc->SetText(kHeroTooltipDescKey);
  tooltip->labelTooltipDesc = desc;

  root->SetActive(true);
  return tooltip;
}

}  // namespace Quenthal
