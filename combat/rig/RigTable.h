#pragma once
// The authored rig tables (resources/Rig/, format in its README): which rig
// each body stands on and its skin colour, and per rig the bone tree with
// the sprite of each bone, the colliders, the named containers, the bone
// and depth anchor of each armour slot, the head positions, the marker
// height and the rig's scale and height under the fighter. Read once per
// table and kept; a table that fails to read is logged and is none.
// Main thread.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "combat/records/EnumArmorPartType.h"
#include "combat/records/EnumGender.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

enum class RigSpriteRole { Skin, Other, Effect };

struct RigSpriteEntry {
  std::string name;
  Engine::Vector2 size;
  Engine::Color color{1, 1, 1, 1};
  RigSpriteRole role = RigSpriteRole::Other;
};

struct RigBoneEntry {
  std::string name;
  std::string parent;  // empty: right under the rig object
  Engine::Vector2 position;
  float depth = 0;
  std::optional<RigSpriteEntry> sprite;
};

enum class RigColliderKind { Body, Head };

struct RigColliderEntry {
  std::string bone;
  RigColliderKind kind = RigColliderKind::Body;
  Engine::Vector2 center;
  Engine::Vector2 size;
};

struct RigSlotEntry {
  std::string bone;   // empty: the body has no such slot
  float depth = 0;    // local depth of the slot's anchor under its bone
  std::string skin;   // the bone whose sprite is the skin part a piece covers
};

// How many objects a rig lays out by depth per facing.
inline constexpr size_t kRigZOrderParts = 61;

struct RigTable {
  std::string name;
  EnumGender gender = EnumGender::Male;
  // The rig object's scale (x and y) and its local height under the fighter.
  float scale = 1;
  float height = 0;
  // The Container bone's own scale: the bones below it keep their world size
  // whatever the rig object's scale is.
  float containerScale = 1;
  // The template's flags.
  bool isWorldBoss = false;
  bool randomStartAnimation = true;
  bool useBasicIdleInterrupts = false;
  bool shakeScreenOnLand = false;
  // The objects laid out by the facing's depth table, in table order: a bone
  // name, a slot anchor ("<Slot>_ZOrder") or "" where the rig has none.
  std::array<std::string, kRigZOrderParts> partsSortedByZOrder;
  float defaultIndicatorYPosition = 0;
  Engine::Vector3 headPosition;
  Engine::Vector3 headPositionWithHelmet;
  // The bone whose sprite is the face ("" for none) and the moods the face
  // has sprites for, by FaceState member name (the _Indirect members: it has
  // in-between sprites for that mood).
  std::string faceBone;
  std::vector<std::string> faceStates;
  // Parents come before their children.
  std::vector<RigBoneEntry> bones;
  std::vector<RigColliderEntry> colliders;
  // The solid box the fighter stands on, on its own object under the rig.
  Engine::Vector2 legsCenter;
  Engine::Vector2 legsSize;
  std::string container, headContainer, bodyContainer, effectsContainer, leftWeaponContainer,
      rightWeaponContainer, blobShadow;
  // The left hand, where a thrown hook leaves and returns; the left weapon
  // container's bone when the table names none.
  std::string leftHandContainer;
  std::array<RigSlotEntry, static_cast<size_t>(EnumArmorPartType::Count)> slots;

  // The path of a bone from the rig object ("Container/Hips/Body"); empty
  // for a bone the table lacks.
  std::string PathOf(const std::string& bone) const;

  // The table of a body's rig, or none (logged) when the body has none.
  static const RigTable* ForBody(EnumSkeleton body);
  // The body's own skin colour (white when it has none).
  static Engine::Color SkinColorOf(EnumSkeleton body);
  // The name of the rig a body stands on ("" when none).
  static std::string RigNameOf(EnumSkeleton body);
  // Every body the bodies file gives a rig.
  static std::vector<EnumSkeleton> KnownBodies();
  // The name of a slot's depth anchor under its bone ("Helmet_ZOrder").
  static std::string AnchorName(EnumArmorPartType slot);
  // Reads a table's text; none with the reason in `error`.
  static std::optional<RigTable> Parse(std::string_view text, std::string& error);
};

}  // namespace Quenthal
