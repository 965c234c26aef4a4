#pragma once
// The enchanting panel: what to pick next (an item, then a tome), what the
// chosen enchantment does at the item's level and the next, and the enchant
// or upgrade button (gold and tomes) beside the disenchant button (diamonds,
// the invested tomes back). An affordable button takes two taps: the first
// raises its confirmation, the second acts through the central game state;
// an unaffordable one goes straight to the operation, which says what is
// missing. A success starts the table's lightning or disenchant burst.
//
// Rules it keeps:
//   - The selected row and the table's chosen tome are the only inputs;
//     SetupInformations rebuilds everything from them.
//   - An enchanted item always shows its own tome chosen and only upgrade or
//     disenchant; at the maximum level only disenchant, centred.
//   - At most one of the two confirmations is raised.
// Main thread.

#include <array>
#include <cstdint>
#include <string>

#include "combat/records/EnchantmentsManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class EnchantmentsPopupController;
class UIEnchantedItem;
class UIEnchantedItemsController;
class UIEnchantmentsTable;
class UIObjectPositionToTextMesh;
class UIStonePlatform;
struct TwoStepConfirmation;

class UIEnchantmentController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using LabelRef = ::Engine::Handle<Label>;
  using SpriteRef = ::Engine::Handle<::Engine::Sprite>;
  static constexpr float DisenchantX = -82;
  static constexpr float EnchantX = 82;
  static constexpr float PadRestY = 5, PadRaisedY = 20;
  static constexpr float PriceRowRestY = 40, PriceRowRaisedY = 51;
  static constexpr const char* BookSelectionId = "LoopScaleBookSelection";

  // ---- Set by the template ----
  ::Engine::Handle<EnchantmentsPopupController> enchantmentsPopupController;
  ::Engine::Handle<UIEnchantmentsTable> enchantmentsTable;
  ::Engine::Handle<UIEnchantedItemsController> enchantedItemsController;
  ::Engine::Handle<UIStonePlatform> stonePlatformItem;
  // One per book type, Ice, Electricity, Toxicity, Fire.
  std::array<::Engine::Handle<UIStonePlatform>, 4> stonePlatformsBooks;

  LabelRef labelTextSelectItem, labelTextSelectBook, labelEnchantDesc;
  LabelRef labelEnchantUpgradeValue1, labelEnchantUpgradeValue2, labelEnchantInfoTwoLine, labelLevelMax;

  ::Engine::Handle<::Engine::UIItem> buttonDisenchant;
  ::Engine::Handle<::Engine::GameObject> containerDisenchantResources;
  ::Engine::Handle<UIObjectPositionToTextMesh> disenchantResourceBookPosToTm, disenchantResourceCurrencyPosToTm;
  SpriteRef spriteDisenchantResourceBook;
  LabelRef labelDisenchantResourceBook;
  SpriteRef spriteDisenchantResourceCurrency;
  LabelRef labelDisenchantResourceCurrency;
  SpriteRef spriteButtonDisenchantBg;
  LabelRef labelButtonDisenchant;
  SpriteRef spriteButtonDisenchantBgPad;
  LabelRef labelTextDisenchantConfirmation;
  SpriteRef spriteButtonDisenchantMask;

  ::Engine::Handle<::Engine::UIItem> buttonEnchant;
  ::Engine::Handle<::Engine::GameObject> containerEnchantResources;
  ::Engine::Handle<UIObjectPositionToTextMesh> enchantResourceBookPosToTm;
  SpriteRef spriteEnchantResourceBook;
  LabelRef labelEnchantResourceBook;
  ::Engine::Handle<UIObjectPositionToTextMesh> enchantResourceCurrencyPosToTm;
  SpriteRef spriteEnchantResourceCurrency;
  LabelRef labelEnchantResourceCurrency;
  SpriteRef spriteButtonEnchantBg;
  LabelRef labelButtonEnchant;
  SpriteRef spriteButtonEnchantBgPad;
  LabelRef labelTextEnchantConfirmation;
  SpriteRef spriteButtonEnchantMask;

  // ---- State ----
  bool isDisenchantButtonConfirmationActive = false;
  bool isEnchantButtonConfirmationActive = false;
  bool isAvailableEnchant = false;
  bool isAvailableDisenchant = false;

  void SetupInformations();
  void DeactivateBookPlatforms(UIEnchantedItem* nextItem);
  void DeactivateButtonsConfirmationsState();
  bool IsAnyStonePlatformBookTweening() const;
  bool IsStonePlatformItemTweening() const;
  void TryToEnchantUpgrade();
  void TryToDisenchant();
  void EnchantmentSuccess();
  void DisenchantmentSuccess();

  void SetEnchantmentButtons(bool deactivateButtons);
  void SetEnchantButton();
  void SetDisenchantButton();
  static bool CheckForBooksAmount(EnchantmentType enchantmentType, int32_t tomeCost);
  // The description and value texts of the selected item's case.
  void SetItemEnchantmentParameters();
  void HighlightSelectedBook();
  void LoopScaleBookSelection();
  static ::Engine::Color GetColorReferencedToBookType(EnchantmentBookType bookType);
  // The upper-case name in the text keys and the name in the sprite names.
  static const char* BookKeyName(EnchantmentBookType bookType);
  static const char* BookSpriteName(EnchantmentBookType bookType);

  void PreparButtonEnchantConfirmationElements();
  void TweenButtonEnchantConfirmationToActive();
  void TweenButtonEnchantConfirmationToNormal();
  void ResetButtonEnchantConfirmationElements();
  void PreparButtonDisenchantConfirmationElements();
  void TweenButtonDisenchantConfirmationToActive();
  void TweenButtonDisenchantConfirmationToNormal();
  void ResetButtonDisenchantConfirmationElements();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  UIEnchantedItem* SelectedRow() const;
  EnchantmentBookType SelectedBook() const;
  TwoStepConfirmation EnchantConfirmation() const;
  TwoStepConfirmation DisenchantConfirmation() const;
  void BindButtons(bool bind);
  // The table's lightning or the row's overlay after the last operation.
  bool IsOperationPlaying() const;
  void LogEnchant(const UIEnchantedItem& row, EnchantmentType type) const;
};

}  // namespace Quenthal
