#include "game/content/ItemArtTemplates.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

#include <fmt/format.h>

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
  std::vector<Part> parts;
};

constexpr std::string_view kSpearClass = "Spearman";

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

Engine::GameObject* Build(const PieceArt& art) {
  Engine::GameObject* root = Engine::GameObject::Create(art.path);
  ItemBase* piece = nullptr;
  ArmorController* armor = nullptr;
  ShieldController* shield = nullptr;
  if (art.type == "Weapon") {
    auto* weapon = root->AddComponent<WeaponController>();
    weapon->WeaponID = art.id;
    AddWeaponParts(*root, *weapon);
    if (art.spear) AddSpearParts(*root);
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
    object->GetTransform()->SetLocalScale({part.scale, part.scale, 1});
    // Armour pieces give their parts the piece's scale when worn.
    if (armor) armor->DesitnationLocalScale = {part.scale, part.scale, 1};
    auto* sprite = object->AddComponent<Engine::Sprite>();
    // Without the collection the sprite keeps its name unset; the window
    // shows the placeholder of a missing picture.
    if (atlas) sprite->SetSprite(atlas, art.sprite);
    auto* values = object->AddComponent<AdditionalValues>();
    values->ArmorType = slot;
    values->Position = part.place;
    values->Rotation = part.rotation;
    values->Shift = part.shift;
    if (armor) armor->ReferencedItems.emplace_back(values);
    if (shield && !shield->ShieldSprite) shield->ShieldSprite = sprite;
  }
  return root;
}

}  // namespace

std::vector<std::string> RegisterItemArtTemplates() {
  const auto text = Engine::Resources::LoadText(kItemArtTable);
  if (!text) {
    Fail("there is no such resource");
    return {};
  }
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(*text);
  if (!read) {
    Fail("not JSON: " + read.error);
    return {};
  }
  const Engine::JsonValue& table = read.value;
  const std::string collection = table["collection"].AsString();
  if (collection.empty()) {
    Fail("\"collection\" is missing");
    return {};
  }

  std::vector<ClassArt> classes;
  for (const Engine::JsonValue& entry : table["classes"].Items()) {
    ClassArt art{entry["class"].AsString(), entry["picture"].AsString(), entry["gender"].AsString()};
    const std::string gear = entry["gear"].AsString();
    art.shield = gear == "Shield";
    if (!art.shield) {
      const auto slot = SlotNamed(gear);
      if (!slot) {
        Fail(fmt::format("the gear \"{}\" of {} is no rig slot", gear, art.className));
        return {};
      }
      art.gearSlot = *slot;
    }
    if (art.className.empty() || art.picture.empty() || art.gender.empty()) {
      Fail("a class lacks its \"class\", \"picture\" or \"gender\"");
      return {};
    }
    classes.push_back(std::move(art));
  }

  std::map<std::string, std::vector<Part>, std::less<>> parts;
  for (const char* type : kTypes) {
    const Engine::JsonValue& list = table["parts"][type];
    if (!list.IsArray() || list.Empty()) {
      Fail(fmt::format("the type {} has no parts", type));
      return {};
    }
    for (const Engine::JsonValue& entry : list.Items()) {
      Part part;
      if (const auto* slot = entry.Find("slot")) {
        part.slot = SlotNamed(slot->AsString());
        if (!part.slot) {
          Fail(fmt::format("a part of {} names no rig slot", type));
          return {};
        }
      }
      const auto place = ReadVector(entry["place"]);
      const auto rotation = ReadVector(entry["rotation"]);
      const auto shift = entry["shift"].GetFloat();
      if (!place || !rotation || !shift) {
        Fail(fmt::format("a part of {} lacks a readable \"place\", \"rotation\" or \"shift\"", type));
        return {};
      }
      part.place = *place;
      part.rotation = *rotation;
      part.shift = *shift;
      if (const auto* scale = entry.Find("scale")) {
        const auto value = scale->GetFloat();
        if (!value || *value <= 0) {
          Fail(fmt::format("a part of {} has a \"scale\" that is no positive number", type));
          return {};
        }
        part.scale = *value;
      }
      parts[type].push_back(part);
    }
  }

  struct Level {
    std::string name;
    int32_t picture;
    bool boss;
  };
  std::vector<Level> levels;
  for (const Engine::JsonValue& level : table["levels"].Items()) {
    const auto number = level.GetInt();
    if (!number) {
      Fail("a level is no whole number");
      return {};
    }
    levels.push_back({std::to_string(*number), *number, false});
  }
  const Engine::JsonValue& boss = table["boss"];
  const std::string bossGender = boss["gender"].AsString();
  if (!bossGender.empty()) levels.push_back({"Boss", boss["picture"].AsInt(5), true});

  // The races whose built-in bodies wear this art; the human ones only
  // when the table names none.
  std::vector<std::string> races;
  for (const Engine::JsonValue& race : table["races"].Items()) {
    if (race.AsString().empty()) {
      Fail("a race is no name");
      return {};
    }
    races.push_back(race.AsString());
  }
  if (races.empty()) races.push_back("Human");

  // One shared table behind every builder, so the registry holds small ones.
  auto pieces = std::make_shared<std::vector<PieceArt>>();
  for (const std::string& race : races) {
    for (const ClassArt& art : classes) {
      for (const Level& level : levels) {
        for (const char* type : kTypes) {
          const std::string_view typeName = type;
          PieceArt piece;
          piece.path = fmt::format("Prefabs/Items/{}/{}/{}/Level{}/{}", art.className,
                                   level.boss ? bossGender : art.gender, race, level.name, typeName);
          piece.collection = collection;
          piece.sprite = fmt::format("{}_{}_{}", art.picture, typeName, level.picture);
          piece.type = typeName;
          piece.id = level.picture;
          const bool gear = typeName == "AdditionalGear";
          piece.shield = gear && art.shield;
          piece.spear = typeName == "Weapon" && art.className == kSpearClass;
          piece.parts = parts[type];
          if (gear)
            for (Part& part : piece.parts)
              if (!part.slot) part.slot = art.shield ? EnumArmorPartType::LeftHand : art.gearSlot;
          for (Part& part : piece.parts)
            if (!part.slot) part.slot = EnumArmorPartType::Body;
          pieces->push_back(std::move(piece));
        }
      }
    }
  }
  std::vector<std::string> registered;
  for (size_t i = 0; i < pieces->size(); ++i) {
    const std::shared_ptr<const std::vector<PieceArt>> table = pieces;
    Engine::Templates::Register((*pieces)[i].path, [table, i] { return Build((*table)[i]); });
    registered.push_back((*pieces)[i].path);
  }
  return registered;
}

}  // namespace Quenthal
