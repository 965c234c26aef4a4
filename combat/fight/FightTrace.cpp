/*
 * Writes a running fight to Output as text: a header, a line for each late update with a fight,
 * and lines starting with # for the result and the fight's analytics. Start subscribes to the
 * analytics event and takes the first wall-clock reading. The event handler only queues its lines;
 * LateUpdate writes them after the frame's own line, so an event never splits a frame. OnDestroy
 * unsubscribes and logs how fast the fight ran.
 */
#include "combat/fight/FightTrace.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <ostream>
#include <string_view>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "sdk/providers/PropertyMap.h"

namespace Quenthal {
namespace {

char Flag(bool on, char letter) { return on ? letter : '-'; }

// Fixed decimals: the same value always reads the same, and a change in the
// third decimal of a position is a fight that went another way.
std::string Number(float value) { return fmt::format("{:.3f}", value); }

// The fight's own analytics events; the others (rewards and the like) have
// their own reports.
constexpr std::string_view kFightEvents[] = {"level_start", "level_end", "level_end_unit"};
// Event properties read from the wall clock, which differ from run to run.
constexpr const char* kWallClockProperties[] = {"level_duration"};
// Stands in for a wall-clock value; the key stays, so the trace still shows that the property was
// sent.
constexpr const char* kMasked = "*";

using AnalyticsHandler = Engine::Delegate<void(const std::string&, const PM::PropertyMap&)>;

// A steady clock has no calendar meaning, so only the difference of two readings is used.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string FightTrace::FighterPart(const std::string& label, const CharacterBase* fighter) {
  // A missing fighter still writes its label.
  if (!fighter) return label + " gone";
  std::string part = fmt::format("{} x={} y={} hp={}", label, Number(fighter->X()), Number(fighter->Y()),
                                 Number(fighter->HP));
  const SkeletonController* rig = fighter->Skeleton.Get();
  // Eight dashes keep the acts column as wide as the eight flags below.
  if (!rig) return part + " clip=- attack=- acts=--------";
  // One fixed place per flag: a flipped fighter in mid-jump reads -J-----L.
  const std::string acts{Flag(rig->IsWhileDying, 'D'),       Flag(rig->IsWhileJump, 'J'),
                         Flag(rig->IsWhileRoll, 'R'),        Flag(rig->IsWhileBlock, 'B'),
                         Flag(rig->IsWhileHit, 'H'),         Flag(rig->IsWhileAttack, 'A'),
                         Flag(rig->IsWhileAttackChain, 'C'), Flag(rig->IsFlipped, 'L')};
  return part + fmt::format(" clip={} attack={} acts={}", EnumName(rig->CurrentAnimation), EnumName(rig->AttackType),
                            acts);
}

std::string FightTrace::FrameLine(const GameManager& fight, int64_t frame) {
  std::string line = fmt::format(
      "{} started={:d} finished={:d} controls={:d} afterShowForce={:d} paused={:d} result={:d} auto={:d}", frame,
      fight.isGameStarted, fight.IsGameFinished, fight.IsControlsAvailable, fight.IsAfterShowForceAnimation,
      fight.isGamePaused, fight.IsResultPopupShown, GameManager::SimulateAI);
  // The label is the list index, and a null entry still writes its part, so the labels after it do
  // not shift.
  for (size_t i = 0; i < fight.Players.size(); ++i)
    line += " | " + FighterPart(fmt::format("P{}", i), fight.Players[i].Get());
  for (size_t i = 0; i < fight.Enemies.size(); ++i)
    line += " | " + FighterPart(fmt::format("E{}", i), fight.Enemies[i].Get());
  return line;
}

std::string FightTrace::ResultLine(const GameManager& fight) {
  const GameManager::RewardsPaid& paid = fight.lastRewards;
  return fmt::format("# result won={:d} stars={} gold={} diamonds={} skillPoints={} chestTokens={}", fight.isWon,
                     fight.justAchivedStars, paid.gold, paid.diamonds, paid.skillPoints, paid.chestTokens);
}

std::string FightTrace::AnalyticsLine(const std::string& eventName, const PM::PropertyMap& properties) {
  // The masking is done on a copy, as the event's own properties are not this trace's to change.
  PM::PropertyMap shown = properties;
  for (const char* key : kWallClockProperties)
    if (shown.Contains(key)) shown.Set(key, kMasked);
  return fmt::format("# analytics {} {}", eventName, shown.ToCompactJson());
}

void FightTrace::Start() {
  // Without an output nothing is subscribed and listening_ is not set, so OnDestroy has nothing to
  // undo.
  if (!Output) return;
  *Output << Header << '\n';
  ExponeaManager::EventTracked().Add(AnalyticsHandler::Bind(this, &FightTrace::OnAnalyticsEvent));
  listening_ = true;
  wallStart_ = wallLast_ = WallSeconds();
}

void FightTrace::OnDestroy() {
  // Bound to the same object and method as in Start, to take out that subscription before this
  // object is gone.
  if (listening_)
    ExponeaManager::EventTracked().Remove(AnalyticsHandler::Bind(this, &FightTrace::OnAnalyticsEvent));
  listening_ = false;
  if (!Output || frame_ == 0) return;
  // Ends at the last traced frame, not at destruction, so idle time after it does not lower the
  // speed. For example, 30 s of fight in 1.5 s of wall time logs 20.
  const double wall = wallLast_ - wallStart_;
  Engine::Debug::Log(fmt::format("FightTrace: {} frames, {:.2f} s of fight in {:.3f} s: {:.0f} simulated seconds per "
                                 "wall second",
                                 frame_, simulated_, wall, wall > 0 ? simulated_ / wall : 0.0));
}

void FightTrace::OnAnalyticsEvent(const std::string& eventName, const PM::PropertyMap& properties) {
  // Other events are dropped before any text is built for them.
  if (std::find(std::begin(kFightEvents), std::end(kFightEvents), eventName) == std::end(kFightEvents)) return;
  pendingAnalytics_.push_back(AnalyticsLine(eventName, properties));
}

void FightTrace::LateUpdate() {
  const GameManager* fight = GameManager::Instance();
  if (!Output || !fight) return;
  *Output << FrameLine(*fight, frame_++) << '\n';
  // Unscaled time, so a changed game speed does not stretch or shrink the total.
  simulated_ += Engine::Time::UnscaledDeltaTime();
  wallLast_ = WallSeconds();
  // The popup flag can stay set for many frames; resultWritten_ lets the result through on the
  // first one only.
  if (fight->IsResultPopupShown && !resultWritten_) {
    resultWritten_ = true;
    *Output << ResultLine(*fight) << '\n';
  }
  // Lines queued while there is no fight wait here until the next frame that is written.
  for (const std::string& line : pendingAnalytics_) *Output << line << '\n';
  pendingAnalytics_.clear();
}

}  // namespace Quenthal
