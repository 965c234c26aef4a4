// The item details screen's set-up: the two looks, the mythic panel, the
// enchantment line and layout, the statistics rows with their upgrade
// preview, the type labels, the selection mode and the more-options panel.

#include "screens/inventory/ItemDetailsPopupController.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/UpgradeCosts.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "config/CurrentSource.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ProgressionTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/ScreenParts.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/UIMythicItemsController.h"
#include "screens/inventory/ItemStat.h"
#include "screens/inventory/UIMythicSynergyController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

namespace Tuning = PMBindings::Tuning;
using Color = ::Engine::Color;

using ScreenParts::Show;

template <class T>
void MoveTo(const ::Engine::Handle<T>& part, ::Engine::Vector3 at) {
  // A handle that is empty, or whose part is gone, resolves to null, so a template without the
  // part simply skips the move.
  if (T* p = part.Get()) p->GetTransform()->SetLocalPosition(at);
}
template <class T>
void MoveToY(const ::Engine::Handle<T>& part, float y) {
  // Reads the position back and replaces y alone, so the x and z the template gave the part
  // survive; MoveTo overwrites the three of them.
  if (T* p = part.Get()) {
    ::Engine::Vector3 at = p->GetTransform()->LocalPosition();
    at.y = y;
    p->GetTransform()->SetLocalPosition(at);
  }
}

std::string Upper(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold. The result completes text keys: an enum name "Rare" gives
  // "ID_RARITY_RARE".
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// The rarity's text and outline colours; false for a rarity outside Common to Mythic.
bool RarityColours(EnumItemRarity rarity, Color& normal, Color& dark) {
  switch (rarity) {
    case EnumItemRarity::Common: normal = UIConstants::colorUIRarityNormalCommon; dark = UIConstants::colorUIRarityDarkCommon; return true;
    case EnumItemRarity::Rare: normal = UIConstants::colorUIRarityNormalRare; dark = UIConstants::colorUIRarityDarkRare; return true;
    case EnumItemRarity::Epic: normal = UIConstants::colorUIRarityNormalEpic; dark = UIConstants::colorUIRarityDarkEpic; return true;
    case EnumItemRarity::Legendary:
      normal = UIConstants::colorUIRarityNormalLegendary;
      dark = UIConstants::colorUIRarityDarkLegendary;
      return true;
    case EnumItemRarity::Mythic: normal = UIConstants::colorUIRarityNormalMythic; dark = UIConstants::colorUIRarityDarkMythic; return true;
    // Leaves both outputs unwritten, so a caller has to test the result before it uses the
    // colours.
    default: return false;
  }
}

std::string_view EnchantmentColourHex(EnchantmentType type) {
  switch (type) {
    case EnchantmentType::Lightning: return UIConstants::colorLabelBookOfElectricityHex;
    case EnchantmentType::Poison: return UIConstants::colorLabelBookOfToxicityHex;
    case EnchantmentType::Fire: return UIConstants::colorLabelBookOfFireHex;
    case EnchantmentType::Ice: return UIConstants::colorLabelBookOfIceHex;
    default: return {};
  }
}

const char* MythicSkillIcon(EnumClass characterClass) {
  switch (characterClass) {
    case EnumClass::WeaponShield: return "skillCharge";
    case EnumClass::Spearman: return "skillBash";
    case EnumClass::Reaper: return "skillBoneSpike";
    case EnumClass::Assassin: return "skillShurikenToss";
    case EnumClass::Archer: return "skillRollAndStrike";
    case EnumClass::Mage: return "skillHealSurge";
    case EnumClass::Paladin: return "skillPaladin";
    case EnumClass::Shinobi: return "skillShinobi";
    // Null tells the mythic panel to keep the sprite its icon already has.
    default: return nullptr;
  }
}

// The type label's key. The other classes' gear takes the template's own
// text, put back here since a kept screen may have shown another slot.
const char* TypeKey(EnumItemType type, EnumClass characterClass) {
  switch (type) {
    case EnumItemType::Helmet: return "ID_ITEM_HELMET";
    case EnumItemType::Armor: return "ID_ITEM_ARMOR";
    case EnumItemType::Weapon: return "ID_ITEM_WEAPON";
    case EnumItemType::AdditionalGear:
      switch (characterClass) {
        case EnumClass::WeaponShield: return "ID_ITEM_SHIELD";
        case EnumClass::Mage: return "ID_ITEM_BOOK";
        case EnumClass::Archer: return "ID_ITEM_QUIVER";
        default: return "ID_ITEM_ADDITIONAL_GEAR";
      }
    // Null makes SetupTypeLabels return early, so both type labels keep the text they had.
    default: return nullptr;
  }
}

}  // namespace

// Registers this screen as the current source of upgrade effects, so code that knows just the
// interface can reach PlayUpgradeEffects. The destructor has to undo it, or the source would go on
// naming a destroyed object.
ItemDetailsPopupController::ItemDetailsPopupController() { CurrentSource<IItemUpgradeEffects>::Set(*this); }

ItemDetailsPopupController::~ItemDetailsPopupController() { CurrentSource<IItemUpgradeEffects>::Clear(*this); }

void ItemDetailsPopupController::PlayUpgradeEffects(bool evolve, EnumItemRarity rarity) const {
  // Both the particles and the camera shake belong to the animation object; without one the whole
  // effect is skipped.
  auto* tweens = tweensController.Get();
  if (!tweens) return;
  if (evolve)
    tweens->ParticlesPlayEvolveFlow();
  else
    tweens->ParticlesPlayUpgradeFlow();
  tweens->ShakeCamera(rarity);
}

std::string ItemDetailsPopupController::GetCardNameByRarity(EnumItemRarity rarity) {
  switch (rarity) {
    case EnumItemRarity::Common: return "cardsStackCommon";
    case EnumItemRarity::Rare: return "cardsStackRare";
    case EnumItemRarity::Epic: return "cardsStackEpic";
    case EnumItemRarity::Legendary: return "cardsStackLegendary";
    case EnumItemRarity::Mythic: return "cardsStackMythic";
    // Other rarities, Basic among them, have no card name and give an empty string.
    default: return {};
  }
}

// Returns four entries whatever the template holds: the base statistic at 0 and the extra effects
// at 1 to 3. A missing row is a null entry rather than a shorter list, so callers may index 0 to 3
// without a size check but must test each pointer.
std::vector<ItemStat*> ItemDetailsPopupController::RowsOf(DisplayType look) const {
  if (look == DisplayType::Red)
    return {itemStatBaseRed.Get(), itemStatEffect1Red.Get(), itemStatEffect2Red.Get(), itemStatEffect3Red.Get()};
  return {itemStatBaseDefault.Get(), itemStatEffect1Default.Get(), itemStatEffect2Default.Get(),
          itemStatEffect3Default.Get()};
}

// Depends on currentDisplayType, so Setup has to choose the look before anything asks for the
// rows.
std::vector<ItemStat*> ItemDetailsPopupController::CurrentRows() const { return RowsOf(currentDisplayType); }

// ---- Set-up ------------------------------------------------------------------------------

void ItemDetailsPopupController::PrepareOnce() {
  // Setup runs again on a popup that is kept alive, and this part must not. A second pass could
  // find the evolve button already inside the more-options panel and record that as its home.
  if (prepared_) return;
  prepared_ = true;
  // Makes an icon only when the template brought none, and only from a template that is
  // registered. On failure itemIcon stays empty, which the later steps allow for.
  if (!itemIcon && containerItemIcon && !itemIconTemplate.empty() && ::Engine::Templates::Contains(itemIconTemplate)) {
    if (::Engine::GameObject* made = ::Engine::Templates::Instantiate(itemIconTemplate, containerItemIcon.Get())) {
      made->GetTransform()->SetLocalPosition({0, 0, 0});
      made->GetTransform()->SetLocalScale({1, 1, 1});
      itemIcon = made->GetComponent<ItemIcon>();
    }
  }
  if (::Engine::UIItem* evolve = buttonEvolve.Get()) {
    // Remembers the parent and local position the template gave the button, before
    // SetupMoreOptions can move it. That method uses the pair to put the button back for an item
    // that has no more-options panel.
    evolveHome_ = evolve->GetTransform()->Parent();
    evolveHomePosition_ = evolve->GetTransform()->LocalPosition();
  }
  Show(containerEvolveValues, true);
  Show(labelMaxRarity, false);
  const std::pair<Ref<Label>*, Ref<UIObjectPositionToTextMesh>*> helpers[] = {
      {&labelConvertPrice, &labelConvertPricePosToTm},
      {&labelUpgradePrice, &labelUpgradePricePosToTm},
      {&labelUpgradeExtendedPriceGold, &labelUpgradeExtendedPriceGoldPosToTm},
      {&labelUpgradeExtendedPriceIngots, &labelUpgradeExtendedPriceIngotsPosToTm},
  };
  // A helper set by the template wins; otherwise it is looked up on the label's own object. It may
  // still be missing afterwards, so WritePriceLabels tests it again.
  for (const auto& [label, helper] : helpers)
    if (!*helper && label->Get()) *helper = label->Get()->GetComponent<UIObjectPositionToTextMesh>();
  // The template sets the buttons after the screen was enabled.
  if (IsActiveAndEnabled()) {
    BindHandlers(false);
    BindHandlers(true);
  }
}

void ItemDetailsPopupController::Setup(const JsonEntity_Item& shown, bool isActiveSelectionMode) {
  PrepareOnce();
  item = shown;
  selectionMode = isActiveSelectionMode;
  SharedManager* shared = SharedManager::Instance();

  // 1-2. The unlocked classes (for the more-options rule) and the stored entry.
  const size_t unlockedClasses = CharactersManager::GetAvailableClasses(false).size();
  // From here two records are in use. The costs, enchantment and upgrade preview read the stored
  // entry in jsonEntity, while the icon, prices and statistics read the record passed in.
  jsonEntity = shared ? shared->GetEntityFromInventory(shown) : nullptr;
  if (!jsonEntity) {
    ::Orvandel::Log::Warning("Item details: the inventory has no entry of the item; showing the given record");
    // Keeps jsonEntity non-null for the rest of the set-up. ComputeCosts and
    // SetupEnchantmentAndLayout dereference it without a test.
    jsonEntity = std::make_shared<JsonEntity_Item>(shown);
  }

  // 3-5. The look, the animation's preparation and the next rarity's entry.
  const bool mythic = shown.Rarity == EnumItemRarity::Mythic;
  // The look comes first because CurrentRows and the layout step both go by currentDisplayType.
  // Each branch also undoes what the other look may have left on a kept popup.
  if (mythic) {
    currentDisplayType = DisplayType::Red;
    SetDisplayElementsAsRed();
    SetupMythicPanel();
  } else {
    currentDisplayType = DisplayType::Default;
    SetDisplayElementsAsDefault();
    Show(mythicSynergyController, false);
  }
  // The more-options panel opens closed; the animation puts its parts out.
  Show(containerMoreOptions, false);
  // Runs after the look is chosen and the more-options panel is hidden, so the animation prepares
  // the parts this item really uses.
  if (ItemDetailsPopupTweens* tweens = tweensController.Get()) tweens->PrepareScreen();
  // Stays null for a mythic item, without inventory data, or when no higher entry is found;
  // InstantiateItemIconEvolve tests for that before it builds the evolved icon.
  jsonEntityHigherRarityTier = (!mythic && shared) ? shared->GetHigherRarityEntityFromInventory(shown) : nullptr;

  // 6-10. Statistics, costs and prices.
  const auto parsed = shown.Data ? ItemStats::CreateFromJSON(*shown.Data, false, false, -1) : std::nullopt;
  // A record without data, or with data that does not parse, falls back to a default ItemStats, so
  // nothing of the previously shown item remains.
  itemStat = parsed ? *parsed : ItemStats{};
  // The order of these three matters: the ingot price is worked out from upgradeCostParts, and the
  // labels print the prices.
  ComputeCosts();
  ComputePrices(shown);
  WritePriceLabels();

  // 11. The icon: details variant, no click of its own.
  if (ItemIcon* icon = itemIcon.Get()) {
    // Has to come before the layout and the label colours: the layout reads the icon's
    // progressBarIsActive and the colours read its itemRarity.
    icon->Setup(shown, 0.9f, true, false, nullptr, true, true, false, true, false, false, false, false,
                isActiveSelectionMode);
    icon->DisableButton();
  }

  // 12-14. Enchantment and layout, label colours, the rows cleared.
  SetupEnchantmentAndLayout();
  SetInfoLabelsColor();
  std::vector<ItemStat*> rows = CurrentRows();
  // Starts at 1 to clear the three effect rows and leave the base row alone. SetupItemStatistics
  // later treats a row whose isSet is true as filled, so a row left over from another item would
  // hide its "unavailable" state.
  for (size_t k = 1; k < rows.size(); ++k)
    if (rows[k]) rows[k]->SetEffect(false, EnumItemStat::HPRegeneration, 0, false);
  if (Label* rarity = (mythic ? labelItemRarityRed : labelItemRarityDefault).Get())
    rarity->SetText("ID_RARITY_" + Upper(EnumName(itemStat.RARITY)));

  // 15. The class portrait.
  Show(containerCharacterAvatar, shown.ItemClass != EnumClass::Count);
  if (auto* avatar = avatarSetter.Get()) avatar->SetAvatar(shown.ItemClass);

  // 16-17. The effects the slot has at its highest rarity, and the rows.
  itemEffects.clear();
  // Asks at Mythic whatever the item's own rarity is, so the list also covers effects the item has
  // not reached. Entry k - 1 belongs to row k, which lets the rows name a locked effect and the
  // rarity that opens it.
  if (const auto* items = GMCalculator::Items::Instance())
    itemEffects = items->GetAllExtraEffects(EnumItemRarity::Mythic, shown.ItemLevel, shown.ItemClass, shown.Type,
                                            false, false);
  SetupItemStatistics();

  // 18-20. The back action, the level and the type.
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>()) {
    popupController = popup;
    // Bound again at each set-up, to the popup found on this same object.
    popup->AfterAddBackButtonAction = ::Engine::Delegate<void()>::Bind(this, &ItemDetailsPopupController::SetupBack);
  }
  // Levels are stored from zero and shown from one: a stored 4 reads as level 5.
  if (Label* level = labelCurrentItemLevel.Get()) level->SetText("ID_LEVEL_LONG_X", std::to_string(shown.ItemLevel + 1));
  SetupTypeLabels();

  // 21-23. Selection mode ends the set-up; otherwise the states and more options.
  if (isActiveSelectionMode) {
    SetupSelectionMode();
  } else {
    // A kept popup may have been opened in selection mode before, which leaves this button
    // visible.
    Show(buttonToggleSelection, false);
    SetupStatesAtSetup();
    // Waits for two earlier steps: SetupItemStatistics has put the rows in the state the preview
    // tests, and the states step has run before isActiveButtonUpgrade is read.
    if (isActiveButtonUpgrade) SetupUpgradeEffects(true);
    SetupMoreOptions(unlockedClasses);
  }
  // Last, so that it reports the flags as the set-up leaves them.
  LogOffer();
}

void ItemDetailsPopupController::ComputeCosts() {
  const JsonEntity_Item& entry = *jsonEntity;
  // Zeroed first, so without the cost tables the parts read 0 instead of the previous item's
  // numbers.
  upgradeCostParts = 0;
  evolveCostParts = 0;
  if (const auto* costs = UpgradeCosts::Instance()) {
    upgradeCostParts = costs->GetUpgradeCostParts(entry.ItemLevel, entry.Rarity, entry.Tier);
    evolveCostParts = costs->GetEvolveCostParts(entry.ItemLevel, entry.Rarity, entry.Tier);
  }
}

void ItemDetailsPopupController::ComputePrices(const JsonEntity_Item& priced) {
  // The same reset as for the parts: if the cost tables are missing, the three prices stay 0.
  upgradePrice = upgradeExtendedPriceGold = upgradeExtendedPriceIngots = 0;
  const auto* costs = UpgradeCosts::Instance();
  if (!costs) return;
  upgradePrice = costs->GetUpgradeCostGold(priced.ItemLevel, priced.Rarity, true, priced.Tier, true);
  // The extended upgrade asks the same gold as the plain one and adds ingots on top.
  upgradeExtendedPriceGold = upgradePrice;
  // Converts the part count that ComputeCosts left in upgradeCostParts, so calling this method on
  // its own would price the ingots from an old count.
  upgradeExtendedPriceIngots = costs->GetIngotsFromItemQuantity(upgradeCostParts, priced.Rarity, false);
}

void ItemDetailsPopupController::WritePriceLabels() {
  // Pairs each label with its value and the helper that places its sprite. The convert price is
  // not among them, although PrepareOnce finds its helper too.
  const std::pair<Ref<Label>*, std::pair<int64_t, Ref<UIObjectPositionToTextMesh>*>> prices[] = {
      {&labelUpgradePrice, {upgradePrice, &labelUpgradePricePosToTm}},
      {&labelUpgradeExtendedPriceGold, {upgradeExtendedPriceGold, &labelUpgradeExtendedPriceGoldPosToTm}},
      {&labelUpgradeExtendedPriceIngots, {upgradeExtendedPriceIngots, &labelUpgradeExtendedPriceIngotsPosToTm}},
  };
  for (const auto& [label, price] : prices) {
    // "N0" writes digit groups and no decimals, so 12500 comes out in the form 12,500.
    if (Label* l = label->Get()) l->SetTextDirectly(::Engine::FormatInt64(price.first, "N0"));
    // Called after the text is written, so the helper works from the new price and not from the
    // one shown before.
    if (auto* helper = price.second->Get()) helper->SetSpritePosition(false, false);
  }
}

// ---- Looks -------------------------------------------------------------------------------

void ItemDetailsPopupController::SetDisplayElementsAsDefault() {
  // The two looks share the level label and the portrait, so these are moved while the other parts
  // are swapped. Only y changes: 154 and 156 here, 206 and 204 in the red look.
  MoveToY(labelCurrentItemLevel, 154);
  MoveToY(containerCharacterAvatar, 156);
  Show(containerBackgroundDefault, true);
  Show(containerItemInformationsDefault, true);
  Show(containerCharacterBgDefault, true);
  Show(containerBackgroundRed, false);
  Show(containerItemInformationsRed, false);
  Show(containerCharacterBgRed, false);
  Show(spriteBannerFlagRed, false);
}

// Sets the same parts as SetDisplayElementsAsDefault, each the other way round. A part added to
// one of the two needs its opposite in the other, or a kept popup will show it in both looks.
void ItemDetailsPopupController::SetDisplayElementsAsRed() {
  MoveToY(labelCurrentItemLevel, 206);
  MoveToY(containerCharacterAvatar, 204);
  Show(containerBackgroundDefault, false);
  Show(containerItemInformationsDefault, false);
  Show(containerCharacterBgDefault, false);
  Show(containerBackgroundRed, true);
  Show(containerItemInformationsRed, true);
  Show(containerCharacterBgRed, true);
  Show(spriteBannerFlagRed, true);
}

void ItemDetailsPopupController::SetInfoLabelsColor() {
  const ItemIcon* icon = itemIcon.Get();
  // The icon's rarity wins, then the item's. With neither, Basic is used, for which RarityColours
  // returns false, and the labels keep their colours.
  const EnumItemRarity rarity = icon ? icon->itemRarity : (item ? item->Rarity : EnumItemRarity::Basic);
  Color normal, dark;
  if (!RarityColours(rarity, normal, dark)) return;
  const bool red = rarity == EnumItemRarity::Mythic;
  // Colours just the pair that belongs to the look on screen; the other look's labels are hidden
  // with their container.
  for (Label* label : {(red ? labelItemRarityRed : labelItemRarityDefault).Get(),
                       (red ? labelItemTypeRed : labelItemTypeDefault).Get()}) {
    if (!label) continue;
    label->SetColor(normal);
    label->SetOutlineColor(dark);
  }
}

void ItemDetailsPopupController::SetupMythicPanel() {
  const EnumClass heroClass = item ? item->ItemClass : EnumClass::Count;
  SharedManager* shared = SharedManager::Instance();
  // Without the shared state the skill counts as inactive, and the panel still gets a complete
  // look: no equipped pieces, white status text and a grey icon.
  const bool active = shared && shared->IsMythicSkillActive(heroClass);
  if (auto* widget = mythicSynergyController.Get()) {
    std::vector<EnumItemType> equipped = shared ? shared->GetEquipedMythicItems(heroClass) : std::vector<EnumItemType>{};
    // The list is moved into ScreenOrder, so equipped must not be read after this line.
    widget->ActivateSynergyPips(UIMythicSynergyController::ScreenOrder(std::move(equipped)), active);
  }
  if (Label* status = labelMythicBonusStatus.Get()) {
    status->SetText(active ? "ID_SKILL_ACTIVE" : "ID_INACTIVE");
    status->SetColor(active ? UIConstants::colorUIGreen : Color::white());
  }
  // 0 leaves the icon in colour and 1 turns it fully grey.
  if (auto* grey = spriteSkillMythicBonusGrayscale.Get()) grey->SetGrayscaleAmount(active ? 0.0f : 1.0f);
  if (Label* desc = labelMythicBonusDesc.Get()) {
    // The key is built from the class name. Reaper and Assassin texts also take a number, read
    // from the remote parameters at each set-up, so a changed value shows the next time the popup
    // is set up.
    const std::string key = "ID_MYTHIC_SKILL_" + Upper(EnumName(heroClass));
    if (heroClass == EnumClass::Reaper)
      desc->SetText(key, std::to_string(PMBindings::PM_RemoteParameters::MYTHICSKILL_REAPER_SPIKES()));
    else if (heroClass == EnumClass::Assassin)
      desc->SetText(key, std::to_string(PMBindings::PM_RemoteParameters::MYTHICSKILL_ASSASSIN_SHURIKENS()));
    else
      desc->SetText(key);
  }
  if (auto* icon = spriteSkillMythicBonus.Get()) {
    // A class without an icon name keeps the sprite in place, but the scale below is applied
    // either way.
    if (const char* name = MythicSkillIcon(heroClass)) icon->SetSprite(name);
    icon->GetTransform()->SetLocalScale({1.2f, 1.2f, 1});
  }
}

void ItemDetailsPopupController::SetupEnchantmentAndLayout() {
  const JsonEntity_Item& entry = *jsonEntity;
  // Both conditions must hold: level 3 with type None counts as not enchanted, and so does a type
  // with level 0.
  const bool enchanted = entry.EnchantmentLevel > 0 && entry.EnchantmentType != EnchantmentType::None;
  Show(containerEnchantmentInfo, enchanted);
  if (enchanted) {
    // The closing tag travels inside the level argument. For level 2 the translated text receives
    // "2</color>", so the colour runs from the start of the line through the number, and whatever
    // a translation puts after the number falls outside it.
    if (Label* label = labelEnchantmentLevel.Get())
      label->SetTextDirectly("<color=#" + std::string(EnchantmentColourHex(entry.EnchantmentType)) + ">" +
                             VARNPopupManager::LocalizedFormat("ID_LEVEL_LONG_X",
                                                               std::to_string(entry.EnchantmentLevel) + "</color>"));
  }
  const bool mythic = currentDisplayType == DisplayType::Red;
  ::Engine::ParticleSystem* sparks = nullptr;
  // Stays null when the widget or its particle system is missing; the mythic branch tests it
  // before moving.
  if (auto* widget = mythicSynergyController.Get()) sparks = widget->psMythicElectricity.Get();
  if (mythic) {
    // The enchantment line takes room above the icon, so the icon drops from y 64 to 44 and the
    // sparks from 112 to 80. Without an enchantment the line is hidden and its place does not
    // matter.
    if (enchanted) MoveTo(containerEnchantmentInfo, {0, 138, 0});
    MoveTo(itemIcon, {0, enchanted ? 44.0f : 64.0f, 0});
    MoveTo(mythicSynergyController, {0, -74, 0});
    if (sparks) sparks->GetTransform()->SetLocalPosition({0, enchanted ? 80.0f : 112.0f, -6});
    return;
  }
  if (enchanted) {
    MoveTo(containerEnchantmentInfo, {0, 96, 0});
    MoveTo(containerItemIcon, {IconHolderX, 4.1f, 0});
    return;
  }
  const ItemIcon* icon = itemIcon.Get();
  // With no enchantment line, the holder's height depends on the icon's progress bar: y 32 when it
  // is active, 16 when it is not or when there is no icon.
  MoveTo(containerItemIcon, {IconHolderX, icon && icon->progressBarIsActive ? 32.0f : 16.0f, 0});
}

void ItemDetailsPopupController::SetupTypeLabels() {
  if (!item) return;
  const char* key = TypeKey(item->Type, item->ItemClass);
  if (!key) return;
  // Writes the labels of both looks, so the hidden one is right as well.
  for (Label* label : {labelItemTypeDefault.Get(), labelItemTypeRed.Get()})
    if (label) label->SetText(key);
}

// ---- Statistics rows and the upgrade preview ---------------------------------------------

void ItemDetailsPopupController::SetupItemStatistics() {
  std::vector<ItemStat*> rows = CurrentRows();
  const size_t n = itemStat.enumStatsInItem.size();
  // The first statistic in the item's list is the base one. An item without statistics leaves the
  // row untouched.
  if (rows[0] && n > 0) {
    const EnumItemStat base = itemStat.enumStatsInItem[0];
    rows[0]->SetEffect(true, base, itemStat.StatValue(base), false);
  }
  // First pass, the effects the item has. Row k needs a statistic at index k in the item and a
  // known effect at k - 1. With two statistics n is 2, so only row 1 is filled here and rows 2 and
  // 3 are left for the second pass.
  for (size_t k = 1; k <= 3; ++k) {
    if (!rows[k] || k >= n || k - 1 >= itemEffects.size()) continue;
    const EnumItemStat stat = itemEffects[k - 1].first;
    // Effects are stored as fractions and shown as percentages, so 0.05 is passed as 5; the base
    // row above passes its value unscaled.
    rows[k]->SetEffect(true, stat, itemStat.StatValue(stat) * 100, true);
  }
  // Indexed by k - 1: row 1 opens at Rare, row 2 at Epic and row 3 at Legendary.
  constexpr EnumItemRarity availableAt[] = {EnumItemRarity::Rare, EnumItemRarity::Epic, EnumItemRarity::Legendary};
  for (size_t k = 1; k <= 3; ++k) {
    // Second pass, the rows the first one left unset. In the example with two statistics, row 2
    // announces Epic and row 3 Legendary.
    if (!rows[k] || rows[k]->isSet || k - 1 >= itemEffects.size()) continue;
    rows[k]->EffectUnavailable(itemEffects[k - 1].first, availableAt[k - 1]);
  }
}

// Gives 0 for a type outside these four and when the item tables are missing. The preview
// subtracts two of these results, so in both cases it shows a gain of 0.
float ItemDetailsPopupController::BaseStatistic(EnumItemType type, EnumItemRarity rarity, int32_t level) {
  const auto* items = GMCalculator::Items::Instance();
  if (!items) return 0;
  switch (type) {
    case EnumItemType::Helmet: return items->GetItemHelmetHealth(rarity, level, false);
    case EnumItemType::Armor: return items->GetItemArmorHealth(rarity, level, false);
    case EnumItemType::Weapon: return items->GetItemDmg(rarity, level, false);
    case EnumItemType::AdditionalGear: return items->GetItemAdditionalGearHealth(rarity, level, false);
    default: return 0;
  }
}

void ItemDetailsPopupController::SetupUpgradeEffects(bool useFastTween) {
  if (!jsonEntity) return;
  const JsonEntity_Item& entry = *jsonEntity;
  const int32_t level = entry.ItemLevel;
  std::vector<ItemStat*> rows = CurrentRows();
  // The gain is the difference between the next level and this one at the same rarity: if the
  // table gives 120 now and 135 next, the row gets 15.
  if (rows[0])
    rows[0]->EffectUpgrade(BaseStatistic(entry.Type, entry.Rarity, level + 1) -
                               BaseStatistic(entry.Type, entry.Rarity, level),
                           useFastTween);
  const auto* items = GMCalculator::Items::Instance();
  if (!items) return;
  // Taken at the item's own rarity, unlike itemEffects, which is taken at Mythic. The lists can
  // therefore differ, and the loop below searches by statistic instead of using k as an index.
  const auto now = items->GetAllExtraEffects(entry.Rarity, level, entry.ItemClass, entry.Type, false, false);
  const auto next = items->GetAllExtraEffects(entry.Rarity, level + 1, entry.ItemClass, entry.Type, false, false);
  for (size_t k = 1; k <= 3; ++k) {
    ItemStat* row = rows[k];
    // Only rows in the Normal state get a preview, so a row announcing a locked effect keeps its
    // message.
    if (!row || row->currentItemStatState != ItemStatState::Normal || k - 1 >= itemEffects.size()) continue;
    const EnumItemStat stat = itemEffects[k - 1].first;
    int32_t gain = 0;
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i].first != stat) continue;
      // The index found in the current list is reused for the next level, which relies on both
      // lists having the same order. If the next list is shorter, the gain stays 0. Each value
      // becomes an integer before the subtraction, so 10 now and 12 next give 2.
      if (i < next.size())
        gain = ::Engine::Mathf::ToInt(next[i].second) - ::Engine::Mathf::ToInt(now[i].second);
      break;
    }
    row->EffectUpgrade(static_cast<float>(gain), useFastTween);
  }
}

void ItemDetailsPopupController::RefreshUpgradeEffects() {
  // Serves items that offer the ingot upgrade but not the plain one. For a plain upgrade the
  // preview is put up in Setup and must not depend on the more-options panel, so this returns at
  // once.
  if (isActiveButtonUpgrade || !isActiveButtonUpgradeExtended) return;
  const auto* panel = containerMoreOptions.Get();
  // An open panel shows the preview; otherwise the statistics are written again to replace it. The
  // test is on the hierarchy, so a panel under an inactive parent counts as closed.
  if (panel && panel->GetGameObject()->ActiveInHierarchy())
    SetupUpgradeEffects(true);
  else
    SetupItemStatistics();
}

// ---- Selection mode and more options -----------------------------------------------------

void ItemDetailsPopupController::SetupSelectionMode() {
  for (const Button* button : {&buttonConvert, &buttonEvolve, &buttonUpgrade, &buttonUse, &buttonUpgradeExtended,
                               &buttonMoreOptionsToggle})
    Show(*button, false);
  isAvailableMoreOptions = false;
  // Hiding the buttons is not enough: RefreshUpgradeEffects and other code read these flags, and a
  // kept popup could still hold those of the last item.
  isActiveButtonUpgrade = isActiveButtonEvolve = isActiveButtonConvert = isActiveButtonUpgradeExtended = false;
  bool selected = false;
  // Any missing link in this chain leaves selected false, and the button then reads "select". The
  // match is on class and type, not on the record itself.
  if (auto* forge = MythicForgePopupController::instance())
    if (auto* list = forge->mythicItemsController.Get())
      if (const ItemIcon* chosen = list->currentlySelectedItem.Get())
        selected = item && chosen->itemClass == item->ItemClass && chosen->itemType == item->Type;
  if (Label* label = labelTextToggleSelection.Get()) label->SetText(selected ? "ID_DESELECT" : "ID_SELECT");
  Show(buttonToggleSelection, true);
}

void ItemDetailsPopupController::SetupMoreOptions(size_t unlockedClasses) {
  namespace Progression = Tuning::Progression;
  // When only one character is used, two unlocked classes are enough. Otherwise the count must be
  // above the tuned number, not equal to it: a value of 2 asks for three classes. The cast keeps
  // the comparison between signed numbers.
  const bool offered = Tuning::Read(Progression::USE_ONLY_ONE_CHARACTER)
                           ? unlockedClasses >= 2
                           : static_cast<int64_t>(unlockedClasses) >
                                 Tuning::Read(Progression::SMELTING_UNLOCK_FROM_3_CHARACTERS_IN_TEAM);
  isAvailableMoreOptions = offered;
  Show(buttonMoreOptionsToggle, offered);
  if (offered) {
    // The evolve button moves into the panel only when the panel can be opened; left there without
    // the toggle, it would be out of reach.
    PlaceEvolveButtonInMoreOptions();
    SetupConvertState();
  } else {
    DeactivateButtonConvert();
    // A kept screen may have moved it into the panel for an earlier item.
    ::Engine::UIItem* evolve = buttonEvolve.Get();
    // Moves the button only if a home was recorded and it is somewhere else now, so a button
    // already at home keeps its position.
    if (evolve && evolveHome_ && evolve->GetTransform()->Parent() != evolveHome_.Get()) {
      evolve->GetTransform()->SetParent(evolveHome_.Get(), false);
      evolve->GetTransform()->SetLocalPosition(evolveHomePosition_);
    }
  }
}

void ItemDetailsPopupController::PlaceEvolveButtonInMoreOptions() {
  ::Engine::UIItem* button = buttonEvolve.Get();
  ::Engine::Transform* panel = containerMoreOptions.Get();
  if (!button || !panel) return;
  button->GetTransform()->SetParent(panel, false);
  // Measured from the panel, so the new parent has to be set first. Running it again for a kept
  // popup gives the same result.
  button->GetTransform()->SetLocalPosition({EvolveInMoreOptionsX, EvolveInMoreOptionsY, 0});
}

void ItemDetailsPopupController::RefreshMoreOptionsLabel(bool isActiveMoreOptions) {
  if (Label* label = labelMoreOptions.Get())
    label->SetText(isActiveMoreOptions ? "ID_HIDE_MORE_OPTIONS" : "ID_SHOW_MORE_OPTIONS");
  // Reads whether the panel is active, so callers have to switch the panel before they call this
  // method.
  RefreshUpgradeEffects();
}

// Without an animation class the panel shows or hides at once.
void ItemDetailsPopupController::MoreOptionsToggle() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  ::Engine::Transform* panel = containerMoreOptions.Get();
  // While the back key is locked the press is ignored, which keeps the panel from being toggled in
  // the middle of a locked step.
  if (!panel || (back && back->isLocked())) return;
  if (ItemDetailsPopupTweens* tweens = tweensController.Get()) return tweens->ToggleMoreOptions();
  // Uses the panel's own switch and not its state in the hierarchy, so the toggle reverses what
  // was last set even under an inactive parent.
  const bool open = !panel->GetGameObject()->ActiveSelf();
  panel->GetGameObject()->SetActive(open);
  RefreshMoreOptionsLabel(open);
}

// ---- The evolved icon --------------------------------------------------------------------

void ItemDetailsPopupController::InstantiateItemIconEvolve() {
  // Played before the holder is checked, so the sound comes even when no evolved icon can be
  // shown.
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("Evolve");
  ::Engine::Transform* holder = containerItemIconEvolve.Get();
  if (!holder) return;
  ::Engine::Vector3 at = holder->LocalPosition();
  // Lines the holder up with the x of the normal icon's holder; its y and z stay as they were.
  at.x = IconHolderX;
  holder->SetLocalPosition(at);
  holder->SetLocalScale({EvolveIconHolderScale, EvolveIconHolderScale, EvolveIconHolderScale});
  if (!jsonEntityHigherRarityTier || itemIconTemplate.empty() || !::Engine::Templates::Contains(itemIconTemplate))
    return;
  ::Engine::GameObject* made = ::Engine::Templates::Instantiate(itemIconTemplate, holder);
  if (!made) return;
  made->GetTransform()->SetLocalPosition({0, 0, 0});
  made->GetTransform()->SetLocalScale({1, 1, 1});
  ItemIcon* icon = made->GetComponent<ItemIcon>();
  // Stored before the null test, so if the new object has no ItemIcon the handle becomes empty
  // instead of naming an earlier icon.
  itemIconEvolve = icon;
  if (!icon) return;
  icon->Setup(*jsonEntityHigherRarityTier, 1, true, false, nullptr, true, true, false, true, false, false, false,
              false, selectionMode);
  icon->DisableButton();
  // Placed a second time because progressBarIsActive is known only after the icon's Setup: y is 0
  // with the bar and -15 without it.
  made->GetTransform()->SetLocalPosition({0, icon->progressBarIsActive ? 0.0f : -15.0f, 2});
}

// ---- Log ---------------------------------------------------------------------------------

void ItemDetailsPopupController::LogOffer() const {
  if (!jsonEntity) return;
  std::string offers;
  // Adds a name only when it is offered, with a comma before every name but the first: upgrade and
  // evolve give "upgrade, evolve".
  const auto add = [&offers](bool offered, const char* name) {
    if (!offered) return;
    if (!offers.empty()) offers += ", ";
    offers += name;
  };
  // In selection mode the other actions are switched off, so "select" is the single offer;
  // useOffered_ is not consulted here.
  if (selectionMode) {
    add(true, "select");
  } else {
    add(useOffered_, "use");
    add(isActiveButtonUpgrade, "upgrade");
    add(isActiveButtonUpgradeExtended, "ingot upgrade");
    add(isActiveButtonEvolve, "evolve");
    add(isActiveButtonConvert, "smelt");
  }
  if (offers.empty()) offers = "nothing";
  ::Orvandel::Log::Info("Item details: " + std::string(EnumName(jsonEntity->ItemClass)) + " " +
                        std::string(EnumName(jsonEntity->Type)) + " " + std::string(EnumName(jsonEntity->Rarity)) +
                        " level " + std::to_string(jsonEntity->ItemLevel + 1) + ", offers " + offers);
}

}  // namespace Quenthal
