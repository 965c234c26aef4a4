/*
 * Moves the tutorial's tracks from step to step. A setter passes its track to Advance, which
 * reports a change and writes the step in memory, and then to Store, which puts the step's number
 * under the track's key; the first fight and the skills keep some steps out of the save. The
 * fight-and-inventory setter also releases the back-key locks handed over through
 * HoldUntilNextStep. The constructor and destructor add the manager to, and take it from, the
 * sources through which other code reads its progress.
 */
#include "screens/tutorial/TutorialManager.h"

#include <limits>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "config/CurrentSource.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "config/analytics/PlayersEvaluationManager.h"
#include "core/logging/Log.h"
#include "engine/math/Mathf.h"
#include "sdk/providers/ExponeaProvider.h"

namespace Quenthal {
namespace {

constexpr const char* kTimeFromLastStepKey = "time_from_last_step";
// Seconds of play when the last step was reached.
constexpr SavedRange<int32_t> kTimeFromLastStepRange{0, std::numeric_limits<int32_t>::max()};

}  // namespace

// The tracks are already built when this body runs, so a reader coming through these sources finds
// them initialized.
TutorialManager::TutorialManager() {
  FillStepNumbers();
  CurrentSource<ITutorialProgress>::Set(*this);
  FightPauseBlockers::Add(*this);
  CurrentSource<ITutorialFights>::Set(*this);
}

// This body runs before the members are destroyed, so the manager leaves the sources while its
// tracks still exist.
TutorialManager::~TutorialManager() {
  CurrentSource<ITutorialProgress>::Clear(*this);
  FightPauseBlockers::Remove(*this);
  CurrentSource<ITutorialFights>::Clear(*this);
}

void TutorialManager::FightAndInventoryWritten(EnumTutorialFightAndInventoryStep step) {
  if (step == EnumTutorialFightAndInventoryStep::Finished) Players_Evaluation::PlayersEvaluationManager::TutorialFinished();
}

template <class Step>
void TutorialManager::Advance(TutorialTrack<Step>& track, Step step, bool sendEvent) {
  // The comparison has to come before the write below, after which the two would be equal. Moving
  // the entry track to Finished reports EntryStep_Finished; setting the current step again reports
  // nothing.
  if (sendEvent && step != static_cast<Step>(track))
    SendExponeaMessage(std::string(track.Prefix()) + std::string(EnumName(step)));
  track = step;
}

// The save holds the enumerator's number, so renumbering a step enumeration would change what
// existing saves mean.
template <class Step>
void TutorialManager::Store(const TutorialTrack<Step>& track, Step step) {
  VARNSaveLoadManager::Instance().SetIntFromCore(track.Key(), static_cast<int32_t>(step));
}

template <class Step>
void TutorialManager::AdvanceAndStore(TutorialTrack<Step>& track, Step step) {
  Advance(track, step);
  Store(track, step);
}

void TutorialManager::SetTutorialEntryStep(EnumTutorialEntryStep step, bool sendEvent) {
  Advance(currentTutorialEntryStep, step, sendEvent);
  // The first fight's earlier steps live in memory only: a restart mid-fight
  // begins it again.
  if (step != EnumTutorialEntryStep::Finished) return;
  Store(currentTutorialEntryStep, step);
  VARNSaveLoadManager::Instance().Save();
}

void TutorialManager::SetTutorialFightAndInventoryStep(EnumTutorialFightAndInventoryStep step) {
  // Taken before the write, since afterwards the track already stands at step. Setting the current
  // step again therefore keeps the locks held.
  const bool moved = step != static_cast<EnumTutorialFightAndInventoryStep>(currentTutorialFightAndInventoryStep);
  AdvanceAndStore(currentTutorialFightAndInventoryStep, step);
  if (moved && !heldUntilNextStep_.empty()) {
    heldUntilNextStep_.clear();
    ::Orvandel::Log::Info("Tutorial: back key given back at " + std::string(EnumName(step)));
  }
}

// Takes the tokens over: held ones move into the member, which can gather those of several calls,
// and the rest go with the parameter. The locks last until a real change of step clears the list
// or the manager is destroyed.
void TutorialManager::HoldUntilNextStep(std::vector<::Engine::LockToken> locks, const std::string& from) {
  size_t held = 0;
  for (auto& lock : locks)
    if (lock.IsHeld()) heldUntilNextStep_.push_back(std::move(lock)), ++held;
  if (held)
    ::Orvandel::Log::Info("Tutorial: back key held from " + from + " until the next step of " +
                          std::string(EnumName(
                              static_cast<EnumTutorialFightAndInventoryStep>(currentTutorialFightAndInventoryStep))));
}

void TutorialManager::SetTutorialQuickFightStep(EnumTutorialQuickFightStep step) {
  AdvanceAndStore(currentTutorialQuickFightStep, step);
}

void TutorialManager::SetTutorialSkillsStep(EnumTutorialSkillsStep step) {
  // UpgradeSkill is still reported and kept in memory here; only its store is skipped.
  Advance(currentTutorialSkillsStep, step);
  // The key keeps the step before, so a restart shows the skills button again.
  if (currentTutorialSkillsStep == EnumTutorialSkillsStep::UpgradeSkill) return;
  Store(currentTutorialSkillsStep, step);
}

void TutorialManager::SetTutorialAscendStep(EnumTutorialTierAndAscendStep step) {
  AdvanceAndStore(currentTutorialAscendStep, step);
}

void TutorialManager::SetTutorialSponsorChestStep(EnumTutorialSponsorChest step) {
  AdvanceAndStore(currentTutorialSponsorChest, step);
}

void TutorialManager::SetTutorialSkinStep(EnumTutorialSkinStep step) {
  AdvanceAndStore(currentTutorialSkinStep, step);
}

void TutorialManager::SetTutorialFirstLose(EnumTutorialFirstLose step) {
  AdvanceAndStore(currentTutorialFirstLose, step);
}

void TutorialManager::SetTutorialClans(EnumTutorialClans step) {
  AdvanceAndStore(currentTutorialClans, step);
}

void TutorialManager::SetTutorialNewItem(EnumTutorialNewItem step) {
  AdvanceAndStore(currentTutorialNewItem, step);
}

void TutorialManager::SetTutorialSpecialEvents(EnumTutorialSpecialEvents step) {
  AdvanceAndStore(currentTutorialSpecialEvents, step);
}

void TutorialManager::SetTutorialNewCharacters(EnumTutorialNewCharacters step) {
  AdvanceAndStore(currentTutorialNewCharacters, step);
}

void TutorialManager::SendExponeaMessage(const std::string& stepName) {
  const int32_t playTime = ::Engine::Mathf::ToInt(PM::ExponeaProvider::GetActualTimeInGame());
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // The fallback is playTime itself, so a first report gives 0. With 120 stored and 200 now, the
  // report says 80, and 200 becomes the start of the next interval.
  const int32_t lastStep = save.GetIntFromCore(kTimeFromLastStepKey, playTime, kTimeFromLastStepRange);
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnTutorialStep(stepName, ::Engine::Mathf::SaturateToInt(int64_t{playTime} - lastStep));
  // Written even when there is no analytics manager, so the next interval still starts from this
  // step.
  save.SetIntFromCore(kTimeFromLastStepKey, playTime);
}

// Without a tutorial manager the answer is false, the same as for an unfinished track.
bool ItemIcon::NewItemTutorialFinished() {
  auto* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->currentTutorialNewItem == EnumTutorialNewItem::Finished;
}

}  // namespace Quenthal
