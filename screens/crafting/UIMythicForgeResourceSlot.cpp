/*
 * Shows one resource of a recipe with the quantity needed, green when enough is held and red when
 * not. The first Setup after a Hide writes the values at once; later ones compare with the values
 * kept from the last call and pass the differences to TweenSlot.
 */
#include "screens/crafting/UIMythicForgeResourceSlot.h"

#include <memory>
#include <string>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

::Engine::Color ColourFor(bool held) { return held ? UIConstants::colorUIGreen : UIConstants::colorUIRed; }

}  // namespace

// Without a resource manager the amount held counts as 0, so only a quantity of 0 or less is met.
bool UIMythicForgeResourceSlot::Held(ItemResourceType type, int32_t quantity) {
  const ItemResourcesManager* resources = ItemResourcesManager::Instance();
  return (resources ? resources->GetItemResource(type) : 0) >= quantity;
}

void UIMythicForgeResourceSlot::Setup(ItemResourceType itemResourceType, int32_t quantity) {
  const std::string spriteName = ItemResourcesManager::GetItemResourceSpriteName(itemResourceType);
  if (!isSetInitially) {
    if (auto* sprite = spriteResource.Get()) {
      sprite->SetSprite(spriteName);
      // Restores full opacity, which a fade cut short may have left lower.
      sprite->SetAlpha(1);
    }
    if (auto* label = labelQuantity.Get()) {
      label->SetTextDirectly(std::to_string(quantity));
      label->SetColor(ColourFor(Held(itemResourceType, quantity)));
    }
    isSetInitially = true;
  } else {
    // Must run before the fields below are overwritten, since it compares with them. Going from 5
    // to 8 of the same sprite counts the number up and leaves the picture alone.
    TweenSlot(spriteName != currentSpriteName, quantity != currentQuantity, currentQuantity, quantity,
              itemResourceType);
  }
  currentItemResource = itemResourceType;
  currentSpriteName = spriteName;
  currentQuantity = quantity;
}

void UIMythicForgeResourceSlot::TweenSlot(bool tweenSprite, bool tweenQuantity, int32_t prevQuantity,
                                          int32_t currentQuantityShown, ItemResourceType itemResourceType) {
  if (auto* sprite = spriteResource.Get(); sprite && tweenSprite) {
    const ::Engine::Handle<::Engine::Sprite> handle(sprite);
    const std::string name = ItemResourcesManager::GetItemResourceSpriteName(itemResourceType);
    ::Engine::Sequence fade = Tweens::NewSequence();
    // The sprite name changes at SpriteSwapAt, the same moment the fade back in begins, so the new
    // picture is what fades in.
    fade.Append(SpriteAlphaTween(handle, 0, SpriteFadeOut).SetEase(Ease::InOutSine))
        .InsertCallback(SpriteSwapAt,
                        [handle, name] {
                          if (handle) handle->SetSprite(name);
                        })
        .Insert(SpriteSwapAt, SpriteAlphaTween(handle, 1, SpriteFadeIn).SetEase(Ease::InOutSine))
        .SetUpdate(true)
        .SetTarget(this);
  }
  Label* label = labelQuantity.Get();
  if (!label) return;
  const ::Engine::Handle<Label> handle(label);
  if (tweenQuantity) {
    // Held by shared pointer because the tween goes on using it after this function has returned.
    auto shown = std::make_shared<int>(prevQuantity);
    Tweens::To([shown] { return *shown; },
               [shown, handle](int value) {
                 *shown = value;
                 if (handle) handle->SetTextDirectly(std::to_string(value));
               },
               currentQuantityShown, CountSeconds)
        .SetEase(Ease::InOutSine)
        .SetUpdate(true)
        .SetTarget(this);
  }
  // Runs even when the quantity is unchanged: another resource, or a changed stock of the same
  // one, can turn 5 from green to red.
  OutlinedLabelColorTween(handle, ColourFor(Held(itemResourceType, currentQuantityShown)), CountSeconds)
      .SetUpdate(true)
      .SetTarget(this);
}

void UIMythicForgeResourceSlot::Hide() {
  // Without this the next Setup would animate from values that belong to an earlier selection.
  isSetInitially = false;
  GetGameObject()->SetActive(false);
}

void UIMythicForgeResourceSlot::Show() { GetGameObject()->SetActive(true); }

}  // namespace Quenthal
