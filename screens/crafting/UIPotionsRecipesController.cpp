/*
 * Builds the rows from the potion catalogue, then on each late update hides those outside the
 * list's window and moves the scroll thumb. The rows keep their own brewable flags and the thumb's
 * colour is worked out from those, so rows are refreshed before it is recoloured. Opening and
 * closing the detailed view share one sequence, slide_, and one pair of locks: a slide kills the
 * one before, takes the locks, and on completion switches off the side that moved away and
 * releases them.
 */
#include "screens/crafting/UIPotionsRecipesController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteTweens.h"
#include "combat/presentation/HUDController.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/potions/UIPotionRecipe.h"
#include "screens/crafting/potions/UIPotionRecipeDetailedView.h"
#include "state/ConsumableItemsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

void SetActive(::Engine::Component* component, bool active) {
  if (component) component->GetGameObject()->SetActive(active);
}

}  // namespace

// ---- The list --------------------------------------------------------------------------------

void UIPotionsRecipesController::OnEnable() {
  if (auto* view = potionRecipeDetailedView.Get()) view->GetGameObject()->SetActive(false);
}

void UIPotionsRecipesController::OnDestroy() {
  // The locks are given back here directly when the screen goes in mid-slide, since the slide's
  // completion callback does nothing once its handle is empty.
  slide_.Kill();
  EndSlide();
}

void UIPotionsRecipesController::LateUpdate() {
  const ::Engine::UIScrollArea* scroll = scrollArea.Get();
  // With the list inactive behind the detailed view, rows and thumb stay as they were.
  if (!scroll || !scroll->GetGameObject()->ActiveInHierarchy()) return;
  if (windowTop > windowBottom) {
    // The rows' parent's height in the list's frame: its own and its parents' up to the list.
    float offset = 0;
    // Only local y values are summed, so the result holds while the transforms between the rows
    // and the list are neither scaled nor rotated.
    for (const ::Engine::Transform* t = containerPotionsParent.Get(); t && t != scroll->GetTransform(); t = t->Parent())
      offset += t->LocalPosition().y;
    for (const auto& handle : potionRecipes) {
      UIPotionRecipe* row = handle.Get();
      if (!row) continue;
      const float y = offset + row->GetTransform()->LocalPosition().y;
      // One unit of slack lets a row flush with the edge still count as inside. With windowTop 300
      // and rowHalfHeight 70, a row at y 230 ends at 300 and passes the top test, while one at 232
      // ends at 302, past 301, and hides.
      const bool inside = y + rowHalfHeight <= windowTop + 1 && y - rowHalfHeight >= windowBottom - 1;
      if (row->GetGameObject()->ActiveSelf() != inside) row->GetGameObject()->SetActive(inside);
    }
  }
  // Equal ends mean no travel was set, and the thumb is left alone. With ends 200 and -200, a
  // scroll value of 0.25 puts it at 200 - 400 * 0.25 = 100.
  if (::Engine::SlicedSprite* thumb = spriteScrollbarThumb.Get(); thumb && thumbTopY != thumbBottomY)
    ::Engine::SetLocalY(thumb->GetTransform(), thumbTopY + (thumbBottomY - thumbTopY) * scroll->Value());
}

void UIPotionsRecipesController::PopulateScroll() {
  if (auto* placed = containerPotionTemplate.Get()) placed->SetActive(false);
  for (const auto& old : potionRecipes)
    if (UIPotionRecipe* row = old.Get()) {
      // Switched off first, as destruction waits for the frame's end and the old row would
      // otherwise show among the new ones.
      row->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(row->GetGameObject());
    }
  potionRecipes.clear();
  currentPotionRecipeConfirmation = {};
  const ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  if (!potions) return;
  if (templateRecipe.empty()) {
    ::Engine::Debug::LogError("UIPotionsRecipesController: no recipe template; the list stays empty.");
    return;
  }
  ::Engine::Transform* parent = containerPotionsParent ? containerPotionsParent.Get() : GetTransform();
  for (size_t i = 0; i < potions->allConsumableItems.size(); ++i) {
    const ConsumableItem& potion = potions->allConsumableItems[i];
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(templateRecipe, parent);
    auto* row = copy ? copy->GetComponent<UIPotionRecipe>() : nullptr;
    if (!row) {
      ::Engine::Debug::LogError("UIPotionsRecipesController: the recipe template \"" + templateRecipe +
                                "\" has no UIPotionRecipe");
      if (copy) ::Engine::Object::Destroy(copy);
      // Every copy comes from the same template, so the next would fail the same way; the rows
      // already made stay.
      break;
    }
    potionRecipes.emplace_back(row);
    row->potionsRecipesController = this;
    row->Setup(potion);
    // Row 0 sits at the parent's origin and the rest go down: with the default 154.5, row 2 is at
    // -309.
    copy->GetTransform()->SetLocalPosition({0, -static_cast<float>(i) * scrollElementVerticalOffset, 0});
    copy->SetName(RowName + std::string(EnumName(potion.type)));
    copy->SetActive(true);
  }
  SetScrollbarThumbColor(AnyPotionCreatable(), true);
  if (auto* scroll = scrollArea.Get()) {
    const auto count = static_cast<float>(potions->allConsumableItems.size());
    // Spans from the first row's position to the last one's, plus the padding: ten potions give
    // 154.5 * 9 + 15 = 1405.5.
    scroll->SetContentLength(std::fabs(scrollElementVerticalOffset) * (count - 1) + ContentLengthPadding);
  }
}

// Reads the flags the rows last stored, not the held counts; an empty list or a row that is gone
// counts as not brewable.
bool UIPotionsRecipesController::AnyPotionCreatable() const {
  return std::any_of(potionRecipes.begin(), potionRecipes.end(), [](const ::Engine::Handle<UIPotionRecipe>& row) {
    return row && row->isPotionCreatable;
  });
}

void UIPotionsRecipesController::SetScrollbarThumbColor(bool isPotionCreatable, bool isInitialSetup) {
  ::Engine::SlicedSprite* thumb = spriteScrollbarThumb.Get();
  if (!thumb) return;
  ::Engine::Color color = isPotionCreatable ? ThumbCreatable : ThumbNotCreatable;
  if (!isInitialSetup) color.a = thumb->GetColor().a;
  thumb->SetColor(color);
}

void UIPotionsRecipesController::RefreshRecipes(const std::map<ItemResourceType, int32_t>& recipe) {
  for (const auto& handle : potionRecipes)
    if (UIPotionRecipe* row = handle.Get()) row->RefreshRecipeAfterCreation();
  if (UICollectedResources* panel = collectedResources.Get()) panel->SetData(recipe);
  SetScrollbarThumbColor(AnyPotionCreatable(), false);
}

void UIPotionsRecipesController::BeginSlide(const char* holder) {
  slideBackLock_ = VARNBackButtonManager::Hold(holder);
  slideInputOff_ = SharedManager::HoldUiInputOff(holder);
}

void UIPotionsRecipesController::EndSlide() {
  slideBackLock_.Release();
  slideInputOff_.Release();
}

void UIPotionsRecipesController::DetailedViewShow(UIPotionRecipe& row) {
  if (UIPotionRecipe* waiting = currentPotionRecipeConfirmation.Get();
      waiting && waiting->isCreateButtonConfirmationActive) {
    waiting->TweenButtonCreateConfirmationToNormal();
    currentPotionRecipeConfirmation = {};
  }
  UIPotionRecipeDetailedView* view = potionRecipeDetailedView.Get();
  // Leaves before any lock is taken, as without a view there would be no slide to give it back.
  if (!view) return;
  view->potionsRecipesController = this;
  slide_.Kill();
  view->Setup(row, true);
  BeginSlide("potion recipes: to the detailed view");
  view->GetGameObject()->SetActive(true);

  slide_ = Tweens::NewSequence();
  if (spriteScrollbarBg) slide_.Join(SpriteAlphaTween(spriteScrollbarBg, 0, FadeSeconds).SetEase(Ease::InOutSine));
  if (spriteScrollbarThumb) slide_.Join(SpriteAlphaTween(spriteScrollbarThumb, 0, FadeSeconds).SetEase(Ease::InOutSine));
  // List and view both travel 353.5 units left, from -400 to -753.5 and from 353.5 to 0, with the
  // same time and ease, so they move as one strip. The fades run alongside and end 0.05 seconds
  // earlier.
  if (auto* list = scrollArea.Get())
    slide_.Join(Tweens::LocalMoveX(list->GetTransform(), ListAsideX, SlideSeconds).SetEase(Ease::OutQuart));
  slide_.Join(Tweens::LocalMoveX(view->GetTransform(), ViewShownX, SlideSeconds).SetEase(Ease::OutQuart));
  ::Engine::Handle<UIPotionsRecipesController> self(this);
  // Runs on unscaled time, so a stopped game clock does not hold up the release of the locks.
  slide_.SetUpdate(true).SetTarget(this).OnComplete([self] {
    if (!self) return;
    SetActive(self->scrollArea.Get(), false);
    self->EndSlide();
  });
}

void UIPotionsRecipesController::DetailedViewHide() {
  // Unlike opening, closing goes on without a view, so the list still returns and the locks are
  // released.
  UIPotionRecipeDetailedView* view = potionRecipeDetailedView.Get();
  slide_.Kill();
  BeginSlide("potion recipes: back to the list");
  // The list was switched off when the view finished opening, so it has to be active again before
  // it slides back in.
  SetActive(scrollArea.Get(), true);
  if (view && view->isCreateButtonConfirmationActive) view->TweenButtonCreateConfirmationToNormal();

  slide_ = Tweens::NewSequence();
  if (spriteScrollbarBg)
    slide_.Join(SpriteAlphaTween(spriteScrollbarBg, ScrollbarBgAlpha, FadeSeconds).SetEase(Ease::InOutSine));
  if (spriteScrollbarThumb) slide_.Join(SpriteAlphaTween(spriteScrollbarThumb, 1, FadeSeconds).SetEase(Ease::InOutSine));
  if (view) slide_.Join(Tweens::LocalMoveX(view->GetTransform(), ViewAsideX, SlideSeconds).SetEase(Ease::OutQuart));
  if (auto* list = scrollArea.Get())
    slide_.Join(Tweens::LocalMoveX(list->GetTransform(), ListRestX, SlideSeconds).SetEase(Ease::OutQuart));
  ::Engine::Handle<UIPotionsRecipesController> self(this);
  slide_.SetUpdate(true).SetTarget(this).OnComplete([self] {
    if (!self) return;
    SetActive(self->potionRecipeDetailedView.Get(), false);
    self->EndSlide();
  });
}

}  // namespace Quenthal
