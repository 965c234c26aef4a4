/*
 * Plays the peer's side of a real-time fight on this device. Setup binds the button actions to the
 * opponent's fighter and subscribes to the network events; messageRecived then turns each message
 * into a button press or hands it to a handler. Positions come in messages of their own or
 * attached to others, and start glides that Update or FixedUpdate works off step by step. A damage
 * message brings the health that the local fighter ends up with. A lost connection freezes the
 * fighter concerned, and losing this device's own can also cost the fight. The network events
 * outlive the controller, so it has to unsubscribe before it goes.
 */
#include "combat/realtime/RealTimeInputController.h"

#include <algorithm>
#include <cmath>

#include "app/popups/VARNPopupManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/FightsTunables.h"
#include "config/tuning/TuningReads.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/Utf8.h"
#include "net/realtime/EffectRollsText.h"
#include "net/realtime/Networking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using Message = RealTimePVP_MessageEnum;
using ::Orvandel::Networking::IPlayer;
using ::Orvandel::Networking::NetworkValue;
namespace Fights = PMBindings::Tuning::Fights;

constexpr float kConnectionLostToastSeconds = 2.5f;
// How much of a peer's dropped text a warning shows.
constexpr size_t kLoggedPeerText = 40;

using MessageHandler = ::Engine::Delegate<void(int32_t, const NetworkValue&, const NetworkValue&, const NetworkValue&)>;
using PlayerHandler = ::Engine::Delegate<void(const std::shared_ptr<IPlayer>&)>;
using ReasonHandler = ::Engine::Delegate<void(const std::string&)>;

// A missing fighter is written as the origin, so the text still has its two numbers.
std::string PositionText(const CharacterBase* fighter) {
  const Engine::Vector3 at = fighter ? fighter->Position() : Engine::Vector3{};
  return Engine::FloatToText(at.x) + ";" + Engine::FloatToText(at.y);
}

// "x;y" as two numbers; none when either does not read.
std::optional<Engine::Vector2> ReadPosition(std::string_view text) {
  const size_t mark = text.find(';');
  if (mark == std::string_view::npos) return std::nullopt;
  const std::optional<float> x = DamageText::Number(text.substr(0, mark));
  const std::optional<float> y = DamageText::Number(text.substr(mark + 1));
  // Infinity or NaN would end up in the fighter's transform, so such a position is dropped.
  if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
  return Engine::Vector2{*x, *y};
}

// A glide's start: no correction while the rig makes a move of its own.
void StartGlide(CharacterBase* fighter, Engine::Vector2 to, float& timer, Engine::Vector3& initial,
                Engine::Vector3& destination, Engine::Vector3& diff) {
  // Restarts the full glide time. The gap is measured from where the fighter stands now, so a
  // position that arrives in mid-glide replaces what was left of the old correction. z is kept.
  timer = RealTimeInputController::FullLerpTime;
  initial = fighter->Position();
  destination = {to.x, to.y, initial.z};
  diff = {destination.x - initial.x, destination.y - initial.y, 0};
  if (const SkeletonController* rig = fighter->Skeleton.Get())
    if (rig->IsWhileCharge || rig->IsWhileJumpBack || rig->IsWhileShadowJump) timer = 0;
}

void GlideStep(CharacterBase* fighter, float& timer, const Engine::Vector3& diff, float dt) {
  // The last test also guards the division below: a glide time of zero turns the correction off.
  if (!fighter || timer <= 0 || RealTimeInputController::FullLerpTime <= 0) return;
  timer = std::max(0.0f, timer - dt);
  Engine::Transform* t = fighter->GetTransform();
  const float share = dt / RealTimeInputController::FullLerpTime;
  t->SetPosition(t->Position() + Engine::Vector3{diff.x * share, diff.y * share, 0});
}

// An action that was never bound is skipped, so a message that comes early does no harm here.
void Press(const RealTimeInputController::Action& action) {
  if (action) action();
}

}  // namespace

// Repeats OnDestroy's call for a controller that is deleted without it; the subscribed_ flag makes
// a second call do nothing.
RealTimeInputController::~RealTimeInputController() { UnloadEvents(); }

// ---- set-up ----

void RealTimeInputController::Setup(CharacterBase* opponent, CharacterBase* localFighter) {
  // Read anew at each set-up, so a changed tuning value takes effect with the next fight that is
  // set up.
  SynchronizationInterval = PMBindings::Tuning::Read(Fights::REAL_TIME_PVP_SYNC_INTERVAL);
  FullLerpTime = PMBindings::Tuning::Read(Fights::REAL_TIME_PVP_GLIDE_TIME);
  targetEnemy = opponent;
  targetPlayer = localFighter;
  // Bound afresh: a second set-up must not press the opponent's buttons twice.
  onButtonAPressed = Action::Bind(opponent, &CharacterBase::ButtonA);
  onButtonAReleased = Action::Bind(opponent, &CharacterBase::ButtonARelease);
  onButtonBPressed = Action::Bind(opponent, &CharacterBase::ButtonJump);
  onButtonSkill1Pressed = Action::Bind(opponent, &CharacterBase::ButtonSkill01);
  onButtonSkill2Pressed = Action::Bind(opponent, &CharacterBase::ButtonSkill02);
  onButtonSkill3Pressed = Action::Bind(opponent, &CharacterBase::ButtonSkill03);
  onButtonLeft = Action::Bind(opponent, &CharacterBase::ButtonLeft_Continous);
  onButtonRight = Action::Bind(opponent, &CharacterBase::ButtonRight_Continous);
  onButtonLeftRighReleased = Action::Bind(opponent, &CharacterBase::ButtonLeftRightReleased_Continous);
  // Drops an earlier subscription first; without this a second set-up would handle each message
  // twice.
  UnloadEvents();
  Networking::onMessageRecived.Add(MessageHandler::Bind(this, &RealTimeInputController::messageRecived));
  Networking::PlayerDisconectedEvent.Add(PlayerHandler::Bind(this, &RealTimeInputController::playerDisconnected));
  Networking::DisconectedEvent.Add(ReasonHandler::Bind(this, &RealTimeInputController::myPlayerDisconnected));
  subscribed_ = true;
  // Lets AddInput accept an input again.
  isNetworkingInputDirty = false;
}

void RealTimeInputController::UnloadEvents() {
  if (!subscribed_) return;
  subscribed_ = false;
  // These three have to mirror the ones added in Setup, with the same object and method, or a
  // handler would stay behind in the event.
  Networking::onMessageRecived.Remove(MessageHandler::Bind(this, &RealTimeInputController::messageRecived));
  Networking::PlayerDisconectedEvent.Remove(PlayerHandler::Bind(this, &RealTimeInputController::playerDisconnected));
  Networking::DisconectedEvent.Remove(ReasonHandler::Bind(this, &RealTimeInputController::myPlayerDisconnected));
}

void RealTimeInputController::OnDestroy() { UnloadEvents(); }

// ---- positions ----

std::string RealTimeInputController::GetSynchronizationData() {
  // Both devices need the same setting, because the reader looks for the "$" part only in the
  // master mode.
  return SynchronizationOnMasterSide ? GetAllSynchronizationData() : GetMySynchronizationData();
}

std::string RealTimeInputController::GetMySynchronizationData() {
  const GameManager* fight = GameManager::Instance();
  return PositionText(fight ? fight->Player.Get() : nullptr);
}

std::string RealTimeInputController::GetAllSynchronizationData() {
  const GameManager* fight = GameManager::Instance();
  // The sender's own fighter comes first. For the receiver the sides are swapped: in "1;2$5;2" the
  // 1;2 moves its opponent and the 5;2 its local fighter.
  return GetMySynchronizationData() + "$" + PositionText(fight ? fight->Enemy.Get() : nullptr);
}

void RealTimeInputController::sendSynchronizationData() {
  // In the peer mode each device reports its own fighter. In the master mode the master client
  // reports both, and the other device sends nothing from here.
  if (!SynchronizationOnMasterSide) {
    Networking::SendMessage(NetworkTargets::Others, static_cast<int32_t>(Message::SYNCHRONIZATION_DATA),
                            GetMySynchronizationData());
  } else if (Networking::isMasterClient()) {
    Networking::SendMessage(NetworkTargets::Others, static_cast<int32_t>(Message::SYNCHRONIZATION_DATA),
                            GetAllSynchronizationData());
  }
}

void RealTimeInputController::handleSynchronizationData(const std::string& text) {
  // Anything from an "@" on is cut off, so just the coordinates are read; without an "@" the whole
  // text is kept.
  const std::string_view whole = std::string_view(text).substr(0, text.find('@'));
  std::string_view opponentPart = whole;
  std::string_view localPart;
  if (SynchronizationOnMasterSide) {
    const size_t mark = whole.find('$');
    opponentPart = whole.substr(0, mark);
    if (mark != std::string_view::npos) localPart = whole.substr(mark + 1);
  }
  CharacterBase* enemy = targetEnemy.Get();
  // With no opponent the local part is skipped as well.
  if (!enemy) return;
  // A part that does not read leaves a running glide as it is.
  if (const auto to = ReadPosition(opponentPart))
    StartGlide(enemy, *to, timerOnLerp, initialPosition, destinationPosition, diffPosition);
  if (!SynchronizationOnMasterSide || localPart.empty()) return;
  if (CharacterBase* player = targetPlayer.Get())
    if (const auto to = ReadPosition(localPart))
      StartGlide(player, *to, timerOnLerpPlayer, initialPositionPlayer, destinationPositionPlayer, diffPositionPlayer);
}

void RealTimeInputController::Glide(float dt) {
  // In the peer mode only the opponent glides. In the master mode the master client moves neither
  // fighter, since its positions are the ones that count, and the other device moves both.
  if (!(SynchronizationOnMasterSide && Networking::isMasterClient()))
    GlideStep(targetEnemy.Get(), timerOnLerp, diffPosition, dt);
  if (SynchronizationOnMasterSide && !Networking::isMasterClient())
    GlideStep(targetPlayer.Get(), timerOnLerpPlayer, diffPositionPlayer, dt);
}

void RealTimeInputController::Update() {
  // The time is counted even while UseSynchronizationFrame is off, so switching it on can send at
  // once.
  synchronizationTime += Engine::Time::DeltaTime();
  if (UseSynchronizationFrame && synchronizationTime >= SynchronizationInterval) {
    // Set to zero, not reduced by the interval, so a long frame sends once. With an interval of
    // 0.1 s and frames of 0.04 s, it sends every third frame, at 0.12 s.
    synchronizationTime = 0;
    sendSynchronizationData();
  }
  // UseFixedUpdate picks one of the two updates; gliding in both would move the fighters too fast.
  if (!UseFixedUpdate) Glide(Engine::Time::DeltaTime());
}

void RealTimeInputController::FixedUpdate() {
  if (UseFixedUpdate) Glide(Engine::Time::FixedDeltaTime());
}

// ---- messages ----

void RealTimeInputController::messageRecived(int32_t id, const NetworkValue& param2, const NetworkValue&,
                                             const NetworkValue&) {
  // Only the first value of a message is used; the other two are ignored.
  const std::string text = ::Orvandel::Networking::TextOf(param2);
  switch (static_cast<Message>(id)) {
    case Message::BUTTON_A_PRESSED: Press(onButtonAPressed); break;
    case Message::BUTTON_A_RELEASED: Press(onButtonAReleased); break;
    case Message::BUTTON_B_PRESSED: Press(onButtonBPressed); break;
    case Message::BUTTON_LEFT: Press(onButtonLeft); break;
    case Message::BUTTON_RIGHT: Press(onButtonRight); break;
    case Message::BUTTON_LEFTRIGHT_RELEASED: Press(onButtonLeftRighReleased); break;
    case Message::BUTTON_SKILL1_PRESSED: Press(onButtonSkill1Pressed); break;
    case Message::BUTTON_SKILL2_PRESSED: Press(onButtonSkill2Pressed); break;
    case Message::BUTTON_SKILL3_PRESSED: Press(onButtonSkill3Pressed); break;
    case Message::SYNCHRONIZATION_DATA: handleSynchronizationData(text); break;
    case Message::DAMAGE_DATA: handleDamageData(text); break;
    case Message::EFFECTS_DATA: handleEffectsData(text); break;
    case Message::DODGE_DATA: handleDodgeData(); break;
    default: break;
  }
  // Damage and effect messages hold their position inside a longer text, which their handlers take
  // apart. For the other ids, unknown ones included, the whole text is read as a position.
  const bool carriesPosition = id != static_cast<int32_t>(Message::SYNCHRONIZATION_DATA) &&
                               id != static_cast<int32_t>(Message::DAMAGE_DATA) &&
                               id != static_cast<int32_t>(Message::EFFECTS_DATA);
  // Comes after the press, so StartGlide sees the rig as the press left it.
  if (carriesPosition && !::Orvandel::Networking::IsNone(param2) && SynchronizeOnOtherEvents)
    handleSynchronizationData(text);
}

void RealTimeInputController::handleDamageData(const std::string& text) {
  CharacterBase* player = targetPlayer.Get();
  CharacterBase* enemy = targetEnemy.Get();
  const GameManager* fight = GameManager::Instance();
  // A hit that arrives after the end must not change the result. Without a fight manager the hit
  // still counts.
  if (!player || (fight && fight->IsGameFinished)) return;
  DamageText::Refusal refusal{};
  const std::optional<DamageText::Message> message = DamageText::Read(text, &refusal);
  if (!message) {
    // The attacker decides the player's health: a record that cannot be
    // trusted is no hit at all, never a death.
    Engine::Debug::LogWarning(
        std::string("Real-time fight: a damage record is dropped (") +
        (refusal == DamageText::Refusal::TooFewFields ? "too few fields" : "its health is no number") + ")");
    return;
  }
  // The position is applied before the hit, so the glide is set up from where the fighter stood
  // when the message came.
  if (SynchronizeOnOtherEvents) handleSynchronizationData(message->position);
  const HitRecord& hit = message->hit;
  // The reader has kept the direction, pushes and freeze to their ranges.
  lastDamageDirection = hit.options.direction;
  // A fighter already frozen keeps its running freeze; a further hit does not restart it.
  if (hit.freezeTime && !player->IsWhileFreeze) player->Freeze(enemy, *hit.freezeTime);

  // A negative maximum would give std::clamp an upper bound below its lower one, which is
  // undefined.
  const float fullHealth = std::max(0.0f, player->MaxHP());
  // The attacker's flags, as this device's own hit rules would not decide
  // them again: no hurt sound, forced hurt, factor or skill of its own.
  GotDamageOptions options = hit.options;
  options.isFromRealTimePlayer = true;
  options.ignoreHurtAudio = options.forcedHurt = options.ignoreReceivedDamageFactor = options.isFromSkill = false;
  // The freeze was already dealt with above, so the options pass none on.
  options.freezeTime = 0;
  // 500 against a maximum of 300 counts as 300, and a negative damage as 0. The finite test comes
  // first because std::clamp would let NaN through.
  const float damage = std::isfinite(hit.damage) ? std::clamp(hit.damage, 0.0f, fullHealth) : 0.0f;
  // Run for the hit's reactions; the health it leaves is overwritten next.
  player->GotDamage(enemy, damage, options);

  // Must follow GotDamage: if that left 40 and the message says 35, the fighter has 35. The bar is
  // updated after this, so it shows the final number.
  player->HP = std::clamp(message->health, 0.0f, fullHealth);
  player->GlobalUpdateHPBar();
  const SkeletonController* rig = player->Skeleton.Get();
  // GotDamage may already have started the death, so Die is called only while the rig is not
  // dying.
  if (player->HP <= 0 && !(rig && rig->IsWhileDying)) player->Die(lastDamageDirection, false, false, true);
}

void RealTimeInputController::handleEffectsData(const std::string& text) {
  const std::optional<EffectRollsText::Message> message = EffectRollsText::Read(text);
  if (!message) {
    // Cut short: a garbled stream must not flood the log with the peer's text.
    Engine::Debug::LogWarning("Real-time fight: effect rolls \"" +
                              std::string(Engine::TruncateToCodePoints(text, kLoggedPeerText)) + "\" are dropped");
    return;
  }
  // The opponent is passed first and the local fighter second, with the rolls as the peer sent
  // them, so both devices work from the same results.
  if (GameManager* fight = GameManager::Instance())
    fight->HandleEffectsToApply(targetEnemy.Get(), targetPlayer.Get(), true, message->rolls);
  // Stands outside the fight test, so the position is used even if there is no fight manager.
  if (SynchronizeOnOtherEvents) handleSynchronizationData(message->synchronization);
}

void RealTimeInputController::handleDodgeData() {
  // The dodging fighter is the local one, and the opponent is passed as the one it dodges.
  if (CharacterBase* player = targetPlayer.Get()) player->Dodge(targetEnemy.Get());
}

// ---- timed inputs ----

void RealTimeInputController::AddInput(const CharacterGameInput& input) {
  // The first input wins: until the flag is cleared, later ones are dropped and not queued.
  if (isNetworkingInputDirty) return;
  isNetworkingInputDirty = true;
  // Sends a copy, so the caller may change or discard its own input afterwards.
  Networking::AddInput(std::make_shared<CharacterGameInput>(input));
}

bool RealTimeInputController::UseFpsBasedMovement() {
  // Read on first use and then kept; unlike the values in Setup, it is not read again by a second
  // set-up.
  if (!useFpsBasedMovement) useFpsBasedMovement = PMBindings::Tuning::Read(Fights::REAL_TIME_PVP_USE_FPS_MOVEMENT);
  return *useFpsBasedMovement;
}

// ---- connection loss ----

void RealTimeInputController::Freeze(CharacterBase* fighter) {
  // Does nothing unless there are both a fight and a fighter, so callers may pass null.
  if (GameManager* fight = GameManager::Instance(); fight && fighter) fight->FreezeDisconnectedFighter(fighter);
}

void RealTimeInputController::playerDisconnected(const std::shared_ptr<IPlayer>& player) {
  const std::shared_ptr<IPlayer> me = Networking::myPlayer();
  // One report a departure, whoever it names.
  if (ExponeaManager* analytics = ExponeaManager::Instance()) analytics->OnRealTimePVP("Disconnect", "opponent", "");
  // Compared by actor id, not by pointer. If either player is missing, the message counts as the
  // opponent's departure.
  if (player && me && player->actorID() == me->actorID()) {
    loseOwnConnection("the room dropped this player");
    return;
  }
  const GameManager* fight = GameManager::Instance();
  // The end of the fight only silences the log line; the opponent is frozen in either case.
  if (!fight || !fight->IsGameFinished) Engine::Debug::Log("Real-time fight: opponent left");
  Freeze(targetEnemy.Get());
}

void RealTimeInputController::myPlayerDisconnected(const std::string& reason) {
  if (ExponeaManager* analytics = ExponeaManager::Instance()) analytics->OnRealTimePVP("Disconnect", "player", reason);
  // Takes the same path as a room that dropped this player, so both end alike.
  loseOwnConnection(reason);
}

void RealTimeInputController::loseOwnConnection(const std::string& reason) {
  CharacterBase* player = targetPlayer.Get();
  // A dying rig keeps its fall: the freeze leaves its animation alone.
  Freeze(player);
  // Tested after the freeze, so the fighter is stopped even where no defeat follows.
  const GameManager* fight = GameManager::Instance();
  // A fight already decided, or left, takes no defeat from it.
  if (fight && (fight->IsGameFinished || fight->isGameExit)) return;
  Engine::Debug::Log("Real-time fight: connection lost (" + reason + ")");
  const CharacterBase* enemy = targetEnemy.Get();
  // The defeat needs an opponent who is still standing: with its HP at 0 the local fighter is not
  // made to die as well.
  if (player && enemy && enemy->HP > 0) {
    SharedManager::ShowMessage(VARNPopupManager::Localized("ID_REAL_TIME_PVP_CONNECTION_LOST"),
                               kConnectionLostToastSeconds);
    player->Die(1, false, false, false);
  }
}

}  // namespace Quenthal
