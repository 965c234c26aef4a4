/*
 * Turns a back-key press into one outcome by passing it through gates in a fixed order: cutscene,
 * forced action, lock, mentor, then the newest stacked action or the default. The counter decides
 * whether the key is locked, while the ledger only records who owns which levels; a released token
 * comes back through Unlock, so both kinds of lock share one count. Clear marks the ledgers so
 * that a later report can tell locks taken before it from newer ones.
 */
#include "app/popups/VARNBackButtonManager.h"

#include <algorithm>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/constants/VARNConstants.h"
#include "core/logging/Log.h"
#include "core/utility/TextUtility.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

std::string ActiveSceneName() {
  const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  return scene ? scene->Name() : std::string();
}

}  // namespace

VARNBackButtonManager::VARNBackButtonManager() = default;

VARNBackButtonManager::~VARNBackButtonManager() = default;

void VARNBackButtonManager::OnDestroy() {
  ReleaseInstance();
}

void VARNBackButtonManager::OnApplicationQuit() {
  // Goes first, so that locks the popup queue still holds are given back and don't appear in the
  // report.
  if (auto* popups = VARNPopupManager::Instance()) popups->ReleaseHeldAtExit();
  ReportHeldLocks("at exit");
}

// ---- Lock -------------------------------------------------------------------------------

void VARNBackButtonManager::Lock(bool ignoreDefaultBackButtonLocking) {
  if (ignoreDefaultBackButtonLocking)
    if (auto* popups = VARNPopupManager::Instance()) popups->ignoreDefaultBackButtonLocking = true;
  ++lockCounter_;
}

void VARNBackButtonManager::Unlock() {
  // Dropped on any unlock, even when levels remain: going from 2 to 1 leaves the key locked with
  // nothing to skip to.
  forcedAction = {};
  if (lockCounter_ >= 1) --lockCounter_;
}

void VARNBackButtonManager::ForceUnlock() {
  Clear();
  forcedAction = {};
  lockCounter_ = 0;
  // Without this, a token from before the reset could lower a newer holder's level, taking the
  // counter from 1 to 0 while that holder still relies on it.
  ledger_.VoidAll();
}

void VARNBackButtonManager::UnlockNewest() {
  // A successful release has already reached Unlock through the ledger's callback; calling it
  // again would take off two levels.
  if (!ledger_.ReleaseNewest()) Unlock();
}

Engine::LockToken VARNBackButtonManager::TakeLock(std::string holder, bool ignoreDefaultBackButtonLocking) {
  Lock(ignoreDefaultBackButtonLocking);
  return ledger_.Track(std::move(holder));
}

Engine::LockToken VARNBackButtonManager::Hold(std::string holder, bool ignoreDefaultBackButtonLocking) {
  auto* back = Instance();
  return back ? back->TakeLock(std::move(holder), ignoreDefaultBackButtonLocking) : Engine::LockToken{};
}

std::vector<std::string> VARNBackButtonManager::ReportHeldLocks([[maybe_unused]] std::string_view when,
                                                                bool sinceClear) {
  std::vector<std::string> held;
  auto* back = Instance();
  // The maximum value serves as no cutoff, so every held level is listed.
  const uint64_t keyMark = back && sinceClear ? back->clearMark_ : UINT64_MAX;
  const uint64_t inputMark = back && sinceClear ? back->clearInputMark_ : UINT64_MAX;
  if (back)
    for (auto& holder : back->ledger_.Holders(keyMark)) held.push_back("back key: " + holder);
  if (auto* ui = Engine::UIManager::Instance())
    for (auto& holder : ui->InputHolders(inputMark)) held.push_back("touch input: " + holder);
#ifndef NDEBUG
  for (const auto& line : held) ::Orvandel::Log::Error("Still held " + std::string(when) + ": " + line);
#endif
  return held;
}

void VARNBackButtonManager::Clear() {
  // While this mark is set the popup queue presents nothing and the quit question is not asked.
  if (auto* popups = VARNPopupManager::Instance()) popups->IsWhileHiding = false;
  backButtonActions_.clear();
  clearMark_ = ledger_.Mark();
  if (auto* ui = Engine::UIManager::Instance()) clearInputMark_ = ui->InputMark();
}

// ---- The stack ----------------------------------------------------------------------------

void VARNBackButtonManager::AddBackAction(Action action) { backButtonActions_.push_back(std::move(action)); }

void VARNBackButtonManager::PopAction() {
  if (!backButtonActions_.empty()) backButtonActions_.pop_back();
}

bool VARNBackButtonManager::RemoveAction(const Action& action) {
  for (auto it = backButtonActions_.rbegin(); it != backButtonActions_.rend(); ++it) {
    if (*it == action) {
      // A reverse iterator's base is one element further on, hence the step. With A, B, C and a
      // match on B, base() points at C and next(it).base() at B.
      backButtonActions_.erase(std::next(it).base());
      return true;
    }
  }
  return false;
}

void VARNBackButtonManager::PerformLastAction() {
  if (backButtonActions_.empty()) return;
  // Taken off the stack before it runs, since the action may itself push, remove or clear entries.
  Action action = std::move(backButtonActions_.back());
  backButtonActions_.pop_back();
  action.InvokeIfSet();
}

// ---- The key ------------------------------------------------------------------------------

void VARNBackButtonManager::Update() {
  if (!Engine::Input::GetKeyDown(Engine::Input::BackKey)) return;
  // Comes before the forced action, which therefore stays stored when the key is pressed in a
  // cutscene.
  if (VARNConstants::IsCutscene(ActiveSceneName())) return;
  if (forcedAction) {
    Action action = std::move(forcedAction);
    // Emptied before the call, so a new forced action set during it survives.
    forcedAction = {};
    action();
    return;
  }
  if (lockCounter_ > 0) return;
  // Without a mentor in the scene the key goes on as if it were hidden.
  if (MentorTakesKey()) return;
  PerformBack();
}

void VARNBackButtonManager::PerformBack() {
  // Checked again because overlay taps and cancel buttons arrive here without passing through
  // Update.
  if (lockCounter_ > 0) return;
  if (!backButtonActions_.empty()) {
    Action action = std::move(backButtonActions_.back());
    backButtonActions_.pop_back();
    action.InvokeIfSet();
    // A screen that handles the key itself keeps its action while it stays open.
    VARNPopupManager* popups = VARNPopupManager::Instance();
    // Read after the action has run, so the decision to put it back rests on the popup that is
    // current now.
    PopupController* current = popups ? popups->GetCurrentPopup() : nullptr;
    if (!ProfileCardVisible() && current && current->ignoreDefaultBackQueue && !ClansViewActive())
      backButtonActions_.push_back(std::move(action));
    return;
  }
  PerformDefaultBack();
}

void VARNBackButtonManager::PerformDefaultBack() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (ActiveSceneName() != VARNConstants::FightSceneName) {
    // Confirmation requests may repeat in the popup queue, so a press during another popup's
    // entrance or exit is turned away here.
    if (lockCounter_ > 0 || !popups || popups->IsWhileShowing() || popups->IsWhileHiding) return;
    popups->ShowConfirmationPopup(
        ::Orvandel::Utility::TextUtility::ToUpper(VARNPopupManager::Localized("ID_EXIT_GAME")),
        VARNPopupManager::Localized("ID_EXIT_GAME_BODY"), {}, Action([] {
          if (auto* runtime = Engine::Runtime::Current()) runtime->Quit();
        }),
        {}, {}, "", false, true);
    return;
  }
  PauseFight();
}

}  // namespace Quenthal
