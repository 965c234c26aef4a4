#pragma once
// The enchanting panel: the tome platforms, the price and hint line, and the
// enchant, upgrade and disenchant buttons for the selected row of the item
// list and the tome picked on its platform. A paid button takes two taps:
// the first shows its confirmation, the second acts through the central
// game state, which charges and saves; a success animates the row, redraws
// the tome counts and logs the operation.
//
// Rules it keeps:
//   - A tome fits an item that is not enchanted, or one enchanted with the
//     tome's element; only a fitting tome's platform rises.
//   - Nothing is picked or paid while a platform moves.
//   - The counters of deactivations and redraws are what the hero picker's
//     tests read; they change nothing.
// Main thread.

#include <array>
#include <cstdint>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIEnchantedItem;
class UIEnchantedItemsController;
class UIStonePlatform;

class UIEnchantmentController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // ---- Set by the template ----
  ::Engine::Handle<UIEnchantedItemsController> enchantedItemsController;
  // Ice, Electricity, Toxicity, Fire: the order the screen shows the tomes.
  std::array<::Engine::Handle<UIStonePlatform>, 4> bookPlatforms;
  ::Engine::Handle<::Engine::UIItem> buttonEnchant, buttonUpgrade, buttonDisenchant;
  ::Engine::Handle<Label> labelButtonEnchant, labelButtonUpgrade, labelButtonDisenchant;
  // The price or the hint for what to do next.
  ::Engine::Handle<Label> labelInformation;

  // Held on while a platform's move is forced from outside; the platforms'
  // own moves are read from them.
  bool anyStonePlatformBookTweening = false;
  bool stonePlatformItemTweening = false;

  // The tome picked; None when no tome platform is up.
  EnchantmentType selectedBook = EnchantmentType::None;
  bool isEnchantConfirmationActive = false;
  bool isDisenchantConfirmationActive = false;

  // With no row every raised tome platform goes down; with a row, those
  // that do not fit it.
  void DeactivateBookPlatforms(UIEnchantedItem* nextItem);
  bool IsAnyStonePlatformBookTweening() const;
  bool IsStonePlatformItemTweening() const;
  // The hint, prices and buttons for the selected row and tome.
  void SetupInformations();
  void DeactivateButtonsConfirmationsState();
  // A tome platform's tap: its tome is picked (or let go on a second tap).
  void TryToSelectBook(UIStonePlatform& platform);
  // The buttons' actions.
  void TryToEnchant();
  void TryToDisenchant();

  int32_t PlatformDeactivations() const { return platformDeactivations_; }
  int32_t InformationRefreshes() const { return informationRefreshes_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButtons(bool bind);
  UIEnchantedItem* SelectedRow() const;
  static bool Fits(const UIEnchantedItem& row, EnchantmentType book);
  void Enchant(UIEnchantedItem& row);
  void Disenchant(UIEnchantedItem& row);

  int32_t platformDeactivations_ = 0;
  int32_t informationRefreshes_ = 0;
};

}  // namespace Quenthal
