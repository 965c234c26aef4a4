/*
 * Turns the authored rig JSON into RigTable values and answers which rig and skin colour a body
 * has. ForBody looks up the body's rig name, loads that rig's text, has Parse check it and keeps
 * the result under the rig name, so bodies on the same rig share one table. Parse reads the bones
 * first, since colliders, containers, slots and depth-ordered parts are checked against them by
 * name, and it stops at the first required value that is wrong. The bodies map and the tables are
 * static and unlocked, so calls must stay on one thread.
 */
#include "combat/rig/RigTable.h"

#include <fmt/format.h>

#include <map>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

namespace {

constexpr std::string_view kBodiesPath = "Rig/bodies";

// Leaves `out` alone on failure, as the other readers here do. Callers with an optional value
// ignore the result and so keep the field's default.
bool ReadFloat(const Engine::JsonValue& value, float& out) {
  if (!value.IsNumber()) return false;
  out = value.AsFloat();
  return true;
}

// Both elements are checked before `out` is written, so a bad pair never leaves it half changed.
bool ReadVector2(const Engine::JsonValue& value, Engine::Vector2& out) {
  if (!value.IsArray() || value.Size() != 2 || !value[0].IsNumber() || !value[1].IsNumber()) return false;
  out = {value[0].AsFloat(), value[1].AsFloat()};
  return true;
}

bool ReadVector3(const Engine::JsonValue& value, Engine::Vector3& out) {
  if (!value.IsArray() || value.Size() != 3) return false;
  for (size_t i = 0; i < 3; ++i)
    if (!value[i].IsNumber()) return false;
  out = {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat()};
  return true;
}

// Needs all four numbers: a colour given without alpha is not taken, and the caller's default
// stays.
bool ReadColor(const Engine::JsonValue& value, Engine::Color& out) {
  if (!value.IsArray() || value.Size() != 4) return false;
  for (size_t i = 0; i < 4; ++i)
    if (!value[i].IsNumber()) return false;
  out = {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat(), value[3].AsFloat()};
  return true;
}

// While a table is read every bone already in it reaches the root (its
// parent was checked before it went in), so being listed is having a path,
// without building one.
bool HasBone(const std::vector<RigBoneEntry>& bones, std::string_view name) {
  for (const auto& b : bones)
    if (b.name == name) return true;
  return false;
}

struct BodyEntry {
  std::string rig;
  Engine::Color skin{1, 1, 1, 1};
};

// The bodies file, read on first use; read again while it could not be (a
// resource folder that is not there yet is no lasting fault).
const std::map<EnumSkeleton, BodyEntry>& Bodies() {
  static std::map<EnumSkeleton, BodyEntry> bodies;
  // An empty map means not read yet, so a file that yields no usable entry is also read again on
  // the next call.
  if (bodies.empty()) bodies = [] {
    std::map<EnumSkeleton, BodyEntry> out;
    const auto text = Engine::Resources::LoadText(kBodiesPath);
    const Engine::JsonReadResult read = text ? Engine::JsonReader::Parse(*text) : Engine::JsonReadResult{};
    if (!text || !read) {
      Engine::Debug::LogError(fmt::format("Rig: {} cannot be read.", kBodiesPath));
      return out;
    }
    for (const auto& entry : read.value["bodies"].Items()) {
      const auto body = EnumByName<EnumSkeleton>(entry["body"].AsString());
      // A bad entry costs only itself; the rest of the file still counts.
      if (!body || !entry["rig"].IsString()) {
        Engine::Debug::LogError(fmt::format("Rig: {} has an entry without a known body or rig.", kBodiesPath));
        continue;
      }
      BodyEntry b{entry["rig"].AsString()};
      ReadColor(entry["skinColor"], b.skin);
      // When a body is listed twice the later entry wins.
      out[*body] = std::move(b);
    }
    return out;
  }();
  return bodies;
}

}  // namespace

// Climbs from the bone to the root and puts each parent in front: "Body", then "Hips/Body", then
// "Container/Hips/Body".
std::string RigTable::PathOf(const std::string& bone) const {
  std::string path;
  std::string current = bone;
  // A path can't hold more bones than the table, so the bound ends the climb if parents form a
  // loop in a table not made by Parse. Such a bone gets an empty path.
  for (size_t guard = 0; guard <= bones.size(); ++guard) {
    const RigBoneEntry* entry = nullptr;
    for (const auto& b : bones)
      if (b.name == current) entry = &b;
    if (!entry) return {};
    path = path.empty() ? entry->name : entry->name + "/" + path;
    if (entry->parent.empty()) return path;
    current = entry->parent;
  }
  return {};
}

// Fills a local table and returns it only when every check has passed, so a caller never sees a
// partly read rig.
std::optional<RigTable> RigTable::Parse(std::string_view text, std::string& error) {
  const auto read = Engine::JsonReader::Parse(text);
  if (!read) {
    error = read.error;
    return std::nullopt;
  }
  const Engine::JsonValue& root = read.value;
  RigTable table;
  table.name = root["rig"].AsString();
  // Anything but exactly "Female", a missing value included, gives Male.
  table.gender = root["gender"].AsString() == "Female" ? EnumGender::Female : EnumGender::Male;
  // Written as !(scale > 0) so that NaN is refused along with zero and negatives. The height may
  // have either sign.
  if (!ReadFloat(root["scale"], table.scale) || !(table.scale > 0) || !ReadFloat(root["height"], table.height)) {
    error = "\"scale\" above 0 and \"height\" are needed";
    return std::nullopt;
  }
  ReadFloat(root["defaultIndicatorYPosition"], table.defaultIndicatorYPosition);
  // Find separates absent from wrong: without the key the scale stays 1, but a key with a bad
  // value refuses the table.
  if (root.Find("containerScale") && (!ReadFloat(root["containerScale"], table.containerScale) || !(table.containerScale > 0))) {
    error = "\"containerScale\" must be above 0";
    return std::nullopt;
  }
  const Engine::JsonValue& flags = root["flags"];
  const std::pair<const char*, bool*> flagFields[] = {
      {"isWorldBoss", &table.isWorldBoss},
      {"randomStartAnimation", &table.randomStartAnimation},
      {"UseBasicIdleInterrupts", &table.useBasicIdleInterrupts},
      {"ShakeScreenOnLand", &table.shakeScreenOnLand},
  };
  for (const auto& [key, field] : flagFields)
    if (flags[key].IsBool()) *field = flags[key].AsBool();
  if (!ReadVector3(root["headPosition"], table.headPosition)) {
    error = "\"headPosition\" must be three numbers";
    return std::nullopt;
  }
  // A missing or malformed helmet position falls back to the bare head's, which must therefore be
  // read first.
  if (!ReadVector3(root["headPositionWithHelmet"], table.headPositionWithHelmet))
    table.headPositionWithHelmet = table.headPosition;
  for (const auto& state : root["faceStates"].Items()) table.faceStates.push_back(state.AsString());

  for (const auto& b : root["bones"].Items()) {
    RigBoneEntry bone;
    bone.name = b["name"].AsString();
    bone.parent = b["parent"].AsString();
    if (bone.name.empty() || !ReadVector2(b["position"], bone.position)) {
      error = "a bone needs a name and a position";
      return std::nullopt;
    }
    ReadFloat(b["depth"], bone.depth);
    // Parents must already be listed, so one pass can build the tree and no loop can form. A bone
    // naming itself as parent fails here too, as it isn't in the list yet.
    if (!bone.parent.empty() && !HasBone(table.bones, bone.parent)) {
      error = fmt::format("bone \"{}\" comes before its parent \"{}\"", bone.name, bone.parent);
      return std::nullopt;
    }
    if (HasBone(table.bones, bone.name)) {
      error = fmt::format("bone \"{}\" appears twice", bone.name);
      return std::nullopt;
    }
    // A bone without a sprite is fine, but a sprite that is given needs a name and a size. A bad
    // colour leaves it white, and an unknown role becomes Other.
    if (const auto* s = b.Find("sprite")) {
      RigSpriteEntry sprite;
      sprite.name = (*s)["name"].AsString();
      if (sprite.name.empty() || !ReadVector2((*s)["size"], sprite.size)) {
        error = fmt::format("the sprite of bone \"{}\" needs a name and a size", bone.name);
        return std::nullopt;
      }
      ReadColor((*s)["color"], sprite.color);
      const std::string role = (*s)["role"].AsString();
      sprite.role = role == "skin" ? RigSpriteRole::Skin : role == "effect" ? RigSpriteRole::Effect : RigSpriteRole::Other;
      bone.sprite = std::move(sprite);
    }
    table.bones.push_back(std::move(bone));
  }
  if (table.bones.empty()) {
    error = "the rig has no bones";
    return std::nullopt;
  }

  for (const auto& c : root["colliders"].Items()) {
    RigColliderEntry collider;
    collider.bone = c["bone"].AsString();
    // Every kind except "Head" counts as Body.
    collider.kind = c["kind"].AsString() == "Head" ? RigColliderKind::Head : RigColliderKind::Body;
    if (!HasBone(table.bones, collider.bone) || !ReadVector2(c["center"], collider.center) ||
        !ReadVector2(c["size"], collider.size)) {
      error = fmt::format("collider on \"{}\" needs a known bone, a centre and a size", collider.bone);
      return std::nullopt;
    }
    table.colliders.push_back(collider);
  }
  if (!ReadVector2(root["legs"]["center"], table.legsCenter) || !ReadVector2(root["legs"]["size"], table.legsSize)) {
    error = "\"legs\" needs a centre and a size";
    return std::nullopt;
  }

  const Engine::JsonValue& containers = root["containers"];
  // All seven are required. A missing one reads as an empty name, which HasBone can't find because
  // nameless bones were refused above.
  const std::pair<const char*, std::string*> named[] = {
      {"Container", &table.container},
      {"HeadContainer", &table.headContainer},
      {"BodyContainer", &table.bodyContainer},
      {"EffectsContainer", &table.effectsContainer},
      {"LeftWeaponContainer", &table.leftWeaponContainer},
      {"RightWeaponContainer", &table.rightWeaponContainer},
      {"BlobShadow", &table.blobShadow},
  };
  for (const auto& [key, field] : named) {
    *field = containers[key].AsString();
    if (!HasBone(table.bones, *field)) {
      error = fmt::format("container \"{}\" names no bone", key);
      return std::nullopt;
    }
  }

  // Comes after the loop above because the fallback is the left weapon container, by then read and
  // checked.
  table.leftHandContainer = containers["LeftHandContainer"].AsString();
  if (table.leftHandContainer.empty()) table.leftHandContainer = table.leftWeaponContainer;
  if (!HasBone(table.bones, table.leftHandContainer)) {
    error = "container \"LeftHandContainer\" names no bone";
    return std::nullopt;
  }

  // Optional: an empty name means the rig has no face, and only a name that matches no bone is an
  // error.
  table.faceBone = containers["Face"].AsString();
  if (!table.faceBone.empty() && !HasBone(table.bones, table.faceBone)) {
    error = "container \"Face\" names no bone";
    return std::nullopt;
  }

  for (const auto& member : root["slots"].Members()) {
    const auto slot = EnumByName<EnumArmorPartType>(member.key);
    // Count is a member of the enum but no slot; as an index it would lie one past the end of
    // slots.
    if (!slot || *slot == EnumArmorPartType::Count) {
      error = fmt::format("slot \"{}\" is no armour part", member.key);
      return std::nullopt;
    }
    RigSlotEntry& entry = table.slots[static_cast<size_t>(*slot)];
    entry.bone = member.value["bone"].AsString();
    ReadFloat(member.value["depth"], entry.depth);
    entry.skin = member.value["skin"].AsString();
    // The bone is required for a listed slot, the skin bone is not. Slots the table leaves out
    // keep an empty bone.
    if (!HasBone(table.bones, entry.bone) || (!entry.skin.empty() && !HasBone(table.bones, entry.skin))) {
      error = fmt::format("slot \"{}\" names a bone the rig lacks", member.key);
      return std::nullopt;
    }
  }
  // The depth-ordered parts, checked against the bones and slot anchors.
  const Engine::JsonValue& parts = root["partsSortedByZOrder"];
  if (!parts.IsArray() || parts.Size() != kRigZOrderParts) {
    error = fmt::format("\"partsSortedByZOrder\" must list {} names", kRigZOrderParts);
    return std::nullopt;
  }
  // An entry may be empty, a bone, or the anchor of a slot that has a bone: "Helmet_ZOrder" passes
  // only if the Helmet slot was read above. This is why the slots come first.
  for (size_t i = 0; i < kRigZOrderParts; ++i) {
    const std::string name = parts[i].AsString();
    bool known = name.empty() || HasBone(table.bones, name);
    for (size_t s = 0; !known && s < table.slots.size(); ++s)
      known = !table.slots[s].bone.empty() && name == AnchorName(static_cast<EnumArmorPartType>(s));
    if (!known) {
      error = fmt::format("\"partsSortedByZOrder\" entry {} (\"{}\") names nothing of the rig", i, name);
      return std::nullopt;
    }
    table.partsSortedByZOrder[i] = name;
  }
  return table;
}

std::string RigTable::AnchorName(EnumArmorPartType slot) { return std::string(EnumName(slot)) + "_ZOrder"; }

std::string RigTable::RigNameOf(EnumSkeleton body) {
  const auto& bodies = Bodies();
  const auto it = bodies.find(body);
  return it == bodies.end() ? std::string() : it->second.rig;
}

// In the enum's order, not the file's, since the map is sorted by its key.
std::vector<EnumSkeleton> RigTable::KnownBodies() {
  std::vector<EnumSkeleton> out;
  for (const auto& [body, entry] : Bodies()) out.push_back(body);
  return out;
}

Engine::Color RigTable::SkinColorOf(EnumSkeleton body) {
  const auto& bodies = Bodies();
  const auto it = bodies.find(body);
  return it == bodies.end() ? Engine::Color{1, 1, 1, 1} : it->second.skin;
}

// The pointer stays good for the rest of the run: tables are held by unique_ptr and never removed
// or replaced. Callers don't own it.
const RigTable* RigTable::ForBody(EnumSkeleton body) {
  // Tables by rig name, read on first use; one that fails is tried again.
  static std::map<std::string, std::unique_ptr<RigTable>> tables;
  const std::string rig = RigNameOf(body);
  if (rig.empty()) {
    Engine::Debug::LogError(fmt::format("Rig: body {} has no rig table.", static_cast<int>(body)));
    return nullptr;
  }
  auto it = tables.find(rig);
  if (it == tables.end()) {
    const std::string path = "Rig/" + rig;
    // Stays as the logged reason when no text could be loaded; Parse overwrites it when it refuses
    // the text.
    std::string error = "unreadable";
    const auto text = Engine::Resources::LoadText(path);
    auto parsed = text ? Parse(*text, error) : std::nullopt;
    if (!parsed) {
      Engine::Debug::LogError(fmt::format("Rig: the table {} is refused ({}).", path, error));
      // Nothing is stored on failure, so each later call loads, parses and logs again until the
      // table reads.
      return nullptr;
    }
    it = tables.emplace(rig, std::make_unique<RigTable>(std::move(*parsed))).first;
  }
  return it->second.get();
}

}  // namespace Quenthal
