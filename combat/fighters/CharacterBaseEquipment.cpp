// The fighter's worn items: which record goes to which slot, how the art
// template of a piece is found, the basic pieces that fill empty slots and
// where each piece hangs on the rig.
//
// Art templates are looked up by path ("Prefabs/Items/{class}/{gender}/
// {race}/Level{level}/{type}"), by skin ("Prefabs/Items/Skins/...") or
// through a loaded content bundle whose asset names a template path. A piece
// whose art is missing at every level tried is left off; the set-up goes on.

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/rig/SkeletonController.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Sprite.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Dresses a fighter from a JSON list of items: a record leads to an art template path, then to an
// object whose piece component is filled, initialised and hung on the rig. SetupItems drives this,
// sending weapons to setupMainWeapon and the rest to SetupItem, which hands a shield class's
// additional gear on to SetupShield. Slots still empty after the list get a Common piece by the
// same route. SetItemsParameters runs last, because it reads the finished helmet, weapon and gear.
// Building a piece needs the rig to be in place first.
constexpr std::string_view kItemArtFolder = "Prefabs/Items/";


bool WieldsTwoWeapons(EnumClass type) { return type == EnumClass::Assassin || type == EnumClass::Shinobi; }

// Races other than human share the art of the base class of some classes.
std::string_view RelatedClassName(EnumClass type) {
  switch (type) {
    case EnumClass::Assassin:
      return Converters::ClassToZuli2NameNew(EnumClass::Archer);
    case EnumClass::Spearman:
      return Converters::ClassToZuli2NameNew(EnumClass::WeaponShield);
    case EnumClass::Reaper:
      return Converters::ClassToZuli2NameNew(EnumClass::Mage);
    default:
      return Converters::ClassToZuli2NameNew(type);
  }
}

// Blank text gives an empty string. Past that check a non-blank character is known to exist, so
// the second search cannot fail. With two leading spaces, "ab" and a newline, first is 2 and the
// last match is 3, so 3 - 2 + 1 = 2 characters are kept.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// One art search: the names the paths are built from, fixed for the piece.
struct ArtSearch {
  // Held by reference, so a search must not outlive the rig. The methods below use it as a
  // temporary within one expression and keep only the returned path, which is a string of its own.
  const SkeletonController& rig;
  std::string className;         // C
  std::string relatedClassName;  // C in the race and bundle lookups
  std::string typeName;          // T

  // A boss rig ignores the number, so the whole run of levels in Find asks for the same
  // "LevelBoss" folder. For other rigs 2 gives "Level2" and -1 gives "Level-1".
  std::string Level(int32_t level) const { return rig.IsBoss() ? "Boss" : std::to_string(level); }

  std::string ResourcePath(std::string_view cls, std::string_view race, int32_t level) const {
    return fmt::format("Prefabs/Items/{}/{}/{}/Level{}/{}", cls, EnumName(rig.Gender), race, Level(level), typeName);
  }

  // Turns a path into a result only when a template is registered under it, so an empty optional
  // means "try the next place" throughout the search.
  std::optional<std::string> Registered(std::string path) const {
    if (!Engine::Templates::Contains(path)) return std::nullopt;
    return path;
  }

  // Uses the fighter's own class name, not the related one, since the sharing of art between
  // classes applies to the other races only.
  std::optional<std::string> HumanFallback(int32_t level) const {
    return Registered(ResourcePath(className, "Human", level));
  }

  // The asset of the race's content bundle names a built-in item template;
  // downloaded text may name nothing else.
  std::optional<std::string> FromBundle(std::string_view race, int32_t level) const {
    auto* assets = SharedManager::AssetsManager();
    const std::string bundleID = "characters_" + Engine::ToLowerInvariant(race);
    // No asset manager, no such bundle, a bundle that does not load and an asset that is not there
    // all end the same way: no path, and AtLevel turns to the human art.
    if (!assets || !assets->AssetBundleExist(bundleID)) return std::nullopt;
    auto bundle = assets->GetAssetBundleForID(bundleID);
    if (!bundle) return std::nullopt;
    const auto text = bundle->LoadAsset(relatedClassName + "_" + typeName + "_" + Level(level));
    if (!text) return std::nullopt;
    // The text is trimmed before the prefix test, since a leading blank would fail it and a
    // trailing line break would spoil the exact lookup in Registered.
    std::string path = Trimmed(*text);
    if (!path.starts_with(kItemArtFolder)) return std::nullopt;
    return Registered(std::move(path));
  }

  // Tries one level in one of three ways: the race's bundle, the outfit's skin, or the plain race
  // folder. The first two fall back to human art of the same level before Find moves on, so a
  // human piece of level 2 wins over the race's own piece of level 1. The plain folder has no such
  // fallback.
  std::optional<std::string> AtLevel(int32_t level) const {
    const std::string_view race = Converters::RaceToZuli2Name(rig.SkeletonType);
    if (SharedManager::IsAssetBundleCharacters(rig.SkeletonType) && rig.OutfitID == 0) {
      if (auto path = FromBundle(race, level)) return path;
      return HumanFallback(level);
    }
    // An outfit takes this branch even for a race that has a bundle. The skin path holds no level,
    // so a skin is found on Find's first try or not at all; later tries can only add the human art
    // of another level.
    if (rig.OutfitID != 0) {
      if (auto path = Registered(fmt::format("Prefabs/Items/Skins/{}_{}_1_{}", className, typeName, rig.OutfitID)))
        return path;
      return HumanFallback(level);
    }
    return Registered(ResourcePath(relatedClassName, race, level));
  }

  // The asked rarity, each lower level down to 0, then -1, then 0 to 4.
  std::optional<std::string> Find(EnumItemRarity rarity) const {
    // For a rarity of 2 the order is 2, 1, 0, -1, 0, 1, 2, 3, 4. The repeated levels bring nothing
    // new; the second loop is there for -1 and for the levels above the one asked, so a
    // better-looking piece is used only when no lower one exists.
    std::vector<int32_t> levels;
    for (int32_t level = static_cast<int32_t>(rarity); level >= 0; --level) levels.push_back(level);
    for (int32_t level = -1; level <= static_cast<int32_t>(EnumItemRarity::Legendary); ++level) levels.push_back(level);
    for (int32_t level : levels)
      if (auto path = AtLevel(level)) return path;
    Engine::Debug::LogError("ERROR - THERE IS NO ANY ITEM AVAILABLE");
    return std::nullopt;
  }
};

// The related class replaces the fighter's own only when the caller asks for it and the race is
// not human. A non-human Assassin's helmet is then looked up under the Archer's name, while
// className stays the Assassin's for skins and human art.
ArtSearch MakeSearch(const SkeletonController& rig, std::string_view typeName, bool relatedClassForRaces) {
  const std::string className(Converters::ClassToZuli2NameNew(rig.Type));
  const bool human = Converters::RaceToZuli2Name(rig.SkeletonType) == "Human";
  std::string related = className;
  if (relatedClassForRaces && !human) related = std::string(RelatedClassName(rig.Type));
  return ArtSearch{rig, className, std::move(related), std::string(typeName)};
}

// Keeps the piece's local place and rotation under the container, at scale 1.
void Hang(Engine::GameObject* piece, Engine::GameObject* container) {
  // Callers do not learn of this failure: the piece stays without a parent, and they go on to
  // initialise and equip it.
  if (!container) {
    Engine::Debug::LogError(fmt::format("The rig has no container for '{}'; it stays where it was made.",
                                        piece->Name()));
    return;
  }
  piece->GetTransform()->SetParent(container->GetTransform(), false);
  piece->GetTransform()->SetLocalScale({1, 1, 1});
}

// A world boss holds its record's weapon and shield for their stats only:
// the dragon is drawn without them.
void HideDrawing(ItemBase* item) {
  if (!item) return;
  for (const auto& handle : item->SpriteMeshes)
    if (Engine::Sprite* sprite = handle.Get()) sprite->SetEnabled(false);
}

// The template's piece component, or none (logged, the object dropped).
template <class Piece>
Piece* MakePiece(const std::string& path) {
  // A null result means there is no piece to fill, so callers must test it before setting fields.
  // An object without the component is destroyed here, as no one else holds a pointer to it and it
  // would stay in the scene.
  Engine::GameObject* object = Engine::Templates::Instantiate(path);
  if (!object) return nullptr;
  if (auto* piece = object->GetComponent<Piece>()) return piece;
  Engine::Debug::LogError(fmt::format("The item template '{}' has no piece component; the piece is left off.", path));
  Engine::Object::Destroy(object);
  return nullptr;
}

}  // namespace

// Rebuilds the whole outfit: drops the old shield and list, puts on the records, fills the gaps,
// then applies what depends on the finished set. Without a rig it stops after the dropping, so the
// fighter is left with no listed items and no shield.
void CharacterBase::SetupItems(const Engine::JsonValue& itemsJson, bool isEnemy, bool isPredefined) {
  Items.clear();
  if (auto* shield = Shield.Get()) Engine::Object::Destroy(shield->GetGameObject());
  Shield = nullptr;
  SkeletonController* rig = Skeleton.Get();
  if (!rig) {
    Engine::Debug::LogError("SetupItems: the fighter has no rig; no item is put on.");
    return;
  }
  const EnumClass rigClass = rig->Type;
  // Only the player's own fighter, past the tutorial's entry and not predefined by the fight or
  // the caller, has its records looked up in the inventory. Enemies and predefined fighters wear
  // the list as given.
  const bool fromInventory = !isEnemy && TutorialProgress::IsEntryFinished() && !GameManager::IsPredefinedPlayer() &&
                             !isPredefined;

  // Puts on one record, from the list or made by basic below. It passes no blink, so dressing a
  // whole fighter plays no blink animations.
  auto equip = [&](const JsonEntity_Item& record) {
    if (record.Type != EnumItemType::Weapon) {
      SetupItem(record.Index, record.ItemQuantity, record.IsNew, record.IsEquiped, record.Type, record.Tier,
                record.Rarity, record.EnchantmentType, record.EnchantmentLevel, record.Data.value_or(""),
                record.ItemLevel, false);
      return;
    }
    Engine::Debug::Log("Random item setup");
    std::string stats = record.Data.value_or("");
    // Only a weapon without stored stats has them rolled here. A weapon that carries data keeps
    // it, so its numbers do not change from one set-up to the next.
    if (stats.empty())
      stats = ItemStats::CreateRandomStats(Level, record.ItemQuantity, record.Rarity, record.Type, record.Tier,
                                           record.EnchantmentType, record.EnchantmentLevel, rigClass, false,
                                           std::nullopt, isEnemy)
                  .ToJSON();
    setupMainWeapon(record.Index, record.ItemQuantity, record.IsNew, record.IsEquiped, rigClass, record.Rarity,
                    record.EnchantmentType, record.EnchantmentLevel, record.Tier, stats, record.ItemLevel, false,
                    false);
  };

  // Notes that a weapon record was read, not that a weapon was built. A damaged weapon record is
  // skipped before this is set, so the fighter then gets the basic weapon.
  bool weaponInList = false;
  if (itemsJson.IsArray()) {
    for (size_t i = 0; i < itemsJson.Size(); ++i) {
      std::optional<JsonEntity_Item> record = JsonEntity_Item::CreateFromJSON(itemsJson[i], rigClass, isEnemy);
      // A record from outside (bots, clan wars) may be damaged: its slot gets
      // the basic piece below, and the fighter is still fully dressed.
      if (!record) {
        Engine::Debug::LogError(
            fmt::format("SetupItems: item {} of the list does not read; the basic item of its slot takes its place.",
                        i));
        continue;
      }
      // The stored entity replaces the list's record whole. Where the inventory has no match, the
      // list's record is worn as it is.
      if (fromInventory)
        if (auto* shared = SharedManager::Instance())
          if (auto stored = shared->GetEntityFromInventory(*record)) record = *stored;
      if (record->Type == EnumItemType::Weapon) weaponInList = true;
      equip(*record);
    }
  }

  // Index, level and the like are passed as 0 and the rarity as Common. Without a SharedManager
  // the record comes from GameUtils instead, so a fighter can be dressed without that state.
  auto basic = [&](EnumItemType type, std::string_view line) {
    Engine::Debug::Log(line);
    JsonEntity_Item record =
        SharedManager::Instance()
            ? SharedManager::Instance()->CreateRandomItem(0, 0, 0, rigClass, EnumItemRarity::Common, type)
            : GameUtils::CreateRandomItem(0, 0, 0, 0, EnchantmentType::None, rigClass, EnumItemRarity::Common, type,
                                          std::nullopt, false, -1, false, false);
    equip(record);
  };
  if (!HasItem(EnumItemType::Armor)) basic(EnumItemType::Armor, "Basic armor setup");
  if (!HasItem(EnumItemType::Helmet)) basic(EnumItemType::Helmet, "Basic helmet setup");
  // The basic weapon is made before the basic gear, so that a basic shield finds the weapon
  // already in place when SetupShield hands it over.
  if (!weaponInList) basic(EnumItemType::Weapon, "Basic weapon setup");
  // A shield class keeps its additional gear in Shield, because SetupItem diverts it there. As
  // Shield was cleared at the start, a set handle means that this call built one.
  const bool hasGear = SkeletonController::IsShieldClass(rigClass) ? static_cast<bool>(Shield) : HasItem(EnumItemType::AdditionalGear);
  if (!hasGear) basic(EnumItemType::AdditionalGear, "Basic Additional Gear setup");

  // Comes after the slots are filled, since it switches off the sprites of pieces that already
  // exist; the pieces and their stats remain.
  if (rig->isWorldBoss) {
    HideDrawing(Weapon.Get());
    HideDrawing(SecondaryWeapon.Get());
    HideDrawing(Shield.Get());
  }
  rig->SetHelmetEffect();
  rig->SetArmorEffect();
  SetItemsParameters();
}

// Finds the art, makes the piece, fills its fields, initialises it from the JSON and enters it
// under its type. It returns early when no art is found, leaving the slot as it was; SetupItems
// then sees the gap and tries a basic piece.
void CharacterBase::SetupItem(int32_t index, int64_t quantity, bool isNew, bool isEquiped, EnumItemType itemType,
                              int32_t itemTierLevel, EnumItemRarity rarity, EnchantmentType enchantmentType,
                              int32_t enchantmentLevel, const std::string& itemJSON, int32_t itemLevel,
                              bool playBlink) {
  SkeletonController* rig = Skeleton.Get();
  if (!rig) {
    Engine::Debug::LogError("SetupItem: the fighter has no rig; the piece is left off.");
    return;
  }
  const EnumClass rigClass = rig->Type;
  if (SkeletonController::IsShieldClass(rigClass) && itemType == EnumItemType::AdditionalGear) {
    SetupShield(index, isNew, isEquiped, rarity, enchantmentType, enchantmentLevel, itemTierLevel, itemJSON, playBlink,
                itemLevel);
    return;
  }
  // The related class applies to every piece but the additional gear, and
  // to the Reaper's additional gear too.
  const bool related = itemType != EnumItemType::AdditionalGear || rigClass == EnumClass::Reaper;
  const auto path = MakeSearch(*rig, EnumName(itemType), related).Find(rarity);
  if (!path) return;
  auto* piece = MakePiece<ArmorController>(*path);
  if (!piece) return;
  piece->ItemType = itemType;
  piece->EnchantmentType = enchantmentType;
  piece->EnchantmentLevel = enchantmentLevel;
  piece->Index = index;
  piece->ItemClass = rigClass;
  piece->Rarity = rarity;
  piece->IsEquiped = isEquiped;
  piece->IsNew = isNew;
  piece->ItemLevel = itemLevel;
  piece->ItemQuantity = quantity;
  piece->Init(itemJSON, IsEnemy);
  SetItem(itemType, piece);
  piece->Tier = itemTierLevel;

  if (itemType == EnumItemType::AdditionalGear) {
    piece->EquipItem(this, true);
    // Reaper and Mage carry their weapon in the left hand, so the right container is free for
    // their gear. The other classes that reach this point wear it on the body.
    if (rigClass == EnumClass::Reaper || rigClass == EnumClass::Mage)
      Hang(piece->GetGameObject(), rig->RightWeaponContainer.Get());
    else
      Hang(piece->GetGameObject(), rig->BodyContainer.Get());
  } else {
    piece->EquipItem(this, false);
  }
  if (itemType == EnumItemType::Helmet) rig->ChangeFaceState(FaceState::Default);
  if (playBlink) piece->PlayBlinkAnimation();
}

void CharacterBase::SetupWeapon(int32_t index, int64_t quantity, bool isNew, bool isEquiped, EnumClass characterType,
                                EnumItemRarity weaponRarity, EnchantmentType enchantmentType, int32_t enchantmentLevel,
                                int32_t weaponTier, const std::string& mainWeaponStatsJSON, int32_t itemLevel,
                                bool playBlink) {
  setupMainWeapon(index, quantity, isNew, isEquiped, characterType, weaponRarity, enchantmentType, enchantmentLevel,
                  weaponTier, mainWeaponStatsJSON, itemLevel, playBlink, false);
}

// Builds one weapon and, for a class that wields two, calls itself once more for the second with
// the same record and stats. If the first finds no art, the method returns before that call, so
// there is no second weapon alone.
void CharacterBase::setupMainWeapon(int32_t index, int64_t quantity, bool isNew, bool isEquiped,
                                    EnumClass characterType, EnumItemRarity weaponRarity,
                                    EnchantmentType enchantmentType, int32_t enchantmentLevel, int32_t weaponTier,
                                    const std::string& mainWeaponStatsJSON, int32_t itemLevel, bool playBlink,
                                    bool isAdditionalWeapon) {
  SkeletonController* rig = Skeleton.Get();
  if (!rig) {
    Engine::Debug::LogError("setupMainWeapon: the fighter has no rig; the weapon is left off.");
    return;
  }
  const auto path = MakeSearch(*rig, "Weapon", false).Find(weaponRarity);
  if (!path) return;
  auto* weapon = MakePiece<WeaponController>(*path);
  if (!weapon) return;
  weapon->ItemType = EnumItemType::Weapon;
  weapon->ItemClass = characterType;
  weapon->Index = index;
  weapon->Tier = weaponTier;
  weapon->Rarity = weaponRarity;
  weapon->IsNew = isNew;
  weapon->IsEquiped = isEquiped;
  weapon->ItemLevel = itemLevel;
  weapon->ItemQuantity = quantity;
  weapon->IsSecondary = isAdditionalWeapon;
  weapon->EnchantmentType = enchantmentType;
  weapon->EnchantmentLevel = enchantmentLevel;

  // Reaper and Mage hold their weapon in the left hand. An Assassin's main weapon goes to the
  // right, and the second, built with isAdditionalWeapon set, to the left.
  const bool leftHand = characterType == EnumClass::Reaper || characterType == EnumClass::Mage ||
                        (isAdditionalWeapon && WieldsTwoWeapons(characterType));
  Hang(weapon->GetGameObject(), leftHand ? rig->LeftWeaponContainer.Get() : rig->RightWeaponContainer.Get());
  weapon->Parent = this;
  weapon->Init(mainWeaponStatsJSON, false, EnumDamageType::Normal, IsEnemy,
               characterType == EnumClass::Archer || characterType == EnumClass::Mage);
  // The rig and the fighter each keep a handle to the weapon, so the two must be changed together.
  if (isAdditionalWeapon) {
    rig->SecondWeapon = weapon;
    SecondaryWeapon = weapon;
  } else {
    rig->MainWeapon = weapon;
    Weapon = weapon;
  }
  weapon->EquipItem(this, false);
  if (playBlink) weapon->PlayBlinkAnimation();

  // The flag passed as true makes this test fail in the inner call, which ends the recursion after
  // two weapons.
  if (!isAdditionalWeapon && WieldsTwoWeapons(characterType))
    setupMainWeapon(index, quantity, isNew, isEquiped, characterType, weaponRarity, enchantmentType, enchantmentLevel,
                    weaponTier, mainWeaponStatsJSON, itemLevel, playBlink, true);
}

void CharacterBase::SetupShield(int32_t index, bool isNew, bool isEquiped, EnumItemRarity shieldRarity,
                                EnchantmentType enchantmentType, int32_t enchantmentLevel, int32_t itemTier,
                                const std::string& secondWeaponStatsJSON, bool playBlink, int32_t itemLevel) {
  // The old shield goes before the art search, so a failed search leaves the fighter with none
  // rather than with the former one.
  if (auto* old = Shield.Get()) Engine::Object::Destroy(old->GetGameObject());
  Shield = nullptr;
  SkeletonController* rig = Skeleton.Get();
  if (!rig) {
    Engine::Debug::LogError("SetupShield: the fighter has no rig; the shield is left off.");
    return;
  }
  const auto path = MakeSearch(*rig, "AdditionalGear", false).Find(shieldRarity);
  if (!path) return;
  auto* shield = MakePiece<ShieldController>(*path);
  if (!shield) return;
  shield->ItemType = EnumItemType::AdditionalGear;
  shield->ItemClass = rig->Type;
  shield->EnchantmentType = enchantmentType;
  shield->EnchantmentLevel = enchantmentLevel;
  shield->Index = index;
  shield->IsNew = isNew;
  shield->IsEquiped = isEquiped;
  shield->Tier = itemTier;
  shield->Rarity = shieldRarity;
  shield->ItemLevel = itemLevel;
  Shield = shield;
  shield->Init(secondWeaponStatsJSON, IsEnemy);
  Hang(shield->GetGameObject(), rig->LeftWeaponContainer.Get());
  // Takes the weapon the fighter holds at this moment, which is why the order of building weapon
  // and shield matters.
  shield->WeaponToPassColliders = Weapon;
  if (playBlink) shield->PlayBlinkAnimation();
  shield->EquipItem(this, false);
}

void CharacterBase::SetItemsParameters() {
  SkeletonController* rig = Skeleton.Get();
  if (!rig) return;
  ArmorController* helmet = GetItem(EnumItemType::Helmet);
  // Under a helmet the head takes the rig's own helmet place, armour or not.
  // The helmet position table (RelationsArmorElements) is tuned to art drawn
  // for each body and outfit; our bodies share four drawn rigs, and the
  // table's places would lift their heads off the neck and in front of the
  // arms.
  rig->headPosition = helmet ? rig->headPositionWithHelmet : rig->headPositionDefault;
  // Arrows need both the weapon and the additional gear, so this waits until the pieces are built.
  // Without either of them the step is skipped.
  if (auto* weapon = Weapon.Get())
    if (ArmorController* gear = GetItem(EnumItemType::AdditionalGear)) weapon->InitArrows(gear);
  // Must follow the choice of headPosition above, which it puts into effect.
  rig->RefreshHeadPosition();
}

// Asks the pieces to take themselves off; it destroys no object and clears no handle itself.
// Handles are tested one by one, as a piece in the copied list may already be gone.
void CharacterBase::UnequipAllItems() {
  if (auto* weapon = Weapon.Get()) weapon->SoftUnequip(this);
  // A copy: a piece's removal may change the list.
  const auto worn = Items;
  for (const auto& [type, piece] : worn)
    if (auto* p = piece.Get()) p->SoftUnequip(this);
  if (auto* shield = Shield.Get()) shield->SoftUnequip(this);
}

}  // namespace Quenthal
