// What the hero screens draw and say is shipped: every text they ask for
// has a text in every language, and every picture their tables name is in
// its collection, so no key or placeholder ever shows through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/HeroSelectionContent.h"
#include "game/content/UIAtlases.h"
#include "screens/heroes/CharactersSelectionPopupController.h"
#include "screens/heroes/UICharacterButton.h"
#include "screens/heroes/UICharactersSelectionSkills.h"
#include "screens/heroes/UICharactersSelectorSlot.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedTexts.h"

namespace {

using namespace Quenthal;
using S = EnumSkeleton;

// Checks the hero screens' static tables against the shipped content without opening a screen. One
// test gathers text keys, some written out by hand and the rest asked from the slot, popup and
// skill tables hero by hero, then looks the whole list up in one call. The other registers the
// atlases and searches two sprite collections for the icons and portraits that the tables and the
// portrait naming produce. Both walk the same list of heroes, so a hero left out of it is tested
// by neither.
constexpr EnumClass kHeroes[] = {EnumClass::WeaponShield, EnumClass::Spearman, EnumClass::Reaper,
                                 EnumClass::Assassin,     EnumClass::Archer,   EnumClass::Mage,
                                 EnumClass::Paladin,      EnumClass::Shinobi};

TEST(HeroScreensContent, EveryTextTheHeroScreensShowHasATextInEveryLanguage) {
  // The host has to live for the whole test: the locale pointer below comes from the core it
  // starts.
  Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  auto* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);
  // Keys written as literals here are not tied to the code that uses them: a key renamed on a
  // screen has to be renamed in this list too, or the test goes on checking the old one.
  std::vector<std::string> keys = {
      // The screen's own labels.
      kHeroSelectionDropRateKey, kHeroSelectionNoDropRateKey, kHeroSelectionDropRateTooltipKey,
      kHeroSelectionStoryTooltipKey, kHeroSelectionTryHeroKey, "ID_SELECT", "ID_CONFIRM", "ID_UNLOCK_FOR_FREE",
      // The mentor's lines and the refusals.
      "ID_TUTORIAL_CHOOSE_ONE_GLADIATOR", "ID_TUTORIAL_NEW_CHARACTER_FIRST", "ID_TUTORIAL_NEW_CHARACTER_SECOND",
      "ID_TUTORIAL_NEW_CHARACTER_THIRD", "ID_TUTORIAL_NEW_CHARACTER_DONT_LEAVE_WITHOUT", "ID_NO_CRYSTALS_TITLE",
      "ID_NO_CRYSTALS_BODY", "ID_OK",
      // The hub's buttons that open the screen.
      "ID_CHOOSE_YOUR_HERO",
      // The skin rows' outfits and races.
      "ID_MIGHTY_MINOTAUR", "ID_PIE_SLICER", "ID_ICE_KNIGHT", "ID_ANUB_OF_FIERCE", "ID_TIGERFISH", "ID_MAN-AT-BARNS",
      "ID_TOMB_TRAVELER", "ID_THIEF_OF_DREAMS", "ID_ANGEL_DESTROYER", "ID_SUN_IN_THE_SHADOW", "ID_NIGHT_TEMPLAR",
      "ID_BLADE_OF_THE_SUN", "ID_KEEPER_OF_TREES", "ID_NIGHT_AMBUSH", "ID_STEAM_ARROW", "ID_WORD_KEEPER",
      "ID_FROZEN_KING", "ID_UNDEAD_MASTER", "ID_PALADIN_SKIN_1", "ID_PALADIN_SKIN_2", "ID_PALADIN_SKIN_3",
      "ID_SHINOBI_SKIN_1", "ID_SHINOBI_SKIN_2", "ID_SHINOBI_SKIN_3", "ID_CLASS_BEAST", "ID_CLASS_UNDEAD",
      "ID_CLASS_ORC", "ID_CLASS_DROW", "ID_CLASS_DEMON", "ID_CLASS_CHAOS"};
  // Each hero adds five keys: the slot's class name, the popup's class name and description, and
  // two skill descriptions. The slot and the popup keep their class name keys separately, so both
  // are collected.
  for (EnumClass hero : kHeroes) {
    keys.push_back(UICharactersSelectorSlot::ClassNameKey(hero));
    const auto* texts = CharactersSelectionPopupController::Texts(hero);
    // A hero without a row stops the test here, because the next lines read through the pointer.
    ASSERT_NE(texts, nullptr) << EnumName(hero);
    keys.push_back(texts->classNameKey);
    keys.push_back(texts->descriptionKey);
    const auto* skills = UICharactersSelectionSkills::Find(hero);
    ASSERT_NE(skills, nullptr) << EnumName(hero);
    keys.push_back(skills->description1);
    keys.push_back(skills->description2);
  }
  TestSupport::ExpectTextsInEveryLanguage(*locale, keys);
}

// Portrait names are built by UICharacterButton::PortraitName and not listed, so a change to its
// naming rule is checked against the pictures as well.
TEST(HeroScreensContent, EverySkillIconAndEveryHeroButtonPortraitIsInItsCollection) {
  // Registration comes first, since the collections are fetched by name right after it; a result
  // below 1 means no atlas was registered and the lookups would tell nothing.
  ASSERT_GE(RegisterUIAtlases(), 1);
  const auto heroes = Engine::SpriteCollection::Get("Heroes");
  const auto portraits = Engine::SpriteCollection::Get(UIClassAvatarSetter::PortraitCollection);
  ASSERT_NE(heroes, nullptr);
  ASSERT_NE(portraits, nullptr);
  for (EnumClass hero : kHeroes) {
    const auto* skills = UICharactersSelectionSkills::Find(hero);
    ASSERT_NE(skills, nullptr);
    // EXPECT rather than ASSERT, so one run names all the missing icons instead of stopping at the
    // first.
    for (const char* icon : {skills->icon1, skills->icon2}) EXPECT_NE(heroes->Find(icon), nullptr) << icon;
  }
  for (const char* sprite : {"carouselSlotFrame", "carouselSlotInside", "carouselSlotLock",
                             UICharactersSelectorSlot::PartyMarker, UICharactersSelectorSlot::PartyMarkerEdited,
                             "unlockHelix", "unlockDimmer", "icon_shared_currency", "flyingSandal", "clanIconSword"})
    EXPECT_NE(heroes->Find(sprite), nullptr) << sprite;

  // Every body a hero can wear, at every helmet level the button draws.
  const struct {
    EnumClass hero;
    // Six heroes have seven bodies, one per race; Paladin and Shinobi have just the human one.
    std::vector<S> bodies;
  } wearers[] = {
      {EnumClass::WeaponShield, {S::HumanMale, S::BeastMale, S::UndeadMale, S::OrcMale, S::DrowMale, S::DemonMale,
                                 S::ChaosMale}},
      {EnumClass::Spearman, {S::HumanMale3, S::BeastMale3, S::UndeadMale3, S::OrcMale3, S::DrowMale3, S::DemonMale3,
                             S::ChaosMale3}},
      {EnumClass::Reaper, {S::HumanMale4, S::BeastMale4, S::UndeadMale4, S::OrcMale4, S::DrowMale4, S::DemonMale4,
                           S::ChaosMale4}},
      {EnumClass::Assassin, {S::HumanFemale2, S::BeastFemale2, S::UndeadFemale2, S::OrcFemale2, S::DrowFemale2,
                             S::DemonFemale2, S::ChaosFemale2}},
      {EnumClass::Archer, {S::HumanFemale, S::BeastFemale, S::UndeadFemale, S::OrcFemale, S::DrowFemale,
                           S::DemonFemale, S::ChaosFemale}},
      {EnumClass::Mage, {S::HumanMale2, S::BeastMale2, S::UndeadMale2, S::OrcMale2, S::DrowMale2, S::DemonMale2,
                         S::ChaosMale2}},
      {EnumClass::Paladin, {S::HumanMale5}},
      {EnumClass::Shinobi, {S::HumanMale6}},
  };
  // That makes 6 x 7 + 2 = 44 bodies at 4 helmet levels, 176 portraits looked up.
  for (const auto& wearer : wearers)
    for (S body : wearer.bodies)
      for (int32_t helmet = 1; helmet <= 4; ++helmet) {
        const std::string name = UICharacterButton::PortraitName(wearer.hero, body, helmet);
        EXPECT_NE(portraits->Find(name), nullptr) << name;
      }
}

}  // namespace
