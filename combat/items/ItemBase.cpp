/*
 * Carries a worn piece from set-up to removal. BaseInit gathers the sprites, reads the stats and
 * dresses Mythic pieces in lightning; EquipItem and UnequipItem then add and subtract those stats
 * on the fighter's StatsFromItems. Rarity and IsSecondary must be set before BaseInit, which
 * branches on both. Shines are requested by a flag that the per-frame update picks up at the next
 * cycle start.
 */
#include "combat/items/ItemBase.h"

#include <cmath>
#include <typeinfo>

#include "app/widgets/SpriteBlink.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorEffect_Lightning.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

namespace {

// Shines on every piece start together: at most this far into a cycle of
// the scene clock (p * 1.4 - 0.2 <= 0.01) a pending shine starts.
constexpr float kBlinkCycle = 1.5f;
// The test holds while p is at most 0.15. At 3.1 s p is 0.1, so a shine starts; at 3.2 s p is 0.2,
// and it waits for the next cycle at 4.5 s.
bool AtBlinkCycleStart(float secondsSinceSceneLoad) {
  const float p = std::fmod(secondsSinceSceneLoad, kBlinkCycle);
  return p * 1.4f - 0.2f <= 0.01f;
}

constexpr float kBlinkDirection = 45;
constexpr float kBlinkSmoothing = 1;
constexpr float kMythicLightningSpeed = 35;

// Starts at the children, so sprites on the given object itself are left out. The walk is depth
// first, each child's own sprites before those below it.
void CollectSprites(const Engine::Transform& parent, std::vector<Engine::Handle<Engine::Sprite>>& out) {
  for (const Engine::Transform* child : parent.Children()) {
    for (Engine::Sprite* sprite : child->GetGameObject()->GetComponents<Engine::Sprite>()) out.emplace_back(sprite);
    CollectSprites(*child, out);
  }
}

// One sign for adding a piece's numbers and the same for taking them away,
// so the two walk the totals in one order.
void ApplyStats(ItemStats& totals, const ItemStats& piece, float sign) {
  totals.SetHP(totals.HP() + sign * piece.HP());
  totals.SetDamage(totals.Damage() + sign * piece.Damage());
  totals.CriticalHitChance += sign * piece.CriticalHitChance;
  totals.CriticalHitDamage += sign * piece.CriticalHitDamage;
  totals.HPRegeneration += sign * piece.HPRegeneration;
  totals.MovementSpeed += sign * piece.MovementSpeed;
  totals.DodgeChance += sign * piece.DodgeChance;
  totals.SlowChance += sign * piece.SlowChance;
  // Elemental damage is counted twice over on purpose of the totals: once as the named element and
  // once inside Damage. A piece with damage 20 and element 12 lifts Damage from 100 to 132, and
  // removal brings it back to 100.
  if (const int32_t element = piece.DamageFromElement.second; element != 0) {
    // The totals hold one element: the last piece put on names it, and
    // taking any elemental piece off leaves none.
    totals.DamageFromElement =
        sign > 0 ? piece.DamageFromElement : ItemStats::ElementDamage{EnumDamageType::Normal, 0};
    totals.SetDamage(totals.Damage() + sign * static_cast<float>(element));
  }
  totals.DecreaseSkillCooldown += sign * piece.DecreaseSkillCooldown;
  totals.StunChance += sign * piece.StunChance;
  totals.LifeSteal += sign * piece.LifeSteal;
  totals.LethalPoisonChance += sign * piece.LethalPoisonChance;
  totals.BleedingChance += sign * piece.BleedingChance;
  totals.AttackSpeed += sign * piece.AttackSpeed;
  totals.DamageReduction += sign * piece.DamageReduction;
  totals.ImmobilityTimeReduction += sign * piece.ImmobilityTimeReduction;
}

}  // namespace

void ItemBase::BaseInit(std::string_view statsJSON, bool isEnemy) {
  const Engine::JsonReadResult parsed = Engine::JsonReader::Parse(statsJSON);
  // The pointer refers into the local parse result, which lives until this call returns. Null
  // stands for unreadable text and leads to the empty stats in the other overload.
  BaseInit(parsed && parsed.value.IsObject() ? &parsed.value : nullptr, isEnemy);
}

void ItemBase::BaseInit(const Engine::JsonValue* stats, bool isEnemy) {
  FindSprites();
  if (!IsSecondary) {
    std::optional<ItemStats> read =
        stats ? ItemStats::CreateFromJSON(*stats, false, isEnemy, -1) : std::optional<ItemStats>{};
    if (read) {
      Stats = std::move(*read);
    } else {
      // The piece is still worn, adding nothing.
      Stats = ItemStats{};
      Engine::Debug::LogError("ItemBase: " + GetGameObject()->Name() + " has no readable stats; it adds none");
    }
  }
  // Relies on FindSprites having filled SpriteMeshes above; each living sprite gets an effect
  // component of its own.
  if (Rarity == EnumItemRarity::Mythic) {
    for (const auto& handle : SpriteMeshes) {
      Engine::Sprite* sprite = handle.Get();
      if (!sprite) continue;
      auto* effect = sprite->GetGameObject()->AddComponent<ArmorEffect_Lightning>();
      effect->SetEffect(sprite, kMythicLightningSpeed, 0);
    }
  }
}

void ItemBase::FindSprites() {
  SpriteMeshes.clear();
  CollectSprites(*GetTransform(), SpriteMeshes);
}

// The stats go in before PostSetup, so the rig's set-up runs with the new totals in place.
void ItemBase::EquipItem(CharacterBase* fighter, bool) {
  if (IsSecondary || !fighter) return;
  AddStats(*fighter);
  if (SkeletonController* rig = fighter->Skeleton.Get()) rig->PostSetup();
  if (Engine::ParticleSystem* particles = fighter->ReferencedArtifactParticles.Get())
    particles->GetGameObject()->SetActive(false);
}

// Subtracts the piece's present Stats, so they must be the same as when it was equipped or the
// totals will not return to their earlier values.
void ItemBase::UnequipItem(CharacterBase* fighter) {
  if (IsSecondary || !fighter) return;
  SubtractStats(*fighter);
  if (SkeletonController* rig = fighter->Skeleton.Get()) rig->PostSetup();
  StopAllRoutines();
}

// The qualified call bypasses the virtual override, so a shield or weapon gives back its stats
// without its own UnequipItem destroying the object.
void ItemBase::SoftUnequip(CharacterBase* fighter) { ItemBase::UnequipItem(fighter); }

void ItemBase::AddStats(CharacterBase& fighter) {
  if (fighter.Stats) ApplyStats(fighter.Stats->StatsFromItems, Stats, 1);
}

void ItemBase::SubtractStats(CharacterBase& fighter) {
  if (fighter.Stats) ApplyStats(fighter.Stats->StatsFromItems, Stats, -1);
}

// Sets a request and nothing more; UpdateBlink starts the shine later, which lets pieces asked at
// different moments begin in step.
void ItemBase::PlayBlinkAnimation() {
  if (Rarity == EnumItemRarity::Mythic) return;
  waitForBlink = true;
}

void ItemBase::Update() { UpdateBlink(); }

void ItemBase::UpdateBlink() {
  if (!waitForBlink || !AtBlinkCycleStart(Engine::Time::TimeSinceLevelLoad())) return;
  waitForBlink = false;
  // The first shine creates the overlays and is done, as they are set up on creation. Later shines
  // find the list filled and restart the same overlays.
  if (spritesBlinks.empty()) {
    for (const auto& handle : SpriteMeshes) {
      Engine::Sprite* sprite = handle.Get();
      // The overlay draws plain sprites only (it puts away any other kind).
      if (!sprite || typeid(*sprite) != typeid(Engine::Sprite)) continue;
      auto* blink = sprite->GetGameObject()->AddComponent<SpriteBlink>();
      blink->SetupParameters(VARNConstants::BlinkBrightColor, kBlinkDirection, blinkWidth, kBlinkSmoothing, blinkDelay,
                             blinkDuration, true);
      spritesBlinks.emplace_back(blink);
    }
    return;
  }
  for (const auto& handle : spritesBlinks) {
    SpriteBlink* blink = handle.Get();
    if (!blink) continue;
    blink->SetEnabled(true);
    // A whole new cycle, also for an overlay that was still showing.
    blink->SetupParameters(VARNConstants::BlinkBrightColor, kBlinkDirection, blinkWidth, kBlinkSmoothing, blinkDelay,
                           blinkDuration, true);
  }
}

// Overlays are disabled and kept in the list, ready for the next shine to enable them again.
void ItemBase::StopBlink() {
  for (const auto& handle : spritesBlinks)
    if (SpriteBlink* blink = handle.Get()) blink->SetEnabled(false);
}

}  // namespace Quenthal
