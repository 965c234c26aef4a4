// The reward views' set-up, labels, particles and reached look. The claims
// are in UITrophyRoadRewardClaims.cpp.

#include "screens/league/UITrophyRoadRewards.h"

#include <array>
#include <optional>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "core/localization/TextMeshOutline.h"
#include "core/utility/TextUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::Tweens;
using Engine::Vector3;
using Label = Orvandel::Localization::TextMeshOutline;

using ::Orvandel::Utility::TextUtility;

// Gives one sprite object the art of the reward at hand. Position and scale are written along with
// the name because each picture needs its own fit; a view set up again for another type would
// otherwise keep the previous picture's offset and size. A view without this sprite is skipped.
void Dress(::Engine::Sprite* sprite, const char* name, Vector3 position, Vector3 scale) {
  if (!sprite) return;
  sprite->SetSprite(name);
  sprite->GetTransform()->SetLocalPosition(position);
  sprite->GetTransform()->SetLocalScale(scale);
}

// Text and outline colour change as a pair, so a label can't end up with a green face and a blue
// outline. A null label is ignored, which lets callers pass an optional widget straight from
// Get().
void Paint(Label* label, Color colour, Color outline) {
  if (!label) return;
  label->SetColor(colour);
  label->SetOutlineColor(outline);
}

// Formats only what is shown; callers keep the full number in quantity.
void Kilo(Label* label, int32_t amount) {
  if (label) label->SetTextDirectly(VARNExtensions::KiloFormat(amount));
}

// The icon beside a quantity label follows the label's width.
void PlaceIcon(UIObjectPositionToTextMesh* placer, bool quickly, bool instantly) {
  // Call this after the label's text is set, since a placement made earlier would be based on the
  // old text.
  if (placer) placer->SetSpritePosition(quickly, instantly);
}

// One row per currency: main, position and scale dress the large picture, icon goes beside the
// amount, and colour is for the amount's text. Ingots, skip tokens and the two event-style
// currencies use the same sprite name for picture and icon, while gold, diamonds and rubies have a
// separate pack picture.
struct CurrencyLook {
  EnumCurrencyType type;
  const char* main;
  Vector3 position, scale;
  const char* icon;
  Color colour;
};

// The table is built on the first call and shared afterwards, so the positions and scales from
// UIConstants are read once, and pointers into the table that Find returns stay valid for the rest
// of the run.
const std::array<CurrencyLook, 7>& CurrencyLooks() {
  using U = UIConstants;
  // Keep the array size equal to the number of rows. An extra row fails to compile, but a missing
  // one compiles and leaves a zero-filled entry with null sprite names that Find could match
  // against the enum's zero value.
  static const std::array<CurrencyLook, 7> looks{{
      {EnumCurrencyType::Gold, "shopGoldPackSmall", U::posSpriteCurrencyGold(), U::scaleSpriteCurrencyGold(),
       "iconCurrencyGold", U::colorUIButtonYellowLabel},
      {EnumCurrencyType::Diamonds, "shopDiamondPackSmall", U::posSpriteCurrencyDiamonds(),
       U::scaleSpriteCurrencyDiamonds(), "iconCurrencyDiamond", U::colorUIButtonGreenLabel},
      {EnumCurrencyType::Ingots, "iconCurrencyIngot", U::posSpriteCurrencyIngots(), U::scaleSpriteCurrencyIngots(),
       "iconCurrencyIngot", U::colorUIButtonBlueLabel},
      {EnumCurrencyType::Rubies, "shopRubyPackSmall", U::posSpriteCurrencyRuby(), U::scaleSpriteCurrencyRuby(),
       "iconCurrencyRuby", U::colorUIButtonRedLabel},
      {EnumCurrencyType::SkipTokens, "iconSkipBattle", U::posSpriteCurrencySkipTokens(),
       U::scaleSpriteCurrencySkipTokens(), "iconSkipBattle", U::colorUIButtonPinkLabel},
      {EnumCurrencyType::EventCurrency, "badgeCharactersBonus", U::posSpriteCurrencyShared(),
       U::scaleSpriteCurrencyShared(), "badgeCharactersBonus", U::colorUIButtonBlueLabel},
      {EnumCurrencyType::SharedCurrency, "icon_shared_currency", U::posSpriteCurrencyShared(),
       U::scaleSpriteCurrencyShared(), "icon_shared_currency", U::colorUIButtonBlueLabel},
  }};
  return looks;
}

// The picture and its fit for one chest, plus the localization key of its name. Unlike a currency
// row it has no colour, because the chest name is coloured by whether the section is reached.
struct ChestLook {
  EnumChestType type;
  const char* sprite;
  Vector3 position, scale;
  const char* key;
};

// Built once on first use and looked up by type, so the rows may stand in any order; they need not
// follow the enum as the hero and talisman tables must.
const std::array<ChestLook, 17>& ChestLooks() {
  using U = UIConstants;
  using C = EnumChestType;
  static const std::array<ChestLook, 17> looks{{
      {C::Regular, "chestNormal", U::posSpriteChestNormal(), U::scaleSpriteChestNormal(), "ID_REGULARBOX"},
      {C::Big, "chestBig", U::posSpriteChestBig(), U::scaleSpriteChestBig(), "ID_BIGBOX"},
      {C::Sponsor, "chestSponsor", U::posSpriteChestSponsor(), U::scaleSpriteChestSponsor(), "ID_SPONSOREDBOX"},
      {C::SmallItems, "shopChestSmallItems", U::posSpriteChestSmallItems(), U::scaleSpriteChestSmallItems(),
       "ID_SHOP_CHEST_0"},
      {C::MediumItems, "shopChestMediumItems", U::posSpriteChestMediumItems(), U::scaleSpriteChestMediumItems(),
       "ID_SHOP_CHEST_1"},
      {C::BigItems, "shopChestBigItems", U::posSpriteChestBigItems(), U::scaleSpriteChestBigItems(),
       "ID_SHOP_CHEST_2"},
      {C::ClassWarrior, "shopChestWarrior", U::posSpriteChestClassWarrior(), U::scaleSpriteChestClassWarrior(),
       "ID_SHOP_CHEST_4"},
      {C::ClassArcher, "shopChestArcher", U::posSpriteChestClassArcher(), U::scaleSpriteChestClassArcher(),
       "ID_SHOP_CHEST_5"},
      {C::ClassMage, "shopChestMage", U::posSpriteChestClassMage(), U::scaleSpriteChestClassMage(), "ID_SHOP_CHEST_6"},
      {C::ClassAssassin, "shopChestAssassin", U::posSpriteChestClassAssassin(), U::scaleSpriteChestClassAssassin(),
       "ID_SHOP_CHEST_9"},
      {C::ClassSpearman, "shopChestSpearman", U::posSpriteChestClassSpearman(), U::scaleSpriteChestClassSpearman(),
       "ID_SHOP_CHEST_8"},
      {C::ClassReaper, "shopChestReaper", U::posSpriteChestClassReaper(), U::scaleSpriteChestClassReaper(),
       "ID_SHOP_CHEST_10"},
      {C::Grand, "chestGrand", U::posSpriteChestGrand(), U::scaleSpriteChestGrand(), "ID_GRANDBOX"},
      {C::Sparking, "chestSparkling", U::posSpriteChestSparkling(), U::scaleSpriteChestSparkling(), "ID_SPARKINGBOX"},
      {C::Boss, "chestBoss", U::posSpriteChestBoss(), U::scaleSpriteChestBoss(), "ID_BOSSBOX"},
      {C::ClassPaladin, "shopChestPaladin", U::posSpriteChestClassPaladin(), U::scaleSpriteChestClassPaladin(),
       "ID_SHOP_CHEST_11"},
      {C::ClassShinobi, "shopChestShinobi", U::posSpriteChestClassShinobi(), U::scaleSpriteChestClassShinobi(),
       "ID_SHOP_CHEST_12"},
  }};
  return looks;
}

// A linear search by the row's type field, returning the first match, so a duplicate row further
// down would never be used. A type with no row gives null, and callers must test for it.
template <class Looks, class Key>
const auto* Find(const Looks& looks, Key key) {
  for (const auto& look : looks)
    if (look.type == key) return &look;
  // The cast is needed for the deduced return type: a bare nullptr would deduce differently from
  // the &look above and the template would not compile.
  return static_cast<const typename Looks::value_type*>(nullptr);
}

// The skeleton and name key for one class. There is no class field: the row's place in kHeroes is
// the class, so index 0 is WeaponShield and gives HumanMale with the warrior name.
struct HeroLook {
  EnumSkeleton skeleton;
  const char* key;
};

// By class, WeaponShield first.
constexpr std::array<HeroLook, 8> kHeroes{{{EnumSkeleton::HumanMale, "ID_CHARACTER_CLASS_WARRIOR"},
                                           {EnumSkeleton::HumanMale3, "ID_CHARACTER_CLASS_SPEARMAN"},
                                           {EnumSkeleton::HumanMale4, "ID_CHARACTER_CLASS_REAPER"},
                                           {EnumSkeleton::HumanFemale2, "ID_CHARACTER_CLASS_ASSASSIN"},
                                           {EnumSkeleton::HumanFemale, "ID_CHARACTER_CLASS_ARCHER"},
                                           {EnumSkeleton::HumanMale2, "ID_CHARACTER_CLASS_MAGE"},
                                           {EnumSkeleton::HumanMale5, "ID_CHARACTER_CLASS_PALADIN"},
                                           {EnumSkeleton::HumanMale6, "ID_CHARACTER_CLASS_SHINOBI"}}};
// This catches a class added to the enum without a row here. It checks the count only: two rows
// swapped still compile and would show one class with the other's body and name, so keep the rows
// in enum order.
static_assert(kHeroes.size() == static_cast<size_t>(EnumClass::Count));

// background tints the plate behind the talisman, while backgroundSprite picks the plate itself by
// rarity. Two epic talismans therefore share a plate sprite but differ in tint.
struct TalismanLook {
  const char* key;
  Color background;
  const char* backgroundSprite;
  const char* sprite;
};

// By talisman type, Ice first.
constexpr std::array<TalismanLook, 8> kTalismans{{
    {"ID_TALISMAN_NAME_ICE", Color::FromBytes(191, 118, 255), "backgroundRarityRare", "talismanIce"},
    {"ID_TALISMAN_NAME_SCORPION", Color::FromBytes(203, 0, 147), "backgroundRarityEpic", "talismanScorpion"},
    {"ID_TALISMAN_NAME_NECROMANCY", Color::FromBytes(156, 120, 178), "backgroundRarityEpic", "talismanNecromancy"},
    {"ID_TALISMAN_NAME_SPINNING", Color::FromBytes(84, 242, 144), "backgroundRarityRare", "talismanSpinningAxe"},
    {"ID_TALISMAN_NAME_BATS", Color::FromBytes(144, 39, 199), "backgroundRarityEpic", "talismanBatRush"},
    {"ID_TALISMAN_NAME_FURY", Color::FromBytes(255, 0, 0), "backgroundRarityEpic", "talismanFury"},
    {"ID_TALISMAN_NAME_HEAL", Color::FromBytes(10, 104, 122), "backgroundRarityRare", "talismanHeal"},
    {"ID_TALISMAN_NAME_EARTHQUAKE", Color::FromBytes(75, 26, 75), "backgroundRarityLegendary", "talismanEarthquake"},
}};
// As with the heroes, the count is checked but the order is not. The row index must equal the
// TalismanType value.
static_assert(kTalismans.size() == static_cast<size_t>(TalismanType::Count));

// The hero and talisman names: "UNLOCK: NAME" in blue before the section is
// reached, the name alone in green after (and outside the road).
void SetUnlockLabel(Label* label, const std::string& name, bool notReached) {
  // Text and colours are both rewritten on each call, so calling again after the section's state
  // changes moves the label fully from one look to the other. With a name of "Mage" and an unlock
  // word of "Unlock", it reads "UNLOCK: MAGE" before and "MAGE" after.
  if (!label) return;
  if (notReached) {
    label->SetTextDirectly(TextUtility::ToUpper(VARNPopupManager::Localized("ID_UNLOCK")) + ": " +
                           TextUtility::ToUpper(name));
    Paint(label, UIConstants::colorUIButtonBlueLabel, UIConstants::colorUIButtonBlueLabelOutline);
  } else {
    label->SetTextDirectly(TextUtility::ToUpper(name));
    Paint(label, UIConstants::colorUIButtonGreenLabel, UIConstants::colorUIButtonGreenLabelOutline);
  }
}

}  // namespace

// ---------------------------------------------------------------- the common part

void UITrophyRoadReward::SetupCommon(int32_t section, int32_t amount, bool fromFallback) {
  // Cleared first so that a view set up again while no sections controller exists doesn't hold on
  // to its earlier section. SectionNotReached then answers false, and the label code treats the
  // view as standing outside the road.
  trophyRoadSection = {};
  if (const UITrophyRoadSectionsController* strip = UITrophyRoadSectionsController::instance())
    trophyRoadSection = strip->GetSectionByUniqueId(section);
  // The id is kept even when no section was found for it. SetupCommon has to run before a subclass
  // reads quantity or calls SetLabel, as both depend on the fields filled here.
  sectionId = section;
  isSetFromFallback = fromFallback;
  quantity = amount;
}

// True only if the section and its reward controller both exist and the state is NotReached. False
// therefore covers more than "reached": a view with no section, or a section with no controller,
// also gives false.
bool UITrophyRoadReward::SectionNotReached() const {
  const UITrophyRoadSection* section = trophyRoadSection.Get();
  const UITrophyRoadSectionRewardController* box = section ? section->rewardController.Get() : nullptr;
  return box && box->currentRewardState == TrophyRoadRewardState::NotReached;
}

// Plays the change to the reached look. Colour and outline fade together for 0.3 s, a 0.3 s pause
// follows, then the picture punches for 0.2 s, about 0.8 s in all. A view whose ReachedLabel or
// ReachedPicture is null just lacks that step.
void UITrophyRoadReward::TweenToReached() {
  // The earlier run is ended before a new one is built; otherwise two runs would write the same
  // label colours and scale the same picture at once.
  reached_.Kill(true);
  ::Engine::Sequence run = Tweens::NewSequence();
  if (Label* label = ReachedLabel()) {
    // The tween's lambdas hold the bare label pointer, so the label must outlive the run. That is
    // why OnDestroy kills reached_.
    run.Join(Tweens::To([label] { return label->Color(); }, [label](Color c) { label->SetColor(c); },
                        UIConstants::colorUIButtonGreenLabel, 0.3f)
                 .SetEase(::Engine::Ease::OutQuart));
    // Joined, not appended, so the outline reaches green at the same moment as the text.
    run.Join(Tweens::To([label] { return label->OutlineColor(); }, [label](Color c) { label->SetOutlineColor(c); },
                        UIConstants::colorUIButtonGreenLabelOutline, 0.3f)
                 .SetEase(::Engine::Ease::OutQuart));
  }
  // Holds the punch back until the label has finished turning green and stood for a moment.
  run.AppendInterval(0.3f);
  if (::Engine::Transform* picture = ReachedPicture())
    run.Append(Tweens::PunchScale(picture, {0.2f, 0.2f, 0}, 0.2f, 4, 1).SetEase(::Engine::Ease::OutSine));
  // The handle is stored so that a restart or OnDestroy can stop this run.
  reached_ = run.SetTarget(this);
}

void UITrophyRoadReward::OnDestroy() {
  // Stopped first, as the run still calls into the label and the picture's transform.
  reached_.Kill();
  ReleaseInput();
  // A claim cut short (the road rebuilt or closed mid-claim) leaves no bar up.
  HideTopBar();
}

// ---------------------------------------------------------------- particles

void UITrophyRoadRewardWithParticles::SetEnableParticles(bool value) {
  enableParticles = value;
  if (value && GetGameObject()->ActiveInHierarchy()) StartParticles();
}

// Covers the case where particles were enabled while the object was inactive, and restarts them
// each time it is shown again.
void UITrophyRoadRewardWithParticles::OnEnable() {
  if (enableParticles) StartParticles();
}

void UITrophyRoadRewardWithParticles::StartParticles() {
  // The gradient is asked for at each start, and subclasses derive it from the type that
  // SetupReward stored. Set the reward up before enabling particles; a type changed while they
  // play doesn't recolour them until the next start.
  colorPsSparks = SparksGradient();
  for (::Engine::ParticleSystem* ps : {psPointSparks.Get(), psWanderingSparks.Get()}) {
    // Either system may be absent from a view; the other still plays.
    if (!ps) continue;
    ps->SetStartColor(colorPsSparks);
    ps->Play();
  }
}

// enableParticles is left as it was, so after this call the next OnEnable starts the sparks again
// unless SetEnableParticles(false) is called too.
void UITrophyRoadRewardWithParticles::StopParticles() {
  UITrophyRoadSectionsController::StopParticleWithQuickFade(psPointSparks.Get(), 4);
  UITrophyRoadSectionsController::StopParticleWithQuickFade(psWanderingSparks.Get(), 4);
}

// ---------------------------------------------------------------- currency

void UITrophyRoadRewardCurrency::SetupReward(int32_t section, EnumCurrencyType type, int32_t amount,
                                             bool fromFallback) {
  SetupCommon(section, amount, fromFallback);
  // Stored because SparksGradient picks its colours from it later, when the particles start.
  currencyType = type;
  Label* label = labelQuantity.Get();
  // A currency without a row keeps whatever picture, icon and text colour the view already had;
  // the outline and amount are still written below.
  if (const CurrencyLook* look = Find(CurrencyLooks(), type)) {
    Dress(spriteRewardMain.Get(), look->main, look->position, look->scale);
    if (auto* icon = spriteCurrencyIcon.Get()) icon->SetSprite(look->icon);
    if (label) label->SetColor(look->colour);
  }
  if (label) label->SetOutlineColor(DarkOutline);
  Kilo(label, quantity);
  // Last on purpose: the amount has to be in the label before the icon is placed against it. This
  // view asks for an instant placement, unlike the item and VIP views.
  PlaceIcon(labelCurrencyQuantityPosToTm.Get(), false, true);
}

::Engine::MinMaxGradient UITrophyRoadRewardCurrency::SparksGradient() const {
  switch (currencyType) {
    case EnumCurrencyType::Gold: return {Color::FromBytes(255, 234, 178), Color::FromBytes(255, 185, 0)};
    case EnumCurrencyType::Diamonds: return {Color::FromBytes(226, 255, 212), Color::FromBytes(35, 248, 25)};
    case EnumCurrencyType::Ingots:
    case EnumCurrencyType::EventCurrency:
    case EnumCurrencyType::SharedCurrency: return {Color::FromBytes(126, 155, 212), Color::FromBytes(25, 25, 250)};
    case EnumCurrencyType::Rubies: return {Color::FromBytes(226, 255, 212), Color::FromBytes(255, 25, 25)};
    case EnumCurrencyType::SkipTokens: return {Color::FromBytes(226, 30, 182), Color::FromBytes(255, 90, 255)};
    // A currency without colours of its own gets plain white sparks.
    default: return {Color::white(), Color::white()};
  }
}

::Engine::Transform* UITrophyRoadRewardCurrency::ReachedPicture() const {
  // Null when the view has no main sprite; TweenToReached then leaves out the punch.
  return spriteRewardMain ? spriteRewardMain->GetTransform() : nullptr;
}

// ---------------------------------------------------------------- chest

void UITrophyRoadRewardChest::SetupReward(int32_t section, EnumChestType type, int32_t amount, bool fromFallback) {
  SetupCommon(section, amount, fromFallback);
  chestType = type;
  const ChestLook* look = Find(ChestLooks(), type);
  // A chest type without a row keeps the picture already in place.
  if (look) Dress(spriteChest.Get(), look->sprite, look->position, look->scale);
  if (Label* name = labelName.Get())
    name->SetTextDirectly(TextUtility::ToUpper(VARNPopupManager::Localized(look ? look->key : "")));
  if (Label* label = labelQuantity.Get()) {
    // The label's object is switched both ways, so a view that was hidden for 0 comes back when
    // set up again with 3 and reads "x3". Zero and negative amounts show no count.
    label->GetGameObject()->SetActive(quantity >= 1);
    if (quantity >= 1) label->SetTextDirectly("x" + std::to_string(quantity));
  }
  // Must come after SetupCommon, since the colour depends on the section found there.
  SetLabel();
}

void UITrophyRoadRewardChest::SetLabel() {
  // A chest outside the road is blue, whereas SetUnlockLabel turns heroes and talismans green
  // there. The explicit section test makes that difference, because SectionNotReached alone is
  // false without a section.
  const bool blue = !trophyRoadSection || SectionNotReached();
  if (blue)
    Paint(labelName.Get(), UIConstants::colorUIButtonBlueLabel, UIConstants::colorUIButtonBlueLabelOutline);
  else
    Paint(labelName.Get(), UIConstants::colorUIButtonGreenLabel, UIConstants::colorUIButtonGreenLabelOutline);
}

::Engine::Transform* UITrophyRoadRewardChest::ReachedPicture() const {
  return spriteChest ? spriteChest->GetTransform() : nullptr;
}

// ---------------------------------------------------------------- item cards

void UITrophyRoadRewardItem::SetupReward(int32_t section, EnumItemRarity rarity, int32_t amount, bool fromFallback) {
  SetupCommon(section, amount, fromFallback);
  itemRarity = rarity;
  Label* label = labelQuantity.Get();
  // Written as plain digits, not through Kilo as the currency amount is, so 1500 cards read
  // "1500".
  if (label) label->SetTextDirectly(std::to_string(quantity));
  PlaceIcon(labelQuantityPosToTm.Get(), false, false);
  // sprite doubles as the "rarity is known" mark: if it is still null after the switch, neither
  // the card picture nor the text colour is touched, and the default colour is never applied.
  const char* sprite = nullptr;
  Color colour{};
  switch (rarity) {
    case EnumItemRarity::Common: sprite = "cardsStackCommon", colour = Color::FromBytes(219, 157, 122); break;
    case EnumItemRarity::Rare: sprite = "cardsStackRare", colour = Color::FromBytes(19, 203, 228); break;
    case EnumItemRarity::Epic: sprite = "cardsStackEpic", colour = Color::FromBytes(226, 123, 213); break;
    case EnumItemRarity::Legendary: sprite = "cardsStackLegendary", colour = Color::FromBytes(255, 202, 0); break;
    case EnumItemRarity::Mythic: sprite = "cardsStackMythic", colour = Color::FromBytes(255, 50, 50); break;
    default: break;
  }
  if (sprite) {
    if (auto* icon = spriteItemCardIcon.Get()) icon->SetSprite(sprite);
    if (label) label->SetColor(colour);
  }
  // Outside the test above, so the outline is dark for an unknown rarity too.
  if (label) label->SetOutlineColor(DarkOutline);
}

::Engine::Transform* UITrophyRoadRewardItem::ReachedPicture() const {
  return spriteMainReward ? spriteMainReward->GetTransform() : nullptr;
}

// ---------------------------------------------------------------- hero

void UITrophyRoadRewardCharacter::SetupReward(int32_t section, EnumClass type, bool fromFallback) {
  // A hero has no amount, so quantity is set to 0.
  SetupCommon(section, 0, fromFallback);
  characterClass = type;
  const auto index = static_cast<size_t>(type);
  // Also rejects a negative enum value, which becomes a very large size_t in the cast. An unknown
  // class falls back to the HumanMale skeleton and an empty name, and never indexes the table.
  const bool known = index < kHeroes.size();
  if (auto* skin = containerCharacter.Get()) skin->SetupSimple(known ? kHeroes[index].skeleton : EnumSkeleton::HumanMale);
  // The localized name is kept in the view so that SetLabel can be run again on a state change
  // without another lookup. It must be set before the SetLabel call below.
  characterName = known ? VARNPopupManager::Localized(kHeroes[index].key) : "";
  SetLabel();
}

void UITrophyRoadRewardCharacter::SetLabel() { SetUnlockLabel(labelCharacterName.Get(), characterName, SectionNotReached()); }

::Engine::Transform* UITrophyRoadRewardCharacter::ReachedPicture() const {
  return containerCharacter ? containerCharacter->GetTransform() : nullptr;
}

// ---------------------------------------------------------------- talisman

void UITrophyRoadRewardTalisman::SetupReward(int32_t section, TalismanType type, bool fromFallback) {
  SetupCommon(section, 0, fromFallback);
  talismanType = type;
  const auto index = static_cast<size_t>(type);
  // Out of range, the name, background and picture stay as they were, and SetLabel shows the name
  // already held. Index 0 is Ice: a rare plate with a violet tint and the talismanIce picture.
  if (index < kTalismans.size()) {
    const TalismanLook& look = kTalismans[index];
    talismanName = VARNPopupManager::Localized(look.key);
    if (auto* background = spriteTalismanBackground.Get()) {
      background->SetColor(look.background);
      background->SetSprite(look.backgroundSprite);
    }
    if (auto* picture = spriteTalisman.Get()) picture->SetSprite(look.sprite);
  }
  SetLabel();
}

// Reads the section's state on each call, so run it again when that state changes; talismanName
// needs no refresh for that.
void UITrophyRoadRewardTalisman::SetLabel() { SetUnlockLabel(labelTalismanName.Get(), talismanName, SectionNotReached()); }

::Engine::Transform* UITrophyRoadRewardTalisman::ReachedPicture() const {
  // The container is punched, not the talisman sprite alone.
  return containerTalisman ? containerTalisman->GetTransform() : nullptr;
}

// ---------------------------------------------------------------- skill points

void UITrophyRoadRewardSkillPoint::SetupReward(int32_t section, int32_t amount, bool fromFallback) {
  SetupCommon(section, amount, fromFallback);
  // The count is shown for any amount, so 0 reads "x0"; the chest view hides its label in that
  // case.
  if (Label* label = labelQuantity.Get()) label->SetTextDirectly("x" + std::to_string(quantity));
}

::Engine::Transform* UITrophyRoadRewardSkillPoint::ReachedPicture() const {
  return spriteMainReward ? spriteMainReward->GetTransform() : nullptr;
}

// ---------------------------------------------------------------- resources

void UITrophyRoadRewardResources::SetupReward(int32_t section, ItemResourceType type, int32_t amount,
                                              bool fromFallback) {
  SetupCommon(section, amount, fromFallback);
  resourcesType = type;
  // The sprite name comes from ItemResourcesManager, so this view needs no table or switch of its
  // own when a resource type is added.
  if (auto* main = spriteRewardMain.Get()) main->SetSprite(ItemResourcesManager::GetItemResourceSpriteName(type));
  Paint(labelQuantity.Get(), UIConstants::colorUIButtonYellowLabel, DarkOutline);
  Kilo(labelQuantity.Get(), quantity);
}

::Engine::MinMaxGradient UITrophyRoadRewardResources::SparksGradient() const {
  // One pair for every resource type, the same as for gold currency.
  return {Color::FromBytes(255, 234, 178), Color::FromBytes(255, 185, 0)};
}

::Engine::Transform* UITrophyRoadRewardResources::ReachedPicture() const {
  return spriteRewardMain ? spriteRewardMain->GetTransform() : nullptr;
}

// ---------------------------------------------------------------- enchantment books

void UITrophyRoadRewardToms::SetupReward(int32_t section, EnchantmentType element, int32_t amount, bool fromFallback) {
  SetupCommon(section, amount, fromFallback);
  // SparksGradient reads this when the particles start, so it has to be set before then.
  type = element;
  Label* label = labelQuantity.Get();
  const char* sprite = nullptr;
  Color colour{};
  switch (element) {
    case EnchantmentType::Lightning: sprite = "bookOfElectricity", colour = Color::FromBytes(255, 234, 178); break;
    case EnchantmentType::Poison: sprite = "bookOfToxicity", colour = Color::FromBytes(226, 255, 212); break;
    case EnchantmentType::Fire: sprite = "bookOfFire", colour = Color::FromBytes(255, 212, 212); break;
    case EnchantmentType::Ice: sprite = "bookOfIce", colour = Color::FromBytes(212, 255, 244); break;
    default: break;
  }
  // An element without a case leaves the book picture and text colour alone; the dark outline and
  // the amount still follow.
  if (sprite) {
    if (auto* main = spriteRewardMain.Get()) main->SetSprite(sprite);
    if (label) label->SetColor(colour);
  }
  if (label) label->SetOutlineColor(DarkOutline);
  Kilo(label, quantity);
}

::Engine::MinMaxGradient UITrophyRoadRewardToms::SparksGradient() const {
  switch (type) {
    case EnchantmentType::Lightning: return {Color::FromBytes(255, 234, 178), Color::FromBytes(255, 185, 0)};
    case EnchantmentType::Poison: return {Color::FromBytes(226, 255, 212), Color::FromBytes(72, 225, 64)};
    case EnchantmentType::Fire: return {Color::FromBytes(255, 212, 212), Color::FromBytes(255, 185, 0)};
    case EnchantmentType::Ice: return {Color::FromBytes(212, 255, 244), Color::FromBytes(255, 185, 0)};
    default: return {Color::white(), Color::white()};
  }
}

::Engine::Transform* UITrophyRoadRewardToms::ReachedPicture() const {
  return spriteRewardMain ? spriteRewardMain->GetTransform() : nullptr;
}

// ---------------------------------------------------------------- VIP points

void UITrophyRoadRewardVipPoints::SetupReward(int32_t section, int32_t amount, bool fromFallback) {
  SetupCommon(section, amount, fromFallback);
  if (Label* label = labelQuantity.Get()) label->SetColor(UIConstants::colorUIButtonYellowLabel);
  Kilo(labelQuantity.Get(), quantity);
  // Placed after Kilo has written the amount, for the icon follows that text.
  PlaceIcon(labelVipPointsQuantityPosToTm.Get(), false, false);
}

// ---------------------------------------------------------------- tickets

void UITrophyRoadRewardTickets::SetupReward(RewardType ticketType, int32_t amount) {
  Label* label = labelQuantity.Get();
  const char* sprite = nullptr;
  Color colour{};
  switch (ticketType) {
    case RewardType::SpecialEventTicket:
    // Special event and Colosseum tickets share one picture and colour; type is what still tells
    // them apart afterwards.
    case RewardType::ColosseumTicket: sprite = "iconSpecialEventTicket", colour = UIConstants::colorUIButtonBlueLabel; break;
    case RewardType::SurvivalTicket: sprite = "iconTowerTicket", colour = UIConstants::colorUIButtonYellowLabel; break;
    default: break;
  }
  if (sprite) {
    if (auto* main = spriteRewardMain.Get()) main->SetSprite(sprite);
    if (label) label->SetColor(colour);
  }
  // -1 is a refill to full.
  if (label) label->SetTextDirectly(amount == -1 ? VARNPopupManager::Localized("ID_FULL_STAMINA")
                                                 : VARNExtensions::KiloFormat(amount));
  type = ticketType;
  // Kept as given, so a refill leaves -1 here; code that reads quantity must treat it as a marker
  // and not as a count. The label above uses amount because quantity isn't updated until this
  // point.
  quantity = amount;
}

}  // namespace Quenthal
