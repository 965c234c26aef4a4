/*
 * Draws the champions chest in one of three states, counting down, collecting wins or ready to
 * open, from the saved win tally and the timer. SetupChest picks the state and leaves the earned
 * pills at scale zero; ShowProgress then waits a moment and FillProgressBar pops them up one after
 * another, with a freshly won point flying in last. With useUpdate the chest follows the pack
 * timer itself, otherwise UpdateChampionsChest has to be called. Collecting clears the tally and
 * the active flag before the state is drawn again.
 */
#include "screens/chests/ChampionsChest.h"

#include <cmath>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/calculator/Chests.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/tween/Tweens.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/chests/UIButtonFreeRewards.h"
#include "screens/chests/UIChampionsChestTweens.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = ::Engine::Delegate<void()>;
using ::Engine::Ease;
using ::Engine::Tweens;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

// A component is switched through its game object; a GameObject handle matches the plain overload
// above, which is preferred to this template.
template <class T>
void SetActive(const ::Engine::Handle<T>& component, bool active) {
  if (auto* c = component.Get()) c->GetGameObject()->SetActive(active);
}

int32_t WinsNeeded() { return PMBindings::PM_RemoteParameters::CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK(); }

void PlaceX(::Engine::Transform* t, float x) {
  ::Engine::Vector3 at = t->LocalPosition();
  at.x = x;
  t->SetLocalPosition(at);
}

}  // namespace

// Splits the bar, centred on 0, into n equal cells and returns the centre of cell k: with n = 4
// the centres lie at -3/8, -1/8, 1/8 and 3/8 of kBarWidth.
float ChampionsChest::PillX(int32_t k, int32_t n) {
  const float w = kBarWidth / static_cast<float>(n);
  return w * static_cast<float>(k) - kBarWidth / 2 + w / 2;
}

// The saved flag counts as well as the timer, so a chest under way stays available even when no
// timer manager exists.
bool ChampionsChest::ChestReadyOrActive() {
  FreePacksManager* timers = FreePacksManager::Instance();
  return (timers && timers->IsChampionsChestReady()) ||
         Save().GetBoolFromCore(FreePacksManager::ChampionsChestIsActiveKey, false);
}

// ---- Life cycle --------------------------------------------------------------------------

void ChampionsChest::OnEnable() {
  if (auto* button = buttonChest.Get()) button->OnClick.Add(Action::Bind(this, &ChampionsChest::CollectChest));
  chestNeededToUnlock = WinsNeeded();
  SetupChest();
  // Without useUpdate the chest is only drawn here: the earned pills stay at zero scale until a
  // later call, such as UpdateChampionsChest, starts the fill.
  if (!useUpdate) return;
  if (ChestReadyOrActive()) ShowProgress();
  // The cast picks the overload without arguments, and OnDisable has to bind the same one to take
  // it off again.
  FreePacksManager::OnFreePackTimerChange.Add(Action::Bind(this, static_cast<void (ChampionsChest::*)()>(&ChampionsChest::UpdateChampionsChest)));
}

void ChampionsChest::OnDisable() {
  if (auto* button = buttonChest.Get()) button->OnClick.Remove(Action::Bind(this, &ChampionsChest::CollectChest));
  FreePacksManager::OnFreePackTimerChange.Remove(Action::Bind(this, static_cast<void (ChampionsChest::*)()>(&ChampionsChest::UpdateChampionsChest)));
}

void ChampionsChest::OnDestroy() {
  fill_.Kill();
  Tweens::Kill(::Engine::TweenId(this));
}

// ---- Drawing -----------------------------------------------------------------------------

void ChampionsChest::SetProgressText(int32_t wins) {
  if (Label* label = labelProgress.Get())
    label->SetTextDirectly(std::to_string(wins) + "/" + std::to_string(chestNeededToUnlock));
}

void ChampionsChest::SetupChest() {
  // Stops the label's endless pulse; without this each set-up of a ready chest would add another
  // loop to it.
  Tweens::Kill(OpenNowLoopId);
  winsCount = Save().GetIntFromCore(ChestManager::ChampionsChestWinsKey, 0, ChestManager::ChestTallyRange);
  ChestManager* model = ChestManager::Instance();
  if (ChestReadyOrActive()) {
    SetActive(containerCountingDown, false);
    if (auto* bar = containerProgressBar.Get()) bar->GetGameObject()->SetActive(true);
    if (auto* chest = spriteChestInactive.Get()) chest->SetColor(::Engine::Color{1, 1, 1, 1});
    if (winsCount < chestNeededToUnlock) {
      SetActive(containerChestNotReady, true);
      SetActive(containerChestReady, false);
      if (model) {
        if (auto* tweens = tweensController.Get()) {
          switch (model->championsChestGameType) {
            case GameType::SpecialGameEvent:
              tweens->currentStartingPoint = UIChampionsChestTweens::StartingPoint::SpecialEvents;
              break;
            case GameType::QuickMatch:
              tweens->currentStartingPoint = UIChampionsChestTweens::StartingPoint::PvpBattle;
              break;
            case GameType::ArenaBattle:
              tweens->currentStartingPoint = UIChampionsChestTweens::StartingPoint::ArenaBattle;
              break;
            default: break;
          }
        }
        // winsCount already includes a point still to be shown; outside useUpdate, matchWin makes
        // the fill hold that point's pill back for the flight.
        matchWin = model->addChampionsChestPoint;
      }
    } else if (useUpdate) {
      SetAsReadyToOpen();
    } else {
      // Only the win that just completes the tally is taken up. With 5 needed and 5 won, the chest
      // still looks closed and waits for its last pill; without a point to show it is ready at
      // once.
      if (winsCount == chestNeededToUnlock && model) matchWin = model->addChampionsChestPoint;
      if (matchWin) {
        SetActive(containerChestNotReady, true);
        SetActive(containerChestReady, false);
        isReadyToOpen = true;
      } else {
        SetAsReadyToOpen();
      }
    }
  } else {
    if (auto* chest = spriteChestInactive.Get()) chest->SetColor(::Engine::Color::FromBytes(186, 186, 186, 255));
    if (auto* bar = containerProgressBar.Get()) bar->GetGameObject()->SetActive(false);
    SetActive(containerChestNotReady, true);
    SetActive(containerChestReady, false);
    // UpdateChampionsChest with useUpdate acts on timer ticks only while this is active.
    SetActive(containerCountingDown, true);
  }

  const int32_t n = chestNeededToUnlock;
  // Every slot is visited, not just the first n, so empty pills left from a larger count are
  // hidden again.
  for (int32_t k = 0; k < kPillSlots; ++k) {
    ::Engine::SlicedSprite* filled = progressPillsEnabled[static_cast<size_t>(k)].Get();
    ::Engine::SlicedSprite* empty = progressPillsDisabled[static_cast<size_t>(k)].Get();
    ::Engine::SlicedSprite* highlight = progressPillsHighlihts[static_cast<size_t>(k)].Get();
    const float x = PillX(k, n);
    if (k < n) {
      if (empty) {
        empty->GetGameObject()->SetActive(true);
        ::Engine::Transform* t = empty->GetTransform();
        t->SetLocalScale({1, 1, 1});
        ::Engine::Vector3 at = filled ? filled->GetTransform()->LocalPosition() : t->LocalPosition();
        // The empty pill and its highlight take the filled pill's height, when there is one, so
        // the three lie on top of each other.
        at.x = x;
        t->SetLocalPosition(at);
        if (highlight) {
          highlight->GetTransform()->SetLocalScale({1, 1, 1});
          highlight->GetTransform()->SetLocalPosition(at);
          highlight->SetAlpha(0);
        }
      }
    } else if (empty) {
      empty->GetGameObject()->SetActive(false);
    }
    if (highlight) highlight->GetGameObject()->SetActive(false);
    if (filled) {
      if (k < winsCount) {
        PlaceX(filled->GetTransform(), x);
        // Active but at zero scale: ShowSingleProgressPill grows it from here.
        filled->GetTransform()->SetLocalScale({0, 0, 0});
        filled->GetGameObject()->SetActive(true);
      } else {
        filled->GetGameObject()->SetActive(false);
      }
    }
  }
  SetProgressText(winsCount);
}

void ChampionsChest::SetAsReadyToOpen() {
  SetActive(containerChestNotReady, false);
  SetActive(containerChestReady, true);
  if (Label* timer = labelTimerCountingDown.Get()) timer->SetTextDirectly("");
  if (Label* open = labelOpenNow.Get()) {
    ::Engine::Transform* t = open->GetTransform();
    // The killed pulse can leave any size between 1 and 1.1, so the new one starts from 1.
    t->SetLocalScale({1, 1, 1});
    Tweens::Scale(t, ::Engine::Vector3{1.1f, 1.1f, 1}, 0.5f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, ::Engine::LoopType::Yoyo)
        .SetId(OpenNowLoopId)
        .SetTarget(this);
  }
  isReadyToOpen = false;
}

void ChampionsChest::ResetProgress() {
  SetProgressText(0);
  for (auto& pill : progressPillsEnabled)
    if (auto* p = pill.Get()) p->GetTransform()->SetLocalScale({0, 0, 0});
  if (auto* bar = containerProgressBar.Get()) bar->SetLocalPosition({0, -42, 0});
}

void ChampionsChest::RefreshFreeRewardsButton() {
  // Until this is cleared, UpdateChampionsChest without force does nothing on a chest that has no
  // useUpdate.
  if (ChestManager* model = ChestManager::Instance()) model->addChampionsChestPoint = false;
  if (auto* button = buttonFreeRewards.Get()) button->SetCurrentButtonState();
}

// ---- The timer ---------------------------------------------------------------------------

void ChampionsChest::UpdateChampionsChest(bool force) {
  if (useUpdate) {
    const ::Engine::GameObject* counting = containerCountingDown.Get();
    // SetupChest hides the countdown once the chest is available, so later ticks stop here and the
    // fill is not restarted each time.
    if (!counting || !counting->ActiveSelf()) return;
    if (!ChestReadyOrActive()) {
      const FreePacksManager* timers = FreePacksManager::Instance();
      const std::string text = timers ? ChestCountdownText(timers->GetTimeToNextChempionsChest()) : std::string();
      if (text != currentCountdownTime || currentCountdownTime.empty()) {
        if (Label* label = labelTimerCountingDown.Get()) label->SetTextDirectly(text);
        if (auto* placer = labelTimerCountingDownPosToTm.Get()) placer->SetSpritePosition(false, true);
      }
      currentCountdownTime = text;
    } else {
      SetupChest();
      ShowProgress();
    }
    return;
  }
  if (!ChestReadyOrActive()) return;
  const ChestManager* model = ChestManager::Instance();
  // A point waiting to be shown holds the redraw back; a caller ready to show it passes force.
  if (model && model->addChampionsChestPoint && !force) return;
  SetupChest();
  ShowProgress();
}

// ---- The fill ----------------------------------------------------------------------------

void ChampionsChest::ShowProgress() {
  // A fill still waiting is dropped, so two quick calls lead to one fill.
  fill_.Kill();
  fill_ = Tweens::NewSequence();
  fill_.AppendInterval(0.8f).AppendCallback([this] { FillProgressBar(); }).SetTarget(this);
}

void ChampionsChest::FillProgressBar() {
  const bool pointFlight = !useUpdate && matchWin;
  // With 3 wins and a point in flight, pills 0 and 1 start at 0 and 0.03 s, and pill 2 when
  // AddPoint calls back; with 1 win the loop below shows nothing.
  const int32_t count = pointFlight ? winsCount - 1 : winsCount;
  if (pointFlight) {
    if (auto* tweens = tweensController.Get()) {
      ::Engine::Handle<ChampionsChest> self(this);
      tweens->AddPoint(Action([self] {
        ChampionsChest* c = self.Get();
        if (!c) return;
        c->ShowSingleProgressPill(c->winsCount - 1, 0, Action([self] {
                                    if (auto* live = self.Get()) live->HighlightProgressBarPills(false);
                                  }));
      }));
    }
  }
  // Copied because matchWin is cleared below, before a pill's sequence can finish.
  const bool leaveLast = matchWin;
  for (int32_t k = 0; k < count; ++k) {
    Action last;
    if (k == count - 1) {
      ::Engine::Handle<ChampionsChest> self(this);
      last = Action([self, leaveLast] {
        if (auto* c = self.Get()) c->HighlightProgressBarPills(leaveLast);
      });
    }
    ShowSingleProgressPill(k, 0.03f * static_cast<float>(k), last);
  }
  Tweens::DelayedCall(4.0f, [self = ::Engine::Handle<ChampionsChest>(this)] {
    if (auto* c = self.Get()) c->RefreshFreeRewardsButton();
  }).SetTarget(this);
  matchWin = false;
}

void ChampionsChest::ShowSingleProgressPill(int32_t k, float delay, Action actionOnComplete) {
  // The completion is still called for a slot that can't be drawn, so the highlight that follows
  // isn't lost.
  if (k < 0 || k >= kPillSlots) {
    actionOnComplete.InvokeIfSet();
    return;
  }
  ::Engine::SlicedSprite* pill = progressPillsEnabled[static_cast<size_t>(k)].Get();
  if (!pill) {
    actionOnComplete.InvokeIfSet();
    return;
  }
  ::Engine::Handle<ChampionsChest> self(this);
  ::Engine::Sequence pop = Tweens::NewSequence();
  // For k = 2 from the fill, the delay is 0.06 s, the text turns to 3 at 0.21 s and the completion
  // comes at 0.41 s.
  pop.AppendInterval(delay)
      .Append(Tweens::Scale(pill->GetTransform(), ::Engine::Vector3{1, 0.25f, 1}, 0.1f).SetEase(Ease::OutBack))
      .AppendInterval(0.05f)
      .AppendCallback([self, k] {
        if (auto* c = self.Get()) c->SetProgressText(k + 1);
      })
      .Append(Tweens::Scale(pill->GetTransform(), ::Engine::Vector3{1, 1, 1}, 0.2f).SetEase(Ease::OutBack))
      .AppendCallback([actionOnComplete] { actionOnComplete.InvokeIfSet(); })
      .SetTarget(this);
}

void ChampionsChest::HighlightProgressBarPills(bool leaveLastPill) {
  // leaveLastPill spares the pill still in flight. With no wins the count is 0 or -1 and the loop
  // is skipped.
  const int32_t count = std::min(leaveLastPill ? winsCount - 1 : winsCount, kPillSlots);
  for (int32_t k = 0; k < count; ++k) {
    ::Engine::Handle<::Engine::SlicedSprite> highlight = progressPillsHighlihts[static_cast<size_t>(k)];
    if (!highlight) continue;
    ::Engine::Handle<::Engine::Sprite> sprite(highlight.Get());
    ::Engine::Sequence flash = Tweens::NewSequence();
    // The start times step by 0.03 s, so the flashes run along the bar as a wave; each one lasts
    // 0.4 s.
    flash.AppendInterval(0.03f * static_cast<float>(k))
        .AppendCallback([highlight] {
          if (auto* h = highlight.Get()) h->GetGameObject()->SetActive(true);
        })
        .Append(Tweens::ToAlpha([sprite] { return sprite ? sprite->GetColor() : ::Engine::Color::clear(); },
                                [sprite](::Engine::Color c) { if (auto* s = sprite.Get()) s->SetColor(c); }, 1, 0.25f)
                    .SetEase(Ease::InOutSine))
        .Append(Tweens::ToAlpha([sprite] { return sprite ? sprite->GetColor() : ::Engine::Color::clear(); },
                                [sprite](::Engine::Color c) { if (auto* s = sprite.Get()) s->SetColor(c); }, 0, 0.15f)
                    .SetEase(Ease::InOutSine))
        .AppendCallback([highlight] {
          if (auto* h = highlight.Get()) h->GetGameObject()->SetActive(false);
        })
        .SetTarget(this);
  }
}

// ---- Collecting --------------------------------------------------------------------------

void ChampionsChest::CollectChest() {
  // The need is read afresh, since the configured value may differ from the one cached in
  // OnEnable; the entry check runs only with enough wins.
  if (winsCount < WinsNeeded() || !SharedManager::CheckIfCanEnterPvPAndClans(true, true)) return;
  Save().SetBoolFromCore(FreePacksManager::ChampionsChestIsActiveKey, false);
  // Cleared in memory and in the save before the popup opens, so with a need above 0 a second
  // click stops at the check above.
  winsCount = 0;
  Save().SetIntFromCore(ChestManager::ChampionsChestWinsKey, winsCount);
  if (ExponeaManager* analytics = ExponeaManager::Instance()) {
    const int32_t level = StoryManager::LastPassedLevelMain_ForRewards();
    GMCalculator::Chests* chests = GMCalculator::Chests::Instance();
    const EnumChestType type = EnumChestType::ChampionsChest;
    // The cards' probability takes type before level, the other two level before type; without a
    // calculator all three are sent as 0.
    analytics->OnChestInteraction("open", "ChampionsChest", false, 0, 0,
                                  chests ? chests->GetCardsProbability(type, level) : 0,
                                  chests ? chests->GetGoldProbability(level, type) : 0,
                                  chests ? chests->GetDiamondsProbability(level, type) : 0);
  }
  if (VARNPopupManager* popups = VARNPopupManager::Instance())
    popups->ShowChestOpen(EnumChestType::ChampionsChest, Action::Bind(this, &ChampionsChest::SetupChest), {}, false,
                          false, true, 0);
  if (FreePacksManager* timers = FreePacksManager::Instance(); timers && timers->IsChampionsChestReady())
    timers->SetNewChempionsChest();
  // Drawn after the flag and the timer have been dealt with, as ChestReadyOrActive reads both; the
  // event follows, so its listeners find the cleared tally.
  SetupChest();
  ChangeChampionChestState.Raise();
}

}  // namespace Quenthal
