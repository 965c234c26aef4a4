// SkeletonController: the enchantment layer and the effects' reactions
// (see the header's file list).

#include <algorithm>
#include <string>

#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ArmorEffect_Lightning.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/tuning/EffectsTunables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// AuraKey indexes this table with the aura's numeric value, so the order has to follow EnumAura.
constexpr const char* kAuraNames[EffectAura::AuraKinds] = {"Poison", "Lightning", "Ice", "Fire"};

// Guards the index into kAuraNames. A negative value becomes a huge size_t in the cast and fails
// the range test as well.
bool IsAuraKind(EffectAura::EnumAura aura) {
  return aura != EffectAura::EnumAura::None && static_cast<size_t>(aura) < EffectAura::AuraKinds;
}

bool IsDragonBody(EnumSkeleton body) {
  return body == EnumSkeleton::RedDragon || body == EnumSkeleton::GreenDragon || body == EnumSkeleton::BlueDragon;
}

// An empty slot yields a default piece, so callers can pass the result of an item lookup without
// checking it.
EnchantmentsManager::EnchantmentPiece PieceOf(const ItemBase* item) {
  if (!item) return {};
  return {item->EnchantmentType, item->EnchantmentLevel};
}

// The fighter's weapon, or the rig's own when the fighter holds none.
EnchantmentsManager::EnchantmentPiece MainWeaponEnchantment(const SkeletonController& rig) {
  const CharacterBase* fighter = rig.ReferencedCharacter.Get();
  const ItemBase* weapon = fighter ? fighter->Weapon.Get() : nullptr;
  if (!weapon) weapon = rig.MainWeapon.Get();
  return PieceOf(weapon);
}

}  // namespace

// Builds the key under which an aura's effect is kept in effectsMap: index 2 gives "AIce". The
// same map holds the other effects under their EnumEffect names. Values that are no aura share
// "ANone".
std::string SkeletonController::AuraKey(EffectAura::EnumAura aura) {
  return IsAuraKind(aura) ? std::string("A") + kAuraNames[static_cast<size_t>(aura)] : std::string("ANone");
}

// Returns a copy, and default parameters when the aura is not active, so callers need no check of
// their own.
SkeletonController::EnchantmentParameters SkeletonController::AuraParameters(EffectAura::EnumAura aura) const {
  const auto found = currentAura.find(aura);
  return found == currentAura.end() ? EnchantmentParameters{} : found->second;
}

void SkeletonController::SetupEnchantments() {
  if (IsDragonBody(SkeletonType)) return;
  // Has to run before the switch: it computes the enchantmentParameters that the new aura is
  // given, and it clears currentAura and the old effects. Run afterwards, it would remove the aura
  // just started.
  ResetEnchantmentEffect();
  // The main weapon alone chooses the aura. Armor, helmet and the fourth piece contribute through
  // the combined parameters.
  switch (MainWeaponEnchantment(*this).type) {
    case EnchantmentType::Fire: PlayFireEffectOwner(); break;
    case EnchantmentType::Poison: PlayPoisonEffectOwner(); break;
    case EnchantmentType::Lightning: PlayLightningEffectOwner(); break;
    case EnchantmentType::Ice: PlayIceEffectOwner(); break;
    default: break;
  }
}

void SkeletonController::ResetEnchantmentEffect() {
  // The hook may be unset, so it is tested before it is called. In the gallery neither the
  // parameters nor the running effects are touched.
  if (FighterNeighbours::IsCharacterGallery && FighterNeighbours::IsCharacterGallery()) return;
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter) return;
  // The shield fills the fourth place, and additional gear counts when there is no shield.
  const ItemBase* fourth = fighter->Shield.Get();
  if (!fourth) fourth = fighter->GetItem(EnumItemType::AdditionalGear);
  enchantmentParameters = EnchantmentsManager::Instance().GetParametersFromEnchantment(
      MainWeaponEnchantment(*this), PieceOf(fighter->GetItem(EnumItemType::Armor)),
      PieceOf(fighter->GetItem(EnumItemType::Helmet)), PieceOf(fourth));
  ClearEnchantmentEffect(fighter);
}

void SkeletonController::PlayFireEffectOwner() {
  // The aura comes first because PlayEnchantmentEffect reads the fire field's tick time and damage
  // from the Fire entry this call stores. A rig shown in the UI gets the aura without the field.
  PlayEnchantmentAura(EnumEffect::Aura, enchantmentParameters, EffectAura::EnumAura::Fire);
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (!isUI && fighter) PlayEnchantmentEffect(EnumEffect::FireField, fighter, fighter);
}

void SkeletonController::PlayPoisonEffectOwner() {
  PlayEnchantmentAura(EnumEffect::Aura, enchantmentParameters, EffectAura::EnumAura::Poison);
}

void SkeletonController::PlayLightningEffectOwner() {
  PlayEnchantmentAura(EnumEffect::Aura, enchantmentParameters, EffectAura::EnumAura::Lightning);
}

void SkeletonController::PlayIceEffectOwner() {
  PlayEnchantmentAura(EnumEffect::Aura, enchantmentParameters, EffectAura::EnumAura::Ice);
}

// Stores the parameters in currentAura and creates the visible effect when the aura is new. The
// entry is stored even if no effect can be created, because the chance rolls and damage values
// read currentAura and not the effect.
void SkeletonController::PlayEnchantmentAura(EnumEffect effectType, const EnchantmentParameters& parameters,
                                             EffectAura::EnumAura auraID) {
  if (!IsAuraKind(auraID)) return;
  const auto [kept, added] = currentAura.try_emplace(auraID, parameters);
  if (!added) {
    // An aura that is already active takes the new numbers and keeps its running effect.
    kept->second = parameters;
    return;
  }
  CharacterBase* fighter = ReferencedCharacter.Get();
  const std::string key = AuraKey(auraID);
  if (!fighter || effectsMap.count(key)) return;
  EffectsFactory* factory = EffectsFactory::Instance();
  if (!factory) return;
  const EffectData auraData{static_cast<int32_t>(auraID)};
  effectsMap[key] = factory->CreateEffect(effectType, fighter, fighter, &auraData, false);
}

// Creates an effect, or refreshes one that is already running. The effect is kept in the
// effectsMap of its holder: the creator for FireField and IceBullet, the target for PoisonBubbles
// and Lightning. A holder's rig therefore has one entry for each of these effect types, whoever
// cast it.
void SkeletonController::PlayEnchantmentEffect(EnumEffect effectType, CharacterBase* effectCreator,
                                               CharacterBase* effectTarget, float forceDamageModifier) {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter || !effectCreator || !effectTarget) return;
  // The passive bonus is a fraction: 0.2 turns a damageModifier of 10 into 12.
  const float bonus = 1 + fighter->Passive_Damage_Enchants_Bonus_Percent;
  CharacterBase* holder = nullptr;
  EffectData data;
  switch (effectType) {
    case EnumEffect::FireField: {
      const EnchantmentParameters fire = AuraParameters(EffectAura::EnumAura::Fire);
      holder = effectCreator;
      data = {fire.ticksTime, fire.damageModifier * bonus};
      break;
    }
    case EnumEffect::PoisonBubbles: {
      const EnchantmentParameters poison = AuraParameters(EffectAura::EnumAura::Poison);
      holder = effectTarget;
      data = {poison.ticksTime, poison.damageModifier * bonus};
      break;
    }
    case EnumEffect::Lightning:
      holder = effectTarget;
      // The value -1 means "use the Lightning aura's damage with the passive bonus". Another value
      // is taken as given, without the bonus.
      if (forceDamageModifier == -1)
        forceDamageModifier = AuraParameters(EffectAura::EnumAura::Lightning).damageModifier * bonus;
      // Lightning passes no data to the factory. Its strength is stored on the casting rig, before
      // the effect is created or applied again.
      lightningDamageModification = forceDamageModifier;
      break;
    case EnumEffect::IceBullet:
      holder = effectCreator;
      data = {AuraParameters(EffectAura::EnumAura::Ice).damageModifier * bonus};
      break;
    default:
      return;
  }
  SkeletonController* rig = holder->Skeleton.Get();
  if (!rig) return;
  // The lookup adds an empty entry when the key is new, which is why the path without a factory
  // erases it again.
  Engine::Handle<EffectBase>& kept = rig->effectsMap[std::string(EnumName(effectType))];
  if (EffectBase* running = kept.Get()) {
    // A repeated Lightning or IceBullet is applied again on the running effect. PoisonBubbles
    // starts over when a different creator casts it, and the same creator's poison is left to run.
    // A running FireField is not touched.
    if (effectType == EnumEffect::Lightning || effectType == EnumEffect::IceBullet) {
      running->EffectBaseApply();
    } else if (effectType == EnumEffect::PoisonBubbles && running->EffectCreator.Get() != effectCreator) {
      running->EffectCreator = effectCreator;
      running->Init(&data);
    }
    return;
  }
  EffectsFactory* factory = EffectsFactory::Instance();
  if (!factory) {
    rig->effectsMap.erase(std::string(EnumName(effectType)));
    return;
  }
  kept = factory->CreateEffect(effectType, effectCreator, effectTarget, data.empty() ? nullptr : &data, false);
}

// The effects come from the given fighter's rig, but the auras cleared at the end are those of the
// rig this is called on.
void SkeletonController::ClearEnchantmentEffect(CharacterBase* effectCreator) {
  if (SkeletonController* rig = effectCreator ? effectCreator->Skeleton.Get() : nullptr) {
    // Finishing an effect may reach back into the map: finish from a copy.
    const auto finishing = std::move(rig->effectsMap);
    // A moved-from map is valid but its content is unspecified, so it is cleared explicitly before
    // the effects finish.
    rig->effectsMap.clear();
    for (const auto& [key, effect] : finishing)
      if (EffectBase* e = effect.Get()) e->EffectFinished(true, true);
  }
  currentAura.clear();
}

// The chance comes from the caller and not from the aura's castChance; the Poison aura merely has
// to be active. IsWeakened is set after a successful roll.
void SkeletonController::PlayPoisonEffect(CharacterBase* target, float chance) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter || !target || !currentAura.count(EffectAura::EnumAura::Poison)) return;
  if (!(chance > SharedManager::RandomFloat(0.0f, 1.0f))) return;
  PlayEnchantmentEffect(EnumEffect::PoisonBubbles, fighter, target);
  target->IsWeakened = true;
}

void SkeletonController::PlayLightningEffect(CharacterBase* target, float forceDamageModifier, bool forceEffect) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter || !target) return;
  // A forced strike needs neither the aura nor a roll.
  if (!forceEffect) {
    const auto aura = currentAura.find(EffectAura::EnumAura::Lightning);
    if (aura == currentAura.end() || !(aura->second.castChance > SharedManager::RandomFloat(0.0f, 1.0f))) return;
  }
  PlayEnchantmentEffect(EnumEffect::Lightning, fighter, target, forceDamageModifier);
  // The second strike belongs to a mythic Paladin with the tuning switch on, and follows a rolled
  // strike but not a forced one.
  if (forceEffect || Type != EnumClass::Paladin || !fighter->isMythic ||
      !PMBindings::Tuning::Read(PMBindings::Tuning::Effects::DOUBLE_LIGHTNING))
    return;
  Engine::Handle<CharacterBase> owner = fighter;
  Engine::Handle<CharacterBase> struck = target;
  // The handles are tested when the delay ends, as either fighter may be gone by then. The call
  // goes straight to PlayEnchantmentEffect, so it makes no new roll and cannot lead to a third
  // strike.
  VARNUtils::WaitForSecondsGlobalReal(this, DoubleLightningDelay, [this, owner, struck, forceDamageModifier] {
    if (owner && struck) PlayEnchantmentEffect(EnumEffect::Lightning, owner.Get(), struck.Get(), forceDamageModifier);
  });
}

// The fighter is both creator and target here, while PlayIceBulletEffect lets its caller name the
// target.
void SkeletonController::PlayIceEffect() {
  CharacterBase* fighter = ReferencedCharacter.Get();
  const auto aura = currentAura.find(EffectAura::EnumAura::Ice);
  if (!fighter || aura == currentAura.end()) return;
  if (!(aura->second.castChance > SharedManager::RandomFloat(0.0f, 1.0f))) return;
  PlayEnchantmentEffect(EnumEffect::IceBullet, fighter, fighter);
}

// True means that at least one Freeze effect was removed. Without a HUD, or when the fighter is
// not marked as frozen, the list is not searched.
bool SkeletonController::RemoveFreezeEffects() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const HUDController* hud = fighter ? fighter->ReferencedHUD.Get() : nullptr;
  if (!hud || !fighter->IsWhileFreeze) return false;
  bool removed = false;
  // A copy: a removal may change the list.
  const std::vector<Engine::Handle<EffectBase>> listed = hud->EffectsList;
  for (const auto& handle : listed) {
    EffectBase* effect = handle.Get();
    if (!effect || effect->Effect != EnumEffect::Freeze) continue;
    effect->EffectRemove();
    removed = true;
  }
  return removed;
}

bool SkeletonController::IsWhileWhirldwind() const {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const HUDController* hud = fighter ? fighter->ReferencedHUD.Get() : nullptr;
  return hud && hud->Contains(EnumEffect::Whirldwind);
}

// The pointers must not be null, and both callers filter their handles first. An object that
// already has the component is skipped, so repeated calls do not stack it.
void SkeletonController::PutLightning(const std::vector<Engine::Sprite*>& sprites) {
  for (Engine::Sprite* sprite : sprites) {
    Engine::GameObject* object = sprite->GetGameObject();
    if (object->GetComponent<ArmorEffect_Lightning>()) continue;
    object->AddComponent<ArmorEffect_Lightning>()->SetEffect(sprite, ArmorLightningSpeed, ArmorLightningOffset);
  }
}

void SkeletonController::SetHelmetEffect() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const ArmorController* helmet = fighter ? fighter->GetItem(EnumItemType::Helmet) : nullptr;
  if (!helmet || helmet->Rarity != EnumItemRarity::Mythic || OutfitID == 0) return;
  const Engine::GameObject* head = HeadContainer.Get();
  if (!head) return;
  // The rig's own head sprites, not the worn pieces hanging there.
  std::vector<Engine::Sprite*> sprites;
  for (const auto* list : {&skinSprites, &otherSprites})
    for (const auto& handle : *list)
      if (Engine::Sprite* s = handle.Get(); s && (s->GetTransform() == head->GetTransform() ||
                                                  s->GetTransform()->IsChildOf(head->GetTransform())))
        sprites.push_back(s);
  // A head sprite that already carries the lightning hands it to the face,
  // whose picture changes with the mood.
  Engine::Sprite* face = FaceSprite.Get();
  // A sprite may carry the component already, since SetArmorEffect puts it on skinSprites, which
  // are gathered here too.
  for (Engine::Sprite* sprite : sprites)
    if (auto* lightning = sprite->GetGameObject()->GetComponent<ArmorEffect_Lightning>())
      if (face) lightning->SetEffect(face, ArmorLightningSpeed, ArmorLightningOffset);
  // The sprites handled in the loop above are skipped here, so their component stays pointed at
  // the face.
  PutLightning(sprites);
}

void SkeletonController::SetArmorEffect() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const ArmorController* armor = fighter ? fighter->GetItem(EnumItemType::Armor) : nullptr;
  if (!armor || armor->Rarity != EnumItemRarity::Mythic || OutfitID == 0) return;
  std::vector<Engine::Sprite*> sprites;
  // Covers skinSprites but not otherSprites, and passes over handles whose sprite is gone.
  for (const auto& handle : skinSprites)
    if (Engine::Sprite* s = handle.Get()) sprites.push_back(s);
  PutLightning(sprites);
}


}  // namespace Quenthal
