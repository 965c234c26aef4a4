// CharacterBase: damage intake and healing, the fighter's sounds and voice
// lines, and the combo timer (see the header's section list).

#include <algorithm>
#include <cmath>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/constants/VARNConstants.h"
#include "balance/types/BonusType.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/TutorialProgress.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/CharacterVoicesController.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/presentation/ComboCounterController.h"
#include "combat/presentation/DamageDisplayController.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/CurrentFight.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/FightsTunables.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "net/realtime/GameMessages.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/DamageText.h"
#include "combat/realtime/RealTimeInputController.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

namespace Tuning = PMBindings::Tuning;
namespace Fights = PMBindings::Tuning::Fights;

// Beyond this distance along x a killing blow throws the body from afar.
constexpr float kDistantDeathX = 400;
// Both timings also serve the text that Dodge shows, so a change here moves the two messages
// together.
constexpr float kImmuneTextTime = 0.5f;
constexpr float kImmuneTextDelay = 0.6f;
// The time for which Dodge keeps the body invulnerable after a dodged attack.
constexpr float kDodgeInvulnerableTime = 0.35f;
// The talk animation stops this much before the show-force line ends.
constexpr float kTalkEndsBeforeClip = 0.4f;


// Single-player quick matches against matchmade or offline opponents halve
// the damage and forbid healing.
bool QuickMatchRule() {
  // The tunable has to be exactly 1; any other value switches the rule off. GotDamage and
  // GotHealing ask again on every call, so nothing is remembered from the start of the fight.
  return Tuning::Read(Fights::PATH_OF_GODS_USE_SPECIAL_RULE) == 1 &&
         GameManager::CurrentGameMode == GameMode::SinglePlayer &&
         GameManager::CurrentGameType == GameType::QuickMatch && !GameManager::IsOldQuickFight &&
         (GameManager::IsMatchmakingGame || SharedManager::IsOfflineGameMode);
}

// Being a world boss body is not enough: the same body in another kind of fight takes damage and
// dies like any fighter.
bool IsWorldBossInItsFight(const SkeletonController* rig) {
  return rig && rig->isWorldBoss && GameManager::CurrentGameType == GameType::WorldBoss;
}

Engine::Color Magenta() { return {1, 0, 1, 1}; }

}  // namespace

// The attack's share of the fighter's damage, raised by the critical factor on a critical hit.
// With a share of 0.5, damage 200 and a factor of 1.5 the result is 100, or 150 when critical.
// Without Stats the share is 0. isCritical is written on every call, so the caller need not set it
// first.
float CharacterBase::RandomDamage(EnumAttackType attackType, bool& isCritical, bool forceNoCritical) {
  const float share = Stats ? Stats->DamagePerAttack(attackType) : 0.0f;
  const float base = Damage();
  // The roll is drawn whether or not it may count, so that the stream of
  // rolls does not depend on the flag.
  const float roll = SharedManager::RandomFloat(0.0f, 1.0f);
  isCritical = roll <= CriticalHitChance() && !forceNoCritical;
  return isCritical ? share * base * CriticalHitDamage() : share * base;
}

// Tells whether a weak hit should leave the victim's animation alone. The class that counts is
// that of the main fighter on the other side, not that of the attacker given to GotDamage. With no
// such fighter or no body on it, the hurt animation plays.
bool CharacterBase::hurtAvoided(const GotDamageOptions& options) {
  // DamageRecordText stores the outcome in this flag, so a hit that already carries it is neither
  // judged nor rolled again.
  if (options.avoidHurtAnimation) return true;
  const GameManager* fight = GameManager::Instance();
  const CharacterBase* opponent = nullptr;
  if (fight) opponent = IsEnemy ? fight->Player.Get() : fight->Enemy.Get();
  const SkeletonController* opponentRig = opponent ? opponent->Skeleton.Get() : nullptr;
  const bool realTime = GameManager::IsRealTimePvP();
  const bool noHurt = PMBindings::Tuning::Read(Fights::NO_HURT_ANIMATIONS);
  bool avoid = false;
  if (opponentRig) {
    const EnumClass type = opponentRig->Type;
    const bool melee = type == EnumClass::WeaponShield || type == EnumClass::Paladin || type == EnumClass::Reaper ||
                       type == EnumClass::Spearman || type == EnumClass::Assassin || type == EnumClass::Shinobi;
    // In real-time fights, or with the tunable on, melee hits do not interrupt the victim unless
    // they come from the flagged jump attack; an Archer's hits spare the animation only at close
    // range, a Mage's in every case.
    if ((realTime || noHurt) && melee) {
      avoid = !options.isWarriorFromJumpAttack;
    } else if ((realTime || noHurt) && type == EnumClass::Archer) {
      avoid = options.isFromArcherMele;
    } else if ((realTime || noHurt) && type == EnumClass::Mage) {
      avoid = true;
    } else if (Skeleton && Skeleton->Type == EnumClass::Archer && melee) {
      // The only random draw in this method. It is reached outside real time, with the tunable
      // off, when an Archer is hit by a melee opponent.
      avoid = SharedManager::RandomFloat(0.0f, 1.0f) <=
              PMBindings::Tuning::Read(Fights::ARCHER_CHANCE_TO_AVOID_HURT_ANIMATION);
    }
    if (options.isFromProjectile && type == EnumClass::Mage) avoid = realTime ? true : (avoid || noHurt);
  }
  return avoid;
}

// Takes one hit from raw damage to its consequences. The order is fixed: immunity, modifiers,
// block, cap and rounding, then HP, death, life steal and the hurt animation, and last the record
// for the peer. Later steps use the final damage, so a new modifier belongs before the cap.
void CharacterBase::GotDamage(CharacterBase* attacker, float damage, const GotDamageOptions& options) {
  GameManager* fight = GameManager::Instance();
  SkeletonController* rig = Skeleton.Get();
  if (!rig || (fight && fight->IsGameFinished)) return;
  const bool realTime = CurrentFight::IsRealTimeMode();
  // The remote opponent reaches local fighters only through its records.
  if (realTime && fight && attacker && attacker == fight->Enemy.Get() && !options.isFromRealTimePlayer) return;

  // Immunity to the first hits.
  const bool forcedRule = GameManager::CurrentGameType == GameType::Competitive || GameManager::IsBigEvent;
  // Colosseum and big events use the forced limit, other fights the fighter's own E_ImmuneToHits,
  // but both count in the same field. With E_ImmuneToHits at 2 the first two hits are swallowed
  // and the third lands.
  const bool immune = forcedRule ? IS_FORCED_IMMUNE_TO_HITS && FORCED_IMMUNE_TO_HITS_RECEIVED < FORCED_IMMUNE_TO_HITS
                                 : E_ImmuneToHits >= 1 && FORCED_IMMUNE_TO_HITS_RECEIVED < E_ImmuneToHits;
  // An immune hit ends here: no HP loss, no combo, no hurt animation and no record for the peer.
  if (immune) {
    ++FORCED_IMMUNE_TO_HITS_RECEIVED;
    if (DamageDisplayController* display = rig->damageDisplay.Get())
      display->ShowText(VARNPopupManager::Localized("ID_IMMUNE"), Magenta(), kImmuneTextTime, kImmuneTextDelay);
    return;
  }

  if (QuickMatchRule()) damage *= 0.5f;
  if (IsWhileFury) damage += damage * Skill_Fury_DamageReceived;
  // Replaces everything computed so far. The factors below still apply, but the minimum after
  // rounding keeps the hit from falling under 1.
  if (CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo)) damage = 1;
  const float vipBonus =
      GMCalculator::RewardBonuses::VipPercent(BonusType::AdditionalDamageWorldAndRaidBossPercentage);
  // The reduction starts only above level 750 and is capped. At 0.001 per level with a cap of 0.3,
  // level 850 takes off 10% and level 1100 stops at 30% instead of 35%. The VIP bonus, a
  // percentage, is then added to the reduced damage.
  if (IsBoss && GameManager::CurrentGameType == GameType::RaidBoss) {
    const int32_t level = FighterNeighbours::ClanRaidBossLevel ? FighterNeighbours::ClanRaidBossLevel() : 0;
    if (level > 750) {
      const float perLevel = Tuning::Read(Fights::BOSS_RAID_PERCENT_DAMAGE_REDUCTION_PER_LEVEL_AFTER_750);
      const float most = Tuning::Read(Fights::BOSS_PERCENT_DAMAGE_REDUCTION_MAX_VALUE);
      damage -= damage * std::min(perLevel * static_cast<float>(level - 750), most);
    }
    damage += damage * vipBonus * 0.01f;
  }
  if (!GameManager::IsBigEvent && IsBoss && IsWorldBossInItsFight(rig)) damage += damage * vipBonus * 0.01f;
  // The factor comes from the victim's table, looked up by the attacker's class. Without an
  // attacker, or for a class not listed, the damage stays as it is.
  if (const SkeletonController* attackerRig = attacker ? attacker->Skeleton.Get() : nullptr) {
    if (auto weak = weakAgainstClasses.find(attackerRig->Type); weak != weakAgainstClasses.end())
      damage *= weak->second;
  }
  // A strong hit ends the light stun before the damage and the hurt reaction are worked out.
  if (options.isStrong && rig->CurrentAnimation == EnumSkeletonAnimation::Skill_LightStun) {
    rig->StopSkill_LightStun();
  }

  // A dying fighter only passes the hit on to the peer.
  bool hurt = options.doHurtAnimation;
  bool avoid = options.avoidHurtAnimation;
  if (!rig->IsWhileDying) {
    damage *= 1 - DamageReduction();
    // The record sent to the peer holds the damage after this factor, so a hit that arrives from
    // the remote player does not get it a second time.
    if (realTime && !SharedManager::IsOfflineGameMode && !options.isFromRealTimePlayer)
      damage *= Tuning::Read(Fights::REALTIME_PVP_DAMAGE_REDUCTION);
    if (!options.ignoreReceivedDamageFactor) damage *= rig->ReceivedDamageFactor;
    // Immunity to hurt animations yields to charges and novas, but nothing brings the animation
    // back if the caller switched it off.
    hurt = options.doHurtAnimation && (!IsImmuneToHurtAnimations || options.isFromChargeOrNova);

    // Without an attacker the fighter's own position stands in. Both strict comparisons then fail,
    // so a hit from nobody cannot be blocked. A flipped body faces toward smaller x.
    const float attackerX = attacker ? attacker->X() : X();
    const bool facesAttacker = rig->IsFlipped ? X() > attackerX : X() < attackerX;
    const bool blocked = !options.bypassBlock && (hurt || options.isFromProjectile) && rig->IsWhileBlock &&
                         facesAttacker && !options.isFromRealTimePlayer;
    // A block scales the damage and keeps the guard up. A hit from behind, or one that bypasses
    // the block, drops the guard if it hurts.
    if (blocked) {
      damage *= VARNConstants::BlockDamageReduction();
    } else if (rig->IsWhileBlock && hurt) {
      rig->ReleaseBlock();
    }
    if (IsWeakened) damage *= 1 + Tuning::Read(Fights::ENCHANTMENTS_POISON_WEAKNESS_MODIFIER);
    // IsAI picks the limit, so a computer-controlled fighter uses the opponent's cap on either
    // side.
    const float cap = Tuning::Read(IsAI ? Fights::OPPONENT_MAX_GOT_DAMAGE : Fights::PLAYER_MAX_GOT_DAMAGE);
    // Every hit that gets this far costs at least one HP, after rounding down.
    damage = std::floor(std::min(cap, damage > 0 ? damage : 1.0f));
    // Rounding can bring a small hit back to zero, so the minimum is applied again: 0.4 becomes 0
    // and then 1, while 57.8 becomes 57.
    damage = std::max(damage, 1.0f);

    // Impact sounds come from the attacker's voice set, chosen by the victim's class; the bleeding
    // sound further down comes from the victim's own.
    if (attacker) {
      if (hurt && rig->IsWhileBlock)
        attacker->PlaySounds(EnumCharacterSounds::WARRIOR_BLOCK_IMPACT, EnumClass::Count, false);
      else
        attacker->PlaySounds(EnumCharacterSounds::IMPACT, rig->Type, options.alternative_attack);
    }
    if (DamageDisplayController* display = rig->damageDisplay.Get())
      display->ShowDamage(damage, options.damageColor, options.isCritical, !rig->IsWhileBlock, 1);
    if (!rig->IsWhileBlock) PlaySounds(EnumCharacterSounds::BLEEDING, EnumClass::Count, false);

    // Each counted hit on the enemy restarts the window that updateComboCounterTimer watches. A
    // player-side fighter driven by the simulated AI only gets the AI's hit counter, without the
    // combo display.
    if (rig->IsEnemy && options.shouldIncreaseCombo) {
      if (options.increaseAIComboCounter) ++GotHitsCounterForAI;
      isWhileReceivingComboChain = true;
      timeSinceLastHit = 0;
      if (fight)
        if (HUDController* hud = fight->HUDPlayerController.Get())
          if (ComboCounterController* combo = hud->ComboCounter.Get()) combo->IncreaseCombo();
    } else if (IsPlayerSide() && GameManager::SimulateAI && options.increaseAIComboCounter) {
      ++GotHitsCounterForAI;
    }

    // The damage is not limited to the health left: 50 on a fighter with 10 HP leaves -40 for the
    // death check, and the totals below count the full 50.
    HP -= damage;
    char_damage_received += damage;
    if (attacker) attacker->char_damage_dealt += damage;
    if (ExponeaManager* analytics = ExponeaManager::Instance()) {
      if (attacker && attacker->IsEnemy)
        analytics->damage_received += damage;
      else
        analytics->damage_dealt += damage;
    }
    const bool worldBoss = IsWorldBossInItsFight(rig);
    if (worldBoss) FighterNeighbours::WorldBossGotDamage.IfPresent(damage);

    // Three outcomes at zero health: a world boss is refilled and the fight goes on, an immortal
    // fighter is refilled too, and any other dies.
    if (HP <= 0) {
      if (worldBoss) {
        GotHealing(MaxHP());
      } else if (IsCheatImmortal) {
        // Between the two tutorial stages the refill is played as a scene. The return skips life
        // steal, the normal hurt reaction and the peer's record, since the scene knocks the
        // fighter down itself.
        if (TutorialProgress::IsEntryFinished() && !TutorialProgress::IsFightAndInventoryFinished()) {
          tutorialHealScene(options.direction);
          return;
        }
        GotHealing(MaxHP());
      } else {
        // Without an attacker there is no distance to measure, and the death counts as a near one.
        const bool isDistance =
            attacker && !GameUtils::IsMinimumDistanceReached(*this, *attacker, kDistantDeathX, true);
        Die(options.direction, options.isStrong, isDistance, false);
        const bool playerSide = IsPlayerSide();
        // The death may have brought the team's next fighter in on this bar,
        // refilled for it: the fallen fighter's drain ends with the fallen.
        const CharacterBase* successor = fight ? (playerSide ? fight->Player.Get() : fight->Enemy.Get()) : nullptr;
        if (!(successor && successor != this && successor->ReferencedHUD == ReferencedHUD))
          updateLifeBar(false, false, [playerSide] {
            // The callback captures only the side and looks the fighter up again, so it holds no
            // pointer to the fallen one and refreshes the bar for whoever stands there now.
            GameManager* manager = GameManager::Instance();
            if (!manager) return;
            CharacterBase* current = playerSide ? manager->Player.Get() : manager->Enemy.Get();
            if (current) current->GlobalUpdateHPBar();
          });
      }
    }

    // Uses the damage after cap and rounding, and runs even when this hit killed the victim.
    if (options.useReflect && attacker) attacker->HandleLifeSteal(damage);

    const bool lyingSkipped = options.noHurtAnimationWhenLaying && rig->IsLying();
    // IsWhileDying is tested again because Die may have run a few lines earlier; a body that began
    // dying must not start a hurt animation.
    if (hurt && !rig->IsWhileDying && !lyingSkipped) {
      const bool sumo = CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo);
      // Sumo pushes harder, and the player's side harder still. A strong charge throws the player
      // 1.1 * 1.5 = 1.65 times as far in the direction term, a weak hit 1.25 * 1.1 = 1.375 times;
      // outside sumo all factors are 1.
      const float k = sumo && IsPlayerSide() ? 1.1f : 1.0f;
      const float m = sumo ? 1.25f : 1.0f;
      if (options.isStrong) {
        const float s = sumo && options.isFromChargeOrNova ? 1.5f : 1.0f;
        rig->HurtStrong(k * s * options.direction, options.xVelocityMultiplier, options.yVelocityMultiplier,
                        options.isFromSkill || options.isFromChargeOrNova);
      } else {
        // forcedHurt beats every reason to skip the animation. The result is kept in avoid because
        // the record sent below must tell the peer what was decided here.
        avoid = hurtAvoided(options) && !options.forcedHurt;
        rig->Hurt(m * options.direction * k, options.xVelocityMultiplier, options.yVelocityMultiplier, avoid);
      }
    }
    if (!options.ignoreHurtAudio && !rig->isWorldBoss) PlayVoice(EnumCharacterVoices::HURT, options.isStrong);
    // A killing blow skips this refresh, since the death branch above updates the bar in its own
    // way.
    if (!rig->IsWhileDying) GlobalUpdateHPBar();
  }

  // Stands outside the dying check, so a hit on a dying fighter is still passed on. Only hits by
  // the local player are sent, which keeps a hit received from the peer from being sent back.
  if (realTime && fight && attacker && attacker == fight->Player.Get())
    Networking::SendMessage(NetworkTargets::Others, GameMessages::DamageRecordMessage,
                            DamageRecordText(damage, options, hurt, avoid));
}

// Sends the outcome instead of the request: the options are copied and the two animation flags
// replaced by what GotDamage settled on.
std::string CharacterBase::DamageRecordText(float damage, const GotDamageOptions& o, bool hurt, bool avoid) const {
  HitRecord hit{damage, o, o.freezeTime};
  hit.options.doHurtAnimation = hurt;
  hit.options.avoidHurtAnimation = avoid;
  // The victim's health after the hit: the peer's own fighter takes it.
  return DamageText::Write(hit, HP, RealTimeInputController::GetSynchronizationData());
}

// Replaces a tutorial death. The fighter is knocked down, cannot be hit, and both sides lose their
// controls until standUp runs; HP stays at or below zero until then. Skeleton must be set, which
// GotDamage has checked.
void CharacterBase::tutorialHealScene(float direction) {
  SkeletonController* rig = Skeleton.Get();
  GameManager* fight = GameManager::Instance();
  rig->isVulnerable = false;
  isControlsAvailable = false;
  if (fight)
    if (CharacterBase* enemy = fight->Enemy.Get()) enemy->isControlsAvailable = false;
  // Keeps the body on the ground after the knockdown until ForcedStand raises it.
  rig->PreventStandAutomatically = true;
  rig->HurtStrong(direction, 1, 1, true);
  PlayVoice(EnumCharacterVoices::DYING, false);
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(std::string("FinalBlow"));
  // standUp may run long after this call, when the mentor is done. The handle lets it notice that
  // the fighter no longer exists, which a raw pointer could not.
  Engine::Handle<CharacterBase> self = this;
  auto standUp = [self] {
    CharacterBase* fighter = self.Get();
    if (!fighter || !fighter->Skeleton) return;
    fighter->Skeleton->ForcedStand();
    fighter->GotHealing(fighter->MaxHP());
    fighter->Skeleton->isVulnerable = true;
    fighter->isControlsAvailable = true;
    if (GameManager* manager = GameManager::Instance())
      if (CharacterBase* enemy = manager->Enemy.Get()) enemy->isControlsAvailable = true;
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(std::string("Heal"));
  };
  // The mentor is handed the whole recovery and decides when it happens. Without one it runs at
  // once, since otherwise nothing would return the controls.
  if (FighterNeighbours::TutorialHealMentor)
    FighterNeighbours::TutorialHealMentor(standUp);
  else
    standUp();
}

// Shows the dodge text and opens a short invulnerable window; the attack costs no HP here. In real
// time only a dodge of the local player's attack is reported to the peer.
void CharacterBase::Dodge(CharacterBase* attacker) {
  SkeletonController* rig = Skeleton.Get();
  if (!rig) return;
  rig->isVulnerable = false;
  if (DamageDisplayController* display = rig->damageDisplay.Get())
    display->ShowText(VARNPopupManager::Localized("ID_DODGE"), Engine::Color::yellow(), kImmuneTextTime,
                      kImmuneTextDelay);
  // The timer holds a handle, so a body destroyed within the window is left alone.
  Engine::Handle<SkeletonController> dodging = rig;
  VARNUtils::WaitForSecondsGlobal(this, kDodgeInvulnerableTime, [dodging] {
    if (SkeletonController* r = dodging.Get()) r->isVulnerable = true;
  });
  const GameManager* fight = GameManager::Instance();
  if (CurrentFight::IsRealTimeMode() && fight && attacker && attacker == fight->Player.Get())
    Networking::SendMessage(NetworkTargets::Others, GameMessages::DodgeMessage, std::string());
}

// The public way to heal, with all its gates. Heals below 1 are dropped, and an enemy is healed
// only as a main character outside special events.
void CharacterBase::GotHealing(float heal) {
  const GameManager* fight = GameManager::Instance();
  if (heal < 1 || (fight && fight->IsGameFinished) || !IsHealingEnabled) return;
  if (IsEnemy && (!IsMainCharacter || GameManager::CurrentGameType == GameType::SpecialGameEvent)) return;
  if (QuickMatchRule()) return;
  // Immortal fighters skip the limits because GotDamage refills them with their full MaxHP, which
  // the cap would cut down.
  if (!IsCheatImmortal) {
    if (VARNScenesManager::IsCurrentScene(VARNConstants::FightSceneName)) {
      if (GameManager::IsRealTimePvP() && Tuning::Read(Fights::PVP_DECREASE_HEALING_BY_DAMAGE_REDUCTION))
        heal *= Tuning::Read(Fights::REALTIME_PVP_DAMAGE_REDUCTION);
      const float share = GameManager::CurrentGameType == GameType::SurvivalTower
                              ? Tuning::Read(Fights::MAX_PERCENT_OF_HEALTH_HEALING_SURVIVALTOWER)
                              : Tuning::Read(Fights::MAX_PERCENT_OF_HEALTH_HEALING);
      // With 1000 MaxHP and a share of 0.3 a heal of 500 is cut to 300. The PvP reduction is
      // applied before this, so it may already bring a heal under the cap.
      heal = std::min(heal, MaxHP() * share);
    }
  }
  if (const SkeletonController* rig = Skeleton.Get())
    if (DamageDisplayController* display = rig->damageDisplay.Get()) display->ShowHealing(heal);
  // The number shown is the heal granted, not the health gained: at 950 of 1000 HP a heal of 300
  // shows 300 and adds 50.
  heal_no_animation(heal, false, false);
}

// The bare change of HP, with no gate and no number on screen. It only keeps HP from rising above
// MaxHP.
void CharacterBase::heal_no_animation(float heal, bool skipAnimation, bool useAnimationOnBar) {
  HP = std::min(HP + heal, MaxHP());
  updateLifeBar(skipAnimation, useAnimationOnBar);
}

// Called on the attacker with the damage its victim took. It goes directly to heal_no_animation,
// so GotHealing's rules on enemies and quick matches do not apply; the checks here are its own.
void CharacterBase::HandleLifeSteal(float damage) {
  const SkeletonController* rig = Skeleton.Get();
  if (!IsHealingEnabled) return;
  if (rig && (rig->IsWhileCharge || rig->IsWhileSuperShoot || rig->IsWhileJumpBack)) return;
  if (IsPlayerSide() && GameManager::CurrentGameType == GameType::SurvivalTower) return;
  const float lifeSteal = LifeSteal();
  float heal = lifeSteal * damage;
  // Any life steal gives at least 1 before the cap: 0.05 of 10 damage is 0.5 and becomes 1, while
  // 0.05 of 400 gives 20.
  if (heal < 1 && lifeSteal > 0) heal = 1;
  const float share = GameManager::CurrentGameType == GameType::QuickMatch
                          ? Tuning::Read(Fights::MAX_PERCENT_OF_HEALTH_LIFESTEAL_PvP)
                          : Tuning::Read(Fights::MAX_PERCENT_OF_HEALTH_LIFESTEAL);
  heal = std::min(heal, MaxHP() * share);
  if (heal > 0) heal_no_animation(heal, false, false);
}

// Brings the bar to the current HP with its animation skipped.
void CharacterBase::GlobalUpdateHPBar() { updateLifeBar(true, false); }

// Has to be called every frame, as it adds up frame times. The chain ends once more than a second
// passes without a counted hit, so hits at 0, 0.8 and 1.6 seconds form one chain. Only the display
// and the chain flag are reset, not GotHitsCounterForAI.
void CharacterBase::updateComboCounterTimer() {
  if (!isWhileReceivingComboChain) return;
  timeSinceLastHit += Engine::Time::DeltaTime();
  if (timeSinceLastHit <= 1) return;
  timeSinceLastHit = 0;
  isWhileReceivingComboChain = false;
  if (const GameManager* fight = GameManager::Instance())
    if (HUDController* hud = fight->HUDPlayerController.Get())
      if (ComboCounterController* combo = hud->ComboCounter.Get()) combo->HideComboCounter();
}

// A missing clip leaves the last remembered name untouched; a present one is remembered even if
// there is no audio manager to play it.
void CharacterBase::playClip(const std::optional<std::string>& clip) {
  if (!clip) return;
  voiceAudioClip = *clip;
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(*clip);
}

// The class and the alternative flag matter for IMPACT alone, which is why other calls pass
// EnumClass::Count. The name goes to soundAudioClip, apart from the voice lines that playClip
// remembers.
void CharacterBase::PlaySounds(EnumCharacterSounds sound, EnumClass _class, bool alternativeImpact) {
  const CharacterVoicesController* voices = characterAudioController.get();
  if (!voices) return;
  std::optional<std::string> clip;
  switch (sound) {
    case EnumCharacterSounds::IMPACT: clip = voices->GetImpactAudio(_class, alternativeImpact); break;
    case EnumCharacterSounds::WHOOSH: clip = voices->GetWhooshAudio(); break;
    case EnumCharacterSounds::BLEEDING: clip = voices->GetBleedingAudio(); break;
    case EnumCharacterSounds::JUMPING: clip = voices->GetJumpingAudio(); break;
    case EnumCharacterSounds::LANDING: clip = voices->GetLandingAudio(); break;
    case EnumCharacterSounds::FALL: clip = voices->GetFallAudio(); break;
    case EnumCharacterSounds::STUN: clip = voices->GetStunAudio(); break;
    case EnumCharacterSounds::SLOW_START: clip = voices->GetSlowStartAudio(); break;
    case EnumCharacterSounds::ADDITIONAL_WHOOSH: clip = voices->GetAdditionalWhooshAudio(); break;
    case EnumCharacterSounds::ARCHER_BOW_PREPARE_WHOOSH: clip = voices->Archer_GetBowPrepareWhooshAudio(); break;
    case EnumCharacterSounds::MAGE_TELEPORT: clip = voices->Mage_GetTeleportAudio(); break;
    case EnumCharacterSounds::MAGE_NOT_IMPACT: clip = voices->Mage_GetNotImpactAudio(); break;
    case EnumCharacterSounds::WARRIOR_BLOCK_IMPACT: clip = voices->Warrior_GetBlockImpactAudio(); break;
  }
  if (!clip) return;
  soundAudioClip = *clip;
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(*clip);
}

// Voice chances use the presentation's random source and not the one that rolls critical hits, so
// spoken lines do not shift the fight's rolls.
void CharacterBase::PlayVoice(EnumCharacterVoices voice, bool isStrongHurt) {
  const SkeletonController* rig = Skeleton.Get();
  // Handled before the voice controller is fetched, because this line is built from the skeleton's
  // type and works without one.
  if (voice == EnumCharacterVoices::GEAR_UP) {
    // A body without an outfit has its own built-in line.
    if (rig && rig->OutfitID <= 0)
      playClip("Audio/" + std::string(EnumName(rig->SkeletonType)) + "/GEAR_UP_00");
    return;
  }
  const CharacterVoicesController* voices = characterAudioController.get();
  if (!voices) return;
  switch (voice) {
    case EnumCharacterVoices::DYING: playClip(voices->GetDyingAudio()); break;
    case EnumCharacterVoices::USE_SKILL_1: playClip(voices->GetUseSkill1Audio()); break;
    case EnumCharacterVoices::USE_SKILL_2: playClip(voices->GetUseSkill2Audio()); break;
    case EnumCharacterVoices::USE_SKILL_3: playClip(voices->GetUseSkill3Audio()); break;
    // Keeps hurt cries from following every hit. After a cry the next hurt is silent, the second
    // and third speak by chance, with strong hits using their own percentage, and the fourth
    // speaks for certain. Speaking resets the counter.
    case EnumCharacterVoices::HURT: {
      ++hurtCounter;
      if (hurtCounter == 1) break;
      const bool speaks =
          hurtCounter > 3 ||
          Engine::PresentationRandom::Range(0, 100) < (isStrongHurt ? strongHurtVoiceProbability : hurtVoiceProbability);
      if (!speaks) break;
      hurtCounter = 0;
      playClip(voices->GetHurtAudio());
      break;
    }
    case EnumCharacterVoices::ATTACK:
      if (Engine::PresentationRandom::Range(0, 100) < attackVoiceProbability) playClip(voices->GetAttackAudio());
      break;
    case EnumCharacterVoices::SHOW_FORCE: {
      int32_t group = Engine::PresentationRandom::Range(0, 2);
      const GameManager* fight = GameManager::Instance();
      const CharacterBase* player = fight ? fight->Player.Get() : nullptr;
      const CharacterBase* enemy = fight ? fight->Enemy.Get() : nullptr;
      // Two fighters with the same body should not give the same line. Whoever speaks second takes
      // the group the other did not use; -1 marks an opponent without a group yet and leaves the
      // choice to chance.
      if (player && enemy && player->Skeleton && enemy->Skeleton &&
          player->Skeleton->SkeletonType == enemy->Skeleton->SkeletonType) {
        const int32_t other = IsAI ? player->showForce_AudioGroup : enemy->showForce_AudioGroup;
        group = other == 0 ? 1 : other == -1 ? Engine::PresentationRandom::Range(0, 2) : 0;
      }
      // Stored even when no clip is found, since the opponent reads it to choose its own group.
      showForce_AudioGroup = group;
      const std::optional<std::string> clip = voices->GetShowForceAudio(group);
      if (!clip) break;
      StartTalkAnimation();
      const std::shared_ptr<Engine::AudioClip> sound = Engine::AudioClip::Find(*clip);
      const float length = sound ? sound->Length() : 0.0f;
      // A clip of 2.5 seconds stops the talk animation after 2.1. A sound that is missing or
      // shorter than the margin gives a wait of zero instead of a negative one.
      VARNUtils::WaitForSecondsGlobal(this, std::max(0.0f, length - kTalkEndsBeforeClip),
                                      [this] { StopTalkAnimation(); });
      playClip(clip);
      break;
    }
    // Not reached, as this voice returned above; the label keeps the switch complete over the
    // enum.
    case EnumCharacterVoices::GEAR_UP: break;
  }
}

}  // namespace Quenthal
