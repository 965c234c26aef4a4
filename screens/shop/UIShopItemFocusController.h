#pragma once
// The shop's item focus: a tap on a chest card copies the card into a layer
// over a dimmed background, enlarges it in the middle with a box of the
// items it guarantees per rarity, and makes the copy's button buy. The
// unfocus button, the shop's close action, a purchase or a refused purchase
// sends the copy back to its card or out of the screen. The shop screen's
// mode is ItemFocus from the start of focusing to the end of unfocusing.
// UIShopItemFocusTweens plays the two sequences. Main thread; instance is
// set when created and cleared when destroyed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/types/EnumChestType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "screens/shop/ShopEnums.h"

namespace Engine {
class ParticleSystem;
class SlicedSprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class ShopPopupController;
class UIShopItemChest;
class UIShopItemFocusController;

class UIShopItemFocusTweens final : public ::Engine::Behaviour {
 public:
  enum class FocusMode : int32_t { In = 0, OutToOriginalPos = 1, OutOfScreen = 2 };
  using Step = std::function<void()>;
  static constexpr const char* LoopedScaleId = "LoopedScaleFocusedItemIcon";
  static constexpr float sPosContainerChestInformations = 145;
  static constexpr float ePosContainerChestInformations = -78;
  static constexpr float OutOfScreenY = -370;

  FocusMode currentFocusMode = FocusMode::In;
  ::Engine::Handle<::Engine::GameObject> containerItemFocus;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackground;
  ::Engine::Handle<::Engine::Transform> containerChestInformations;
  ::Engine::Handle<::Engine::GameObject> containerParticles;
  ::Engine::Handle<::Engine::Transform> focusedItem, containerTweenContentButtonBuy, focusedItemIcon,
      focusedItemParticleContainer;
  ::Engine::Vector3 posFocusedItemOriginal{};
  // The focus and glow sparks of each shop chest kind, played as the box
  // comes in; a chest of another type plays none.
  struct ChestParticles {
    EnumChestType chest = EnumChestType::SmallItems;
    ::Engine::Handle<::Engine::ParticleSystem> focus, glow;
  };
  std::vector<ChestParticles> chestParticles;

  void FocusItem(FocusMode mode, ::Engine::Transform* itemToFocus, ::Engine::Transform* buyContent, Step actionOnStart,
                 Step actionOnComplete);
  void PrepareLayer();
  // Plays the pair of `chest`'s kind and stops every other.
  void PlayChestParticles(EnumChestType chest);

 protected:
  void OnEnable() override { PrepareLayer(); }

 private:
  ::Engine::Sequence sequence_;
};

class UIShopItemFocusController final : public ::Engine::Behaviour,
                                        public ::Engine::SceneSingleton<UIShopItemFocusController> {
 public:
  static constexpr float BoxSpacing = 70;

  ::Engine::Handle<ShopPopupController> popupController;
  ::Engine::Handle<UIShopItemFocusTweens> focusTweens;
  ::Engine::Handle<::Engine::Transform> parentItemFocus;
  ::Engine::Handle<::Engine::UIItem> buttonUnfocus;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelTitle;
  ::Engine::Handle<::Engine::GameObject> containerGuaranteedItemsQuantityRare, containerGuaranteedItemsQuantityEpic,
      containerGuaranteedItemsQuantityLegendary;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelGuaranteedItemsQuantityRare,
      labelGuaranteedItemsQuantityEpic, labelGuaranteedItemsQuantityLegendary;
  ShopItemType currentShopItemType = ShopItemType::None;
  ::Engine::Handle<::Engine::GameObject> focusedItem;
  ::Engine::Handle<UIShopItemChest> focusedShopItemChest;

  static UIShopItemFocusController* instance() { return Instance(); }

  // `focusedItem` is the tapped card's object; a copy of it is what is enlarged.
  void FocusOnItem(::Engine::GameObject* focusedItem, ShopItemType shopItemType, const std::string& title,
                   int32_t itemsQuantityGuaranteedRare, int32_t itemsQuantityGuaranteedEpic,
                   int32_t itemsQuantityGuaranteedLegendary);
  void Unfocus(bool hideOutOfScreen);
  void UnfocusToCard() { Unfocus(false); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetMode(bool focused);
  ::Engine::LockToken backKey_;
};

}  // namespace Quenthal
