/*
 * Builds a fighter's rig from a rig table and readies it for a fight or a menu. Create picks a
 * source (content bundle, built-in template, then the class's base human body). FromBundle calls
 * BuildFromTable directly, while FromTemplate instantiates a registered template. Create then sets
 * the side and menu flags before SetClassType, which reads them to choose the clips. On the first
 * frame Start branches on isUI; after that Update runs the timers, face, movement and fight
 * duties, and LateUpdate the blob shadow. Sprite collections are shared by all rigs whose table
 * has the same name.
 */
#include "combat/rig/SkeletonController.h"

#include "balance/utils/Converters.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "combat/fighters/CharacterBase.h"
#include "combat/rig/FightPhysics.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/rig/RigClipTable.h"
#include "combat/rig/RigLegsContact.h"
#include "combat/rig/RigTable.h"
#include "combat/rig/RigTemplates.h"
#include "combat/presentation/DamageDisplayController.h"
#include "config/EnumNames.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextCase.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// The races with parts of their own, and the parts they change; their
// pictures are Sprites/Rig/Races/<race>/<rig>/<part> (scripts/author-rig-looks).
constexpr std::array<std::string_view, 6> kRaces{"Orc", "Drow", "Undead", "Beast", "Demon", "Chaos"};
// Matched against a bone's sprite name, not the bone's own name. This list and kOutfitParts have
// no part in common, so race and outfit never compete for one sprite.
constexpr std::array<std::string_view, 3> kRaceParts{"head", "leftHand", "rightHand"};
// The parts a class outfit changes, from Sprites/Rig/Outfits/<Class><outfit>/<part>.
constexpr std::array<std::string_view, 4> kOutfitParts{"body", "hips", "leftLeg", "rightLeg"};
// Outfits are numbered from 1 to this count; 0 means the class's own look.
constexpr int32_t kOutfits = 3;
constexpr std::array<EnumClass, 8> kOutfitClasses{EnumClass::WeaponShield, EnumClass::Archer,   EnumClass::Mage,
                                                  EnumClass::Spearman,     EnumClass::Assassin, EnumClass::Reaper,
                                                  EnumClass::Paladin,      EnumClass::Shinobi};

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The table's rig is the one a class's hero stands on.
bool ClassWearsRig(EnumClass type, const RigTable& table) {
  // Limits an outfit to the rig its class stands on, so that a table's collection does not list
  // pictures drawn for the other body shape.
  return RigTable::RigNameOf(SkeletonController::BaseBodyOf(type)) == table.name;
}

// Archer with outfit 2 gives "Archer2_", and with the part "body" the sprite "Archer2_body".
// CollectionOf registers under this name, PartSprite asks for it and IsOutfitPart takes it apart
// again, so a change of format has to reach all three.
std::string OutfitPrefix(EnumClass type, int32_t outfit) { return fmt::format("{}{}_", EnumName(type), outfit); }

// One sprite collection per rig ("Rig/<rig>"), holding the pictures of its
// bones at their authored sizes; pictures are looked up as
// Sprites/Rig/<rig>/<sprite>, the races' and the outfits' parts beside them.
std::shared_ptr<const Engine::SpriteCollection> CollectionOf(const RigTable& table) {
  // The key holds only the rig's name, not the race or outfit. The one collection must therefore
  // list the parts of every race and outfit the rig can wear.
  const std::string name = "Rig/" + table.name;
  // The first table of a name decides the sprites and sizes; a later table with the same name gets
  // that collection unchanged.
  if (auto existing = Engine::SpriteCollection::Get(name)) return existing;
  std::vector<Engine::SpriteDefinition> definitions;
  for (const auto& bone : table.bones)
    if (bone.sprite)
      definitions.push_back(Engine::SpriteDefinition::Centered(bone.sprite->name, bone.sprite->size.x, bone.sprite->size.y));
  // The race and outfit parts exist for these two rigs only, and PartSprite makes the same test.
  // If the two differed, it could name a sprite the collection does not hold.
  const bool dressable = table.name == "Male" || table.name == "Female";
  for (const auto& bone : table.bones) {
    if (!bone.sprite || !dressable) continue;
    const std::string& part = bone.sprite->name;
    const Engine::Vector2 size = bone.sprite->size;
    if (Contains(kRaceParts, part))
      for (std::string_view race : kRaces) {
        // The sprite's name and its picture's path differ: "Orc_head" on the Male rig is drawn
        // from "Rig/Races/Orc/Male/head". It takes the size of the part it replaces, so the bone
        // needs no other layout.
        auto d = Engine::SpriteDefinition::Centered(fmt::format("{}_{}", race, part), size.x, size.y);
        d.picture = fmt::format("Rig/Races/{}/{}/{}", race, table.name, part);
        definitions.push_back(std::move(d));
      }
    // The class test sits in the inner loop's condition, so a class that stands on another rig
    // ends at once and adds nothing.
    if (Contains(kOutfitParts, part))
      for (EnumClass type : kOutfitClasses)
        for (int32_t outfit = 1; ClassWearsRig(type, table) && outfit <= kOutfits; ++outfit) {
          auto d = Engine::SpriteDefinition::Centered(OutfitPrefix(type, outfit) + part, size.x, size.y);
          // The path has no rig name, unlike a race's: outfit 2 of the Archer has its body at
          // "Rig/Outfits/Archer2/body".
          d.picture = fmt::format("Rig/Outfits/{}{}/{}", EnumName(type), outfit, part);
          definitions.push_back(std::move(d));
        }
  }
  // Has to come before the collection is made, since the list is moved into it and the collection
  // is const from then on.
  SkeletonController::AddFaceSprites(table, definitions);
  auto collection = std::make_shared<const Engine::SpriteCollection>(name, std::move(definitions));
  Engine::SpriteCollection::Register(collection);
  return collection;
}

Engine::Color Multiply(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

SkeletonController::SkeletonController() = default;
SkeletonController::~SkeletonController() = default;

// Decides part by part, so one body can mix sources: with outfit 2, an orc whose class wears this
// rig draws "body" from the outfit and "head" as "Orc_head". An outfit outside 1 to 3, an unlisted
// class or an unlisted race falls through to the plain part.
std::string SkeletonController::PartSprite(const RigTable& table, EnumSkeleton body, int32_t outfit,
                                          const std::string& part) {
  if (table.name != "Male" && table.name != "Female") return part;
  const EnumClass type = ClassOfBody(body);
  if (outfit >= 1 && outfit <= kOutfits && Contains(kOutfitParts, part) && Contains(kOutfitClasses, type) &&
      ClassWearsRig(type, table))
    return OutfitPrefix(type, outfit) + part;
  const std::string_view race = Converters::RaceToZuli2Name(body);
  if (Contains(kRaces, race) && Contains(kRaceParts, part)) return fmt::format("{}_{}", race, part);
  return part;
}

// Needs both a class name at the start and an outfit part after the first underscore.
// "Archer2_body" passes; "Orc_head" fails on the class, and a plain "body" has no underscore.
bool SkeletonController::IsOutfitPart(const std::string& sprite) {
  for (EnumClass type : kOutfitClasses)
    if (sprite.starts_with(EnumName(type)) && sprite.find('_') != std::string::npos &&
        Contains(kOutfitParts, std::string_view(sprite).substr(sprite.find('_') + 1)))
      return true;
  return false;
}

// Works in a fixed order: bones, colliders, containers, slots with their anchors, the depth list,
// then face and shadow. The later steps find objects by name in the bones map, and its at() throws
// for an unknown name, so the table's references must all resolve.
SkeletonController* SkeletonController::BuildFromTable(EnumSkeleton body, const RigTable& t, int32_t outfit) {
  const RigTable* table = &t;

  Engine::GameObject* object = Engine::GameObject::Create("Skeleton");
  Engine::Transform* root = object->GetTransform();
  // InitializeSkeleton keeps this height, scale and rotation when it puts
  // the rig under the fighter.
  root->SetLocalPosition({0, table->height, 0});
  // The depth axis keeps scale 1, so the bones' authored depths are not stretched with the rig's
  // size.
  root->SetLocalScale({table->scale, table->scale, 1});
  auto* rig = object->AddComponent<SkeletonController>();
  rig->SkeletonType = body;
  rig->Gender = GenderOfBody(body);
  rig->isWorldBoss = table->isWorldBoss;
  rig->randomStartAnimation = table->randomStartAnimation;
  rig->UseBasicIdleInterrupts = table->useBasicIdleInterrupts;
  rig->ShakeScreenOnLand = table->shakeScreenOnLand;
  rig->defaultIndicatorYPosition = table->defaultIndicatorYPosition;
  rig->headPositionDefault = table->headPosition;
  rig->headPositionWithHelmet = table->headPositionWithHelmet;
  rig->headPosition = table->headPosition;
  // Set before the bone loop, which multiplies it into the skin sprites' colours.
  rig->BodyColor = RigTable::SkinColorOf(body);

  // The bone tree, a sprite on each bone that has one.
  const auto collection = CollectionOf(*table);
  std::map<std::string, Engine::GameObject*> bones;
  for (const auto& entry : table->bones) {
    // A parent must stand before its children in the table, because only bones already made are in
    // the map. An empty parent name hangs the bone on the root.
    Engine::Transform* parent = entry.parent.empty() ? root : bones.at(entry.parent)->GetTransform();
    Engine::GameObject* bone = Engine::GameObject::Create(entry.name, parent);
    bone->GetTransform()->SetLocalPosition({entry.position.x, entry.position.y, entry.depth});
    bones[entry.name] = bone;
    // The bones below the Container keep their world size under the rig's scale.
    if (entry.name == table->container)
      bone->GetTransform()->SetLocalScale({table->containerScale, table->containerScale, 1});
    if (!entry.sprite) continue;
    auto* sprite = bone->AddComponent<Engine::Sprite>();
    const std::string drawn = PartSprite(*table, body, outfit, entry.sprite->name);
    sprite->SetSprite(collection, drawn);
    // An outfit's parts come in their own colours, not the skin's or the trousers'.
    if (IsOutfitPart(drawn)) {
      // Skips the role switch below, so neither the table's colour nor BodyColor tints the part,
      // and later changes of skin colour through skinSprites do not reach it.
      rig->otherSprites.emplace_back(sprite);
      continue;
    }
    switch (entry.sprite->role) {
      case RigSpriteRole::Skin:
        // Multiplies channel by channel: an authored red of 0.5 on a body red of 0.8 gives 0.4. A
        // white sprite takes the body's colour as it is.
        sprite->SetColor(Multiply(entry.sprite->color, rig->BodyColor));
        rig->skinSprites.emplace_back(sprite);
        break;
      case RigSpriteRole::Other:
        sprite->SetColor(entry.sprite->color);
        rig->otherSprites.emplace_back(sprite);
        break;
      case RigSpriteRole::Effect:
        sprite->SetColor(entry.sprite->color);
        rig->effectSprites.emplace_back(sprite);
        break;
    }
  }

  // Hit boxes; their side's tags come with the rig's side.
  for (const auto& entry : table->colliders) {
    Engine::GameObject* bone = bones.at(entry.bone);
    (entry.kind == RigColliderKind::Head ? rig->HeadCollider : rig->BodyCollider).emplace_back(bone);
    bone->AddComponent<Engine::BoxCollider>(entry.center, entry.size, true);
  }
  // The solid legs box, whose bottom edge is the fighter's origin.
  Engine::GameObject* legs = Engine::GameObject::Create("Legs", root);
  legs->SetLayer(RigLegsContact::LegsLayer);
  rig->legsBoxCollider = legs->AddComponent<Engine::BoxCollider>(table->legsCenter, table->legsSize, false);
  legs->AddComponent<RigLegsContact>()->rig = rig;
  // Keeps two fighters' legs from colliding with each other. The rule belongs to the physics
  // world, so each further rig merely sets it again.
  Engine::PhysicsWorld::Install(Engine::Runtime::Require())
      .IgnoreLayerCollision(RigLegsContact::LegsLayer, RigLegsContact::LegsLayer);

  rig->Container = bones.at(table->container);
  rig->HeadContainer = bones.at(table->headContainer);
  rig->BodyContainer = bones.at(table->bodyContainer);
  rig->EffectsContainer = bones.at(table->effectsContainer);
  rig->LeftWeaponContainer = bones.at(table->leftWeaponContainer);
  rig->LeftHandContainer = bones.at(table->leftHandContainer);
  rig->RightWeaponContainer = bones.at(table->rightWeaponContainer);
  rig->BlobShadow = bones.at(table->blobShadow);
  // Turns the shadow's resting place into a height above the fighter's origin: the root's local y
  // is scaled, then the root's own height added. A local y of -50 at scale 2 under a root at
  // height 120 gives 20.
  rig->blobShadowRestY_ = root->InverseTransformPoint(rig->BlobShadow->GetTransform()->Position()).y * table->scale +
                          table->height;

  // Each slot's bone and its depth anchor under that bone.
  for (size_t i = 0; i < table->slots.size(); ++i) {
    const RigSlotEntry& slot = table->slots[i];
    // The index is the EnumArmorPartType value, so a slot the body lacks keeps its place as an
    // empty entry, and its container and anchor stay null.
    if (slot.bone.empty()) continue;
    Engine::GameObject* bone = bones.at(slot.bone);
    rig->armorContainers[i] = bone;
    Engine::GameObject* anchor =
        Engine::GameObject::Create(RigTable::AnchorName(static_cast<EnumArmorPartType>(i)), bone->GetTransform());
    anchor->GetTransform()->SetLocalPosition({0, 0, slot.depth});
    rig->armorZOrders[i] = anchor;
    // The anchors join the bones map because the depth list below may name an anchor as well as a
    // bone. The slots must therefore be done first.
    bones[anchor->Name()] = anchor;
    if (!slot.skin.empty()) rig->SkinElements[i] = bones.at(slot.skin)->GetComponent<Engine::Sprite>();
  }
  for (size_t i = 0; i < table->partsSortedByZOrder.size(); ++i)
    if (const std::string& part = table->partsSortedByZOrder[i]; !part.empty()) rig->PartsSortedByZOrder[i] = bones.at(part);
  // Needs PartsSortedByZOrder filled by the loop above. It also has to run before SetClassType,
  // which overwrites entry 2 for the Mage and the Reaper.
  rig->AdoptAuthoredZOrders();
  if (!table->faceBone.empty()) rig->FaceSprite = bones.at(table->faceBone)->GetComponent<Engine::Sprite>();
  rig->SetupFaceStates(table->faceStates);
  if (Engine::Sprite* shadow = rig->BlobShadow->GetComponent<Engine::Sprite>()) {
    rig->blobShadowSprite = shadow;
    rig->initialBlobShadowAlpha = shadow->Alpha();
  }

  // The floating numbers, over the marker's height.
  Engine::GameObject* numbers = Engine::GameObject::Create("DamagesIndicator", root);
  // Dividing by the scale cancels the root's own: 300 at scale 1.5 is stored as 200 and appears
  // 300 above the root.
  numbers->GetTransform()->SetLocalPosition({0, table->defaultIndicatorYPosition / table->scale, 0});
  rig->damageDisplay = numbers->AddComponent<DamageDisplayController>();

  // The player of the clips SetClassType loads, their events handled by the rig.
  auto* animation = object->AddComponent<Engine::Animation>();
  // Create starts the first clip itself, once the class's clip set is loaded.
  animation->SetPlayAutomatically(false);
  rig->animation = animation;
  auto& receiver = Engine::AnimationEventReceiver::On(*object);
  rig->RegisterActionEvents(receiver);
  rig->RegisterIdleEvents(receiver);
  return rig;
}


namespace {

std::string BodyName(EnumSkeleton body) { return std::string(EnumName(body)); }

// A rig from a loaded content bundle: its asset of that name is a rig table.
// None when the bundle is not loaded or has no such rig.
SkeletonController* FromBundle(const std::string& bundleID, EnumSkeleton body) {
  // The manager can be null here, which counts the same as a bundle that is not loaded. The caller
  // then moves on to its next source.
  auto* assets = SharedManager::AssetsManager();
  if (!assets || !assets->AssetBundleExist(bundleID)) return nullptr;
  const auto bundle = assets->GetAssetBundleForID(bundleID);
  const auto text = bundle ? bundle->LoadAsset(BodyName(body) + "Skeleton") : std::nullopt;
  // A bundle without this rig is no error and is not logged; only a table that is there and does
  // not parse is.
  if (!text) return nullptr;
  std::string error;
  const auto table = RigTable::Parse(*text, error);
  if (!table) {
    Engine::Debug::LogError(fmt::format("Rig: the rig {} of bundle {} is refused ({}).", BodyName(body), bundleID, error));
    return nullptr;
  }
  // Passes no outfit, so a rig from a bundle wears the class's own parts.
  return SkeletonController::BuildFromTable(body, *table);
}

SkeletonController* FromTemplate(const std::string& path) {
  // Tested first so that a missing template quietly gives null and Create can try its next choice.
  if (!Engine::Templates::Contains(path)) return nullptr;
  Engine::GameObject* object = Engine::Templates::Instantiate(path);
  return object ? object->GetComponent<SkeletonController>() : nullptr;
}

}  // namespace

// Tries the sources in order and stops at the first that gives a rig. For a body that is no world
// boss these are the outfit's template, the race's bundle, the plain template and the class's base
// human body. The caller gets null only when the body has no table or even the last choice fails.
SkeletonController* SkeletonController::Create(EnumSkeleton body, int32_t outfit, const Engine::JsonValue&, bool isEnemy,
                                               bool isUI, bool _isMentor) {
  if (!RigTable::ForBody(body)) return nullptr;
  RigTemplates::EnsureRegistered();
  const EnumClass type = Converters::SkeletonToClass(body);
  SkeletonController* rig = nullptr;
  if (SharedManager::IsWorldBossCharacter(body)) {
    auto* assets = SharedManager::AssetsManager();
    if (assets && assets->AssetBundleExist("world_bosses")) {
      rig = FromBundle("world_bosses", body);
    } else {
      // The bundle ships with the game: without it loaded the content is
      // incomplete, though the built-in rig still lets the fight run.
      Engine::Debug::LogError(fmt::format("Rig: the \"world_bosses\" bundle is not loaded; {} stands on its built-in rig.",
                                          BodyName(body)));
    }
    // Also reached when the bundle is loaded but its rig is absent or refused.
    if (!rig) rig = FromTemplate(RigTemplates::PathOf(body));
  } else {
    // Outfit 2 asks for the body's template path with "_2" added.
    if (outfit != 0) rig = FromTemplate(fmt::format("{}_{}", RigTemplates::PathOf(body), outfit));
    // An outfit without a template is dropped, not the race with it.
    if (!rig) outfit = 0;
    if (!rig && SharedManager::IsAssetBundleCharacters(body))
      rig = FromBundle(fmt::format("characters_{}", Engine::ToLowerInvariant(Converters::RaceToZuli2Name(body))), body);
    // Without the race's bundle its built-in art stands in, before the human body does.
    if (!rig) rig = FromTemplate(RigTemplates::PathOf(body));
  }
  if (!rig) {
    // The class's base human body stands in, without an outfit.
    body = BaseBodyOf(type);
    // Reset so that the OutfitID stored by SetClassType matches what the rig really wears.
    outfit = 0;
    rig = FromTemplate(RigTemplates::PathOf(body));
  }
  if (!rig) {
    // By now the body is the base human one, so this number is the fallback's and not that of the
    // body first asked for.
    Engine::Debug::LogError(fmt::format("Rig: body {} has no rig template.", static_cast<int>(body)));
    return nullptr;
  }
  rig->IsEnemy = isEnemy;
  rig->isUI = isUI;
  rig->isMentor = _isMentor;
  rig->TagColliders();
  // Must follow the isUI and isMentor lines, since the clip set it loads is chosen from them, and
  // come before the idle below, which needs those clips.
  rig->SetClassType(type, outfit);
  // A world boss takes no clip requests: its own idle plays by itself.
  if (rig->isWorldBoss) {
    FighterNeighbours::WorldBossRigCreated.IfPresent(*rig);
    if (Engine::Animation* player = rig->Animation_component())
      player->Play(std::string(EnumName(EnumSkeletonAnimation::Idle)), Engine::PlayMode::StopAll);
  } else {
    rig->SetAnimation(EnumSkeletonAnimation::Idle, true, false, false, 0, 1, true, Engine::PlayMode::StopAll, false, 1,
                      0);
  }
  return rig;
}

EnumSkeleton SkeletonController::BaseBodyOf(EnumClass type) { return Converters::BaseHumanSkeleton(type); }

void SkeletonController::SetClassType(EnumClass type, int32_t outfitID) {
  Type = type;
  OutfitID = outfitID;
  if (type == EnumClass::Mage || type == EnumClass::Reaper) {
    // Entry 2 is the right weapon container. Only this rig's copies of the tables change; the
    // shared defaults are constants.
    notFlippedZOrders[2] = mageSpecialCaseForRightWeaponContainerZOrder_notFlipped;
    flippedZOrders[2] = mageSpecialCaseForRightWeaponContainerZOrder_flipped;
  }
  // The facing applied again, with the tables as they now are; the turn
  // delay stays as it was.
  const bool previous = IsFlipped;
  const float delay = flipSideDelayTimer;
  // With the delay at zero and IsFlipped reversed, the call below is a real turn that no running
  // delay holds back. Without this, asking for the facing the rig already has might not apply the
  // new depths.
  flipSideDelayTimer = 0;
  IsFlipped = !IsFlipped;
  SetFlipX(previous);
  IsFlipped = previous;
  flipSideDelayTimer = delay;
  loadAnimationsSet();
}

void SkeletonController::loadAnimationsSet() {
  if (isWorldBoss) return;
  Engine::Animation* player = Animation_component();
  if (!player) return;
  // Built from SkeletonType and not from the class, so a rig standing in for another body loads
  // the clips of the body it really has.
  const std::string path =
      fmt::format("Animations/Characters/{}_{}", BodyName(SkeletonType), isUI || isMentor ? "Menu" : "Game");
  for (const auto& clip : RigClipTable::ForPath(path)) player->AddClip(clip);
}

Engine::Animation* SkeletonController::Animation_component() {
  // Looks the component up again whenever the handle is empty, and keeps the result. Null only
  // when the object has no Animation.
  if (!animation.Get()) animation = GetGameObject()->GetComponent<Engine::Animation>();
  return animation.Get();
}

void SkeletonController::PreloadDamagesIndicators() {
  DamageDisplayController* display = damageDisplay.Get();
  if (!display) return;
  // StartFightRig reads this flag, so a display prepared earlier is not set up a second time.
  // Without a display the flag stays false.
  isDamagesIndicatorLoaded = true;
  display->Init(this);
}

bool SkeletonController::IsAI() const {
  // A rig without a fighter, such as one just made, counts as not computer-controlled.
  const CharacterBase* fighter = ReferencedCharacter.Get();
  return fighter && fighter->IsAI;
}

// Uses IsEnemy as it is at the time of the call, so it has to run again after the side changes.
// Handles whose object is gone are skipped.
void SkeletonController::TagColliders() {
  for (const auto& head : HeadCollider)
    if (Engine::GameObject* o = head.Get()) o->SetTag(IsEnemy ? "EnemyHead" : "PlayerHead");
  for (const auto& body : BodyCollider)
    if (Engine::GameObject* o = body.Get()) o->SetTag(IsEnemy ? "EnemyBody" : "PlayerBody");
}

EnumClass SkeletonController::ClassOfBody(EnumSkeleton body) { return Converters::SkeletonToClass(body); }

// Goes by the body's name: one containing "Female" is female, and every other body counts as male.
EnumGender SkeletonController::GenderOfBody(EnumSkeleton body) {
  return EnumName(body).find("Female") != std::string_view::npos ? EnumGender::Female : EnumGender::Male;
}

bool SkeletonController::IsBossBody(EnumSkeleton body) {
  switch (body) {
    case EnumSkeleton::OrcBoss:
    case EnumSkeleton::BeastBoss:
    case EnumSkeleton::UndeadBoss:
    case EnumSkeleton::HumanBoss:
    case EnumSkeleton::DemonBoss:
    case EnumSkeleton::DrowBoss:
    case EnumSkeleton::ChaosBoss:
    case EnumSkeleton::RedDragon:
    case EnumSkeleton::GreenDragon:
    case EnumSkeleton::BlueDragon:
      return true;
    default:
      return false;
  }
}

std::string SkeletonController::GetBossSufix() const {
  if (!IsBoss()) return {};
  std::string name(EnumName(SkeletonType));
  // Lowers only the letters A to Z, whatever the locale: OrcBoss becomes "_orcboss".
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return "_" + name;
}

float SkeletonController::FightGravity() { return FightPhysics::Shipped().gravity; }

// Force times step over mass: a force of 75000 for 0.02 s on a mass of 1 would give 1500 units per
// second. Changing the fixed step or the mass therefore changes the jump's height too.
float SkeletonController::JumpVelocity() {
  // What the jump's force gives the fighter's body in one fixed step.
  return FightPhysics::JumpForce * Engine::Time::FixedDeltaTime() / FightPhysics::Shipped().fighterMass;
}

// Reads the handle without looking the component up, so it is false until the handle is set and
// the clips are loaded.
bool SkeletonController::HasRoll() const {
  const auto* a = animation.Get();
  return a && a->GetState(std::string(EnumName(EnumSkeletonAnimation::JumpRoll))) != nullptr;
}

// Runs after the frame's Update calls, so the shadow follows the position the fighter has reached
// in them.
void SkeletonController::LateUpdate() { updateBlobShadow(); }

// Movement runs before the duties, so the duties see the clip and flags it leaves. A menu rig
// skips the duties and with them the return to idle and the attack chain's timer.
void SkeletonController::Update() {
  const float dt = Engine::Time::DeltaTime();
  if (flipSideDelayTimer > 0) flipSideDelayTimer -= dt;
  updateFaceState();
  updateEyes();
  UpdateMovement(dt);
  if (!isUI) UpdateDuties(dt);
}

void SkeletonController::UpdateDuties(float dt) {
  if (timerToNextDoubleSlideAttack > 0) timerToNextDoubleSlideAttack -= dt;
  // Nothing playing: back to idle, unless the rig just swung or ran (their
  // next step picks up from there).
  Engine::Animation* player = Animation_component();
  // ForceIdleIfNoAnimation switches this return to idle off for a rig that must hold its last
  // pose.
  if (player && !player->IsPlaying() && ForceIdleIfNoAnimation) {
    switch (CurrentAnimation) {
      case EnumSkeletonAnimation::Attack01:
      case EnumSkeletonAnimation::Attack02:
      case EnumSkeletonAnimation::Attack03:
      case EnumSkeletonAnimation::Run:
        break;
      default:
        Idle(false);
    }
  }
  updateAttackIdleState(dt);
  if (IsWhileHit) {
    // The hit flag outlasts the hurt clip until the rig is in one of these clips. Running
    // backwards counts only while blocking. An idle started a few lines above can end it in the
    // same frame.
    const bool settled = CurrentAnimation == EnumSkeletonAnimation::Block ||
                         CurrentAnimation == EnumSkeletonAnimation::BlockLoop ||
                         CurrentAnimation == EnumSkeletonAnimation::Idle ||
                         (CurrentAnimation == EnumSkeletonAnimation::RunBackwards && IsWhileBlock);
    if (settled) IsWhileHit = false;
  }
  if (UseBasicIdleInterrupts) handleBasicIdleInterrupts();
}

void SkeletonController::updateAttackIdleState(float dt) {
  // Time during a swing is not counted, and at the chain's first step there is nothing to reset.
  if (IsWhileAttack || AttackType == EnumAttackType::AttackChain1) return;
  attackIdleTimer += dt;
  // At 0.25 s a frame, the fourth frame after a swing reaches 1 and puts the chain back to its
  // first blow.
  if (attackIdleTimer < 1) return;
  IsWhileAttackChain = false;
  attackIdleTimer = 0;
  AttackType = EnumAttackType::AttackChain1;
}

// Runs on the first frame rather than in Create, so the caller has time to parent the rig and set
// its fighter, which the fight set-up reads.
void SkeletonController::Start() {
  if (isUI)
    StartMenuRig();
  else
    StartFightRig();
}

void SkeletonController::StartMenuRig() {
  if (Engine::GameObject* ground = GroundEffectsContainer.Get()) Engine::Object::Destroy(ground);
  // The numbers are only switched off, while the ground effects above are destroyed.
  if (DamageDisplayController* display = damageDisplay.Get()) display->GetGameObject()->SetActive(false);
  PlaceEquipEffects();
}

void SkeletonController::StartFightRig() {
  // Repeats the tagging done in Create, in case IsEnemy was changed before the first frame.
  TagColliders();
  // A rig turned half round about the vertical axis faces left.
  IsFlipped = GetTransform()->LocalEulerY() != 0;
  updateBlobShadow(true);
  if (!isDamagesIndicatorLoaded) PreloadDamagesIndicators();
  // Null when the rig has no effects container. The ground effects below then get no parent
  // either.
  Engine::Transform* effects = EffectsContainer.Get() ? EffectsContainer->GetTransform() : nullptr;
  // Effects that come with a template of their own, when it is there.
  auto place = [](std::string_view path, Engine::Transform* parent) -> Engine::GameObject* {
    if (!Engine::Templates::Contains(path)) return nullptr;
    Engine::GameObject* made = Engine::Templates::Instantiate(path, parent);
    // Sets the scale against the new parent, so the effect's size follows the rig's.
    if (made) made->GetTransform()->SetLocalScale({1, 1, 1});
    return made;
  };
  if (Type == EnumClass::Mage)
    if (Engine::GameObject* made = place("Prefabs/Players/MageAdditionalEffects/MageEffects", effects)) {
      made->GetTransform()->SetLocalPosition({0, 0, 0});
      mageAdditionalEffects = made;
    }
  // Needs ReferencedCharacter set by now; without a fighter IsAI is false and no indicator is
  // made.
  if (IsAI() && IsEnemy)
    if (Engine::GameObject* made = place("Prefabs/Effects/Particles/Effect_Rage_VFX_Animation", effects)) {
      const CharacterBase* fighter = ReferencedCharacter.Get();
      if (const Engine::GameObject* marker = fighter ? fighter->CharacterIndicator.Get() : nullptr) {
        Engine::Vector3 p = marker->GetTransform()->Position();
        // World units, added before the position is applied, so the offset does not grow with the
        // rig's scale.
        p.y += 50;
        made->GetTransform()->SetPosition(p);
      }
      Engine::Vector3 local = made->GetTransform()->LocalPosition();
      // Done after the world position is set, because that also carries over the marker's depth.
      // Zero puts the effect back at its container's depth.
      local.z = 0;
      made->GetTransform()->SetLocalPosition(local);
      useSkillIndicatorParticle = made;
    }
  Engine::Transform* ground =
      effects && GroundEffectsContainer.Get() ? GroundEffectsContainer->GetTransform() : nullptr;
  const std::pair<const char*, Engine::Vector3> dusts[] = {
      {"Effects/DustJump", {0, -37.50928f, 0}}, {"Effects/DustLand", {0, -37.50928f, 0}}, {"Effects/DustLay", {-200, -100, 0}}};
  // Runs parallel to the dusts list: entry i receives the effect made from path i, so both lists
  // must keep the same order. A missing template leaves its handle empty.
  Engine::Handle<Engine::GameObject>* slots[] = {&jumpDustEffect, &landDustEffect, &layDustEffect};
  for (size_t i = 0; i < 3; ++i)
    if (Engine::GameObject* made = place(dusts[i].first, ground)) {
      made->GetTransform()->SetLocalPosition(dusts[i].second);
      *slots[i] = made;
    }
}

}  // namespace Quenthal
