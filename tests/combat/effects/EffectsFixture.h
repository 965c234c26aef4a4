#pragma once
// A fight for status-effect tests: the fight manager with its arena edges,
// the effects factory with the shipped effect templates, and fighters with
// a bare rig (its effects anchor and ground shadow), a HUD, a fixed maximum
// HP and a fixed basic blow. Frames of 1/60 s.

#include <gtest/gtest.h>

#include "combat/effects/EffectBase.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/DamageDisplayController.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/EnumAttackType.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/EffectTemplates.h"
#include "tests/combat/fighters/FighterFromRecord.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {

class EffectsFixture : public FighterFromRecord {
 protected:
  static constexpr float kMaxHP = 10000;

  void SetUp() override {
    FighterFromRecord::SetUp();
    RegisterEffectTemplates();
    fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    fight->LeftBoundary = -1000;
    fight->RightBoundary = 1000;
    factory = Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    // The fight's first frame, whose start resets its state, comes before
    // the fighters.
    host.Step();
  }
  void TearDown() override {
    UnregisterEffectTemplates();
    FighterFromRecord::TearDown();
  }

  // An active fighter of its side at x, whose basic blow is `blow`.
  CharacterBase* Fighter(float x, bool isEnemy, float blow = 100) {
    CharacterBase* fighter = Bare(x, isEnemy, EnumClass::WeaponShield, kMaxHP);
    SkeletonController* rig = fighter->Skeleton.Get();
    rig->IsFlipped = isEnemy;
    rig->EffectsContainer = Engine::GameObject::Create("EffectsContainer", rig->GetTransform());
    rig->BlobShadow = Engine::GameObject::Create("BlobShadow", rig->GetTransform());
    fighter->ReferencedHUD = Engine::GameObject::Create("HUD")->AddComponent<HUDController>();
    fighter->Stats->PercentDamagePerAttack[static_cast<size_t>(EnumAttackType::AttackChain1)] = 1;
    fighter->IS_FORCED_DAMAGE = true;
    fighter->FORCED_DAMAGE = blow;
    (isEnemy ? fight->Enemies : fight->Players).emplace_back(fighter);
    if (isEnemy && !fight->Enemy) fight->Enemy = fighter;
    if (!isEnemy && !fight->Player) fight->Player = fighter;
    return fighter;
  }

  EffectBase* Create(EnumEffect kind, CharacterBase* creator, CharacterBase* target, const EffectData* data = nullptr) {
    return factory->CreateEffect(kind, creator, target, data, false);
  }
  static float Lost(const CharacterBase* f) { return kMaxHP - f->HP; }
  static std::vector<EnumEffect> Listed(const CharacterBase* f) { return f->ReferencedHUD->EffectsTypes; }
  static void Reduction(CharacterBase* f, float share) {
    f->IS_FORCED_IMMOBILITY_REDUCTION = true;
    f->FORCED_IMMOBILITY_REDUCTION = share;
  }

  RemoteParametersFake remote;
  GameManager* fight = nullptr;
  EffectsFactory* factory = nullptr;
};

}  // namespace Quenthal::Testing
