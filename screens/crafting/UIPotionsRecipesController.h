#pragma once
// The cauldron screen's recipe list. It makes one card per potion kind in
// catalogue order from the card template, scrollElementVerticalOffset
// apart, and colours the scroll thumb yellow when something can be brewed,
// light blue otherwise. A brew's resources landing refresh every card and
// the collected-resources panel (with the spent quantities). The list and
// the detailed view of one recipe swap places by sliding; exactly one of
// them is active outside the slide.
//
// Rules it keeps:
//   - At most one card's create button waits for its second tap; opening
//     the detailed view lowers it.
//   - While the list and the view slide, the back key and the UI's touch
//     input are off; both come back when the slide ends or the screen goes.
//   - A recolour after a brew keeps the thumb's opacity, so a brew from the
//     detailed view leaves it hidden until the view closes.
// Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "state/ConsumableItem.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UICauldronTweensController;
class UICollectedResources;
class UIPotionRecipe;
class UIPotionRecipeDetailedView;

class UIPotionsRecipesController final : public ::Engine::Behaviour {
 public:
  static constexpr ::Engine::Color ThumbCreatable = ::Engine::Color::FromBytes(255, 208, 83, 255);
  static constexpr ::Engine::Color ThumbNotCreatable = ::Engine::Color::FromBytes(130, 196, 246, 255);
  static constexpr const char* RowName = "Container - Potion Recipe - ";
  static constexpr float ListRestX = -400, ListAsideX = -753.5f;
  static constexpr float ViewShownX = 0, ViewAsideX = 353.5f;
  static constexpr float SlideSeconds = 0.35f, FadeSeconds = 0.3f;
  static constexpr float ScrollbarBgAlpha = 0.16f;
  static constexpr float ContentLengthPadding = 15;

  // ---- Set by the template ----
  ::Engine::Handle<UICollectedResources> collectedResources;
  ::Engine::Handle<UICauldronTweensController> cauldronTweensController;
  // The list: it slides aside for the detailed view.
  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;
  ::Engine::Handle<::Engine::Transform> containerPotionsParent;
  // The placed row template, hidden by the list; rows are made from templateRecipe.
  ::Engine::Handle<::Engine::GameObject> containerPotionTemplate;
  std::string templateRecipe;
  ::Engine::Handle<UIPotionRecipeDetailedView> potionRecipeDetailedView;
  ::Engine::Handle<::Engine::SlicedSprite> spriteScrollbarBg, spriteScrollbarThumb;
  float scrollElementVerticalOffset = 154.5f;
  // The list's window in the list's (the scroll area's) own units: a row
  // shows only while it lies wholly inside it, as nothing clips the rows.
  // Unset (equal) shows all.
  float windowTop = 0, windowBottom = 0, rowHalfHeight = 0;
  // The thumb's local y at the list's start and at its end.
  float thumbTopY = 0, thumbBottomY = 0;

  // ---- State ----
  std::vector<::Engine::Handle<UIPotionRecipe>> potionRecipes;
  // The row whose create button waits for its second tap (set and cleared by the rows).
  ::Engine::Handle<UIPotionRecipe> currentPotionRecipeConfirmation;

  // Run once by the cauldron's set-up.
  void PopulateScroll();
  // After a brew that took `recipe`: every row, the open view, the resources
  // panel and the thumb's colour.
  void RefreshRecipes(const std::map<ItemResourceType, int32_t>& recipe);
  void DetailedViewShow(UIPotionRecipe& row);
  void DetailedViewHide();
  void SetScrollbarThumbColor(bool isPotionCreatable, bool isInitialSetup);
  bool AnyPotionCreatable() const;

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  // The locks of a slide, given back at its end or when this goes.
  void BeginSlide(const char* holder);
  void EndSlide();
  ::Engine::Sequence slide_;
  ::Engine::LockToken slideBackLock_;
  ::Engine::LockToken slideInputOff_;
};

}  // namespace Quenthal
