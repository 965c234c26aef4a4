/*
 * Runs the dragon of the world boss fight: it chooses attacks, tests whether they reach the hero,
 * deals the damage and counts what the hero deals back. Update drives it each frame, and
 * currentAnimation is the gate: a new attack starts only from Idle, and playing its clip closes
 * the gate until Idle returns. Key-frame events in the clips call back through OnClipEvent to try
 * the hits, shake the camera and play sounds. Fire works apart from the clips, as a timed state
 * that FireStep checks against the live particles. Delayed steps go through WaitForSecondsGlobal,
 * tied to this controller.
 */
#include "screens/modes/worldboss/WorldBossController.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectBase.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/EnvironmentController.h"
#include "combat/fight/GameManager.h"
#include "combat/fight/TimerInGameplay.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/GroundQuake.h"
#include "state/events/Event_Manager.h"
#include "config/tuning/FightsTunables.h"
#include "core/logging/Log.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/ui/Sprite.h"
#include "screens/clans/RequestManager.h"
#include "state/ConsumableItemsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

namespace Tuning = PMBindings::Tuning;
namespace Fights = PMBindings::Tuning::Fights;
using Animation = WorldBossController::WorldBossAnimation;
using AttackType = WorldBossController::WorldBossAttackType;

// Null in gives null out, so callers can test the fighter and its rig together.
SkeletonController* RigOf(CharacterBase* fighter) { return fighter ? fighter->Skeleton.Get() : nullptr; }

}  // namespace

// The strings have to equal the clip names in the Animation component, because PlayAnimation looks
// clips up by them. A value outside the enum falls back to Idle.
std::string WorldBossController::ClipName(WorldBossAnimation animation) {
  switch (animation) {
    case Animation::Idle: return "Idle";
    case Animation::Enter: return "Enter";
    case Animation::FlameBreath: return "FlameBreath";
    case Animation::Napalm: return "Napalm";
    case Animation::TailSlap: return "TailSlap";
    case Animation::Earthquake: return "Earthquake";
  }
  return "Idle";
}

namespace {

using Operation = void (WorldBossController::*)();

// Pairs a key-frame's function name with the member to run, so registering and dispatching read
// the same table.
struct NamedEvent {
  std::string_view name;
  Operation operation;
};

// The key-frame events of the dragon's clips, each naming the operation of
// that name.
constexpr NamedEvent kClipEvents[] = {
    {"DragonRoar", &WorldBossController::DragonRoar},
    {"ShakeShort", &WorldBossController::ShakeShort},
    {"ShakeLong", &WorldBossController::ShakeLong},
    {"ShakeWhileEarthquake", &WorldBossController::ShakeWhileEarthquake},
    {"ShakeWhileNapalm", &WorldBossController::ShakeWhileNapalm},
    {"ShakeWhileFlameBreath", &WorldBossController::ShakeWhileFlameBreath},
    {"PlayTailSlapSfx", &WorldBossController::PlayTailSlapSfx},
    {"PlayEarthquakeSfx", &WorldBossController::PlayEarthquakeSfx},
    {"TryDealDamageWithTail", &WorldBossController::TryDealDamageWithTail},
    {"TryDealDamageWithEarthquake", &WorldBossController::TryDealDamageWithEarthquake},
    {"Idle", &WorldBossController::Idle},
    {"AttackWithTail", &WorldBossController::AttackWithTail},
};

}  // namespace

// Every name is bound to the one handler, which finds the operation again by name. A new event
// therefore needs only a new row in the table.
void WorldBossController::RegisterClipEvents(::Engine::AnimationEventReceiver& receiver) {
  for (const NamedEvent& event : kClipEvents)
    receiver.Register(std::string(event.name),
                      ::Engine::AnimationEventReceiver::Handler::Bind(this, &WorldBossController::OnClipEvent));
}

// Runs the first row with the event's name; a name outside the table does nothing.
void WorldBossController::OnClipEvent(const ::Engine::AnimationEvent& event) {
  for (const NamedEvent& named : kClipEvents)
    if (named.name == event.functionName) {
      (this->*named.operation)();
      return;
    }
}

// ---------------------------------------------------------------- set-up

namespace {

// The fight is registered with the game server; its answer takes one free
// fight from the hero's class (not below 0). The state may be gone by then.
void StartWorldBossFight(int32_t heroClass) {
  const EnumClass hero = static_cast<EnumClass>(heroClass);
  if (const SharedManager* state = SharedManager::Instance())
    ::Orvandel::Log::Info(fmt::format("World boss: fight against boss {} with {}", state->worldBossData.GetBossID(),
                                      EnumName(hero)));
  // The request is sent even without a shared state; only the log line above depends on it. The
  // callback keeps the hero class alone and looks the state up again when the answer arrives.
  RequestManager::StartWorldBossFight(heroClass, RequestManager::PlainCallback([hero] {
                                        SharedManager* state = SharedManager::Instance();
                                        if (!state) return;
                                        WorldBossData& boss = state->worldBossData;
                                        boss.SetBossFreeFights(hero, std::max(0, boss.GetBossFreeFights(hero) - 1));
                                        ::Orvandel::Log::Info(fmt::format("World boss: {} has {} free fights left",
                                                                          EnumName(hero), boss.GetBossFreeFights(hero)));
                                        // Raised after the new count is stored, so listeners that
                                        // read the free fights get the reduced number.
                                        boss.onInfoUpdate.Raise();
                                      }));
}

// The fight's result: the class's damage becomes this fight's, then the
// damage goes to the game server.
void ReportWorldBossFight(int32_t heroClass, float damage) {
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  state->worldBossData.SetBossHeroesDamage(static_cast<EnumClass>(heroClass), damage);
  state->worldBossData.ReportWorldBossFightResult(damage);
}

}  // namespace

// These entries are how the rest of the fight reaches the boss without holding a pointer to it.
// The first four run against this object and therefore must not outlive it, which their being
// members ensures; the last two are free functions that work on the shared state alone.
WorldBossController::WorldBossController()
    : enterEntry_(FightNeighbours::WorldBossEnterArena,
                  [this](std::function<void()> next) { EnterArena(std::move(next)); }),
      gotDamageEntry_(FighterNeighbours::WorldBossGotDamage, [this](float damage) { GotDamage(damage); }),
      positionEntry_(FighterNeighbours::WorldBossPosition2D,
                     [this]() -> std::optional<::Engine::Vector2> { return Position2D(); }),
      damageDealtEntry_(FightResultNeighbours::WorldBossDamageDealt, [this] { return damageDealt; }),
      startEntry_(FightNeighbours::StartWorldBossFight, &StartWorldBossFight),
      reportEntry_(FightResultNeighbours::ReportWorldBossFight, &ReportWorldBossFight) {}

// References set by the template are kept. The animation is looked for on this object only, the
// flame particles also among its children.
void WorldBossController::Awake() {
  if (!animationController.Get()) animationController = GetGameObject()->GetComponent<::Engine::Animation>();
  if (!flameParticles.Get()) flameParticles = GetGameObject()->GetComponentInChildren<::Engine::ParticleSystem>();
}

void WorldBossController::Start() {
  damageDealt = 0;
  GameManager* fight = GameManager::Instance();
  if (fight) {
    // In a big event the bar starts at the event's full damage target and is counted down;
    // otherwise it starts at 0 and counts up. GotDamage keeps to the same split.
    if (TimerInGameplay* bar = fight->timerInGameplay.Get())
      bar->SetDamageDone(GameManager::IsBigEvent ? Event_Manager::fightInfo.dmg : 0.0f);
    opponent = fight->Player;
  }
  // The boss's own fighter, later passed along as the source of its hits, dodges and stuns.
  if (SkeletonController* rig = GetGameObject()->GetComponent<SkeletonController>()) owner = rig->ReferencedCharacter;
  // Moves a part to a fixed world x and leaves its y and z as they are; a part that is not set is
  // skipped.
  auto place = [](const ::Engine::Handle<::Engine::GameObject>& part, float x) {
    if (::Engine::GameObject* object = part.Get()) {
      ::Engine::Vector3 at = object->GetTransform()->Position();
      at.x = x;
      object->GetTransform()->SetPosition(at);
    }
  };
  place(bodyContainer, 1857);
  place(tailContainer, 1839);
  // Shares of the hero's health, read once here, so a tuning value changed later does not reach a
  // fight already running.
  damagePerAttack = {{AttackType::Earthquake, Tuning::Read(Fights::WORLD_BOSS_DAMAGE_EARTHQUAKE)},
                     {AttackType::TailSlap, Tuning::Read(Fights::WORLD_BOSS_DAMAGE_TAILSLAP)},
                     {AttackType::Fire, Tuning::Read(Fights::WORLD_BOSS_DAMAGE_FIRE)}};
}

// The first attack delay is drawn when EnterTime has passed, not when the clip starts, so the
// entrance does not eat into it. The caller's step runs last, after that delay is set.
void WorldBossController::EnterArena(std::function<void()> callback) {
  PlayAnimation(Animation::Enter);
  VARNUtils::WaitForSecondsGlobal(this, EnterTime, VARNUtils::Action([this, callback = std::move(callback)] {
                                    timeToNextAttack = ::Engine::Random::Range(2.0f, 3.0f);
                                    if (callback) callback();
                                  }));
}

// ---------------------------------------------------------------- every frame

void WorldBossController::Update() {
  ::Engine::Animation* clips = animationController.Get();
  // When a clip has run out the boss goes back to Idle. This also resets currentAnimation, without
  // which no further attack could start. It stands before the finished check, so the dragon keeps
  // idling after the fight ends.
  if (clips && !clips->IsPlaying()) PlayAnimation(Animation::Idle);
  GameManager* fight = GameManager::Instance();
  if (fight && fight->IsGameFinished) return;
  const float deltaTime = ::Engine::Time::DeltaTime();
  if (fight && fight->isGameStarted) {
    // The delay runs on below zero while another clip plays; the attack then starts in the first
    // frame that finds the boss in Idle.
    timeToNextAttack -= deltaTime;
    if (timeToNextAttack <= 0 && currentAnimation == Animation::Idle) Attack();
  }
  CharacterBase* hero = opponent.Get();
  // Being close is answered without waiting for the delay. If Attack has just started a clip,
  // currentAnimation is no longer Idle, so the two cannot both start in one frame.
  if (hero && hero->X() >= CloseRangeX && currentAnimation == Animation::Idle) AttackWhenCloseRange();
  FireStep(deltaTime);
  // The clips speed up with the share: 0.2 gives 0.95, raised to 1.0; 0.5 gives 1.25; from 0.75 on
  // it stays at 1.5.
  overallAnimationSpeed = std::clamp(ElapsedShare() + 0.75f, 1.0f, 1.5f);
}

float WorldBossController::ElapsedShare() const {
  const GameManager* fight = GameManager::Instance();
  const TimerInGameplay* bar = fight ? fight->timerInGameplay.Get() : nullptr;
  // Without a fight or a bar the share is 0, which leaves the animation speed at 1.0.
  return bar ? bar->TimeLeftPercent() : 0.0f;
}

// ---------------------------------------------------------------- attack choice

void WorldBossController::Attack() {
  // The next delay is drawn three seconds from now. Until then timeToNextAttack stays used up, and
  // only the attack's clip holds back another choice.
  VARNUtils::WaitForSecondsGlobal(this, 3, VARNUtils::Action([this] { timeToNextAttack = GetRandomTimeToNextAttack(); }));
  float breath = Tuning::Read(Fights::WORLD_BOSS_ATTACK_FLAME_BREATH_CHANCE);
  const float napalm = Tuning::Read(Fights::WORLD_BOSS_ATTACK_NAPALM_CHANCE);
  const CharacterBase* hero = opponent.Get();
  // A hero in the near half halves the chance of the breath; the napalm chance stays as it was.
  if (hero && hero->X() > NearHalfX) breath /= 2;
  // One draw serves both tests, so napalm gets only the part of its range that the breath leaves.
  // With chances of 0.4 and 0.7, a draw of 0.3 breathes, 0.5 throws napalm and 0.9 shakes the
  // ground. The counters allow three breaths and two napalms between earthquakes; once the breaths
  // are used up, the draw of 0.3 falls to napalm.
  const float draw = ::Engine::Random::Value();
  if (amountOfBreath <= 2 && draw <= breath) {
    ++amountOfBreath;
    // The scene darkens while the dragon winds up; StartFire's delayed stop brightens it again.
    ToggleDimmerShadow(true);
    PlaySound(sfxDragonBeforeFire);
    PlayAnimation(Animation::FlameBreath);
  } else if (draw <= napalm && amountOfNapalm <= 1) {
    ++amountOfNapalm;
    ToggleDimmerShadow(true);
    PlaySound(sfxDragonBeforeFire);
    PlayAnimation(Animation::Napalm);
  } else {
    AttackWithEarthquake();
  }
}

void WorldBossController::AttackWhenCloseRange() {
  // Close up the choice is between two attacks only: the earthquake at its own chance, the tail
  // slap for the rest.
  if (::Engine::Random::Value() <= Tuning::Read(Fights::WORLD_BOSS_ATTACK_EARTHQUAKE_CLOSE_RANGE_CHANCE)) {
    AttackWithEarthquake();
    return;
  }
  AttackWithTail();
}

void WorldBossController::AttackWithTail() {
  // Cleared for each slap, so its key frames may land one hit again.
  isDamageDealtFromTailSlap = false;
  PlayAnimation(Animation::TailSlap);
}

float WorldBossController::GetRandomTimeToNextAttack() const {
  const float drawn = ::Engine::Random::Range(Tuning::Read(Fights::WORLD_BOSS_ATTACK_DELAY_MIN),
                                              Tuning::Read(Fights::WORLD_BOSS_ATTACK_DELAY_MAX));
  // The less time is left, the shorter the delay. The limits are tested from the smallest up, so
  // the first match is the strongest cut: a drawn 4 seconds with a share of 0.3 left passes 0.1
  // and 0.25, stops at 0.5 and becomes 2.4.
  const float left = TimeLeftShare();
  const float factor = left <= 0.1f    ? 0.2f
                       : left <= 0.25f ? 0.4f
                       : left <= 0.5f  ? 0.6f
                       : left <= 0.75f ? 0.75f
                       : left <= 0.85f ? 0.9f
                                       : 1.0f;
  return drawn * factor;
}

void WorldBossController::PlayAnimation(WorldBossAnimation animation) {
  // Set before the component check, because Update's attack gates read this field and not the
  // Animation.
  currentAnimation = animation;
  ::Engine::Animation* clips = animationController.Get();
  if (!clips) return;
  const std::string name = ClipName(animation);
  clips->CrossFade(name, 0.5f);
  // The speed is set again at each start, so a clip keeps the pace it began with. The tail slap
  // draws its own between the overall speed and 2; the overall speed ends at 1.5, so that range
  // stays in order.
  if (::Engine::AnimationState* state = clips->GetState(name))
    state->SetSpeed(animation == Animation::TailSlap ? ::Engine::Random::Range(overallAnimationSpeed, 2.0f)
                                                     : overallAnimationSpeed);
}

// ---------------------------------------------------------------- hits

void WorldBossController::TryDealDamageWithTail() {
  // Clears the delay whether or not the slap lands, so a new attack is due as soon as the boss is
  // back in Idle.
  timeToNextAttack = 0;
  CharacterBase* hero = opponent.Get();
  if (!hero || hero->X() < distToDetectTailSlap || isDamageDealtFromTailSlap) return;
  if (CanDealDamage()) {
    // Marked only when the hit goes through. A slap that was dodged or met a protected hero leaves
    // the flag open, and a later key frame of the same slap may try again.
    isDamageDealtFromTailSlap = true;
    Hit(AttackType::TailSlap, false);
  }
  hero->UpdateClamp = true;
}

// The earthquake resets both fire counters, which makes breath and napalm available to Attack
// again. It also clears its own hit flag, so each quake can catch the hero once.
void WorldBossController::AttackWithEarthquake() {
  Shake(15, 3);
  amountOfBreath = 0;
  amountOfNapalm = 0;
  isDamageDealtFromEarthquake = false;
  PlayAnimation(Animation::Earthquake);
}

// Three tries, at 0, 0.1 and 0.2 seconds, so a hero out of reach at the first moment can still be
// caught shortly after. The flag in EarthquakeTry makes the tries after a catch do nothing.
void WorldBossController::TryDealDamageWithEarthquake() {
  EarthquakeTry();
  VARNUtils::WaitForSecondsGlobal(this, 0.1f, VARNUtils::Action([this] { EarthquakeTry(); }));
  VARNUtils::WaitForSecondsGlobal(this, 0.2f, VARNUtils::Action([this] { EarthquakeTry(); }));
}

void WorldBossController::EarthquakeTry() {
  CharacterBase* hero = opponent.Get();
  SkeletonController* rig = RigOf(hero);
  if (!hero || !rig || isDamageDealtFromEarthquake || !GroundQuake::Reaches(*hero, *rig)) return;
  // Marked before the dodge is drawn, unlike the tail slap: one dodge settles the whole quake, and
  // the remaining tries do not draw again.
  isDamageDealtFromEarthquake = true;
  // CanDealDamage turns down a charging hero, so a charge is broken off before the hit is tried;
  // one that belongs to a shadow strike is left running.
  if (rig->IsWhileCharge && !rig->IsWhileShadowStrike) rig->StopSkill_StopCharge();
  // The earthquake's hit does not set bypassBlock, so the block is released beforehand.
  rig->ReleaseBlock();
  if (CanDealDamage()) Hit(AttackType::Earthquake, false);
  // A dodged earthquake still stuns; a hero that a strong hit knocks over
  // is not stunned on top.
  if (rig->IsVulnerableToHurtStrong || hero->IsWhileStun) return;
  if (EffectsFactory* effects = EffectsFactory::Instance()) {
    const EffectData stun{0.5f};
    effects->CreateEffect(EnumEffect::Stun, owner.Get(), hero, &stun, false);
  }
}

// More than a question: when the dodge is drawn it also makes the hero dodge. Call it once per
// attempted hit. The draw comes after the protection tests, so a hero who could not be hit anyway
// does not spend a dodge.
bool WorldBossController::CanDealDamage() {
  CharacterBase* hero = opponent.Get();
  const SkeletonController* rig = RigOf(hero);
  if (!hero || !rig || !rig->IsVulnerable() || rig->IsWhileCharge || rig->IsProtectedByShield) return false;
  if (::Engine::Random::Value() <= hero->DodgeChance()) {
    hero->Dodge(owner.Get());
    return false;
  }
  return true;
}

// Nothing is drawn here: the same hero and attack give the same number. It is a share of the
// maximum health with the health boosts divided out again, so a boosted hero is not hit harder for
// it. With 1200 health, a share of 0.1 and a boost of 1.2, the hit is 120 / 1.2 = 100; a health
// potion with a bonus of 0.25 brings it to 80.
float WorldBossController::GetRandomDamage(WorldBossAttackType type, bool reduced) const {
  const CharacterBase* hero = opponent.Get();
  if (!hero) return 1;
  // An attack without an entry counts as a share of 0 and ends at the minimum of 1 below.
  const auto share = damagePerAttack.find(type);
  float damage = hero->MaxHP() * (share == damagePerAttack.end() ? 0.0f : share->second) /
                 hero->Boost_Increased_HP_Percent;
  const GameManager* fight = GameManager::Instance();
  if (fight && fight->currentConsumableItemUsed == ConsumableItemType::HPBoost)
    if (const ConsumableItemsManager* potions = ConsumableItemsManager::Instance())
      if (const ConsumableItem* potion = potions->GetConsumableItem(ConsumableItemType::HPBoost))
        damage /= 1 + potion->activeBonus;
  damage = std::max(damage, 1.0f);
  // Applied after the minimum, so a reduced hit may fall below 1. The tuning value is a divisor
  // and must not be 0.
  if (reduced) damage /= Tuning::Read(Fights::WORLD_BOSS_ATTACK_NAPALM_CLOSE_RANGE_DAMAGE_REDUCTION);
  return damage;
}

// Fills in how the hit behaves for each attack and leaves the amount to GetRandomDamage. The
// caller has already asked CanDealDamage; this method checks only that there is a hero.
void WorldBossController::Hit(WorldBossAttackType type, bool reduced) {
  CharacterBase* hero = opponent.Get();
  const SkeletonController* rig = RigOf(hero);
  if (!hero) return;
  GotDamageOptions hit;
  hit.damageColor = VARNConstants::DamageColor_Basic;
  hit.direction = -1;
  hit.freezeTime = 0;
  hit.shouldIncreaseCombo = true;
  hit.increaseAIComboCounter = true;
  hit.useReflect = false;
  // Heroes open to strong hits are thrown higher; the earthquake and the fire use this lift, the
  // tail slap has its own.
  const float strongLift = rig && rig->IsVulnerableToHurtStrong ? 2.5f : 1.5f;
  switch (type) {
    case AttackType::TailSlap:
      // The tail slap is the only attack here that goes through a block, and it has the strongest
      // sideways push.
      hit.isStrong = hit.doHurtAnimation = hit.bypassBlock = hit.isFromChargeOrNova = true;
      hit.xVelocityMultiplier = 5;
      hit.yVelocityMultiplier = 1.5f;
      break;
    case AttackType::Earthquake:
      hit.isStrong = hit.doHurtAnimation = true;
      hit.xVelocityMultiplier = 0.75f;
      hit.yVelocityMultiplier = strongLift;
      break;
    case AttackType::Fire:
      // Fire can hit ten times a second, so its hits do not start the hurt animation.
      hit.doHurtAnimation = false;
      hit.xVelocityMultiplier = 0.75f;
      hit.yVelocityMultiplier = strongLift;
      break;
  }
  hero->GotDamage(owner.Get(), GetRandomDamage(type, reduced), hit);
}

void WorldBossController::GotDamage(float damage) {
  damageDealt += damage;
  GameManager* fight = GameManager::Instance();
  const float target = Event_Manager::fightInfo.dmg;
  TimerInGameplay* bar = fight ? fight->timerInGameplay.Get() : nullptr;
  // A big event shows what is left of the target, an ordinary fight what was dealt: with a target
  // of 5000 and 1200 dealt, the bar gets 3800 or 1200.
  if (bar) bar->SetDamageDone(GameManager::IsBigEvent ? target - damageDealt : damageDealt);
  // Reaching the target ends a big event through the same call as running out of time. The bar is
  // written first, so it already holds the last value.
  if (GameManager::IsBigEvent && target - damageDealt <= 0 && fight) fight->OnTimeEnd();
}

// ---------------------------------------------------------------- fire

void WorldBossController::StartFire(bool flameBreath) {
  // Starts a fire that ends in stages: at 2.5 seconds the flames, their sound and the dimming
  // stop, at 3.5 the burned ground begins to fade, and at 5 the fire can no longer burn. The last
  // stage comes later so that flames still in the air after the stop go on counting.
  isWhileFlameBreath = flameBreath;
  ToggleBurnedGround(true);
  isWhileFire = true;
  // The base reach around each particle. FireStep widens napalm's 120 by 1.5 to 1.75, so it really
  // covers 180 to 210, while the breath keeps its 150.
  distToDealDamageFromFire = flameBreath ? 150.0f : 120.0f;
  Shake(50, 1.5f);
  if (VARNAudioManager* audio = VARNAudioManager::Instance(); audio && sfxDragonFire)
    audio->PlayStopableSFX(sfxDragonFire, false, true);
  // The breath sweeps low along the ground; napalm is thrown high and rains
  // down on the near half.
  if (::Engine::ParticleSystem* fire = flameParticles.Get()) {
    ::Engine::ParticleLook look = fire->Look();
    look.direction = flameBreath ? 195.0f : 150.0f;
    look.gravity = flameBreath ? 260.0f : 700.0f;
    // The look has to be in place before Play, so that the new flames fly with this attack's
    // direction and gravity.
    fire->SetLook(look);
    fire->Play();
  }
  VARNUtils::WaitForSecondsGlobal(this, 2.5f, VARNUtils::Action([this] {
                                    if (::Engine::ParticleSystem* fire = flameParticles.Get()) fire->Stop();
                                    if (VARNAudioManager* audio = VARNAudioManager::Instance())
                                      audio->StopStopableSFX(false);
                                    ToggleDimmerShadow(false);
                                  }));
  VARNUtils::WaitForSecondsGlobal(this, 3.5f, VARNUtils::Action([this] { ToggleBurnedGround(false); }));
  VARNUtils::WaitForSecondsGlobal(this, 5, VARNUtils::Action([this] { isWhileFire = false; }));
}

// Decides whether the hero stands in fire and deals the damage on a separate clock. The particle
// scan is the costly part and runs only every few frames; between scans the last answer holds.
void WorldBossController::FireStep(float deltaTime) {
  isOpponentInFire = false;
  bool closeRange = false;
  CharacterBase* hero = opponent.Get();
  if (isWhileFire && hero) {
    flameCheckTicks -= deltaTime;
    if (flameCheckTicks > 0) {
      isOpponentInFire = isOpponentInFirePrevious;
    } else {
      const ::Engine::ParticleSystem* fire = flameParticles.Get();
      // Sized only here, before the one read that needs it.
      if (fire && particles.size() < static_cast<size_t>(fire->MaxParticles()))
        particles.resize(static_cast<size_t>(fire->MaxParticles()));
      // Only the first count entries are live; whatever lies behind them in the buffer is left
      // from earlier scans.
      const int count = fire ? fire->GetParticles(particles) : 0;
      const float heroX = hero->X(), heroY = hero->YCenter();
      const bool near = heroX > NearHalfX;
      const float offsetY = isWhileFlameBreath ? flameBreathParticleOffsetY : napalmParticleOffsetY;
      // One particle in reach is enough, so the scan ends at the first.
      for (int i = 0; i < count && !isOpponentInFire; ++i) {
        const ::Engine::LiveParticle& p = particles[static_cast<size_t>(i)];
        float factor = 1;
        if (!isWhileFlameBreath) {
          // Napalm reaches further as a particle ages: fresh, the ratio is 1 and is raised to 1.5;
          // with 1.8 of 3 seconds left it is 1.67; from about half its life on it stays at 1.75. A
          // particle with no life left takes 1.75 directly, which avoids dividing by zero. Against
          // a near hero the widest reach applies.
          factor = near ? 1.75f
                        : std::clamp(p.remainingLifetime > 0 ? p.startLifetime / p.remainingLifetime : 1.75f, 1.5f,
                                     1.75f);
        }
        const float radius = factor * distToDealDamageFromFire;
        const float dx = p.x - heroX, dy = p.y + offsetY - heroY;
        // Squared distances are compared, which saves a square root for each particle.
        if (dx * dx + dy * dy < radius * radius) {
          isOpponentInFire = true;
          closeRange = !isWhileFlameBreath && near;
        }
      }
      // A burning hero is checked again after 0.25 seconds, one outside the flames already after
      // 0.1, so stepping into the fire is noticed sooner than leaving it.
      flameCheckTicks = isOpponentInFire ? 0.25f : 0.1f;
    }
  }
  // Stored in every frame, also without a fire, so a new fire does not begin with the last one's
  // answer.
  isOpponentInFirePrevious = isOpponentInFire;
  // This clock runs outside fire too, so the first burning frame can hit at once; after that there
  // is one try per 0.1 seconds, and a dodged try uses up its turn as well.
  damageTicks -= deltaTime;
  if (damageTicks <= 0 && isOpponentInFire) {
    damageTicks = 0.1f;
    if (CanDealDamage()) Hit(AttackType::Fire, closeRange);
  }
}

// ---------------------------------------------------------------- screen effects and sounds

void WorldBossController::Shake(float strength, float time) const {
  if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance()) camera->Shake(strength, time);
}

void WorldBossController::PlaySound(const Sound& clip) const {
  if (VARNAudioManager* audio = VARNAudioManager::Instance(); audio && clip) audio->PlayOneShoot(clip);
}

void WorldBossController::DragonRoar() { PlaySound(sfxDragonRoar); }
void WorldBossController::ShakeShort() {
  PlaySound(sfxDragonStomp);
  Shake(50, 0.35f);
}
void WorldBossController::ShakeLong() { Shake(50, 1.75f); }
void WorldBossController::ShakeWhileEarthquake() { Shake(65, 1.5f); }
void WorldBossController::PlayTailSlapSfx() { PlaySound(sfxDragonTailSlap); }
void WorldBossController::PlayEarthquakeSfx() { PlaySound(sfxDragonEarthquake); }

namespace {

// Looked up at each use and null if any link is missing; both toggles then leave the scene as it
// is.
EnvironmentController* EnvironmentOf() {
  GameManager* fight = GameManager::Instance();
  ::Engine::GameObject* environment = fight ? fight->Environment.Get() : nullptr;
  return environment ? environment->GetComponent<EnvironmentController>() : nullptr;
}

}  // namespace

// The ground burns in quickly, to an alpha of 0.75, and fades out three times as slowly, so its
// marks are still visible after the fire has stopped burning.
void WorldBossController::ToggleBurnedGround(bool on) {
  EnvironmentController* environment = EnvironmentOf();
  if (environment && environment->burnedGround)
    SpriteAlphaTween(environment->burnedGround, on ? 0.75f : 0.0f, on ? 1.0f : 3.0f);
}

// Attack switches this on before the flames exist and StartFire's first delayed step switches it
// off, so the two calls belong together across both methods.
void WorldBossController::ToggleDimmerShadow(bool on) {
  EnvironmentController* environment = EnvironmentOf();
  if (environment && environment->dimmerTexture)
    SpriteAlphaTween(environment->dimmerTexture, on ? 1.0f : 0.0f, on ? 3.0f : 2.5f);
}

}  // namespace Quenthal
