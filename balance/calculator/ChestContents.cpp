// The items of an opened chest: the rarity roll with its guarantees and
// bonuses, the saved deck that spreads the deck chests' items over the
// unlocked heroes, the re-draws that keep every item within what the story
// has unlocked, the scripted first chests, and the rarity chances the chest
// screens show.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/calculator/StoryMapMode.h"
#include "balance/calculator/UpgradeCosts.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/BalanceMath.h"
#include "balance/utils/CentralState.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "config/CurrentSource.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ChestsTunables.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"

namespace Quenthal::GMCalculator {
namespace {

using PMBindings::Tuning::Read;
namespace Tune = PMBindings::Tuning::Chests;
using Rarity = EnumItemRarity;
using Type = EnumItemType;

// Extra rolls for one slot when the chest already holds the same item; after 15 the duplicate is
// kept.
constexpr int kMaxDuplicateRerolls = 15;
// Locked-class draws of a deck chest, then rarity steps down with what is left.
constexpr int kDeckBudget = 20;
constexpr int kSponsorTries = 20;
// The item and class chests draw again until the story has unlocked the
// draw; tables that unlock nothing at a rarity would otherwise never end.
constexpr int kMaxUnlockDraws = 100;

int StoryLevel() { return StoryManager::LastPassedLevelMain_ForRewards(); }
int Opened() { return VARNSaveLoadManager::Instance().GetIntFromCore(Chests::ChestOpenedKey, 0); }

EnumClass PartyClass(int slot) {
  const int32_t id = slot == 0   ? CharactersManager::firstCharacterID()
                     : slot == 1 ? CharactersManager::secondCharacterID()
                                 : CharactersManager::thirdCharacterID();
  return Converters::GetClassByIdInJSON(id);
}

// The party's three heroes, read once for the checks of one item: each
// read goes to the save.
struct Party {
  EnumClass slots[3];
  // A snapshot: a later change of the party does not show in it.
  static Party Read() { return {{PartyClass(0), PartyClass(1), PartyClass(2)}}; }
  bool Has(EnumClass enumClass) const {
    return enumClass == slots[0] || enumClass == slots[1] || enumClass == slots[2];
  }
};

// The hero of the same kind when the party holds it; else the class itself.
EnumClass PartyPartner(EnumClass enumClass, const Party& party) {
  // The pairs work both ways. Whether the class itself is in the party is not checked here: with
  // WeaponShield and Spearman both in it, asking for one gives the other. GetItemInChest therefore
  // asks only for classes outside the party.
  EnumClass partner = enumClass;
  switch (enumClass) {
    case EnumClass::WeaponShield: partner = EnumClass::Spearman; break;
    case EnumClass::Spearman: partner = EnumClass::WeaponShield; break;
    case EnumClass::Reaper: partner = EnumClass::Mage; break;
    case EnumClass::Mage: partner = EnumClass::Reaper; break;
    case EnumClass::Assassin: partner = EnumClass::Archer; break;
    case EnumClass::Archer: partner = EnumClass::Assassin; break;
    default: return enumClass;  // Paladin and Shinobi have no partner
  }
  return party.Has(partner) ? partner : enumClass;
}

// Packs a class and a slot into one number of the deck. Class 3 with type 2 gives 3 * 4 + 2 = 14,
// and GetClass and GetType take it apart again: 14 / 4 = 3, 14 % 4 = 2. This holds while there are
// exactly four types, 0 to 3, and the saved deck depends on it.
int Entry(EnumClass enumClass, int type) { return static_cast<int>(enumClass) * 4 + type; }
int Entry(EnumClass enumClass, Type type) { return Entry(enumClass, static_cast<int>(type)); }

// The upper bound of Range is exclusive, so this gives one of the types 0 to 3.
Type RandomType() { return static_cast<Type>(::Engine::Random::Range(0, 4)); }

bool IsItemChest(EnumChestType t) {
  return t == EnumChestType::SmallItems || t == EnumChestType::MediumItems || t == EnumChestType::BigItems ||
         t == EnumChestType::ChestForGold;
}

// The class a class chest holds; Count for every other chest.
EnumClass ClassOfClassChest(EnumChestType t) {
  switch (t) {
    case EnumChestType::ClassWarrior: return EnumClass::WeaponShield;
    case EnumChestType::ClassArcher: return EnumClass::Archer;
    case EnumChestType::ClassMage: return EnumClass::Mage;
    case EnumChestType::ClassAssassin: return EnumClass::Assassin;
    case EnumChestType::ClassSpearman: return EnumClass::Spearman;
    case EnumChestType::ClassReaper: return EnumClass::Reaper;
    case EnumChestType::ClassPaladin: return EnumClass::Paladin;
    case EnumChestType::ClassShinobi: return EnumClass::Shinobi;
    default: return EnumClass::Count;
  }
}

bool Locked(EnumClass enumClass, Type type, Rarity rarity) {
  // Reaching the unlock level is enough: with an unlock level of 7, story level 6 is locked and 7
  // is open.
  return StoryLevel() < Items::Instance()->GetUnlockLevel(enumClass, type, rarity);
}

// Has no lower stop of its own. The loops that call it check the rarity first, so that it does not
// step below Common.
Rarity Lower(Rarity rarity) { return static_cast<Rarity>(static_cast<int>(rarity) - 1); }

// A percentage; without a skills manager it is 0, which leaves the chances as the tables give
// them.
float SkillBonus() {
  const SkillsManager* skills = SkillsManager::Instance();
  return skills ? skills->GetSkillBonus(EnumSkills::ChanceForUniqueItems) : 0.0f;
}

float VipBonus(BonusType type) { return RewardBonuses::VipPercent(type); }

// draw() sets a class and a type; it runs again while they are locked at
// the rarity, at most kMaxUnlockDraws times in all.
template <class Draw>
void DrawUnlocked(const EnumClass& enumClass, const Type& type, Rarity rarity, EnumChestType chestType, Draw draw) {
  // The class and the type arrive as references to the caller's variables, the same ones draw()
  // writes. Taken by value, the check below would look at the first values for ever.
  draw();
  for (int draws = 1; Locked(enumClass, type, rarity); ++draws) {
    // draws counts the draws made so far, so the hundredth is still checked and, if it is locked
    // too, is the one that stays.
    if (draws == kMaxUnlockDraws) {
      Engine::Debug::LogError(fmt::format("Chests: no {} item of chest type {} is unlocked after {} draws; the last stands.",
                                          EnumName(rarity), static_cast<int>(chestType), kMaxUnlockDraws));
      return;
    }
    draw();
  }
}

}  // namespace

// ---- The deck ---------------------------------------------------------------------------

EnumClass Chests::GetClass(int classAndType) { return static_cast<EnumClass>(classAndType / 4); }
EnumItemType Chests::GetType(int classAndType) { return static_cast<EnumItemType>(classAndType % 4); }

void Chests::ResetItemsGroup() {
  if (!groupOfItems) groupOfItems.emplace();
  std::vector<int>& deck = *groupOfItems;
  deck.clear();
  // Two copies of each of the four types go in per unlocked class, so three heroes make a deck of
  // 24 entries. Within one deck a hero's helmet can thus come up at most twice.
  for (EnumClass enumClass : CharactersManager::GetAvailableClasses(false))
    for (int type = 0; type < 4; ++type) {
      deck.push_back(Entry(enumClass, type));
      deck.push_back(Entry(enumClass, type));
    }
  // Kept signed for the loop below: with an empty deck n - 1 is -1 and the loop does not run,
  // where an unsigned 0 - 1 would wrap round to a huge count.
  const auto n = static_cast<int32_t>(deck.size());
  // Each place swaps with a random one from itself to the end, which makes all orders equally
  // likely. The last place has nothing left to swap with and is left out.
  for (int32_t i = 0; i < n - 1; ++i) std::swap(deck[i], deck[::Engine::Random::Range(i, n)]);
}

void Chests::LoadGroupOfItems() {
  const std::string text = VARNSaveLoadManager::Instance().GetStringFromCore(GroupOfItemsKey, "");
  if (text.empty()) {
    ResetItemsGroup();
    return;
  }
  // Anything but a list of entries leaves the deck missing; the next deck
  // draw builds a new one.
  groupOfItems.reset();
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  if (!read || !read.value.IsArray()) {
    Engine::Debug::LogError(fmt::format("Chests: the saved deck is not a list, a new one will be built: {}", text));
    return;
  }
  // The entries are gathered here and moved over at the end, so a bad entry halfway leaves the
  // deck missing and not half filled.
  std::vector<int> deck;
  for (const Engine::JsonValue& element : read.value.Items()) {
    // An entry beyond the eight classes' four slots names no item.
    const std::optional<int32_t> entry = element.GetInt();
    // Entry(Count, 0) is one past the last valid number: eight classes of four slots give 0 to 31,
    // so 32 is refused.
    if (!entry || *entry < 0 || *entry >= Entry(EnumClass::Count, 0)) {
      Engine::Debug::LogError(fmt::format("Chests: the saved deck names no item, a new one will be built: {}", text));
      return;
    }
    deck.push_back(*entry);
  }
  groupOfItems = std::move(deck);
}

void Chests::SaveGroupOfItems() {
  // Saved after every opening: the compact JSON list of the entries is
  // written straight out, the text the JSON writer would give.
  std::string text = "[";
  // A missing deck is written as "[]", which loads as an empty deck and is refilled at the next
  // draw.
  if (groupOfItems) {
    // Two brackets, and at most two digits and a comma per entry.
    text.reserve(2 + groupOfItems->size() * 3);
    // Enough for any 32-bit number: a sign and ten digits take 11. to_chars adds no terminator, so
    // the append below goes by the end pointer it returns.
    char digits[12];
    for (size_t i = 0; i < groupOfItems->size(); ++i) {
      if (i > 0) text.push_back(',');
      const auto written = std::to_chars(digits, digits + sizeof digits, (*groupOfItems)[i]);
      text.append(digits, written.ptr);
    }
  }
  text.push_back(']');
  VARNSaveLoadManager::Instance().SetStringFromCore(GroupOfItemsKey, text);
}

// ---- Classes ----------------------------------------------------------------------------

EnumClass Chests::GetRandomClassId() {
  const std::vector<EnumClass> classes = CharactersManager::GetAvailableClasses(false);
  // No hero unlocked: the first class, and nothing is drawn.
  if (classes.empty()) return EnumClass::WeaponShield;
  return classes[::Engine::Random::Range(0, static_cast<int32_t>(classes.size()))];
}

bool Chests::CheckClassInUse(EnumClass enumClass) { return Party::Read().Has(enumClass); }

EnumClass Chests::GetClassInUseInSameType(EnumClass enumClass) {
  return PartyPartner(enumClass, Party::Read());
}

bool Chests::ContainsItem(const std::vector<ItemStats>& items, const ItemStats& item) {
  // Level, quantity and tier do not count: the same helmet with another quantity is still a
  // duplicate.
  return std::any_of(items.begin(), items.end(), [&](const ItemStats& held) {
    return held.RARITY == item.RARITY && held.TYPE == item.TYPE && held.CLASS == item.CLASS;
  });
}

// ---- Rolls ------------------------------------------------------------------------------

std::vector<ItemStats> Chests::GetItemsInChest(EnumChestType chestType, int arenaLevel) {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // An empty deck is enough here; the first draw that finds it empty fills it.
  if (!groupOfItems) groupOfItems.emplace();
  legenderyCount = 0;
  epicCount = 0;
  if (chestType == EnumChestType::Regular && save.GetBoolFromCore(LastTimeLegendaryKey, false)) legenderyCount = 10;

  // The number of chests opened before this one, so 0 means the first. GetItemRarity and
  // GetItemInChest read the saved count again for each item, so it must not go up before this
  // method has returned.
  const int opened = Opened();
  if (opened <= 2 && (chestType == EnumChestType::Regular || chestType == EnumChestType::Big)) {
    // The first chests hand the party's own heroes a scripted set; draws
    // take the last entry first.
    const EnumClass c1 = PartyClass(0);
    const EnumClass c2 = PartyClass(1);
    const bool twoClasses = CharactersManager::GetAvailableClasses(false).size() >= 2;
    std::vector<int>& deck = *groupOfItems;
    if (opened == 0) {
      // Replaces whatever deck was left. The last entry goes first, so slot 0 gets the armor and
      // slot 1 the helmet; any further draw finds the deck empty and builds a normal one.
      deck = {Entry(c1, Type::Helmet), Entry(c1, Type::Armor)};
    } else if (opened == 1) {
      // With a single hero unlocked the second chest serves the first hero again.
      const EnumClass owner = twoClasses ? c2 : c1;
      deck = {Entry(owner, Type::Weapon), Entry(owner, Type::AdditionalGear)};
    } else if (twoClasses) {
      deck = {Entry(c1, Type::Weapon), Entry(c2, Type::Armor)};
    } else {
      deck = {Entry(c1, Type::Helmet), Entry(c1, Type::Armor)};
    }
    // Added at the end, so this random piece for the first hero is drawn before the scripted two.
    if (chestType == EnumChestType::Big) deck.push_back(Entry(c1, ::Engine::Random::Range(0, 4)));
  }

  std::vector<ItemStats> items;
  const int count = GetChesItemData(chestType).itemsCount;
  for (int id = 0; id < count; ++id) {
    ItemStats item = GetItemInChest(chestType, id, arenaLevel);
    // A reroll keeps the slot's id, so a guaranteed rarity stays guaranteed. For a deck chest it
    // also uses up another entry of the deck.
    for (int reroll = 0; reroll < kMaxDuplicateRerolls && ContainsItem(items, item); ++reroll)
      item = GetItemInChest(chestType, id, arenaLevel);
    items.push_back(std::move(item));
  }

  // Nothing counts legendaries up, so a Regular chest always clears the flag.
  if (chestType == EnumChestType::Regular)
    save.SetBoolFromCore(LastTimeLegendaryKey, legenderyCount >= 1 && legenderyCount <= 9);
  if (groupOfItems && !groupOfItems->empty()) SaveGroupOfItems();

  // The rarest item comes last; items of the same rarity keep the order they were rolled in.
  std::stable_sort(items.begin(), items.end(),
                   [](const ItemStats& a, const ItemStats& b) { return a.RARITY < b.RARITY; });
  return items;
}

EnumItemRarity Chests::GetItemRarity(EnumChestType chestType, int id) {
  // Stands before all other rules, so while it is set neither the first chests nor the tables have
  // a say.
  if (forceLegendaryItemsOnly) return Rarity::Legendary;
  if ((chestType == EnumChestType::Regular || chestType == EnumChestType::Big) &&
      Opened() < Read(Tune::CHEST_NUMBER_FORCED_RARITY_COMMON))
    return Rarity::Common;

  // The guarantees fill the slots from id 0 up, best rarity first. With 1 legendary, 2 epic and 3
  // rare, id 0 is Legendary, 1 and 2 are Epic, 3 to 5 are Rare, and from 6 on the dice decide.
  const ValuesChestData& data = GetChestData(chestType);
  const ValuesRarityGuarantee& g = data.rarityGuarantee;
  const auto slot = static_cast<float>(id);
  if (slot < g.legendaryItemGuarantee) return Rarity::Legendary;
  if (slot < g.legendaryItemGuarantee + g.epicItemGuarantee) return Rarity::Epic;
  if (slot < g.legendaryItemGuarantee + g.epicItemGuarantee + g.rareItemGuarantee) return Rarity::Rare;

  // All three are drawn before any comparison: every free roll takes three.
  const auto a = static_cast<float>(::Engine::Random::Range(0, 100));
  const auto b = static_cast<float>(::Engine::Random::Range(0, 100));
  const auto c = static_cast<float>(::Engine::Random::Range(0, 100));
  const ValuesRarityChances& chances = data.rarityChances;
  // The VIP percentage raises the skill bonus, not the chance itself. A chance of 10 with a skill
  // bonus of 20 and a VIP bonus of 50 becomes 10 * (1 + 0.2 * 1.5) = 13; with no skill bonus the
  // VIP bonus changes nothing.
  auto boosted = [](float chance, BonusType vip) {
    return chance * (1.0f + SkillBonus() * 0.01f * (1.0f + VipBonus(vip) * 0.01f));
  };
  // The rolls are whole numbers from 0 to 99, so a chance of 13 wins on 0 to 12. Each rarity has
  // its own roll and the better one is asked first: with 10 for legendary and 20 for epic, an Epic
  // comes out in 90% * 20% = 18% of the free rolls.
  if (boosted(chances.legendaryItem, BonusType::ItemDropChanceModifierLegendary) > a) return Rarity::Legendary;
  if (boosted(chances.epicItem, BonusType::ItemDropChanceModifierEpic) > b) return Rarity::Epic;
  if (boosted(chances.rareItem, BonusType::ItemDropRateModifierRare) > c) return Rarity::Rare;
  return Rarity::Common;
}

ItemStats Chests::GetItemInChest(EnumChestType chestType, int id, int arenaLevel) {
  ItemStats item;
  // The rarity comes first because the class and type draws are checked against it. The roll
  // itself ignores what the story has unlocked; the branches below deal with that.
  item.RARITY = GetItemRarity(chestType, id);
  const float m = GetChesItemData(chestType).itemsQuantityModifier;
  const EnumClass classChestClass = ClassOfClassChest(chestType);
  const bool isClassChest = classChestClass != EnumClass::Count;
  EnumClass enumClass = EnumClass::WeaponShield;
  Type type = Type::Helmet;

  if (IsItemChest(chestType)) {
    // These chests keep the rolled rarity and look for another class and type that is unlocked at
    // it.
    DrawUnlocked(enumClass, type, item.RARITY, chestType, [&] {
      enumClass = GetRandomClassId();
      type = RandomType();
    });
  } else if (isClassChest) {
    enumClass = classChestClass;
    // The class is fixed, so only the type is drawn again.
    DrawUnlocked(enumClass, type, item.RARITY, chestType, [&] { type = RandomType(); });
  } else {
    // The deck chests.
    auto takeLast = [this] {
      if (!groupOfItems) groupOfItems.emplace();
      // The deck carries over from chest to chest and is rebuilt only once it has run out.
      if (groupOfItems->empty()) ResetItemsGroup();
      // With no hero unlocked even a new deck is empty; the first class's
      // helmet stands in, and the locked-class draws below give up on it.
      if (groupOfItems->empty()) return Entry(EnumClass::WeaponShield, Type::Helmet);
      const int last = groupOfItems->back();
      groupOfItems->pop_back();
      return last;
    };
    int entry = takeLast();
    int budget = kDeckBudget;
    // Entries of heroes in state 0 are thrown away, not put back. Each one costs a unit of the
    // budget, and the twentieth redraw ends the search with whatever it drew.
    while (CharactersManager::GetCharacterState(GetClass(entry)) == 0) {
      entry = takeLast();
      if (--budget == 0) {
        Engine::Debug::LogError(" <<<>>> Break 1");
        break;
      }
    }
    enumClass = GetClass(entry);
    type = GetType(entry);

    auto rarityUnlock = [this](Rarity rarity) {
      // A rarity without an entry in the map has no story lock of its own.
      auto found = itemsRarityUnlocks.find(rarity);
      return found == itemsRarityUnlocks.end() ? 0 : found->second;
    };
    // A sponsor item first drops to a rarity the story has reached, but not below Rare. With
    // Legendary opening at 30 and Epic at 10, story level 12 turns a Legendary into an Epic. The
    // rarity then stays, and the class and type change until the item is unlocked; these draws
    // bypass the deck.
    if (chestType == EnumChestType::Sponsor) {
      while (item.RARITY > Rarity::Rare && StoryLevel() < rarityUnlock(item.RARITY)) item.RARITY = Lower(item.RARITY);
      bool unlocked = false;
      for (int tries = 0; tries < kSponsorTries; ++tries) {
        unlocked = !Locked(enumClass, type, item.RARITY);
        if (unlocked) break;
        enumClass = GetRandomClassId();
        type = RandomType();
        Engine::Debug::LogError(fmt::format("<><> GetRandomClassId {}   {}", EnumName(enumClass), EnumName(type)));
      }
      if (!unlocked) Engine::Debug::LogError(" <<<>>> Break 3");
    } else {
      // The other deck chests keep the drawn class and type and lower the rarity until both locks
      // are open: the item's own and that of the rarity. At story level 9, an Epic whose item
      // opens at 8 but whose rarity opens at 10 still drops to Rare.
      while (Locked(enumClass, type, item.RARITY) || StoryLevel() < rarityUnlock(item.RARITY)) {
        // Nothing lies below Common: the item stays Common.
        if (item.RARITY <= Rarity::Common) break;
        item.RARITY = Lower(item.RARITY);
        if (--budget == 0) {
          Engine::Debug::LogError(" <<<>>> Break 3");
          break;
        }
      }
    }
  }

  // The second item of the third and fourth chests is a Rare for the party.
  const int opened = Opened();
  // Comes after the unlock checks, so they do not lower this Rare, and before the quantity, which
  // depends on the type and rarity set here. With one hero in the party, the third chest still
  // sets the weapon, while the fourth changes just the rarity.
  if (id == 1 && (opened == 2 || opened == 3)) {
    if (CharactersManager::GetClassesInParty().size() >= 2) {
      enumClass = opened == 2 ? PartyClass(0) : PartyClass(1);
      type = opened == 2 ? Type::Weapon : Type::Helmet;
    } else if (opened == 2) {
      type = Type::Weapon;
    }
    item.RARITY = Rarity::Rare;
  }

  item.LEVEL = 0;
  item.TYPE = type;

  const Items& items = *Items::Instance();
  // Reads the type and rarity through references, so it may be called only once both are final.
  // The class plays no part in the quantity, which is why the handover further down can change it
  // without a new count.
  auto drawn = [&](int level, bool onlyMax) {
    return BalanceMath::Trunc(m * static_cast<float>(items.GetItemQuantity(type, item.RARITY, level, onlyMax)));
  };
  switch (chestType) {
    case EnumChestType::Regular:
    case EnumChestType::Big:
      // From the fifth chest on the usual formula applies; the first four get amounts tied to the
      // cost of an upgrade.
      if (opened > 3) {
        item.QUANTITY = drawn(arenaLevel, false);
      } else {
        // If the upgrade takes 4 parts, a weapon in the second chest brings 5, one more than the
        // cost. The weapon in slot 1 of the third chest brings 1, and anything else 4 / 2 + 1 = 3.
        // The halving is whole-number division, so 5 parts also give 3.
        const int parts = UpgradeCosts::Instance()->GetUpgradeCostParts(0, item.RARITY, 1);
        if (type == Type::Weapon && opened == 1)
          item.QUANTITY = parts + 1;
        else if (id == 1 && opened == 2 && type == Type::Weapon)
          item.QUANTITY = 1;
        else
          item.QUANTITY = parts / 2 + 1;
      }
      break;
    case EnumChestType::Grand:
    case EnumChestType::Sparking: item.QUANTITY = drawn(arenaLevel, false); break;
    case EnumChestType::Boss: {
      item.QUANTITY = drawn(arenaLevel, false);
      // Without a story map the chest counts as opened outside hard mode.
      const IStoryMapMode* map = CurrentSource<IStoryMapMode>::Get();
      if (map && map->IsActiveHardMode())
        item.QUANTITY = BalanceMath::Trunc(static_cast<float>(item.QUANTITY) *
                                           Read(Tune::HARDMODE_ITEMS_QUANTITY_MODIFIER_IN_BOSSCHEST));
      break;
    }
    // The item, class and sponsor chests go by story progress and ignore the arenaLevel passed in.
    default: item.QUANTITY = drawn(StoryLevel() + 1, true); break;
  }

  const ICentralState* shared = CurrentSource<ICentralState>::Get();
  item.TIER = shared ? shared->GetCurrentTier() : 0;

  // An item for a hero outside the party goes to the party's hero of the
  // same kind while that hero holds none of it. Without an inventory entry
  // to tell, it stays.
  if (!isClassChest) {
    const Party party = Party::Read();
    if (!party.Has(enumClass)) {
      // If a Reaper item is drawn while the party has a Mage and no Reaper, it becomes a Mage
      // item, provided the Mage's entry shows a quantity of 0. If the party has no such partner,
      // the same class comes back and nothing changes. GetItemsInChest looks for duplicates after
      // this step, so it compares the final classes.
      const EnumClass partner = PartyPartner(enumClass, party);
      const ICentralState* state = CurrentSource<ICentralState>::Get();
      const auto held = state ? state->GetEntityFromInventory(item.RARITY, type, partner) : nullptr;
      if (held && held->ItemQuantity == 0) enumClass = partner;
    }
  }

  item.CLASS = static_cast<int32_t>(enumClass);
  return item;
}

// ---- Plain records ----------------------------------------------------------------------

ItemStats Chests::GetItemStats(EnumItemRarity itemRarity, EnumItemType itemType, int itemClass, int forcedLevel) {
  const ICentralState* shared = CurrentSource<ICentralState>::Get();
  ItemStats item;
  item.RARITY = itemRarity;
  // A forcedLevel of 0 or less means the current arena level, or 0 when there is no state to ask.
  item.LEVEL = forcedLevel >= 1 ? forcedLevel : (shared ? shared->CurrentArenaLevel() : 0);
  item.TYPE = itemType;
  item.QUANTITY = 1;
  item.TIER = shared ? shared->GetCurrentTier() : 0;
  item.CLASS = itemClass;
  return item;
}

std::map<EnumChestSlots, ItemStats> Chests::GetTestItems(int count, bool) {
  legenderyCount = 0;
  std::map<EnumChestSlots, ItemStats> items;
  // These rolls take entries from the same deck as real chests but do not save it, and duplicates
  // are not rolled again. A count of 0 or less gives an empty map.
  for (int key = 0; key < count; ++key)
    items[static_cast<EnumChestSlots>(key)] = GetItemInChest(EnumChestType::Sponsor, key, StoryLevel());
  VARNSaveLoadManager::Instance().SetBoolFromCore(LastTimeLegendaryKey, true);
  return items;
}

// ---- Displayed chances ------------------------------------------------------------------

float Chests::GetChestRarityChances(EnumChestType chestType, EnumItemRarity itemRarity, bool forUI) {
  if (!forUI) {
    // A Regular or Big chest shows 0 for any rarity the story has not reached. The four chests
    // below do so for Epic and Legendary alone, and the item and class chests have no such gate.
    const bool gated = chestType == EnumChestType::Regular || chestType == EnumChestType::Big ||
                       ((chestType == EnumChestType::Sponsor || chestType == EnumChestType::Grand ||
                         chestType == EnumChestType::Sparking || chestType == EnumChestType::Boss) &&
                        (itemRarity == Rarity::Epic || itemRarity == Rarity::Legendary));
    auto unlock = itemsRarityUnlocks.find(itemRarity);
    if (gated && unlock != itemsRarityUnlocks.end() && StoryLevel() < unlock->second) return 0.0f;
  }
  const ValuesRarityChances& chances = GetChestData(chestType).rarityChances;
  const float k = 1.0f + SkillBonus() * 0.01f;
  const float vL = VipBonus(BonusType::ItemDropChanceModifierLegendary);
  const float vE = VipBonus(BonusType::ItemDropChanceModifierEpic);
  const float vR = VipBonus(BonusType::ItemDropRateModifierRare);

  // The skill and VIP bonuses multiply here: a chance of 10 with a skill bonus of 20 and a VIP
  // bonus of 50 shows 1.2 * 10 * 1.5 = 18, which leaves 82 for the other rarities.
  const float legendary = k * chances.legendaryItem * (1.0f + vL * 0.01f);
  const float rest = 100.0f - legendary;
  const float epic = legendary + k * chances.epicItem * (1.0f + vE * 0.01f) > rest ? rest : k * chances.epicItem;
  const float rest2 = rest - epic;
  const float rare = epic + k * chances.rareItem * (1.0f + vR * 0.01f) > rest2 ? rest2 : k * chances.rareItem;
  // Large bonuses can push legendary above 100 and the remainders below 0; the clamp keeps what is
  // shown a percentage.
  auto clamp = [](float chance) { return std::clamp(chance, 0.0f, 100.0f); };
  switch (itemRarity) {
    case Rarity::Legendary: return clamp(legendary);
    case Rarity::Epic: return clamp(epic);
    case Rarity::Rare: return clamp(rare);
    // Common has no chance of its own: it is what the others leave, rounded up, so 41.2 shows as
    // 42.
    case Rarity::Common: return clamp(std::ceil(rest2 - rare));
    default: return chances.rareItem;
  }
}

int Chests::GetItemRarityProbability(EnumChestType chestType, EnumItemRarity rarity) {
  // Asks for the UI form, so a rarity the story has not reached still shows its chance.
  return BalanceMath::Trunc(GetChestRarityChances(chestType, rarity, true));
}

float Chests::GetChestRarityGuarantee(EnumChestType chestType, EnumItemRarity itemRarity) {
  // Guarantees are numbers of slots, as GetItemRarity hands them out, not percentages.
  const ValuesRarityGuarantee& g = GetChestData(chestType).rarityGuarantee;
  switch (itemRarity) {
    case Rarity::Epic: return g.epicItemGuarantee;
    case Rarity::Legendary: return g.legendaryItemGuarantee;
    default: return g.rareItemGuarantee;
  }
}

}  // namespace Quenthal::GMCalculator
