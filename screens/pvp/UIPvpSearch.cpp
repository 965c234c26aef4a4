/*
 * Runs the overlay as three tween timelines found by id: one brings the elements in, one takes
 * them out and a looping one fires pings. Show poses the elements hidden, activates the object and
 * builds the first timeline, whose callback at 0.1 s starts the ping loop. Hide stops both before
 * building its own, and the cleanup runs when that completes. isVisible spans Show to the end of
 * hiding; isWhileAnimation marks the hiding part and turns off the back key in Update.
 */
#include "screens/pvp/UIPvpSearch.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "screens/ScreenParts.h"

namespace Quenthal {

namespace {

using ScreenParts::Slide;
using ScreenParts::Tr;

constexpr float kStep = 0.2f;
constexpr float kBackgroundAlpha = 0.9f;
constexpr float kMapHiddenY = -40, kMapHiddenScale = 0.9f;
constexpr float kTitleHiddenY = -182, kTitleShownY = -142, kTitleHiddenScale = 0.9f;
constexpr float kCancelHiddenY = -390, kCancelShownY = -228, kCancelHiddenScale = 0.7f;
constexpr float kPingInterval = 0.8f;
constexpr float kShownParticleSpeed = 1.6f;
constexpr float kQuickFadeSpeed = 4;

void Pose(::Engine::Transform* t, float y, float scale) {
  if (!t) return;
  ::Engine::SetLocalY(t, y);
  t->SetLocalScale({scale, scale, scale});
}

}  // namespace

// The queue holds its own handles, so Ping can rotate it while psPingsPool keeps its order.
void UIPvpSearch::Awake() {
  pings.clear();
  for (const auto& system : psPingsPool) pings.push_back(system);
}

void UIPvpSearch::Update() {
  // The search's own cancel, held back key or not: the overlay holds it.
  // Once hiding, the search is over (a match may have just started).
  if (!isWhileAnimation && ::Engine::Input::GetKeyDown(::Engine::Input::BackKey))
    if (RealTimePvPManager* session = RealTimePvPManager::Instance()) session->CancelSearch();
}

void UIPvpSearch::OnDestroy() {
  ::Engine::Tweens::Kill(ShowSequenceId);
  ::Engine::Tweens::Kill(HideSequenceId);
  ::Engine::Tweens::Kill(PingSequenceId);
  // Gives the back key back when the overlay is destroyed while still up, before a Hide could
  // finish.
  backLock_.Release();
}

void UIPvpSearch::PrepareScreen() {
  if (::Engine::SlicedSprite* background = spriteBackground.Get()) background->SetAlpha(0);
  if (::Engine::Sprite* map = spriteWorldMap.Get()) map->SetAlpha(0);
  Pose(Tr(spriteWorldMap), kMapHiddenY, kMapHiddenScale);
  if (auto* title = labelTitleSearch.Get()) {
    ::Engine::Color c = title->Color();
    c.a = 0;
    title->SetColor(c);
  }
  Pose(Tr(labelTitleSearch), kTitleHiddenY, kTitleHiddenScale);
  Pose(buttonCancel.Get(), kCancelHiddenY, kCancelHiddenScale);
}

void UIPvpSearch::Show(bool waitForOpponent) {
  if (GetGameObject()->ActiveSelf() || isVisible) return;
  if (auto* title = labelTitleSearch.Get())
    title->SetText(waitForOpponent ? "ID_REAL_TIME_PVP_WAITING" : "ID_CLAN_SEARCHING_MATCH");
  isVisible = true;
  backLock_ = VARNBackButtonManager::Hold("PvP search");
  // Posed before activation, so the elements do not appear where they were last left.
  PrepareScreen();
  GetGameObject()->SetActive(true);
  // The quick fade of an earlier Hide leaves the systems it stopped at speed 4; without this reset
  // their next pings would run too fast.
  for (const auto& system : psPingsPoolTotal) ResetParticlesSimulationSpeed(system.Get(), kShownParticleSpeed);
  if (::Engine::Tweens::IsTweening(HideSequenceId, true)) ::Engine::Tweens::Kill(HideSequenceId);
  ::Engine::Debug::Log("PvP search: shown");

  ::Engine::Sequence show = ::Engine::Tweens::NewSequence();
  show.InsertCallback(0.1f, [this] { InitiatePings(); });
  show.Insert(0.1f,
              SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(spriteBackground.Get()), kBackgroundAlpha, kStep)
                  .SetEase(::Engine::Ease::InOutSine));
  show.Insert(0.3f, SpriteAlphaTween(spriteWorldMap, 1, kStep).SetEase(::Engine::Ease::InOutSine));
  Slide(show, 0.3f, Tr(spriteWorldMap), 0, 1, kStep, UIConstants::tweenEaseIn);
  show.Insert(0.3f, LabelAlphaTween(labelTitleSearch, 1, kStep).SetEase(::Engine::Ease::InOutSine));
  Slide(show, 0.3f, Tr(labelTitleSearch), kTitleShownY, 1, kStep, UIConstants::tweenEaseIn);
  Slide(show, 0.3f, buttonCancel.Get(), kCancelShownY, 1, kStep, UIConstants::tweenEaseIn);
  show.SetId(ShowSequenceId).SetAutoKill(false).SetUpdate(true).SetTarget(this);
}

void UIPvpSearch::Hide(std::function<void()> onHidden) {
  // A refused hide drops onHidden without calling it, so a caller cannot count on the callback.
  if (!GetGameObject()->ActiveSelf() || isWhileAnimation) return;
  isWhileAnimation = true;
  ::Engine::Tweens::Kill(PingSequenceId);
  // This also cancels the 0.1 s callback, which after an earlier Hide would start the ping loop
  // anew.
  if (::Engine::Tweens::IsTweening(ShowSequenceId, true)) ::Engine::Tweens::Kill(ShowSequenceId);
  KillPlayingParticles();

  ::Engine::Sequence hide = ::Engine::Tweens::NewSequence();
  hide.Insert(0, SpriteAlphaTween(spriteWorldMap, 0, kStep).SetEase(::Engine::Ease::InOutSine));
  Slide(hide, 0, Tr(spriteWorldMap), kMapHiddenY, kMapHiddenScale, kStep, UIConstants::tweenEaseOut);
  hide.Insert(0, LabelAlphaTween(labelTitleSearch, 0, kStep).SetEase(::Engine::Ease::InOutSine));
  Slide(hide, 0, Tr(labelTitleSearch), kTitleHiddenY, kTitleHiddenScale, kStep, UIConstants::tweenEaseOut);
  Slide(hide, 0, buttonCancel.Get(), kCancelHiddenY, kCancelHiddenScale, kStep, UIConstants::tweenEaseOut);
  hide.Insert(kStep, SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(spriteBackground.Get()), 0, kStep)
                         .SetEase(::Engine::Ease::InOutSine));
  hide.OnComplete([this, onHidden = std::move(onHidden)] {
    // Runs with the object still active and isVisible still true, so a Show made from inside the
    // callback is ignored.
    if (onHidden) onHidden();
    isWhileAnimation = false;
    isVisible = false;
    GetGameObject()->SetActive(false);
    backLock_.Release();
    ::Engine::Debug::Log("PvP search: hidden");
  });
  hide.SetId(HideSequenceId).SetAutoKill(false).SetUpdate(true).SetTarget(this);
}

void UIPvpSearch::InitiatePings() {
  ::Engine::Tweens::Kill(PingSequenceId);
  ::Engine::Sequence ping = ::Engine::Tweens::NewSequence();
  // The wait stands before the ping, so the first one comes 0.1 + 0.8 = 0.9 s after Show.
  ping.AppendInterval(kPingInterval);
  ping.AppendCallback([this] { Ping(); });
  ping.SetLoops(-1).SetId(PingSequenceId).SetUpdate(true).SetTarget(this);
}

void UIPvpSearch::Ping() {
  if (tPings.empty() || pings.empty()) return;
  const ::Engine::Transform* spot =
      tPings[::Engine::PresentationRandom::Range(0, static_cast<int32_t>(tPings.size()))].Get();
  // Systems take turns: with five in the pool, one is reused after 5 x 0.8 = 4 s. Rotating before
  // the null check sends a dead handle to the back, so it costs one ping and does not block the
  // queue.
  const ::Engine::Handle<::Engine::ParticleSystem> next = pings.front();
  pings.pop_front();
  pings.push_back(next);
  ::Engine::ParticleSystem* system = next.Get();
  if (!spot || !system) return;
  // A local position is copied, so the ping lands on its spot only if the parents of both share
  // one frame.
  system->GetTransform()->SetLocalPosition(spot->LocalPosition());
  system->Play();
}

void UIPvpSearch::ResetParticlesSimulationSpeed(::Engine::ParticleSystem* system, float speed) {
  if (system) system->SetSimulationSpeed(speed);
}

void UIPvpSearch::StopParticleWithQuickFade(::Engine::ParticleSystem* system, float endSpeed) {
  if (!system) return;
  system->SetSimulationSpeed(endSpeed);
  system->Stop(true, ::Engine::ParticleSystemStopBehavior::StopEmitting);
}

void UIPvpSearch::KillPlayingParticles() {
  for (const auto& system : psPingsPoolTotal)
    if (::Engine::ParticleSystem* s = system.Get(); s && s->IsPlaying()) StopParticleWithQuickFade(s, kQuickFadeSpeed);
}

}  // namespace Quenthal
