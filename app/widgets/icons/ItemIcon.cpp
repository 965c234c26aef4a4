/*
 * Dresses an equipment card from the inventory's record of an item and keeps it in step with what
 * the player owns. Setup finds the record, decodes its statistics, sets picture and frame, works
 * out the upgrade cost, fills the bar, then applies the state look and badge. The order matters:
 * the bar and ready look compare with upgradeCost, so SetUpgradeVariables comes first, and
 * SetIconStartState may replace the frame that SetFrame chose. Refresh repeats the level,
 * statistic and bar steps on a fresh record. Decoded statistics sit in one cache shared by all
 * icons, and enabling or disabling a card ties it to, or frees it from, touches and the shared
 * refresh.
 */
#include "app/widgets/icons/ItemIcon.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/UIEffectFadeTransition.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ChestOpenGains.h"
#include "app/widgets/icons/ItemIconGrayscale.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/UpgradeCosts.h"
#include "balance/constants/UIConstants.h"
#include "config/CurrentSource.h"
#include "balance/utils/VARNExtensions.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/StoryManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::GameObject;
using ::Engine::Vector3;

// An empty handle is skipped, which lets callers switch optional template parts without checking
// for them.
void SetObjectActive(const ::Engine::Handle<GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

template <class T>
void SetComponentActive(const ::Engine::Handle<T>& component, bool active) {
  // Switches the whole object that carries the component, so everything else on that object goes
  // on or off with it.
  if (auto* c = component.Get()) c->GetGameObject()->SetActive(active);
}

// The frame colours by rarity, Common (1) to Mythic (5).
struct RarityColours {
  Color outerGlow, statisticIcon, labelText, labelOutline;
};
// Rows run in rarity order and are read by rarity number less 1, so a new or moved rarity must
// change the enum, this table and IsFramedRarity together.
const std::array<RarityColours, 5>& FrameColours() {
  static const std::array<RarityColours, 5> colours{{
      {UIConstants::colorItemIconOuterGlowCommon, UIConstants::colorUIRarityLightCommon,
       UIConstants::colorUIRarityLight2Common, UIConstants::colorUIRarityDark2Common},
      {UIConstants::colorItemIconOuterGlowRare, UIConstants::colorUIRarityLightRare,
       UIConstants::colorUIRarityLight2Rare, UIConstants::colorUIRarityDark2Rare},
      {UIConstants::colorItemIconOuterGlowEpic, UIConstants::colorUIRarityLightEpic,
       UIConstants::colorUIRarityLight2Epic, UIConstants::colorUIRarityDark2Epic},
      {UIConstants::colorItemIconOuterGlowLegendary, UIConstants::colorUIRarityLightLegendary,
       UIConstants::colorUIRarityLight2Legendary, UIConstants::colorUIRarityDark2Legendary},
      {UIConstants::colorItemIconOuterGlowMythic, UIConstants::colorUIRarityLightMythic,
       UIConstants::colorUIRarityLight2Mythic, UIConstants::colorUIRarityDark2Mythic},
  }};
  return colours;
}

bool IsFramedRarity(EnumItemRarity rarity) {
  return rarity >= EnumItemRarity::Common && rarity <= EnumItemRarity::Mythic;
}

// Null stands for a type without a picture; Setup then leaves the badge's sprite as it was.
const char* EnchantmentSprite(EnchantmentType type) {
  switch (type) {
    case EnchantmentType::Lightning: return "enchantElectricity";
    case EnchantmentType::Poison: return "enchantToxicity";
    case EnchantmentType::Fire: return "enchantFire";
    case EnchantmentType::Ice: return "enchantIce";
    default: return nullptr;
  }
}

// The count is not capped at the cost: 12 parts against a cost of 10 reads "12/10".
std::string Fraction(int64_t parts, int32_t cost) { return std::to_string(parts) + "/" + std::to_string(cost); }

// Rewriting a label re-lays out its glyphs and outline copies, so a label
// already holding the same text keeps it.
void WriteLiteral(ItemIcon::Label* label, const std::string& text) {
  if (!label) return;
  // Equal text alone does not prove the label shows it: a label last written by key may still hold
  // the same literal, so the mode and the parameters are checked too.
  const auto& shown = label->labelController;
  if (shown.useNonLocalizedTextInput && shown.parameters.empty() && shown.nonLocalizedText == text) return;
  label->SetTextDirectly(text);
}

void WriteKey(ItemIcon::Label* label, const char* key, const std::string& parameter) {
  if (!label) return;
  const auto& shown = label->labelController;
  // The key and its single parameter must both match; going from level 4 to level 5 keeps the key
  // but changes the parameter, so the label is written again.
  if (!shown.useNonLocalizedTextInput && shown.localizedStringKey == key && shown.parameters.size() == 1 &&
      shown.parameters.front() == parameter)
    return;
  label->SetText(key, parameter);
}

// Each record's decoded statistics with the Data text they came from: a
// pooled card meets the same records over and over, and parsing is most of
// its set-up. Any change to Data misses and decodes again; the text, not the
// address, decides, so a record made at a freed record's address is safe.
struct DecodedStats {
  // A copy of the text as it was when decoded, since the record's own Data may have changed by the
  // next lookup.
  std::string data;
  ItemIcon::ShownStats stats;
};
constexpr size_t kMaxDecodedRecords = 1024;

std::unordered_map<const JsonEntity_Item*, DecodedStats>& DecodedStatsCache() {
  static std::unordered_map<const JsonEntity_Item*, DecodedStats> cache;
  return cache;
}

}  // namespace

// ---- Names and look -----------------------------------------------------------------

std::string ItemIcon::PictureName(EnumClass itemClass, EnumItemType itemType, int32_t rarity) {
  // The class number is the index into this list, so the words must stay in the enum's order.
  // Index 1 with rarity 3 gives "spearman_", the type's name, then "_3".
  static constexpr std::array<const char*, 8> kClassWords{"warrior", "spearman", "reaper", "assassin",
                                                         "archer",  "mage",     "paladin", "shinobi"};
  const int index = static_cast<int>(itemClass);
  if (index < 0 || index >= static_cast<int>(kClassWords.size())) return "";
  return std::string(kClassWords[index]) + "_" + std::string(EnumName(itemType)) + "_" + std::to_string(rarity);
}

::Engine::GameObject* ItemIcon::FrameOf(EnumItemRarity rarity) const {
  switch (rarity) {
    case EnumItemRarity::Common: return containerFrameCommon.Get();
    case EnumItemRarity::Rare: return containerFrameRare.Get();
    case EnumItemRarity::Epic: return containerFrameEpic.Get();
    case EnumItemRarity::Legendary: return containerFrameLegendary.Get();
    case EnumItemRarity::Mythic: return containerFrameMythic.Get();
    default: return nullptr;
  }
}

void ItemIcon::SetFrame(EnumItemRarity rarity) {
  // Each frame switched straight to its end state: a kept frame is not woken again.
  GameObject* shown = IsFramedRarity(rarity) ? FrameOf(rarity) : nullptr;
  for (auto* frame : {containerFrameCommon.Get(), containerFrameRare.Get(), containerFrameEpic.Get(),
                      containerFrameLegendary.Get(), containerFrameMythic.Get()})
    if (frame) frame->SetActive(frame == shown);
  // For a rarity without a frame, all five frames are now hidden and the glow, icon and label
  // colours stay as they were. SetIconStartState relies on this to clear the frames before it
  // shows one by hand.
  if (!IsFramedRarity(rarity)) return;
  // Safe to index only after the range check above: Common (1) reads row 0 and Mythic (5) reads
  // row 4.
  const RarityColours& colours = FrameColours()[static_cast<size_t>(rarity) - 1];
  if (auto* glow = spriteOuterGlow.Get()) glow->SetColor(colours.outerGlow);
  if (auto* icon = spriteIconBaseStatistic.Get()) icon->SetColor(colours.statisticIcon);
  for (auto* outline : {outlineBaseStatistic.Get(), outlineItemLevel.Get()}) {
    // Each colour change recolours every outline copy.
    if (!outline || (outline->Color() == colours.labelText && outline->OutlineColor() == colours.labelOutline))
      continue;
    outline->SetColor(colours.labelText);
    outline->SetOutlineColor(colours.labelOutline);
  }
}

// All five backgrounds get the same flag whatever the item's rarity; this method does not pick one
// of them.
void ItemIcon::LevelInfoSetActive(bool active) {
  for (const auto* background : {&spriteLevelUpBackgroundCommon, &spriteLevelUpBackgroundRare,
                                 &spriteLevelUpBackgroundEpic, &spriteLevelUpBackgroundLegendary,
                                 &spriteLevelUpBackgroundMythic})
    SetObjectActive(*background, active);
  SetComponentActive(labelItemLevel, active);
}

void ItemIcon::SetActive(bool value) { GetGameObject()->SetActive(value); }

// Runs before SetFrame, which colours the outlines found here. Button and hit area handles that
// are already set, by the template or an earlier call, are kept.
void ItemIcon::PrepareComponents() {
  if (!buttonItemIcon) buttonItemIcon = GetComponent<::Engine::UIItem>();
  if (!colliderButtonItemIcon) colliderButtonItemIcon = GetComponent<::Engine::UIHitArea>();
  // A pooled card meets its labels again: look their outlines up only when the label is another.
  if (auto* label = labelItemLevel.Get(); label && (!outlineItemLevel || outlineItemLevel->GetGameObject() != label->GetGameObject()))
    outlineItemLevel = label->GetComponent<OutlinedLabel>();
  if (auto* label = labelBaseStatistic.Get();
      label && (!outlineBaseStatistic || outlineBaseStatistic->GetGameObject() != label->GetGameObject()))
    outlineBaseStatistic = label->GetComponent<OutlinedLabel>();
}

// ---- Set-up ---------------------------------------------------------------------------

std::shared_ptr<JsonEntity_Item> ItemIcon::FindInventoryRecord(const JsonEntity_Item& item) {
  auto* shared = SharedManager::Instance();
  return shared ? shared->GetEntityFromInventory(item) : nullptr;
}

ItemIcon::ShownStats ItemIcon::DecodeStats(const JsonEntity_Item& record) {
  if (record.Data) {
    auto& cache = DecodedStatsCache();
    // A matching address with different text counts as a miss, and the fresh result then replaces
    // the old entry below.
    if (auto found = cache.find(&record); found != cache.end() && found->second.data == *record.Data)
      return found->second.stats;
    if (auto stats = ItemStats::CreateFromJSON(*record.Data, false, false, -1)) {
      const ShownStats shown{stats->RARITY, static_cast<EnumClass>(stats->CLASS), stats->Damage(), stats->HP()};
      // Records come and go with reloads; a full cache starts over rather than grow.
      if (cache.size() >= kMaxDecodedRecords && !cache.contains(&record)) cache.clear();
      // A record already in the cache has its entry overwritten, which adds nothing to the size;
      // that is why the clearing above is skipped for it even when the cache is full.
      cache.insert_or_assign(&record, DecodedStats{*record.Data, shown});
      return shown;
    }
  }
  // Nothing is cached on this path, so a record that does not decode is tried, and warned about,
  // again at each Setup and Refresh.
  Orvandel::Log::Warning("ItemIcon: the item's statistics do not decode; it is shown without numbers");
  return {record.Rarity, record.ItemClass, 0, 0};
}

void ItemIcon::ShowLevelAndStatistic(const ShownStats& stats) {
  // Levels are stored from 0 and shown from 1, so a stored level of 0 reads as 1.
  WriteKey(labelItemLevel.Get(), "ID_LEVEL_LONG_X", std::to_string(jsonEntity->ItemLevel + 1));
  // Weapons show damage; every other type shows hit points under the defence icon.
  const bool weapon = jsonEntity->Type == EnumItemType::Weapon;
  if (auto* icon = spriteIconBaseStatistic.Get())
    icon->SetSprite(weapon ? "iconBaseStatisticDamage" : "iconBaseStatisticDefense");
  if (auto* label = labelBaseStatistic.Get())
    WriteLiteral(label, VARNExtensions::KiloFormat(weapon ? stats.damage : stats.hp));
}

void ItemIcon::Setup(const JsonEntity_Item& jsonItemData, float scale, bool setActive, bool /*disableStats*/,
                     ::Engine::UIItem* parent, bool disableGlow, bool disableLevelInfo,
                     bool tweenProgressBarToUpgrade, bool isItemDetailsVariant, bool isScrollItem,
                     bool hideProgressBar, bool useTween, bool afterEnchant, bool isMythicForgeReady) {
  SetObjectActive(containerNewItemInInventory, false);
  mythicForgeReady = isMythicForgeReady;
  itemBasicInfo = {jsonItemData.ItemClass, jsonItemData.Type};
  // A pooled card may still wear the last item's badge, so it goes off here and comes back further
  // down only for an enchantment of level 1 or more.
  SetComponentActive(spriteEnchantmentType, false);

  jsonEntity = FindInventoryRecord(jsonItemData);
  if (!jsonEntity) {
    // Callers should pass inventory items; showing their copy beats a blank card.
    Orvandel::Log::Warning("ItemIcon: the inventory holds no such item; the caller's record is shown");
    // This is a copy, so later changes through jsonEntity, such as clearing IsNew, do not reach
    // the caller's record.
    jsonEntity = std::make_shared<JsonEntity_Item>(jsonItemData);
  }
  const ShownStats stats = DecodeStats(*jsonEntity);

  itemDetailsVariant = isItemDetailsVariant;
  PrepareComponents();
  if (parent && buttonItemIcon) buttonItemIcon->parentUIItem = parent;
  SetObjectActive(containerNewItem, false);
  SetObjectActive(containerGainedItems, false);

  // A Mythic item wears the Legendary picture.
  const int32_t pictureRarity =
      stats.rarity == EnumItemRarity::Mythic ? static_cast<int32_t>(EnumItemRarity::Legendary)
                                             : static_cast<int32_t>(stats.rarity);
  const std::string picture = PictureName(stats.pictureClass, jsonEntity->Type, pictureRarity);
  itemClass = jsonEntity->ItemClass;
  itemType = jsonEntity->Type;
  // Keeps the decoded rarity, not the picture's: a Mythic item has the Legendary picture but a
  // Mythic frame, and the coloured look later uses Mythic as well.
  itemRarity = stats.rarity;

  GetTransform()->SetLocalScale({scale, scale, 1});
  if (auto* sprite = spriteItem.Get()) sprite->SetSprite(picture);

  SetFrame(stats.rarity);
  // Has to run before either progress method, as both divide by the upgradeCost it sets; a pooled
  // card would otherwise measure against the last item's cost.
  SetUpgradeVariables();
  // With the tween the bar starts at the count before the chest's gain, leaving the gain for the
  // animation; without it the bar shows the full count at once.
  if (tweenProgressBarToUpgrade)
    PrepareUpgradeProgress();
  else
    SetUpgradeProgress();

  // A hidden card is dressed before it shows, so its parts switch without
  // waking and its labels lay out once, as it shows.
  const bool showAtEnd = !useTween && setActive && !GetGameObject()->ActiveSelf();
  // Without a tween the card is switched here, unless it is hidden and due to show, in which case
  // it waits for the end of Setup. With a tween, TweenShow takes over, except after an
  // enchantment, when the card's activity is left alone.
  if (!useTween && !showAtEnd)
    SetActive(setActive);
  else if (useTween && setActive && !afterEnchant)
    TweenShow();

  ShowLevelAndStatistic(stats);
  SetComponentActive(spriteOuterGlow, !disableGlow);
  LevelInfoSetActive(!disableLevelInfo);

  bool refreshGreyLater = false;
  if (!useTween) {
    // Asked before SetIconStartState, which may switch the grey look itself. When grey is not on,
    // RefreshState makes the grey choice once more 0.2 seconds later. A card that is still hidden
    // has to foresee the answer, hence GreyOnceShown.
    refreshGreyLater = !(showAtEnd ? GreyOnceShown() : GrayScaleIsActive());
    SetIconStartState(false, mythicForgeReady);
  } else if (!afterEnchant) {
    // With a tween the state's grey choice is held back, though a card ready for the forge still
    // has its grey removed.
    SetIconStartState(true, mythicForgeReady);
  }

  // The badge follows the caller's record, which may carry a fresher enchantment.
  const char* enchantment = EnchantmentSprite(jsonItemData.EnchantmentType);
  if (auto* badge = spriteEnchantmentType.Get();
      badge && jsonItemData.EnchantmentLevel >= 1 && jsonItemData.EnchantmentType != EnchantmentType::None) {
    badge->GetGameObject()->SetActive(true);
    // An enchantment type without a picture still shows the badge, with the sprite it already had.
    if (enchantment) badge->SetSprite(enchantment);
  } else {
    // The new-item marker and the enchantment badge do not show together: Setup hides both at the
    // start and turns on at most one. A template without a badge comes here too, even for an
    // enchanted item.
    SetObjectActive(containerNewItemInInventory, isScrollItem && jsonEntity->IsNew);
  }

  // Must follow the progress and state steps, since those may have just switched on the bar, the
  // arrow and the particles that are hidden here.
  if (hideProgressBar) {
    if (auto* mask = spriteMaskItemIcon.Get()) mask->GetTransform()->SetLocalPosition({0, 0, -0.15f});
    SetUpgradeParticlesActive(false);
    SetObjectActive(arrowIndicatorUp, false);
    SetObjectActive(containerProgressBar, false);
  }

  if (showAtEnd) SetActive(true);
  // An inactive icon runs no routine; its look was set above.
  if (refreshGreyLater && GetGameObject()->ActiveInHierarchy())
    VARNUtils::WaitForSecondsGlobal(this, 0.2f, VARNUtils::Action::Bind(this, &ItemIcon::RefreshState));
}

void ItemIcon::SetupSimple(EnumClass simpleClass, EnumItemType simpleType, EnumItemRarity simpleRarity,
                           int64_t quantity) {
  itemClass = simpleClass;
  itemType = simpleType;
  itemRarity = simpleRarity;
  PrepareComponents();
  if (auto* sprite = spriteItem.Get())
    sprite->SetSprite(PictureName(simpleClass, simpleType, static_cast<int32_t>(simpleRarity)));
  SetFrame(simpleRarity);
  if (quantity < 1) {
    LevelInfoSetActive(false);
    return;
  }
  LevelInfoSetActive(true);
  if (auto* label = labelItemLevel.Get()) label->SetTextDirectly("+" + std::to_string(quantity));
}

// Writes into the label that also carries the level, so 12 with a plus sign puts "+12" there until
// ShowLevelAndStatistic writes the level back.
void ItemIcon::SetQuantity(int64_t quantity, bool usePlusSign, bool useKiloFormat) {
  if (quantity < 1) {
    LevelInfoSetActive(false);
    return;
  }
  LevelInfoSetActive(true);
  std::string text = usePlusSign ? "+" : "";
  text += useKiloFormat ? VARNExtensions::KiloFormat(quantity) : std::to_string(quantity);
  if (auto* label = labelItemLevel.Get()) label->SetTextDirectly(text);
}

void ItemIcon::Refresh() {
  // The shared refresh reaches every enabled icon, including one dressed by SetupSimple that has
  // no record to draw from.
  if (!jsonEntity) return;
  if (auto record = FindInventoryRecord(*jsonEntity))
    jsonEntity = record;
  else
    Orvandel::Log::Warning("ItemIcon: the shown item left the inventory; its last record stays on the card");
  ShowLevelAndStatistic(DecodeStats(*jsonEntity));
  // The level may have changed with the new record, and the cost with it, so the cost is worked
  // out again before the bar is filled.
  SetUpgradeVariables();
  SetUpgradeProgress();
}

// ---- State ----------------------------------------------------------------------------

bool ItemIcon::WillBeReadyForUpgrade() {
  // Worked out afresh only while the bar is not in its ready look and a record exists; otherwise
  // the last stored value comes back, which may be false.
  if (isReadyForUpgrade || !jsonEntity) return willBeReadyForUpgrade;
  willBeReadyForUpgrade = jsonEntity->ItemQuantity >= upgradeCost;
  return willBeReadyForUpgrade;
}

ItemIcon::EnumIconState ItemIcon::GetCurrentState() {
  // Called for its side effect: every state query also brings willBeReadyForUpgrade up to date.
  WillBeReadyForUpgrade();
  if (!jsonEntity) return EnumIconState::Unavailable;
  const JsonEntity_Item& record = *jsonEntity;
  const int64_t parts = record.ItemQuantity;
  const int32_t level = record.ItemLevel;
  const int32_t cost = UpgradeCosts::Instance()->GetUpgradeCostParts(level, record.Rarity, record.Tier);
  const int32_t unlockLevel = GMCalculator::Items::Instance()->GetUnlockLevel(record.ItemClass, record.Type, record.Rarity);
  // Locked needs all three: the level not reached, no parts and item level 0. An item the player
  // already has parts of, or has upgraded, is not locked even if its unlock level is still ahead.
  if (StoryManager::LastPassedLevelMain_ForRewards() < unlockLevel && parts < 1 && level == 0)
    return EnumIconState::Locked;
  if (parts < 1 && level == 0) return EnumIconState::Unavailable;
  // Reaching the cost exactly is enough: at a cost of 10, 10 parts give Upgrade, while 9 go on to
  // the ingot check.
  if (parts >= cost) return EnumIconState::Upgrade;
  const auto* shared = SharedManager::Instance();
  // Without a central state the player counts as having 0 ingots.
  const int64_t ingots = shared ? shared->ingots() : 0;
  // The price is asked for the full cost, not for the missing parts: with 4 of 10 parts it is the
  // price of 10.
  if (ingots < UpgradeCosts::Instance()->GetIngotsFromItemQuantity(cost, record.Rarity, false))
    return EnumIconState::Normal;
  return EnumIconState::UpgradeByIngots;
}

void ItemIcon::SetIconStartState(bool ignoreGrayscale, bool forgeReady) {
  // The lock goes off first for every state, since a pooled card may still show it; only the
  // Locked case puts it back.
  SetObjectActive(containerIconLocked, false);
  const EnumIconState state = GetCurrentState();
  // A card ready for the forge skips the state look altogether, and loses its grey even when
  // ignoreGrayscale is set.
  if (forgeReady) {
    SetGrayscale(false, EnumItemRarity::Common);
    SetObjectActive(containerProgressBar, true);
    DisableMaskDimmer();
    progressBarIsActive = true;
    return;
  }
  switch (state) {
    case EnumIconState::Locked: {
      SetObjectActive(containerIconLocked, true);
      if (auto* label = labelUnlockedAtLevel.Get()) {
        const int32_t unlockLevel =
            jsonEntity ? GMCalculator::Items::Instance()->GetUnlockLevel(jsonEntity->ItemClass, jsonEntity->Type, jsonEntity->Rarity)
                       : 0;
        // Counted from 0 inside and from 1 on screen: an unlock level of 4 reads as 5.
        WriteKey(label, "ID_ARENA_X", std::to_string(unlockLevel + 1));
      }
      SetObjectActive(containerProgressBar, false);
      // Clears all frames, then shows the Legendary one directly. Calling SetFrame with Legendary
      // instead would also recolour the glow, statistic icon and labels.
      SetFrame(EnumItemRarity::Basic);
      SetObjectActive(containerFrameLegendary, true);
      if (!ignoreGrayscale) SetGrayscale(true, EnumItemRarity::Legendary);
      DisableMaskDimmer();
      LevelInfoSetActive(false);
      progressBarIsActive = false;
      break;
    }
    // Looks like Locked but without the lock: the picture is dimmed by the masks, and the level
    // flag is left as it was.
    case EnumIconState::Unavailable:
      SetObjectActive(containerProgressBar, false);
      SetFrame(EnumItemRarity::Basic);
      SetObjectActive(containerFrameLegendary, true);
      if (!ignoreGrayscale) SetGrayscale(true, EnumItemRarity::Legendary);
      EnableMaskDimmer();
      progressBarIsActive = false;
      break;
    // Covers Normal, Upgrade and UpgradeByIngots. The frame is not set here, so SetFrame must
    // already have given the card its own.
    default:
      SetObjectActive(containerProgressBar, true);
      if (!ignoreGrayscale) SetGrayscale(false, itemRarity);
      DisableMaskDimmer();
      progressBarIsActive = true;
      break;
  }
}

void ItemIcon::RefreshState() {
  if (mythicForgeReady) {
    SetGrayscale(false, itemRarity);
    return;
  }
  const EnumIconState state = GetCurrentState();
  const bool grey = state == EnumIconState::Locked || state == EnumIconState::Unavailable;
  // Grey goes with the Legendary frame that SetIconStartState puts on locked and unavailable
  // cards; a coloured card uses its own rarity.
  SetGrayscale(grey, grey ? EnumItemRarity::Legendary : itemRarity);
}

void ItemIcon::SetGrayscale(bool on, EnumItemRarity rarity) {
  auto* grey = grayScaleController.Get();
  if (!grey) return;
  if (on)
    grey->Activate(rarity);
  else
    grey->Deactivate(rarity);
}

bool ItemIcon::GrayScaleIsActive() const {
  auto* grey = grayScaleController.Get();
  return grey && grey->GrayScaleIsActive();
}

bool ItemIcon::GreyOnceShown() const {
  auto* grey = grayScaleController.Get();
  const auto* marker = grey ? grey->spriteIconBaseStatistic.Get() : nullptr;
  if (!marker) return false;
  const ::Engine::Transform* root = GetTransform();
  // Climbs from the marker to the card. Every object on the way must be switched on itself, the
  // card's own flag is ignored because it is about to be set, and above the card the real state
  // counts. A card without a parent answers true once the climb reaches it.
  for (const ::Engine::Transform* at = marker->GetTransform(); at; at = at->Parent()) {
    if (at == root) {
      const ::Engine::Transform* above = root->Parent();
      return !above || above->GetGameObject()->ActiveInHierarchy();
    }
    if (!at->GetGameObject()->ActiveSelf()) return false;
  }
  // The climb ended without meeting the card, so the marker lies outside it and showing the card
  // will not change it; its present state is the answer.
  return marker->GetGameObject()->ActiveInHierarchy();
}

void ItemIcon::EnableMaskDimmer() {
  // Black at 120 of 255, a little under half opaque, so the picture still shows through.
  const Color dim = Color::FromBytes(0, 0, 0, 120);
  if (auto* mask = spriteMaskFlag.Get()) {
    mask->SetColor(dim);
    mask->GetGameObject()->SetActive(true);
  }
  if (auto* mask = spriteMaskItemIcon.Get()) {
    mask->SetColor(dim);
    mask->GetGameObject()->SetActive(true);
  }
}

void ItemIcon::DisableMaskDimmer() {
  SetComponentActive(spriteMaskFlag, false);
  SetComponentActive(spriteMaskItemIcon, false);
}

// ---- Upgrade progress -----------------------------------------------------------------

void ItemIcon::SetUpgradeVariables() {
  // Needs a record: Setup has just set one, and Refresh returns early without one.
  const JsonEntity_Item& record = *jsonEntity;
  upgradeCost = UpgradeCosts::Instance()->GetUpgradeCostParts(record.ItemLevel, record.Rarity, record.Tier);
  if (const auto* chest = CurrentSource<IChestOpenGains>::Get()) {
    if (std::optional<int64_t> gain = chest->GainedParts(jsonEntity)) {
      gainedItemQuantity = *gain;
      // The record already includes the chest's gain: 12 parts owned with a gain of 5 means the
      // card started at 7.
      startItemQuantity = record.ItemQuantity - *gain;
      return;
    }
  }
  startItemQuantity = record.ItemQuantity;
}

void ItemIcon::WriteQuantityLabel(int64_t parts) { WriteLiteral(labelItemQuantity.Get(), Fraction(parts, upgradeCost)); }

void ItemIcon::SetUpgradeProgress() {
  if (arrowIndicatorUp) {
    SetObjectActive(arrowIndicatorDown, false);
    SetObjectActive(arrowIndicatorUp, false);
  }
  // The bar is off while its value and label change, and comes back with both in place.
  SetComponentActive(progressBar, false);
  const int64_t parts = jsonEntity->ItemQuantity;
  // Both sides become floats first, as whole-number division would turn 3 of 10 into 0. The ratio
  // is not capped here: 12 of 10 passes 1.2.
  if (auto* bar = progressBar.Get()) bar->SetValue(static_cast<float>(parts) / static_cast<float>(upgradeCost));
  WriteQuantityLabel(parts);
  SetComponentActive(progressBar, true);
  // A template without the up arrow gets no ready look at all: isReadyForUpgrade, the fill colour,
  // the sweep and the particles stay as they were.
  if (arrowIndicatorUp) ApplyReadyLook(parts, itemDetailsVariant);
}

void ItemIcon::PrepareUpgradeProgress() {
  const auto* chest = CurrentSource<IChestOpenGains>::Get();
  // With no chest opening under way there is no gain to animate, and the bar and labels are left
  // untouched.
  if (!chest) return;
  // An item the chest did not grant counts a gain of 0, never an earlier card's gain.
  gainedItemQuantity = chest->GainedParts(jsonEntity).value_or(0);
  startItemQuantity = jsonEntity->ItemQuantity - gainedItemQuantity;
  if (arrowIndicatorUp) {
    SetObjectActive(arrowIndicatorDown, false);
    SetObjectActive(arrowIndicatorUp, false);
  }
  SetComponentActive(progressBar, false);
  if (auto* label = labelGainedItemQuantity.Get()) label->SetTextDirectly("+" + std::to_string(gainedItemQuantity));
  if (auto* bar = progressBar.Get())
    bar->SetValue(static_cast<float>(startItemQuantity) / static_cast<float>(upgradeCost));
  WriteQuantityLabel(startItemQuantity);
  SetComponentActive(progressBar, true);
  // Judged on the count before the gain: a card at 7 of 10 that gained 5 starts in the not-ready
  // look, although it now owns 12.
  if (arrowIndicatorUp) ApplyReadyLook(startItemQuantity, false);
}

void ItemIcon::ApplyReadyLook(int64_t parts, bool popArrowIn) {
  // Does not hide the arrow on this path; both callers switch it off beforehand.
  if (parts < upgradeCost) {
    isReadyForUpgrade = false;
    if (auto* fill = slicedSpriteProgressBar.Get()) fill->SetColor(UIConstants::colorItemIconProgressBarBlue);
    StopSweep();
    SetUpgradeParticlesActive(false);
    return;
  }
  isReadyForUpgrade = true;
  if (auto* arrow = arrowIndicatorUp.Get()) {
    if (popArrowIn) {
      // Shrunk before it is switched on, so the arrow does not flash at full size before it grows.
      arrow->GetTransform()->SetLocalScale(Vector3::zero());
      arrow->SetActive(true);
      ::Engine::Tweens::Scale(arrow->GetTransform(), 1.0f, 0.3f)
          .SetEase(UIConstants::tweenEaseIn)
          .OnComplete([icon = ::Engine::Handle<ItemIcon>(this)] {
            // The card may be gone by the time the 0.3 second tween ends, so the callback holds a
            // handle and checks it rather than keeping a bare pointer.
            if (auto* self = icon.Get()) self->TweenArrowIndicatorUp();
          });
    } else {
      arrow->SetActive(true);
      TweenArrowIndicatorUp();
    }
  }
  if (auto* fill = slicedSpriteProgressBar.Get()) fill->SetColor(UIConstants::colorItemIconProgressBarGreen);
  StartSweep();
  SetUpgradeParticlesActive(true);
}

void ItemIcon::SetUpgradeParticlesActive(bool active) { SetComponentActive(particleUpgradeReady, active); }

void ItemIcon::StartSweep() {
  if (auto* sweep = effectFadeTransition.Get()) sweep->StartTransition(0.4f);
}

void ItemIcon::StopSweep() {
  if (auto* sweep = effectFadeTransition.Get()) sweep->StopTransition(false);
}

// ---- Touch ----------------------------------------------------------------------------

void ItemIcon::EnableButton(bool setAsChildOfAnotherUIItem) {
  // Looks the parts up itself, so it also works on a card that has not been through Setup.
  if (!colliderButtonItemIcon) colliderButtonItemIcon = GetComponent<::Engine::UIHitArea>();
  if (!buttonItemIcon) buttonItemIcon = GetComponent<::Engine::UIItem>();
  if (setAsChildOfAnotherUIItem && buttonItemIcon) buttonItemIcon->isChildOfAnotherUIItem = true;
  if (auto* area = colliderButtonItemIcon.Get()) {
    area->SetCenter({0, -16, -5});
    area->SetEnabled(true);
  }
}

void ItemIcon::DisableButton() {
  if (!colliderButtonItemIcon) colliderButtonItemIcon = GetComponent<::Engine::UIHitArea>();
  if (auto* area = colliderButtonItemIcon.Get()) area->SetEnabled(false);
}

void ItemIcon::ActivateSelectionOutline() { SetComponentActive(spriteSelectionOutline, true); }
void ItemIcon::DeactivateSelectionOutline() { SetComponentActive(spriteSelectionOutline, false); }

void ItemIcon::OnButtonClick() {
  // While the back button is locked a touch is dropped, not kept for later.
  if (auto* back = VARNBackButtonManager::Instance(); back && back->isLocked()) return;
  ShowItemDetails();
}

void ItemIcon::ShowItemDetails() {
  if (!jsonEntity) return;
  const bool tutorialDone = NewItemTutorialFinished();
  const bool inventoryOpen = InventoryOpen();
  // The item stops being new only once the tutorial is finished or the inventory is open; until
  // then a touch opens the details and leaves the marker in place.
  if ((tutorialDone || inventoryOpen) && jsonEntity->IsNew) {
    jsonEntity->IsNew = false;
    SetObjectActive(containerNewItemInInventory, false);
    // Saved after the flag is cleared, so the stored inventory no longer marks the item as new.
    if (auto* shared = SharedManager::Instance()) shared->SaveInventoryObjects();
  }
  QueueHoldingBackKey("ItemIcon: item details request", [&](VARNPopupManager& popups) {
    popups.ShowItemDetailsNew(*jsonEntity, false, {}, {}, false, GetTransform()->Position(), mythicForgeReady);
  });
}

// ---- Life cycle -----------------------------------------------------------------------

void ItemIcon::OnEnable() {
  if (!buttonItemIcon) buttonItemIcon = GetComponent<::Engine::UIItem>();
  if (auto* button = buttonItemIcon.Get()) button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &ItemIcon::OnButtonClick));
  // Paired with the Remove in OnDisable, which must bind the same object and method; a change to
  // one has to be made to the other.
  ItemIconManager::OnRefreshIcon.Add(::Engine::Delegate<void()>::Bind(this, &ItemIcon::Refresh));
  // A selection does not outlast a hide and show, so a reused card starts without the last one's
  // outline.
  DeactivateSelectionOutline();
}

void ItemIcon::OnDisable() {
  if (auto* button = buttonItemIcon.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &ItemIcon::OnButtonClick));
  ItemIconManager::OnRefreshIcon.Remove(::Engine::Delegate<void()>::Bind(this, &ItemIcon::Refresh));
  ::Engine::Tweens::Kill(InstanceKey(TweenAlphaOuterGlowId));
}

// Adding the instance id keeps a tween private to one card: for instance id 42 the glow's key is
// "TweenAlphaOuterGlow42", so stopping it leaves other cards glowing.
std::string ItemIcon::InstanceKey(const char* id) const {
  return std::string(id) + std::to_string(GetGameObject()->GetInstanceID());
}

}  // namespace Quenthal
