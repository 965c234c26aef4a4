/*
 * Links the world boss state and the fight rigs to the managers that do the work: server requests,
 * the reward table, the mailbox and the dragon. RegisterWorldBossServices places the functions of
 * the unnamed namespace into neighbour entries, so callers reach them only through those entries.
 * Server replies are cut down to plain structs before the caller's callback sees them. The rig
 * entry is separate from the rest: it fires for a created world boss rig and turns it into the
 * dragon by adding clips, fire and a controller.
 */
#include "screens/modes/worldboss/WorldBossServices.h"

#include <functional>
#include <utility>

#include "combat/fighters/FighterNeighbours.h"
#include "combat/rig/RigClipTable.h"
#include "combat/rig/SkeletonController.h"
#include "core/logging/Log.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "net/server/MultiplayerState.h"
#include "net/server/models/WorldBossArgs.h"
#include "screens/clans/RequestManager.h"
#include "screens/modes/worldboss/WorldBossController.h"
#include "screens/modes/worldboss/WorldBossManager.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManager.h"
#include "state/WorldBossData.h"

namespace Quenthal {

namespace {

using W = WorldBossNeighbours;

bool GameServerInitialized() { return OPLUX::MultiplayerState::isInitialized; }

// The values are matched by position, not by name, so their order has to follow
// WorldBossSessionInfo. Swapping two of the same type would still compile and show the wrong
// number.
WorldBossSessionInfo SessionOf(const OPLUX::GetWorldBossInfoArgs& args) {
  return {args.bossType,           args.bossRemainingTime,  args.bossFreeFights,   args.bossPaidFights,
          args.endOfTimeDaily,     args.bossFightersAmount, args.bossHeroesDamage, args.bossCurrentIndex};
}

// Both callbacks are moved into the request, which holds them until the answer arrives. The
// wrapper translates the server's args, so the caller never handles the network type.
void GetWorldBossInfo(std::function<void(const WorldBossSessionInfo&)> done, std::function<void()> failed) {
  RequestManager::GetWorldBossInfo(
      RequestManager::Callback<OPLUX::GetWorldBossInfoArgs>(
          [done = std::move(done)](const OPLUX::GetWorldBossInfoArgs& args) { done(SessionOf(args)); }),
      RequestManager::PlainCallback(std::move(failed)));
}

void ReportWorldBossFightResult(float damage, std::function<void(const WorldBossReportReply&)> done,
                                std::function<void()> failed) {
  using Reply = OPLUX::ReportWorldBossFightResultAndGetHighscoresArgs;
  RequestManager::ReportWorldBossFightResult(
      damage,
      RequestManager::Callback<Reply>([done = std::move(done)](const Reply& reply) {
        // Three values of the reply go on, again by position: free fights, heroes' damage,
        // fighters amount.
        done({reply.bossFreeFights, reply.bossHeroesDamage, reply.bossFightersAmount});
      }),
      RequestManager::PlainCallback(std::move(failed)));
}

// Flattens the manager's table for one boss into a list, keeping each entry's position key beside
// its threshold, item name and quantity. Without a manager the list is empty, which a caller can't
// tell from a boss that has no damage rewards.
std::vector<WorldBossDamageReward> GetDmgRewards(int32_t bossId) {
  std::vector<WorldBossDamageReward> rewards;
  WorldBossManager* manager = WorldBossManager::Instance();
  if (!manager) return rewards;
  for (const auto& [position, reward] : manager->GetDmgRewards(bossId))
    rewards.push_back({position, reward.requiredValue, WorldBossManager::ItemName(reward), reward.quantity});
  return rewards;
}

// Both conditions are needed: an initialized mailbox that has lost its server does not count as
// ready.
bool MailboxReady() { return MailboxManager::isInitialized && MailboxManager::isConnectedToServer; }

// A free function: the mailbox's event knows it by itself, so it is added at
// most once and removed by handing it back.
void CheckMissedRewardsOnceReady() {
  // The state is looked up when the event fires, not when the handler is added, so nothing happens
  // if it is gone by then.
  if (SharedManager* state = SharedManager::Instance()) state->worldBossData.CheckMissedRewards();
}

// Removing first makes a repeated call with true end with one subscription instead of two. The
// order matters: adding and then removing would take away the handler just added. With false, only
// the removal is done.
void WaitForMailbox(bool wait) {
  const ::Engine::Delegate<void()> check(&CheckMissedRewardsOnceReady);
  MailboxManager::MailboxIsReady.Remove(check);
  if (wait) MailboxManager::MailboxIsReady.Add(check);
}

// Returns false at once without a mailbox; otherwise the answer is the mailbox's own.
bool SendRewardMessage(const std::string& title, const std::string& text, const std::map<std::string, int32_t>& items,
                       const std::string& type) {
  MailboxManager* mailbox = MailboxManager::Instance();
  return mailbox && mailbox->SendRewardMessage(title, text, items, type);
}

// ---------------------------------------------------------------- the dragon

using Clips = std::vector<std::shared_ptr<::Engine::AnimationClip>>;

// The dragon's six clips, read once; none (logged) when the table is refused.
const Clips& DragonClips() {
  // The static's initializer runs on the first call only. A failed load is kept as well: the empty
  // list is handed out for the rest of the run, and the error is logged once, not per dragon.
  static const Clips clips = [] {
    // Stays the logged reason when the text does not load, because Parse is not called then.
    std::string error = "unreadable";
    const auto text = ::Engine::Resources::LoadText("Rig/clips/Dragon");
    auto parsed = text ? RigClipTable::Parse(*text, error) : std::nullopt;
    if (!parsed) ::Orvandel::Log::Error("World boss: the dragon's clip table is refused (" + error + ")");
    return parsed.value_or(Clips{});
  }();
  return clips;
}

// The dragon's fire: flames that stay where they were breathed, each
// living a second or so, coloured from yellow to a dark red.
::Engine::ParticleSystem* MakeFire(::Engine::Transform* mouth) {
  ::Engine::GameObject* object = ::Engine::GameObject::Create("FlameParticles", mouth);
  auto* fire = object->AddComponent<::Engine::ParticleSystem>();
  // Keeps the flames from starting along with their object; they wait to be played.
  fire->SetPlayOnAwake(false);
  fire->SetLoop(true);
  fire->SetDuration(2.5f);
  // The cap leaves headroom: 160 flames a second living 1.1 seconds give about 176 alive at once,
  // well below 500.
  fire->SetMaxParticles(500);
  fire->SetRateOverTime(160);
  fire->SetStartLifetime(1.1f);
  fire->SetStartSpeed(520);
  fire->SetStartSize(70);
  fire->SetStartColor(::Engine::MinMaxGradient(::Engine::Color{1, 0.85f, 0.3f, 0.95f}, ::Engine::Color{1, 0.45f, 0.1f, 0.9f}));
  ::Engine::ParticleLook look;
  look.picture = "Fight/worldBossFlame";
  look.direction = 195;
  look.spread = 24;
  look.radius = 12;
  look.gravity = 260;
  look.endSize = 2.2f;
  look.endAlpha = 0;
  look.endTint = {0.55f, 0.12f, 0.05f, 1};
  look.spin = 90;
  look.flicker = 0.35f;
  look.space = ::Engine::ParticleSimulationSpace::World;
  fire->SetLook(look);
  return fire;
}

// Puts the fight's dragon on a world boss rig: its clips, its fire and the
// controller, whose operations the clips' key frames call.
void PutDragonOn(SkeletonController& rig) {
  ::Engine::GameObject* object = rig.GetGameObject();
  // The controller doubles as the mark of a finished dragon. A second call for the same rig stops
  // here, before clips, fire or events could be added twice.
  if (object->GetComponent<WorldBossController>()) return;
  ::Engine::Animation* clips = rig.Animation_component();
  if (clips)
    for (const auto& clip : DragonClips()) clips->AddClip(clip);
  ::Engine::Transform* head = object->GetTransform()->Find("Container/Hips/Body/Head");
  ::Engine::ParticleSystem* fire = MakeFire(head ? head : object->GetTransform());
  // The fire already hangs under the head, or under the rig's own transform if that path is not
  // found, so the controller gets a particle system either way. The clips pointer may be null, in
  // which case no clip was added.
  auto* dragon = object->AddComponent<WorldBossController>();
  dragon->animationController = clips;
  dragon->flameParticles = fire;
  dragon->EffectsContainer = rig.EffectsContainer;
  // The dragon's own sounds, by their names in the clip table.
  ::Engine::AudioSystem& audio = ::Engine::AudioSystem::Install(::Engine::Runtime::Require());
  dragon->sfxDragonStomp = audio.FindClip("DragonStomp");
  dragon->sfxDragonEarthquake = audio.FindClip("DragonEarthquake");
  dragon->sfxDragonFire = audio.FindClip("DragonFire");
  dragon->sfxDragonRoar = audio.FindClip("DragonRoar");
  dragon->sfxDragonTailSlap = audio.FindClip("DragonTailSlap");
  dragon->sfxDragonBeforeFire = audio.FindClip("DragonBeforeFire");
  // Comes last, so the controller's animation, flames and sounds are filled in before a key frame
  // can call one of its operations.
  dragon->RegisterClipEvents(::Engine::AnimationEventReceiver::On(*object));
}

}  // namespace

// Each entry is a function-local static, built the first time this runs; calling it again adds
// nothing. An entry's signature has to match its neighbour's, so a changed parameter must be
// changed in both places.
void RegisterWorldBossServices() {
  static NeighbourEntry<void(SkeletonController&)> dragon{FighterNeighbours::WorldBossRigCreated, &PutDragonOn};
  static NeighbourEntry<bool()> initialized{W::GameServerInitialized, &GameServerInitialized};
  static NeighbourEntry<void(std::function<void(const WorldBossSessionInfo&)>, std::function<void()>)> info{
      W::GetWorldBossInfo, &GetWorldBossInfo};
  static NeighbourEntry<void(float, std::function<void(const WorldBossReportReply&)>, std::function<void()>)> report{
      W::ReportWorldBossFightResult, &ReportWorldBossFightResult};
  static NeighbourEntry<std::vector<WorldBossDamageReward>(int32_t)> rewards{W::GetDmgRewards, &GetDmgRewards};
  static NeighbourEntry<bool()> mailboxReady{W::MailboxReady, &MailboxReady};
  static NeighbourEntry<void(bool)> waitForMailbox{W::WaitForMailbox, &WaitForMailbox};
  static NeighbourEntry<bool(const std::string&, const std::string&, const std::map<std::string, int32_t>&,
                             const std::string&)>
      mail{W::SendRewardMessage, &SendRewardMessage};
}

}  // namespace Quenthal
