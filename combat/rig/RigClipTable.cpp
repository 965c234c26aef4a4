/*
 * Turns JSON clip tables into animation clips and hands them out by class, skill or resource path.
 * ForPath cuts the path down to a skill or body name, ForSkill and ForClass load and keep the
 * tables, and ForContainerScale makes adjusted copies for bodies with a scaled Container. The
 * returned references point into static maps or at one shared empty list; std::map does not move
 * its elements, so they stay valid as more sets are added.
 */
#include "combat/rig/RigClipTable.h"

#include <fmt/format.h>

#include <map>

#include "balance/utils/Converters.h"
#include "combat/records/RigNames.h"
#include "combat/rig/RigTable.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

namespace {

// The match is exact, including case. An unknown name gives none, so Parse refuses the table
// instead of guessing a mode.
std::optional<Engine::WrapMode> WrapByName(std::string_view name) {
  if (name == "Once") return Engine::WrapMode::Once;
  if (name == "Loop") return Engine::WrapMode::Loop;
  if (name == "PingPong") return Engine::WrapMode::PingPong;
  if (name == "ClampForever") return Engine::WrapMode::ClampForever;
  return std::nullopt;
}

// Rotation is known only about Z: a curve on "RotationX" makes Parse refuse the whole table.
std::optional<Engine::AnimatedProperty> PropertyByName(std::string_view name) {
  using P = Engine::AnimatedProperty;
  if (name == "PositionX") return P::PositionX;
  if (name == "PositionY") return P::PositionY;
  if (name == "PositionZ") return P::PositionZ;
  if (name == "RotationZ") return P::RotationZ;
  if (name == "ScaleX") return P::ScaleX;
  if (name == "ScaleY") return P::ScaleY;
  if (name == "ScaleZ") return P::ScaleZ;
  return std::nullopt;
}

}  // namespace

// All or nothing: the first bad clip, curve, key or event returns none with the reason in error,
// and the clips built so far are dropped.
std::optional<std::vector<std::shared_ptr<Engine::AnimationClip>>> RigClipTable::Parse(std::string_view text,
                                                                                       std::string& error) {
  const auto read = Engine::JsonReader::Parse(text);
  if (!read) {
    error = read.error;
    return std::nullopt;
  }
  std::vector<std::shared_ptr<Engine::AnimationClip>> clips;
  for (const auto& c : read.value["clips"].Items()) {
    const std::string name = c["name"].AsString();
    const auto wrap = WrapByName(c["wrap"].AsString());
    if (name.empty() || !c["length"].IsNumber() || !wrap) {
      error = fmt::format("clip \"{}\" needs a name, a length and a wrap mode", name);
      return std::nullopt;
    }
    auto clip = Engine::AnimationClip::Create(name, c["length"].AsFloat(), *wrap);
    for (const auto& curve : c["curves"].Items()) {
      const auto property = PropertyByName(curve["property"].AsString());
      if (!property || !curve["keys"].IsArray()) {
        error = fmt::format("clip \"{}\" has a curve without a known property or keys", name);
        return std::nullopt;
      }
      Engine::AnimationCurve keys;
      for (const auto& key : curve["keys"].Items()) {
        // A key such as [0.5, 12] puts the value 12 at time 0.5; a third element is refused.
        if (!key.IsArray() || key.Size() != 2 || !key[0].IsNumber() || !key[1].IsNumber()) {
          error = fmt::format("clip \"{}\" has a key that is not [time, value]", name);
          return std::nullopt;
        }
        keys.AddKey(key[0].AsFloat(), key[1].AsFloat());
      }
      clip->SetCurve(curve["path"].AsString(), *property, std::move(keys));
    }
    // Curves may not reach the end; the table's length holds.
    clip->SetLength(c["length"].AsFloat());
    for (const auto& e : c["events"].Items()) {
      Engine::AnimationEvent event;
      event.time = e["time"].AsFloat();
      event.functionName = e["function"].AsString();
      // The time is checked on the JSON value, because the float already read does not show
      // whether a number stood there.
      if (event.functionName.empty() || !e["time"].IsNumber()) {
        error = fmt::format("clip \"{}\" has an event without a time or function", name);
        return std::nullopt;
      }
      clip->AddEvent(std::move(event));
    }
    clips.push_back(std::move(clip));
  }
  return clips;
}

namespace {

using Clips = std::vector<std::shared_ptr<Engine::AnimationClip>>;

// A shipped table's clips; none, logged, when it cannot be read. Nothing is
// kept on failure: the next rig tries again.
std::optional<Clips> LoadTable(const std::string& path) {
  std::string error = "unreadable";
  const auto text = Engine::Resources::LoadText(path);
  auto parsed = text ? RigClipTable::Parse(*text, error) : std::nullopt;
  if (!parsed) Engine::Debug::LogError(fmt::format("Rig: the clip table {} is refused ({}).", path, error));
  return parsed;
}

// Lets the lookups return a reference even when they find nothing.
const Clips kNone;

}  // namespace

const Clips& RigClipTable::ForClass(EnumClass type) {
  static std::map<EnumClass, Clips> tables;
  auto it = tables.find(type);
  if (it != tables.end()) return it->second;
  auto parsed = LoadTable(fmt::format("Rig/clips/{}", EnumName(type)));
  // Returns before anything is stored, so a failed class is loaded and logged again on the next
  // call. A table that parses to no clips is stored and not read again.
  if (!parsed) return kNone;
  return tables.emplace(type, std::move(*parsed)).first->second;
}

const Clips& RigClipTable::ForSkill(std::string_view clipName) {
  // One table holds every skill's clip; each is served on its own.
  static std::map<std::string, Clips, std::less<>> byName;
  // Empty stands for not loaded yet, so a failed table, or one without clips, is read again on the
  // next call.
  if (byName.empty()) {
    auto parsed = LoadTable("Rig/clips/Skills");
    if (!parsed) return kNone;
    // Clips that share a name gather in one list, in table order.
    for (auto& clip : *parsed) byName[clip->Name()].push_back(std::move(clip));
  }
  const auto it = byName.find(clipName);
  return it == byName.end() ? kNone : it->second;
}

const Clips& RigClipTable::ForPath(std::string_view path) {
  const Clips& none = kNone;
  constexpr std::string_view skills = "Animations/Skills/";
  // Skill clips leave here, so the Container scaling further down does not apply to them.
  if (path.starts_with(skills)) return ForSkill(path.substr(skills.size()));
  constexpr std::string_view characters = "Animations/Characters/";
  if (!path.starts_with(characters)) return none;
  // For a path ending in "Characters/X_Game" this leaves "X_Game", and the suffix step then leaves
  // "X".
  std::string_view body = path.substr(characters.size());
  if (body.ends_with("_Game"))
    body.remove_suffix(5);
  else if (body.ends_with("_Menu"))
    body.remove_suffix(5);
  else
    return none;
  // Every body of a class plays its class's set, in the fight and in menus.
  if (RigNames::EnumSkeletonString.empty()) RigNames::FillNameTables();
  // The map runs from value to name, so finding a name means walking it; an unknown body falls
  // through to the empty list.
  for (const auto& [value, name] : RigNames::EnumSkeletonString) {
    if (name != body) continue;
    const auto skeleton = static_cast<EnumSkeleton>(value);
    const Clips& clips = ForClass(Converters::SkeletonToClass(skeleton));
    const RigTable* table = RigTable::ForBody(skeleton);
    // A body without a rig table plays its class's clips unscaled.
    return table ? ForContainerScale(clips, table->containerScale) : clips;
  }
  return none;
}

// The clips move the Container in the body's own units (a figure that lies
// down drops it 330); a rig whose Container is scaled inside the rig object
// gets copies whose Container heights are scaled alike, so every frame sinks
// a lying figure just onto the ground. One copy per set and scale.
const Clips& RigClipTable::ForContainerScale(const Clips& clips, float containerScale) {
  if (containerScale == 1) return clips;
  // The key holds the set's address, which works because the class sets stay in their static map
  // and are not erased.
  static std::map<std::pair<const Clips*, float>, Clips> scaled;
  // One call both looks up and inserts, so bodies with the same class and scale share one set of
  // copies.
  auto [entry, added] = scaled.try_emplace({&clips, containerScale});
  if (!added) return entry->second;
  for (const auto& clip : clips) {
    // The original is shared with bodies of other scales, so the new curve must go on a copy.
    auto copy = std::make_shared<Engine::AnimationClip>(*clip);
    for (const auto& binding : clip->Bindings()) {
      if (binding.path != "Container" || binding.property != Engine::AnimatedProperty::PositionY) continue;
      Engine::AnimationCurve curve;
      // Times stay and only heights change: at a scale of 0.5 a key of -330 becomes -165.
      for (const auto& key : binding.curve.Keys()) curve.AddKey(key.time, key.value * containerScale);
      copy->SetCurve(binding.path, binding.property, std::move(curve));
    }
    entry->second.push_back(std::move(copy));
  }
  return entry->second;
}

}  // namespace Quenthal
