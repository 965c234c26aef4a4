/*
 * Turns one JSON table into object templates for the worn pieces without building them all up
 * front. Registration reads and checks the whole table into an ArtTable that is not changed
 * afterwards, and a path-matching family holds it. A lookup takes the asked path apart into a
 * class, level and type, gathers that piece's data into a PieceArt and returns a builder, which
 * creates the objects when it is called. A fault reported while reading ends the read before
 * registration, so a half-read table is not put in place.
 */
#include "game/content/ItemArtTemplates.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "balance/utils/Converters.h"
#include "combat/items/AdditionalValues.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/records/EnumArmorPartType.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/SpearArt.h"
#include "game/content/WeaponTemplates.h"

namespace Quenthal {
namespace {

// One sprite child of a piece. Place, rotation and shift are handed on in the child's
// AdditionalValues; place and scale also set its transform.
struct Part {
  std::optional<EnumArmorPartType> slot;  // none: the class's gear slot
  Engine::Vector3 place;
  Engine::Vector3 rotation;
  float shift = 0;
  // The picture's size on the body: item pictures are drawn as icons.
  float scale = 1;
};

struct ClassArt {
  std::string className;
  std::string picture;
  std::string gender;
  // Shield classes carry their gear as a shield; the others as an armour
  // piece on this slot.
  bool shield = false;
  // Read only when shield is false; a shield goes to the left hand unless its part names a slot.
  EnumArmorPartType gearSlot = EnumArmorPartType::Body;
};

// What one template builds.
struct PieceArt {
  std::string path;
  std::string collection;
  std::string sprite;
  std::string type;
  int32_t id = 0;
  bool shield = false;
  // The spearman's weapon, which carries the spear parts.
  bool spear = false;
  // Whose weapon: its hit box reaches as far as the class swings from.
  EnumClass weaponClass = EnumClass::WeaponShield;
  std::vector<Part> parts;
};

constexpr std::string_view kSpearClass = "Spearman";
constexpr std::string_view kBossLevel = "Boss";

// The class of a class word of the resource paths ("Warrior", "Spearman", ...).
EnumClass ClassOfWord(std::string_view word) {
  // A word that fits no class falls back to WeaponShield, the same default as PieceArt's, and logs
  // nothing. Piece calls this for all four types, but Build uses the result for weapons only.
  for (int32_t c = 0; c < static_cast<int32_t>(EnumClass::Count); ++c)
    if (Converters::ClassToZuli2NameNew(static_cast<EnumClass>(c)) == word) return static_cast<EnumClass>(c);
  return EnumClass::WeaponShield;
}

// Each word does three jobs: last part of the path, key under "parts" in the table, and middle of
// the sprite name. Its index also selects the row of ArtTable::parts.
constexpr std::array<const char*, 4> kTypes = {"Helmet", "Armor", "Weapon", "AdditionalGear"};

std::optional<EnumArmorPartType> SlotNamed(std::string_view name) {
  for (int32_t i = 0; i < static_cast<int32_t>(EnumArmorPartType::Count); ++i)
    if (EnumName(static_cast<EnumArmorPartType>(i)) == name) return static_cast<EnumArmorPartType>(i);
  return std::nullopt;
}

std::optional<Engine::Vector3> ReadVector(const Engine::JsonValue& value) {
  if (!value.IsArray() || value.Size() != 3) return std::nullopt;
  std::array<float, 3> xyz{};
  for (size_t i = 0; i < 3; ++i) {
    const auto number = value[i].GetFloat();
    if (!number) return std::nullopt;
    xyz[i] = *number;
  }
  return Engine::Vector3{xyz[0], xyz[1], xyz[2]};
}

void Fail(const std::string& why) {
  Engine::Debug::LogError(fmt::format("{}: {}; no item art is registered.", kItemArtTable, why));
}

// Makes a new object tree on each call: a root named after the path with one piece component
// chosen by type, then one child per part. At most one of armor and shield is set, and the part
// loop uses that to decide which component learns of its children.
Engine::GameObject* Build(const PieceArt& art) {
  Engine::GameObject* root = Engine::GameObject::Create(art.path);
  ItemBase* piece = nullptr;
  ArmorController* armor = nullptr;
  ShieldController* shield = nullptr;
  if (art.type == "Weapon") {
    auto* weapon = root->AddComponent<WeaponController>();
    weapon->WeaponID = art.id;
    AddWeaponParts(*root, *weapon, art.weaponClass);
    if (art.spear) AddSpearParts(*root, WeaponBladeCenter(), WeaponBladeSize());
    piece = weapon;
  } else if (art.shield) {
    shield = root->AddComponent<ShieldController>();
    shield->ShieldID = art.id;
    AddShieldParts(*root);
    piece = shield;
  } else {
    armor = root->AddComponent<ArmorController>();
    armor->ArmorID = art.id;
    piece = armor;
  }
  piece->ItemType = art.type == "Helmet" ? EnumItemType::Helmet
                    : art.type == "Armor" ? EnumItemType::Armor
                    : art.type == "Weapon" ? EnumItemType::Weapon
                                           : EnumItemType::AdditionalGear;
  const auto atlas = Engine::SpriteCollection::Get(art.collection);
  for (const Part& part : art.parts) {
    const EnumArmorPartType slot = part.slot.value_or(EnumArmorPartType::Body);
    Engine::GameObject* object = Engine::GameObject::Create(std::string(EnumName(slot)), root->GetTransform());
    object->GetTransform()->SetLocalPosition(part.place);
    // The armour has one destination scale for all its parts, so with unequal part scales the last
    // part's value stays.
    object->GetTransform()->SetLocalScale({part.scale, part.scale, 1});
    // Armour pieces give their parts the piece's scale when worn.
    if (armor) armor->DesitnationLocalScale = {part.scale, part.scale, 1};
    auto* sprite = object->AddComponent<Engine::Sprite>();
    // Without the collection the sprite keeps its name unset; the window
    // shows the placeholder of a missing picture.
    if (atlas) sprite->SetSprite(atlas, art.sprite);
    // The rotation and shift are only recorded here; unlike the place, they do not touch the
    // child's own transform.
    auto* values = object->AddComponent<AdditionalValues>();
    values->ArmorType = slot;
    values->Position = part.place;
    values->Rotation = part.rotation;
    values->Shift = part.shift;
    if (armor) armor->ReferencedItems.emplace_back(values);
    // The first part's sprite is the shield's; further parts do not replace it.
    if (shield && !shield->ShieldSprite) shield->ShieldSprite = sprite;
  }
  return root;
}

// The read table, which every piece's template is made from when asked for.
struct ArtTable {
  std::string collection;
  std::vector<ClassArt> classes;
  // By type, in kTypes' order.
  std::array<std::vector<Part>, kTypes.size()> parts;
  struct Level {
    std::string name;
    int32_t picture;
    bool boss;
  };
  std::vector<Level> levels;
  std::string bossGender;
  std::vector<std::string> races;

  // For class "Warrior", gender "Male", race "Human", level "3" and type 0 this gives
  // "Prefabs/Items/Warrior/Male/Human/Level3/Helmet". The pattern must stay the mirror of Match,
  // which takes it apart again, and must begin with kItemArtFolder, under which the family is
  // registered.
  std::string PathOf(const std::string& race, const ClassArt& art, const Level& level, size_t type) const {
    return fmt::format("Prefabs/Items/{}/{}/{}/Level{}/{}", art.className, level.boss ? bossGender : art.gender, race,
                       level.name, kTypes[type]);
  }

  PieceArt Piece(std::string path, const ClassArt& art, const Level& level, size_t type) const {
    const std::string_view typeName = kTypes[type];
    PieceArt piece;
    piece.path = std::move(path);
    piece.collection = collection;
    piece.sprite = fmt::format("{}_{}_{}", art.picture, typeName, level.picture);
    piece.type = typeName;
    piece.id = level.picture;
    const bool gear = typeName == "AdditionalGear";
    piece.shield = gear && art.shield;
    piece.spear = typeName == "Weapon" && art.className == kSpearClass;
    piece.weaponClass = ClassOfWord(art.className);
    // Copied because the loops below fill in open slots, and the shared table must keep them open
    // for the next class.
    piece.parts = parts[type];
    if (gear)
      for (Part& part : piece.parts)
        if (!part.slot) part.slot = art.shield ? EnumArmorPartType::LeftHand : art.gearSlot;
    for (Part& part : piece.parts)
      if (!part.slot) part.slot = EnumArmorPartType::Body;
    return piece;
  }
};

// Cuts "/{tail}" off the end of `path`.
bool CutSuffix(std::string_view& path, std::string_view word, std::string_view tail) {
  // The length test comes first, as the subtractions below would wrap around on a shorter path.
  // The word must touch both the slash and the tail: for "/Level12" with tail "2" the five
  // characters before it are "evel1", so level 2 does not claim level 12. A failed call leaves
  // path as it was.
  if (path.size() < word.size() + tail.size() + 1) return false;
  const std::string_view end = path.substr(path.size() - tail.size());
  const std::string_view middle = path.substr(path.size() - tail.size() - word.size(), word.size());
  if (end != tail || middle != word || path[path.size() - tail.size() - word.size() - 1] != '/') return false;
  path.remove_suffix(word.size() + tail.size() + 1);
  return true;
}

// Every race, class, level and type of the table, as paths that are matched
// against it instead of 1,344 registered builders made at start-up.
class ItemArtFamily final : public Engine::TemplateFamily {
 public:
  explicit ItemArtFamily(std::shared_ptr<const ArtTable> table) : table_(std::move(table)) {}

  Engine::Templates::Builder Find(std::string_view path) const override {
    const auto match = Match(path);
    if (!match) return {};
    // The path is copied into the piece and the builder shares ownership of it, so the builder
    // depends on neither the caller's string nor this family.
    auto piece =
        std::make_shared<const PieceArt>(table_->Piece(std::string(path), *match->art, *match->level, match->type));
    return [piece] { return Build(*piece); };
  }

  bool Has(std::string_view path) const override { return Match(path).has_value(); }

  std::vector<std::string> Paths() const override {
    const ArtTable& table = *table_;
    std::vector<std::string> paths;
    paths.reserve(table.races.size() * table.classes.size() * table.levels.size() * kTypes.size());
    for (const std::string& race : table.races)
      for (const ClassArt& art : table.classes)
        for (const ArtTable::Level& level : table.levels)
          for (size_t type = 0; type < kTypes.size(); ++type) paths.push_back(table.PathOf(race, art, level, type));
    return paths;
  }

 private:
  struct Matched {
    const ClassArt* art;
    const ArtTable::Level* level;
    size_t type;
  };

  // The table row a path names, or none.
  std::optional<Matched> Match(std::string_view path) const {
    // Works from the end of the path inwards, cutting off one known word at a time.
    // "Warrior/Male/Human/Level3/Helmet" loses "/Helmet", "/Level3" and "/Human", and
    // "Warrior/Male" is then compared with the class rows.
    const ArtTable& table = *table_;
    std::string_view rest = path;
    if (!rest.starts_with(kItemArtFolder)) return std::nullopt;
    rest.remove_prefix(std::string_view(kItemArtFolder).size());
    for (size_t type = 0; type < kTypes.size(); ++type) {
      std::string_view beforeType = rest;
      if (!CutSuffix(beforeType, "", kTypes[type])) continue;
      for (const ArtTable::Level& level : table.levels) {
        // Each try cuts its own copy, so when a level fits but no race or class does, the next
        // level starts from the uncut text. Levels need no reversed search: two with one name
        // carry the same number and picture.
        std::string_view beforeLevel = beforeType;
        if (!CutSuffix(beforeLevel, "Level", level.name)) continue;
        // What is left is "{class}/{gender}/{race}". Of the rows that would
        // have made the same path the last one is kept, as registering them
        // one after the other would have.
        for (auto race = table.races.rbegin(); race != table.races.rend(); ++race) {
          std::string_view classAndGender = beforeLevel;
          if (!CutSuffix(classAndGender, "", *race)) continue;
          for (auto art = table.classes.rbegin(); art != table.classes.rend(); ++art) {
            const std::string& gender = level.boss ? table.bossGender : art->gender;
            // The length must fit exactly, so that a matching head and tail cannot have extra text
            // between them: "Warrior/Male" is 7 + 1 + 4 = 12 characters.
            if (classAndGender.size() != art->className.size() + 1 + gender.size() ||
                !classAndGender.starts_with(art->className) || classAndGender[art->className.size()] != '/' ||
                !classAndGender.ends_with(gender))
              continue;
            return Matched{&*art, &level, type};
          }
        }
      }
    }
    return std::nullopt;
  }

  std::shared_ptr<const ArtTable> table_;
};

// The table, or none (logged).
std::shared_ptr<const ArtTable> ReadTable() {
  const auto text = Engine::Resources::LoadText(kItemArtTable);
  if (!text) {
    Fail("there is no such resource");
    return nullptr;
  }
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(*text);
  if (!read) {
    Fail("not JSON: " + read.error);
    return nullptr;
  }
  const Engine::JsonValue& root = read.value;
  auto table = std::make_shared<ArtTable>();
  table->collection = root["collection"].AsString();
  if (table->collection.empty()) {
    Fail("\"collection\" is missing");
    return nullptr;
  }

  for (const Engine::JsonValue& entry : root["classes"].Items()) {
    ClassArt art{entry["class"].AsString(), entry["picture"].AsString(), entry["gender"].AsString()};
    // "Shield" is tested before the slot names because it stands for a component as well as a
    // place; any other word must be a slot.
    const std::string gear = entry["gear"].AsString();
    art.shield = gear == "Shield";
    if (!art.shield) {
      const auto slot = SlotNamed(gear);
      if (!slot) {
        Fail(fmt::format("the gear \"{}\" of {} is no rig slot", gear, art.className));
        return nullptr;
      }
      art.gearSlot = *slot;
    }
    if (art.className.empty() || art.picture.empty() || art.gender.empty()) {
      Fail("a class lacks its \"class\", \"picture\" or \"gender\"");
      return nullptr;
    }
    table->classes.push_back(std::move(art));
  }

  // In kTypes' order, so that parts[t] belongs to the path word kTypes[t]. A type without parts is
  // refused, as its template would be a root with no picture.
  for (size_t t = 0; t < kTypes.size(); ++t) {
    const char* type = kTypes[t];
    const Engine::JsonValue& list = root["parts"][type];
    if (!list.IsArray() || list.Empty()) {
      Fail(fmt::format("the type {} has no parts", type));
      return nullptr;
    }
    for (const Engine::JsonValue& entry : list.Items()) {
      Part part;
      // A left-out slot is fine and stays open for Piece to fill by class; a slot that is present
      // but unknown ends the read.
      if (const auto* slot = entry.Find("slot")) {
        part.slot = SlotNamed(slot->AsString());
        if (!part.slot) {
          Fail(fmt::format("a part of {} names no rig slot", type));
          return nullptr;
        }
      }
      const auto place = ReadVector(entry["place"]);
      const auto rotation = ReadVector(entry["rotation"]);
      const auto shift = entry["shift"].GetFloat();
      // These three must be written out even when they are zero; only "scale" may be left out and
      // then stays 1.
      if (!place || !rotation || !shift) {
        Fail(fmt::format("a part of {} lacks a readable \"place\", \"rotation\" or \"shift\"", type));
        return nullptr;
      }
      part.place = *place;
      part.rotation = *rotation;
      part.shift = *shift;
      if (const auto* scale = entry.Find("scale")) {
        const auto value = scale->GetFloat();
        if (!value || *value <= 0) {
          Fail(fmt::format("a part of {} has a \"scale\" that is no positive number", type));
          return nullptr;
        }
        part.scale = *value;
      }
      table->parts[t].push_back(part);
    }
  }

  for (const Engine::JsonValue& level : root["levels"].Items()) {
    const auto number = level.GetInt();
    if (!number) {
      Fail("a level is no whole number");
      return nullptr;
    }
    table->levels.push_back({std::to_string(*number), *number, false});
  }
  const Engine::JsonValue& boss = root["boss"];
  table->bossGender = boss["gender"].AsString();
  // The boss level exists only if the table gives it a gender, and it comes after the numbered
  // ones. 5 is the fallback handed over for its picture.
  if (!table->bossGender.empty()) table->levels.push_back({std::string(kBossLevel), boss["picture"].AsInt(5), true});

  // The races whose built-in bodies wear this art; the human ones only
  // when the table names none.
  for (const Engine::JsonValue& race : root["races"].Items()) {
    if (race.AsString().empty()) {
      Fail("a race is no name");
      return nullptr;
    }
    table->races.push_back(race.AsString());
  }
  if (table->races.empty()) table->races.push_back("Human");
  return table;
}

}  // namespace

bool RegisterItemArtTemplates() {
  auto table = ReadTable();
  if (!table) return false;
  Engine::Templates::RegisterFamily(kItemArtFolder, std::make_shared<const ItemArtFamily>(std::move(table)));
  return true;
}

std::vector<std::string> ItemArtTemplatePaths() {
  const auto family = Engine::Templates::FamilyAt(kItemArtFolder);
  return family ? family->Paths() : std::vector<std::string>{};
}

// Builders handed out earlier hold their piece themselves and still work after this.
void UnregisterItemArtTemplates() { Engine::Templates::UnregisterFamily(kItemArtFolder); }

}  // namespace Quenthal
