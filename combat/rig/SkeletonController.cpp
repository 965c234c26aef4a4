#include "combat/rig/SkeletonController.h"

#include "balance/utils/Converters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "combat/fighters/CharacterBase.h"
#include "combat/rig/RigClipTable.h"
#include "combat/rig/RigLegsContact.h"
#include "combat/rig/RigTable.h"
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

// One sprite collection per rig ("Rig/<rig>"), holding the pictures of its
// bones at their authored sizes; pictures are looked up as
// Sprites/Rig/<rig>/<sprite>.
std::shared_ptr<const Engine::SpriteCollection> CollectionOf(const RigTable& table) {
  const std::string name = "Rig/" + table.name;
  if (auto existing = Engine::SpriteCollection::Get(name)) return existing;
  std::vector<Engine::SpriteDefinition> definitions;
  for (const auto& bone : table.bones)
    if (bone.sprite)
      definitions.push_back(Engine::SpriteDefinition::Centered(bone.sprite->name, bone.sprite->size.x, bone.sprite->size.y));
  auto collection = std::make_shared<const Engine::SpriteCollection>(name, std::move(definitions));
  Engine::SpriteCollection::Register(collection);
  return collection;
}

Engine::Color Multiply(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

SkeletonController::SkeletonController() = default;
SkeletonController::~SkeletonController() = default;

SkeletonController* SkeletonController::Create(EnumSkeleton body, int32_t outfit, const Engine::JsonValue&, bool isEnemy,
                                               bool isUI, bool) {
  const RigTable* table = RigTable::ForBody(body);
  if (!table) return nullptr;

  Engine::GameObject* object = Engine::GameObject::Create("Skeleton");
  Engine::Transform* root = object->GetTransform();
  // InitializeSkeleton keeps this height, scale and rotation when it puts
  // the rig under the fighter.
  root->SetLocalPosition({0, table->height, 0});
  root->SetLocalScale({table->scale, table->scale, 1});
  auto* rig = object->AddComponent<SkeletonController>();
  rig->SkeletonType = body;
  rig->Type = ClassOfBody(body);
  rig->Gender = GenderOfBody(body);
  rig->OutfitID = outfit;
  rig->IsEnemy = isEnemy;
  rig->isUI = isUI;
  rig->isWorldBoss = SharedManager::IsWorldBossCharacter(body);
  rig->defaultIndicatorYPosition = table->defaultIndicatorYPosition;
  rig->headPositionDefault = table->headPosition;
  rig->headPositionWithHelmet = table->headPositionWithHelmet;
  rig->headPosition = table->headPosition;
  rig->BodyColor = RigTable::SkinColorOf(body);

  // The bone tree, a sprite on each bone that has one.
  const auto collection = CollectionOf(*table);
  std::map<std::string, Engine::GameObject*> bones;
  for (const auto& entry : table->bones) {
    Engine::Transform* parent = entry.parent.empty() ? root : bones.at(entry.parent)->GetTransform();
    Engine::GameObject* bone = Engine::GameObject::Create(entry.name, parent);
    bone->GetTransform()->SetLocalPosition({entry.position.x, entry.position.y, entry.depth});
    rig->authoredDepths_.emplace_back(bone->GetTransform(), entry.depth);
    bones[entry.name] = bone;
    if (!entry.sprite) continue;
    auto* sprite = bone->AddComponent<Engine::Sprite>();
    sprite->SetSprite(collection, entry.sprite->name);
    switch (entry.sprite->role) {
      case RigSpriteRole::Skin:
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

  // Hit boxes, by side; the weapons tell body from head by the tags.
  for (const auto& entry : table->colliders) {
    Engine::GameObject* bone = bones.at(entry.bone);
    const bool head = entry.kind == RigColliderKind::Head;
    bone->SetTag(isEnemy ? (head ? "EnemyHead" : "EnemyBody") : (head ? "PlayerHead" : "PlayerBody"));
    bone->AddComponent<Engine::BoxCollider>(entry.center, entry.size, true);
  }
  // The solid legs box, whose bottom edge is the fighter's origin.
  Engine::GameObject* legs = Engine::GameObject::Create("Legs", root);
  legs->SetLayer(RigLegsContact::LegsLayer);
  rig->legsBoxCollider = legs->AddComponent<Engine::BoxCollider>(table->legsCenter, table->legsSize, false);
  legs->AddComponent<RigLegsContact>()->rig = rig;
  Engine::PhysicsWorld::Install(Engine::Runtime::Require())
      .IgnoreLayerCollision(RigLegsContact::LegsLayer, RigLegsContact::LegsLayer);

  rig->Container = bones.at(table->container);
  rig->HeadContainer = bones.at(table->headContainer);
  rig->BodyContainer = bones.at(table->bodyContainer);
  rig->EffectsContainer = bones.at(table->effectsContainer);
  rig->LeftWeaponContainer = bones.at(table->leftWeaponContainer);
  rig->RightWeaponContainer = bones.at(table->rightWeaponContainer);
  rig->BlobShadow = bones.at(table->blobShadow);
  rig->blobShadowRestY_ = root->InverseTransformPoint(rig->BlobShadow->GetTransform()->Position()).y * table->scale +
                          table->height;

  // Each slot's bone and its depth anchor under that bone.
  for (size_t i = 0; i < table->slots.size(); ++i) {
    const RigSlotEntry& slot = table->slots[i];
    if (slot.bone.empty()) continue;
    Engine::GameObject* bone = bones.at(slot.bone);
    rig->armorContainers[i] = bone;
    const std::string anchorName = std::string(EnumName(static_cast<EnumArmorPartType>(i))) + "_ZOrder";
    Engine::GameObject* anchor = Engine::GameObject::Create(anchorName, bone->GetTransform());
    anchor->GetTransform()->SetLocalPosition({0, 0, slot.depth});
    rig->authoredDepths_.emplace_back(anchor->GetTransform(), slot.depth);
    rig->armorZOrders[i] = anchor;
    if (!slot.skin.empty()) rig->SkinElements[i] = bones.at(slot.skin)->GetComponent<Engine::Sprite>();
  }

  // The class's clips, their events handled by the rig.
  auto* animation = object->AddComponent<Engine::Animation>();
  animation->SetPlayAutomatically(false);
  for (const auto& clip : RigClipTable::ForClass(rig->Type)) animation->AddClip(clip);
  rig->animation = animation;
  auto& receiver = Engine::AnimationEventReceiver::On(*object);
  for (const char* name : {"AttackDamageOn", "AttackDamageOff", "AttackEnd"})
    receiver.Register(name, Engine::AnimationEventReceiver::Handler::Bind(rig, &SkeletonController::OnAnimationEvent));
  rig->RegisterIdleEvents(receiver);
  // A world boss takes no clip requests: its own idle plays by itself.
  if (rig->isWorldBoss)
    animation->Play(std::string(EnumName(EnumSkeletonAnimation::Idle)), Engine::PlayMode::StopAll);
  else
    rig->SetAnimation(EnumSkeletonAnimation::Idle, true, false, false, 0, 1, true, Engine::PlayMode::StopAll, false, 1,
                      0);
  return rig;
}

EnumClass SkeletonController::ClassOfBody(EnumSkeleton body) { return Converters::SkeletonToClass(body); }

EnumGender SkeletonController::GenderOfBody(EnumSkeleton body) {
  return EnumName(body).find("Female") != std::string_view::npos ? EnumGender::Female : EnumGender::Male;
}

bool SkeletonController::IsBoss() const {
  switch (SkeletonType) {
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
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return "_" + name;
}

float SkeletonController::FightGravity() { return -2000; }

float SkeletonController::JumpVelocity() {
  // The physics steps velocity before position, which loses half a step's
  // climb: v = g·dt/2 + sqrt((g·dt/2)² + 2·g·h) reaches h exactly.
  const float g = -FightGravity();
  const float halfStep = g * Engine::Time::FixedDeltaTime() * 0.5f;
  return halfStep + std::sqrt(halfStep * halfStep + 2 * g * JumpPeakHeight);
}

bool SkeletonController::HasRoll() const {
  const auto* a = animation.Get();
  return a && a->GetState(std::string(EnumName(EnumSkeletonAnimation::JumpRoll))) != nullptr;
}

void SkeletonController::SetColor_Skin(float r, float g, float b, float a) {
  for (const auto& sprite : skinSprites)
    if (auto* s = sprite.Get()) s->SetColor(Engine::Color{r, g, b, a});
}

void SkeletonController::SetColor_Other(float r, float g, float b, float a) {
  for (const auto& sprite : otherSprites)
    if (auto* s = sprite.Get()) s->SetColor(Engine::Color{r, g, b, a});
}

void SkeletonController::SetAlpha_Other(float a) {
  for (const auto& sprite : otherSprites)
    if (auto* s = sprite.Get()) s->SetAlpha(a);
}

void SkeletonController::SetAlpha_Effect(float a) {
  for (const auto& sprite : effectSprites)
    if (auto* s = sprite.Get()) s->SetAlpha(a);
}

void SkeletonController::RefreshHeadPosition() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  headPosition = fighter && fighter->HasItem(EnumItemType::Helmet) ? headPositionWithHelmet : headPositionDefault;
  auto* head = HeadContainer.Get();
  if (!head) return;
  Engine::Vector3 p = headPosition;
  if (IsFlipped) {
    p.x = -p.x;
    p.z = -p.z;
  }
  head->GetTransform()->SetLocalPosition(p);
}

// Debt: the faces and the speaking mouth come with the rig's face pictures.
void SkeletonController::ChangeFaceState(FaceState) {}
void SkeletonController::StartSpeaking() {}
void SkeletonController::StopSpeaking() {}

void SkeletonController::LateUpdate() {
  Engine::GameObject* shadow = BlobShadow.Get();
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (!UpdateBlobShadow || !shadow || !fighter) return;
  const Engine::Transform* own = fighter->GetTransform();
  // The fighter's height above the floor is its local height over the rest height.
  const float floorY = own->Position().y - (own->LocalPosition().y - fighter->landOnGroundLocalY);
  Engine::Vector3 p = shadow->GetTransform()->Position();
  p.x = own->Position().x;
  p.y = std::min(floorY, own->Position().y) + blobShadowRestY_;
  shadow->GetTransform()->SetPosition(p);
  // Flat on the floor also while the body lies or rolls.
  shadow->GetTransform()->SetEulerZ(0);
}

void SkeletonController::Update() {
  const float dt = Engine::Time::DeltaTime();
  for (auto& [type, skill] : Skills) skill->Tick(dt);
  if (flipTimer_ > 0) flipTimer_ -= dt;
  if (knockTimer_ > 0) {
    knockTimer_ -= dt;
    CharacterBase* fighter = ReferencedCharacter.Get();
    if (Engine::Rigidbody* body = knockTimer_ <= 0 && fighter ? fighter->Body() : nullptr)
      body->SetVelocity(Engine::Vector2{0, body->Velocity().y});
  }
  if (IsWhileJump) airTime_ += dt;
  if (chainTimer_ > 0 && !IsWhileAttack) {
    chainTimer_ -= dt;
    if (chainTimer_ <= 0) EndChain();
  }
  if (phase_ != Phase::None) {
    phaseTimer_ -= dt;
    if (phaseTimer_ <= 0) PhaseEnded();
  }
}

}  // namespace Quenthal
