// SkeletonController: the enchantment layer and the effects' reactions
// (see the header's file list).

#include <algorithm>
#include <string>

#include "combat/effects/EffectsFactory.h"
#include "combat/fight/HUDController.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ArmorEffect_Lightning.h"
#include "combat/rig/SkeletonController.h"
#include "state/SharedManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

constexpr const char* kAuraNames[EffectAura::AuraKinds] = {"Poison", "Lightning", "Ice", "Fire"};

bool IsAuraKind(EffectAura::EnumAura aura) {
  return aura != EffectAura::EnumAura::None && static_cast<size_t>(aura) < EffectAura::AuraKinds;
}

}  // namespace

std::string SkeletonController::AuraKey(EffectAura::EnumAura aura) {
  return IsAuraKind(aura) ? std::string("A") + kAuraNames[static_cast<size_t>(aura)] : std::string("ANone");
}

void SkeletonController::PlayEnchantmentAura(EffectAura::EnumAura aura, const EnchantmentParameters& parameters) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter || !IsAuraKind(aura)) return;
  enchantmentParameters[static_cast<size_t>(aura)] = parameters;
  Engine::Handle<EffectBase>& kept = effectsMap[AuraKey(aura)];
  if (kept) return;
  EffectsFactory* factory = EffectsFactory::Instance();
  if (!factory) return;
  const EffectData auraData{static_cast<int32_t>(aura)};
  kept = factory->CreateEffect(EnumEffect::Aura, fighter, fighter, &auraData, false);
  if (aura == EffectAura::EnumAura::Fire) {
    const float bonus = 1 + fighter->Passive_Damage_Enchants_Bonus_Percent;
    PlayEnchantmentEffect(EnumEffect::FireField, fighter, fighter,
                          EffectData{parameters.ticksTime, parameters.damageModifier * bonus});
  }
}

EffectBase* SkeletonController::PlayEnchantmentEffect(EnumEffect kind, CharacterBase* creator, CharacterBase* target,
                                                      const EffectData& data) {
  const bool onTarget = kind == EnumEffect::PoisonBubbles || kind == EnumEffect::Lightning;
  CharacterBase* holder = onTarget ? target : creator;
  SkeletonController* rig = holder ? holder->Skeleton.Get() : nullptr;
  if (!rig) return nullptr;
  Engine::Handle<EffectBase>& kept = rig->effectsMap[std::string(EnumName(kind))];
  if (EffectBase* running = kept.Get()) {
    switch (kind) {
      case EnumEffect::Lightning:
      case EnumEffect::IceBullet:
        running->EffectBaseApply();
        break;
      case EnumEffect::PoisonBubbles:
        if (running->EffectCreator.Get() != creator) {
          running->EffectCreator = creator;
          running->Init(&data);
        }
        break;
      default:
        break;
    }
    return running;
  }
  EffectsFactory* factory = EffectsFactory::Instance();
  if (!factory) return nullptr;
  EffectBase* made = factory->CreateEffect(kind, creator, target, &data, false);
  kept = made;
  return made;
}

void SkeletonController::ClearEnchantmentEffect() {
  // Finishing may change the map's effects; the map is emptied afterwards.
  for (auto& [key, effect] : effectsMap)
    if (EffectBase* e = effect.Get()) e->EffectFinished(true, true);
  effectsMap.clear();
}

void SkeletonController::PlayPoisonEffect(CharacterBase* target, float chance) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  const auto aura = effectsMap.find(AuraKey(EffectAura::EnumAura::Poison));
  if (!fighter || !target || aura == effectsMap.end() || !aura->second) return;
  if (SharedManager::RandomFloat(0.0f, 1.0f) > chance) return;
  const EnchantmentParameters& poison = enchantmentParameters[static_cast<size_t>(EffectAura::EnumAura::Poison)];
  const float bonus = 1 + fighter->Passive_Damage_Enchants_Bonus_Percent;
  PlayEnchantmentEffect(EnumEffect::PoisonBubbles, fighter, target,
                        EffectData{poison.ticksTime, poison.damageModifier * bonus});
  target->IsWeakened = true;
}

void SkeletonController::PlayLightningEffect(CharacterBase* target, float damageModifier, bool forced) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  const auto aura = effectsMap.find(AuraKey(EffectAura::EnumAura::Lightning));
  const bool hasAura = aura != effectsMap.end() && aura->second;
  if (!fighter || !target || (!hasAura && !forced)) return;
  const EnchantmentParameters& lightning =
      enchantmentParameters[static_cast<size_t>(EffectAura::EnumAura::Lightning)];
  // A forced strike needs no roll.
  if (!forced && SharedManager::RandomFloat(0.0f, 1.0f) > lightning.castChance) return;
  lightningDamageModification = damageModifier >= 0 ? damageModifier
                                                    : lightning.damageModifier *
                                                          (1 + fighter->Passive_Damage_Enchants_Bonus_Percent);
  PlayEnchantmentEffect(EnumEffect::Lightning, fighter, target, EffectData{});
}

void SkeletonController::PlayIceEffect() {
  CharacterBase* fighter = ReferencedCharacter.Get();
  const auto aura = effectsMap.find(AuraKey(EffectAura::EnumAura::Ice));
  if (!fighter || aura == effectsMap.end() || !aura->second) return;
  const EnchantmentParameters& ice = enchantmentParameters[static_cast<size_t>(EffectAura::EnumAura::Ice)];
  if (SharedManager::RandomFloat(0.0f, 1.0f) > ice.castChance) return;
  PlayEnchantmentEffect(EnumEffect::IceBullet, fighter, fighter,
                        EffectData{ice.damageModifier * (1 + fighter->Passive_Damage_Enchants_Bonus_Percent)});
}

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
  if (!hud) return false;
  return std::find(hud->EffectsTypes.begin(), hud->EffectsTypes.end(), EnumEffect::Whirldwind) !=
         hud->EffectsTypes.end();
}

void SkeletonController::PutLightning(const std::vector<Engine::Sprite*>& sprites) {
  for (Engine::Sprite* sprite : sprites) {
    Engine::GameObject* object = sprite->GetGameObject();
    auto* effect = object->GetComponent<ArmorEffect_Lightning>();
    if (!effect) effect = object->AddComponent<ArmorEffect_Lightning>();
    effect->SetEffect(sprite, 35, 0);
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
  PutLightning(sprites);
}

void SkeletonController::SetArmorEffect() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const ArmorController* armor = fighter ? fighter->GetItem(EnumItemType::Armor) : nullptr;
  if (!armor || armor->Rarity != EnumItemRarity::Mythic || OutfitID == 0) return;
  std::vector<Engine::Sprite*> sprites;
  for (const auto& handle : skinSprites)
    if (Engine::Sprite* s = handle.Get()) sprites.push_back(s);
  PutLightning(sprites);
}

// Debt: the main weapon's enchantment visuals (aura, fire field, bubbles)
// come with the enchantment effects; nothing shows yet.
void SkeletonController::SetupEnchantments() {}

}  // namespace Quenthal
