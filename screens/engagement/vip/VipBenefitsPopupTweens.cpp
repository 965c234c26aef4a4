/*
 * Animates the VIP benefits screen: entrance and exit, level indicators, the preview steps and the
 * offers panel. Awake puts the parts into their start look, from which InPopup plays; OutPopup
 * folds them away and, through TweenScreen, ends in the controller's HidePopup. A preview step is
 * a chain: the columns hide, the last slot's callback changes the controller's preview level and
 * refills the slots, then the columns show and the last slot clears previewLevelsTweening. The
 * offers panel works apart from that, holding the back key and the UI input while it moves, which
 * also keeps a second request out.
 */
#include "screens/engagement/vip/VipBenefitsPopupTweens.h"

#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/ParticleStartStop.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/input/Input.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/engagement/vip/UIVipBenefitSlot.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipBenefitsPopupController.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/hub/TopHUDController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

template <class T>
void SetShown(const ::Engine::Handle<T>& h, bool shown) {
  if (T* c = h.Get()) c->GetGameObject()->SetActive(shown);
}
void SetShown(const ::Engine::Handle<::Engine::Transform>& h, bool shown) {
  if (auto* t = h.Get()) t->GetGameObject()->SetActive(shown);
}
void SetShown(const ::Engine::Handle<::Engine::GameObject>& h, bool shown) {
  if (auto* o = h.Get()) o->SetActive(shown);
}

template <class S>
::Engine::Handle<::Engine::Sprite> AsSprite(const ::Engine::Handle<S>& h) {
  return ::Engine::Handle<::Engine::Sprite>(h.Get());
}

template <class S>
void SetAlpha(const ::Engine::Handle<S>& h, float alpha) {
  if (auto* s = h.Get()) s->SetAlpha(alpha);
}

::Engine::Tween Fade(const ::Engine::Handle<::Engine::Sprite>& s, float alpha, float time) {
  return SpriteAlphaTween(s, alpha, time).SetEase(Ease::InOutSine);
}
::Engine::Tween Fade(const ::Engine::Handle<VipBenefitsPopupTweens::Label>& l, float alpha, float time) {
  return LabelAlphaTween(l, alpha, time).SetEase(Ease::InOutSine);
}

::Engine::Tween SizeTween(const ::Engine::Handle<::Engine::SlicedSprite>& s, ::Engine::Vector2 size, float time) {
  // The handle is captured by value and checked at both ends, so a sprite destroyed mid-tween
  // reads as size zero and is not written.
  return Tweens::To([s] { return s ? s->Dimensions() : ::Engine::Vector2{}; },
                    [s](::Engine::Vector2 d) {
                      if (s) s->SetDimensions(d);
                    },
                    size, time);
}

bool UiInputEnabled() {
  auto* runtime = Engine::Runtime::Current();
  return runtime && Engine::UIManager::Install(*runtime).InputEnabled();
}

int32_t Points() {
  const VipManager* vip = VipManager::Current();
  return vip ? vip->vipPoints() : 0;
}
int32_t Target() {
  const VipManager* vip = VipManager::Current();
  return vip ? vip->pointsAmountForCurrentLevel : 0;
}
// The bar of the screen runs from 0 to the target; a target of 0 shows full.
float BarOf(int32_t points, int32_t target) {
  // For example 250 of 1000 gives 0.25. With no manager both figures are 0, and the bar shows
  // full.
  return UIVipProgressMini::BarValue(points, 0, target);
}
std::string ProgressText(int32_t points, int32_t target) {
  return ::Engine::FormatInt32(points, "N0") + "/" + VARNExtensions::KiloFormat(target);
}

}  // namespace

void VipBenefitsPopupTweens::Awake() {
  if (!vipBenefitsPopupController) vipBenefitsPopupController = GetComponent<VipBenefitsPopupController>();
  PrepareScreen();
}

void VipBenefitsPopupTweens::Update() {
  // The controller's close refuses while the panel is active, and the panel stays active until its
  // slide out ends, so one back press puts away the panel and not the screen as well, whichever of
  // the two handles it first.
  if (::Engine::Input::GetKeyDown(::Engine::Input::BackKey) && OffersShown()) HideVipOffers();
  // The flag arrows copy the button arrows' alpha each frame, so the fades in this class need to
  // drive only the button arrows.
  for (auto [flag, big] : {std::pair{spriteFlagArrowLeft.Get(), spriteButtonVipBenefitsLeft.Get()},
                           std::pair{spriteFlagArrowRight.Get(), spriteButtonVipBenefitsRight.Get()}})
    if (flag && big) flag->SetAlpha(big->Alpha());
}

// ---- Start look and indicators ------------------------------------------------------------

void VipBenefitsPopupTweens::PrepareScreen() {
  // Start pose for the entrance: banner and flag wait switched off at their start heights and 0.8
  // scale, and InPopup brings them to 1. Parts that fade in begin at alpha 0.
  if (auto* banner = containerBanner.Get()) {
    banner->GetGameObject()->SetActive(false);
    ::Engine::SetLocalY(banner, sPosContainerBanner);
    banner->SetLocalScale({0.8f, 0.8f, 0.8f});
  }
  if (auto* flag = containerFlag.Get()) {
    flag->GetGameObject()->SetActive(false);
    ::Engine::SetLocalY(flag, sPosContainerFlag);
    flag->SetLocalScale({0.8f, 0.8f, 0.8f});
  }
  for (auto* part : {spriteFlagBottomLeft.Get(), spriteFlagBottomRight.Get()})
    if (part) part->SetDimensions({379, 176});
  // Wings start folded, left at -20 degrees and right at 20; RotateWings turns both to 0.
  for (int i = 0; i < 4; ++i) {
    if (auto* l = spriteWingL[i].Get()) l->GetTransform()->SetLocalEulerZ(-20);
    if (auto* r = spriteWingR[i].Get()) r->GetTransform()->SetLocalEulerZ(20);
  }
  SetShown(containerProgressBar, false);
  SetAlpha(spriteVipPointsProgressBg, 0);
  SetAlpha(spriteVipPointsProgressThumb, 0);
  if (auto* bar = progressBarVipPoints.Get()) bar->SetValue(0);
  SetAlpha(labelVipProgress, 0);
  SetAlpha(labelTextVipBenefits, 0);
  if (auto* dimmer = spriteVipLoginBonusDimmer.Get()) dimmer->SetColor(UIConstants::colorVipSlotDimmerBgBlend);
  SetAlpha(spriteButtonVipBenefitsLeft, 0);
  SetAlpha(spriteButtonVipBenefitsRight, 0);
  SetAlpha(spriteButtonGetVipPointsBg, 0);
  SetAlpha(labelButtonGetVipPoints, 0);
  SetAlpha(spriteLevelIndicatorCurrentlyPreviewd, 0);
  SpawnLevelIndicators();
}

float VipBenefitsPopupTweens::IndicatorX(int32_t index, int32_t count) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * offsetHorizLevelIndicators;
}

// Level 0 gets no indicator, so a level sits at the index one below it, a shift the methods below
// rely on: a table of 11 levels makes 10 indicators. Earlier ones are destroyed first, so a second
// call does not pile up copies.
void VipBenefitsPopupTweens::SpawnLevelIndicators() {
  for (auto& old : levelIndicators)
    if (auto* s = old.Get()) ::Engine::Object::Destroy(s->GetGameObject());
  levelIndicators.clear();
  ::Engine::Sprite* model = spriteLevelIndicatorTemplate.Get();
  if (model) model->GetGameObject()->SetActive(false);
  ::Engine::Transform* parent = containerLevelIndicators ? containerLevelIndicators.Get() : GetTransform();
  const int32_t count = VipBenefitsPopupController::LevelsCount();
  for (int32_t level = 1; level < count; ++level) {
    ::Engine::GameObject* copy =
        ::Engine::GameObject::Create("LevelIndicator" + std::to_string(level), parent);
    auto* sprite = copy->AddComponent<::Engine::Sprite>();
    if (model) {
      copy->SetLayer(model->GetGameObject()->Layer());
      copy->GetTransform()->SetLocalPosition(model->GetTransform()->LocalPosition());
      copy->GetTransform()->SetLocalScale(model->GetTransform()->LocalScale());
      sprite->SetSprite(model->Collection(), model->SpriteId());
      sprite->SetColor(model->GetColor());
    }
    levelIndicators.emplace_back(sprite);
  }
  const int32_t n = static_cast<int32_t>(levelIndicators.size());
  for (int32_t i = 0; i < n; ++i) SetLevelIndicatorPos(i, IndicatorX(i, n));
}

void VipBenefitsPopupTweens::SetLevelIndicatorPos(int32_t index, float finalPosition) {
  if (index < 0 || index >= static_cast<int32_t>(levelIndicators.size())) return;
  if (auto* s = levelIndicators[static_cast<size_t>(index)].Get()) ::Engine::SetLocalX(s->GetTransform(), finalPosition);
}

// Paints the row in two passes: first the same empty look on the indicators, then the player's
// level over it. Alpha goes to 0 after the colour, since setting a colour may bring an alpha with
// it; on init the row must stay unseen until ShowLevelIndicators fades it in.
void VipBenefitsPopupTweens::SetCurrentLevelIndicator(bool isInit) {
  for (auto& h : levelIndicators)
    if (auto* s = h.Get()) {
      s->SetColor(UIConstants::colorVipSlotBgEmpty);
      ::Engine::SetLocalZ(s->GetTransform(), -0.02f);
      if (isInit) s->SetAlpha(0);
    }
  const int32_t level = VipBenefitsPopupController::CurrentLevel();
  if (level > 0 && level - 1 < static_cast<int32_t>(levelIndicators.size()))
    if (auto* s = levelIndicators[static_cast<size_t>(level - 1)].Get()) {
      s->SetColor(UIConstants::colorVipLevelIndicatorCurrent);
      ::Engine::SetLocalZ(s->GetTransform(), -0.04f);
      if (isInit) s->SetAlpha(0);
    }
  const VipBenefitsPopupController* screen = Screen();
  // The marker jumps to the previewed level here; a preview step slides it in MoveMarker instead.
  const int32_t marked = screen ? screen->currentlyPreviewdLevel - 1 : 0;
  if (auto* marker = spriteLevelIndicatorCurrentlyPreviewd.Get())
    if (marked >= 0 && marked < static_cast<int32_t>(levelIndicators.size()))
      if (auto* at = levelIndicators[static_cast<size_t>(marked)].Get())
        ::Engine::SetLocalX(marker->GetTransform(), at->GetTransform()->LocalPosition().x);
}

void VipBenefitsPopupTweens::RefreshProgressBar() {
  if (auto* bar = progressBarVipPoints.Get()) bar->SetValue(BarOf(Points(), Target()));
  if (Label* label = labelVipProgress.Get()) label->SetTextDirectly(ProgressText(Points(), Target()));
}

// ---- The screen's in and out --------------------------------------------------------------

void VipBenefitsPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::In) {
    InPopup({});
    return;
  }
  // The exit may outlast the screen, so the callback goes through a handle and finds nothing if
  // the screen has been destroyed.
  const ::Engine::Handle<VipBenefitsPopupController> screen = vipBenefitsPopupController;
  OutPopup([screen] {
    if (auto* s = screen.Get()) s->HidePopup();
  });
}

// Plays the entrance on one timeline whose inserts overlap: flag and banner from 0.1 s, wings and
// bar from 0.4, slots from 0.45, the figures from 0.5, arrows at 0.6, the offers button at 0.8.
// Parts not set are left out of the timeline.
void VipBenefitsPopupTweens::InPopup(std::function<void()> callback) {
  VipBenefitsPopupController* screen = Screen();
  const int32_t previewed = screen ? screen->currentlyPreviewdLevel : 1;
  const int32_t count = VipBenefitsPopupController::LevelsCount();
  if (screen)
    if (Label* title = screen->labelPreviewedLevel.Get())
      title->SetColor(previewed == VipBenefitsPopupController::CurrentLevel()
                          ? UIConstants::colorVipLevelIndicatorCurrent
                          : UIConstants::colorVipLevelIndicatorPreview);
  SetAlpha(labelVipBenefitsLevel, 0);
  SetShown(containerFlag, true);
  SetShown(containerBanner, true);
  // The target is read once, so the opening text, the bar and the count-up below agree even if the
  // manager's figures move on meanwhile.
  const int32_t target = Target();
  if (Label* label = labelVipProgress.Get()) label->SetTextDirectly("0/" + VARNExtensions::KiloFormat(target));
  SetShown(containerProgressBar, true);

  isTweening = true;
  screen_.Kill();
  ::Engine::Sequence in = Tweens::NewSequence();
  if (spriteBackground) in.Insert(0, Fade(AsSprite(spriteBackground), 0.85f, 0.4f));
  for (const auto& part : {spriteFlagBottomLeft, spriteFlagBottomRight})
    if (part) in.Insert(0.1f, SizeTween(part, {379, 456}, 1.2f).SetEase(Ease::OutBack));
  if (auto* flag = containerFlag.Get()) {
    in.Insert(0.1f, Tweens::LocalMoveY(flag, ePosContainerFlag, 0.4f).SetEase(Ease::OutBack));
    in.Insert(0.1f, Tweens::Scale(flag, 1.0f, 0.4f).SetEase(Ease::OutBack));
  }
  if (auto* banner = containerBanner.Get()) {
    in.Insert(0.1f, Tweens::LocalMoveY(banner, ePosContainerBanner, 0.4f).SetEase(Ease::OutBack));
    in.Insert(0.1f, Tweens::Scale(banner, 1.0f, 0.4f).SetEase(Ease::OutBack));
  }
  if (labelTextVipBenefits) in.Insert(0.2f, Fade(labelTextVipBenefits, 1, 0.15f));
  if (spriteVipLoginBonusDimmer) in.Insert(0.3f, Fade(AsSprite(spriteVipLoginBonusDimmer), 0, 0.15f));
  in.InsertCallback(0.4f, [this] { RotateWings(true); });
  if (spriteVipPointsProgressBg) in.Insert(0.4f, Fade(AsSprite(spriteVipPointsProgressBg), 1, 0.15f));
  if (spriteVipPointsProgressThumb) in.Insert(0.4f, Fade(AsSprite(spriteVipPointsProgressThumb), 1, 0.15f));
  if (labelVipProgress) in.Insert(0.4f, Fade(labelVipProgress, 1, 0.2f));
  if (labelVipBenefitsLevel) in.Insert(0.4f, Fade(labelVipBenefitsLevel, 1, 0.15f));
  in.InsertCallback(0.45f, [this] { ShowBenefitSlots(); });
  const int32_t points = Points();
  if (progressBarVipPoints) {
    const ::Engine::Handle<::Engine::UIProgressBar> bar = progressBarVipPoints;
    in.Insert(0.5f, Tweens::To([bar] { return bar ? bar->Value() : 0.0f; },
                               [bar](float v) {
                                 if (bar) bar->SetValue(v);
                               },
                               BarOf(points, target), 0.3f)
                        .SetEase(Ease::InOutSine));
  }
  // The label cannot be read back as a number, so this shared counter is what the tween reads and
  // writes; the two lambdas keep it alive after the method returns.
  auto shown = std::make_shared<int32_t>(0);
  const ::Engine::Handle<Label> progress = labelVipProgress;
  in.Insert(0.5f, Tweens::To([shown] { return static_cast<int>(*shown); },
                             [shown, progress, target](int v) {
                               *shown = v;
                               if (progress) progress->SetTextDirectly(ProgressText(v, target));
                             },
                             points, 0.3f)
                      .SetEase(Ease::InOutSine));
  // An arrow fades in only if a step that way exists: at preview 1 the left stays hidden, and with
  // 11 levels the right stays hidden at preview 10.
  if (spriteButtonVipBenefitsLeft)
    in.Insert(0.6f, Fade(spriteButtonVipBenefitsLeft, previewed >= 2 ? 1.0f : 0.0f, 0.15f));
  if (spriteButtonVipBenefitsRight)
    in.Insert(0.6f, Fade(spriteButtonVipBenefitsRight, previewed < count - 1 ? 1.0f : 0.0f, 0.15f));
  if (spriteButtonGetVipPointsBg) in.Insert(0.8f, Fade(AsSprite(spriteButtonGetVipPointsBg), 1, 0.15f));
  if (labelButtonGetVipPoints) in.Insert(0.8f, Fade(labelButtonGetVipPoints, 1, 0.15f));
  in.InsertCallback(InUnlockAt, [this] {
    ShowLevelIndicators();
    // The levels its request held (the badge's): exactly those go back.
    ReleaseEntranceLocks();
  });
  // An empty callback stretches the timeline to InLength, so that completion does not come with
  // the last fade if that ends sooner.
  in.InsertCallback(InLength, [] {});
  in.OnComplete([this, callback = std::move(callback)] {
    isTweening = false;
    if (callback) callback();
  });
  in.SetTarget(this).SetUpdate(true);
  screen_ = in;
}

// Fades the small parts first and folds the large ones from 0.15 s, with the background's fade
// ending last of the inserted tweens at 0.55 s. Indicators and slots leave through tweens of their
// own, started at 0.05 s.
void VipBenefitsPopupTweens::OutPopup(std::function<void()> callback) {
  StopParticleWithQuickFade(psBadgeWanderingSparks.Get(), 12);
  RotateWings(false);
  isTweening = true;
  screen_.Kill();
  ::Engine::Sequence out = Tweens::NewSequence();
  if (spriteVipPointsProgressBg) out.Insert(0, Fade(AsSprite(spriteVipPointsProgressBg), 0, 0.15f));
  if (spriteVipPointsProgressThumb) out.Insert(0, Fade(AsSprite(spriteVipPointsProgressThumb), 0, 0.15f));
  if (labelVipProgress) out.Insert(0, Fade(labelVipProgress, 0, 0.15f));
  if (labelButtonGetVipPoints) out.Insert(0, Fade(labelButtonGetVipPoints, 0, 0.15f));
  if (spriteButtonGetVipPointsBg) out.Insert(0, Fade(AsSprite(spriteButtonGetVipPointsBg), 0, 0.15f));
  out.InsertCallback(0.05f, [this] {
    HideLevelIndicators();
    HideBenefitSlots();
  });
  if (spriteButtonVipBenefitsLeft) out.Insert(0.1f, Fade(spriteButtonVipBenefitsLeft, 0, 0.15f));
  if (spriteButtonVipBenefitsRight) out.Insert(0.1f, Fade(spriteButtonVipBenefitsRight, 0, 0.15f));
  if (auto* flag = containerFlag.Get()) {
    out.Insert(0.15f, Tweens::LocalMoveY(flag, sPosContainerFlag, 0.25f).SetEase(Ease::OutQuad));
    out.Insert(0.15f, Tweens::Scale(flag, 0.7f, 0.25f).SetEase(Ease::OutQuad));
  }
  for (const auto& part : {spriteFlagBottomLeft, spriteFlagBottomRight})
    if (part) out.Insert(0.15f, SizeTween(part, {379, 160}, 0.25f).SetEase(Ease::OutQuart));
  if (auto* banner = containerBanner.Get()) {
    out.Insert(0.15f, Tweens::LocalMoveY(banner, sPosContainerBanner, 0.25f).SetEase(Ease::OutQuad));
    out.Insert(0.15f, Tweens::Scale(banner, 0.7f, 0.25f).SetEase(Ease::OutQuad));
  }
  if (spriteBackground) out.Insert(0.15f, Fade(AsSprite(spriteBackground), 0, 0.4f));
  if (labelVipBenefitsLevel) out.Insert(0.2f, Fade(labelVipBenefitsLevel, 0, 0.15f));
  if (spriteVipLoginBonusDimmer) out.Insert(0.25f, Fade(AsSprite(spriteVipLoginBonusDimmer), 1, 0.15f));
  if (labelTextVipBenefits) out.Insert(0.3f, Fade(labelTextVipBenefits, 0, 0.15f));
  out.InsertCallback(OutLength, [] {});
  // The containers go off only now, since an inactive object would not show its fades and moves,
  // and before the callback, which hides the popup.
  out.OnComplete([this, callback = std::move(callback)] {
    SetShown(containerFlag, false);
    SetShown(containerBanner, false);
    SetShown(containerProgressBar, false);
    isTweening = false;
    if (callback) callback();
  });
  out.SetTarget(this).SetUpdate(true);
  screen_ = out;
}

// Staggers the four pairs by 0.1 s. Turning in, pair 3 starts at 0.3 s and ends at 0.9; turning
// out, a 0.2 s wait comes first, so it starts at 0.5 and ends at 0.7.
void VipBenefitsPopupTweens::RotateWings(bool rotateIn) {
  ::Engine::Sequence wings = Tweens::NewSequence();
  for (int i = 0; i < 4; ++i) {
    const float at = (rotateIn ? 0.0f : 0.2f) + 0.1f * static_cast<float>(i);
    for (int side = 0; side < 2; ++side) {
      ::Engine::Sprite* wing = (side == 0 ? spriteWingL[i] : spriteWingR[i]).Get();
      if (!wing) continue;
      const float end = rotateIn ? 0.0f : (side == 0 ? -20.0f : 20.0f);
      wings.Insert(at, Tweens::LocalRotate(wing->GetTransform(), end, rotateIn ? 0.6f : 0.2f)
                           .SetEase(rotateIn ? Ease::OutBack : Ease::InOutSine));
    }
  }
  wings.SetTarget(this).SetUpdate(true);
}

void VipBenefitsPopupTweens::ShowBenefitSlots() {
  const VipBenefitsPopupController* screen = Screen();
  if (!screen) return;
  // Rows open from the top 0.025 s apart, both columns together: row 9 waits 0.225 s. The left
  // column's length bounds the walk, and the right is checked against its own.
  for (size_t row = 0; row < screen->benefitSlotsLeft.size(); ++row)
    for (const auto* column : {&screen->benefitSlotsLeft, &screen->benefitSlotsRight})
      if (row < column->size())
        if (UIVipBenefitSlot* slot = (*column)[row].Get()) slot->Show(0.025f * static_cast<float>(row));
}

void VipBenefitsPopupTweens::HideBenefitSlots() {
  const VipBenefitsPopupController* screen = Screen();
  if (!screen) return;
  const size_t rows = screen->benefitSlotsLeft.size();
  // Rows close from the bottom: k is the place in the queue, row the slot. With ten rows, k 0 is
  // row 9 with no wait, and row 0 waits 0.09 s.
  for (size_t k = 0; k < rows; ++k) {
    const size_t row = rows - 1 - k;
    for (const auto* column : {&screen->benefitSlotsLeft, &screen->benefitSlotsRight})
      if (row < column->size())
        if (UIVipBenefitSlot* slot = (*column)[row].Get()) slot->Hide(0.01f * static_cast<float>(k));
  }
}

void VipBenefitsPopupTweens::ShowLevelIndicators() {
  if (spriteLevelIndicatorCurrentlyPreviewd) Fade(spriteLevelIndicatorCurrentlyPreviewd, 1, 0.2f).SetTarget(this).SetUpdate(true);
  for (const auto& s : levelIndicators)
    if (s) Fade(s, 1, 0.2f).SetTarget(this).SetUpdate(true);
}

// Started 0.05 s into the exit and taking 0.1 s, this has the row gone as the flag begins to move
// at 0.15 s.
void VipBenefitsPopupTweens::HideLevelIndicators() {
  if (spriteLevelIndicatorCurrentlyPreviewd) Fade(spriteLevelIndicatorCurrentlyPreviewd, 0, 0.1f).SetTarget(this).SetUpdate(true);
  for (const auto& s : levelIndicators)
    if (s) Fade(s, 0, 0.1f).SetTarget(this).SetUpdate(true);
}

// ---- Preview steps ------------------------------------------------------------------------

void VipBenefitsPopupTweens::Column(bool left, bool show, bool fromTop, Action actionOnComplete) {
  // Walks one column and gives its slots rising waits, top down or bottom up. The running wait
  // restarts here, so two columns started together move in step.
  benefitSlotDelayCumulative = 0;
  const VipBenefitsPopupController* screen = Screen();
  if (!screen) return;
  const auto& column = left ? screen->benefitSlotsLeft : screen->benefitSlotsRight;
  const size_t n = column.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t row = fromTop ? k : n - 1 - k;
    UIVipBenefitSlot* slot = column[row].Get();
    // Only the last slot walked carries the action, as it has the longest wait: with ten slots it
    // waits nine steps.
    const Action action = k + 1 == n ? actionOnComplete : Action{};
    if (slot) {
      if (show) slot->Show(benefitSlotDelayCumulative, action);
      else slot->Hide(benefitSlotDelayCumulative, action);
    } else if (k + 1 == n) {
      // If the last slot has gone there is nothing to carry the action, so it runs at once; a
      // preview step would otherwise stay marked as running.
      action.InvokeIfSet();
    }
    // Counts for a missing slot too, which keeps the rhythm of the rest.
    benefitSlotDelayCumulative += benefitSlotDelayStep;
  }
}

void VipBenefitsPopupTweens::HideBenefitsLeftColumn(bool hideFromTop, Action a) { Column(true, false, hideFromTop, a); }
void VipBenefitsPopupTweens::HideBenefitsRightColumn(bool hideFromTop, Action a) { Column(false, false, hideFromTop, a); }
// For the two Show methods hideFromTop gives the order in which slots appear.
void VipBenefitsPopupTweens::ShowBenefitsLeftColumn(bool hideFromTop, Action a) { Column(true, true, hideFromTop, a); }
void VipBenefitsPopupTweens::ShowBenefitsRightColumn(bool hideFromTop, Action a) { Column(false, true, hideFromTop, a); }

// First half of a step up. The flag goes up before anything moves and comes down with the last
// slot shown in the second half, so taps in between are dropped. Both columns hide with the same
// waits; just one of them carries the callback, or the level would change twice.
void VipBenefitsPopupTweens::IncreaseVipPreviewLevel() {
  if (previewLevelsTweening) return;
  previewLevelsTweening = true;
  benefitSlotDelayCumulative = 0;
  PunchScaleWings(true);
  HideBenefitsRightColumn(true);
  HideBenefitsLeftColumn(true, Action::Bind(this, &VipBenefitsPopupTweens::IncreaseVipPreviewLevelFinish));
}

// The mirror of the step up: slots leave from the bottom, the wings punch from pair 3 down and the
// right column carries the callback.
void VipBenefitsPopupTweens::DecreaseVipPreviewLevel() {
  if (previewLevelsTweening) return;
  previewLevelsTweening = true;
  benefitSlotDelayCumulative = 0;
  PunchScaleWings(false);
  HideBenefitsLeftColumn(false);
  HideBenefitsRightColumn(false, Action::Bind(this, &VipBenefitsPopupTweens::DecreaseVipPreviewLevelFinish));
}

void VipBenefitsPopupTweens::MoveMarker() {
  ::Engine::Sprite* marker = spriteLevelIndicatorCurrentlyPreviewd.Get();
  const VipBenefitsPopupController* screen = Screen();
  if (!marker || !screen) return;
  const int32_t i = screen->currentlyPreviewdLevel - 1;
  ::Engine::Transform* t = marker->GetTransform();
  ::Engine::Sequence move = Tweens::NewSequence();
  move.Insert(0, Tweens::Scale(t, 1.4f, 0.2f).SetEase(Ease::InOutSine));
  if (i >= 0 && i < static_cast<int32_t>(levelIndicators.size()))
    if (auto* at = levelIndicators[static_cast<size_t>(i)].Get())
      move.Insert(0.1f, Tweens::LocalMoveX(t, at->GetTransform()->LocalPosition().x, 0.25f).SetEase(Ease::InOutSine));
  move.Insert(0.15f, Tweens::Scale(t, 1.0f, 0.2f).SetEase(Ease::InOutSine));
  move.SetTarget(this).SetUpdate(true);
}

// Second half of a step up, run once the old slots are hidden, so the new benefits are put in
// unseen. The level goes up first because the slots, title, arrows, colour and marker read it.
void VipBenefitsPopupTweens::IncreaseVipPreviewLevelFinish() {
  VipBenefitsPopupController* screen = Screen();
  if (!screen) return;
  ++screen->currentlyPreviewdLevel;
  screen->SetupSlots(screen->currentlyPreviewdLevel, false);
  if (Label* title = screen->labelPreviewedLevel.Get())
    title->SetParameter(0, std::to_string(screen->currentlyPreviewdLevel));
  // Arriving at the last level takes the right arrow away: with 11 levels, the step from 9 to 10.
  if (screen->currentlyPreviewdLevel >= VipBenefitsPopupController::LevelsCount() - 1 && spriteButtonVipBenefitsRight)
    Fade(spriteButtonVipBenefitsRight, 0, 0.2f).SetTarget(this).SetUpdate(true);
  // Starts the fade only for a hidden arrow, which is the case on leaving level 1; a visible one
  // is left as it is.
  if (auto* left = spriteButtonVipBenefitsLeft.Get(); left && left->Alpha() <= 0.1f)
    Fade(spriteButtonVipBenefitsLeft, 1, 0.2f).SetTarget(this).SetUpdate(true);
  CheckCurrentLevelLabelColor();
  MoveMarker();
  Orvandel::Log::Info("VIP benefits: previewing level " + std::to_string(screen->currentlyPreviewdLevel));
  ShowBenefitsRightColumn(true);
  // The columns show together, so the last slot of this one ends the whole step and lets the
  // buttons work again.
  ShowBenefitsLeftColumn(true, Action([this] { previewLevelsTweening = false; }));
}

// Second half of a step down. The lower bound is kept by the controller's DecreasePreviewLevel, so
// a step has to start there.
void VipBenefitsPopupTweens::DecreaseVipPreviewLevelFinish() {
  VipBenefitsPopupController* screen = Screen();
  if (!screen) return;
  --screen->currentlyPreviewdLevel;
  screen->SetupSlots(screen->currentlyPreviewdLevel, false);
  if (Label* title = screen->labelPreviewedLevel.Get())
    title->SetParameter(0, std::to_string(screen->currentlyPreviewdLevel));
  if (screen->currentlyPreviewdLevel <= 1 && spriteButtonVipBenefitsLeft)
    Fade(spriteButtonVipBenefitsLeft, 0, 0.2f).SetTarget(this).SetUpdate(true);
  if (auto* right = spriteButtonVipBenefitsRight.Get(); right && right->Alpha() <= 0.1f)
    Fade(spriteButtonVipBenefitsRight, 1, 0.2f).SetTarget(this).SetUpdate(true);
  CheckCurrentLevelLabelColor();
  MoveMarker();
  Orvandel::Log::Info("VIP benefits: previewing level " + std::to_string(screen->currentlyPreviewdLevel));
  ShowBenefitsLeftColumn(false);
  ShowBenefitsRightColumn(false, Action([this] { previewLevelsTweening = false; }));
}

void VipBenefitsPopupTweens::PunchScaleWings(bool fromBottom) {
  ::Engine::Sequence punch = Tweens::NewSequence();
  for (int i = 0; i < 4; ++i) {
    // Going up, pair 0 starts at 0 and pair 3 at 0.3 s; going down, the order turns round. A punch
    // swings back to the scale it began at, so no reset follows.
    const float at = 0.1f * static_cast<float>(fromBottom ? i : 3 - i);
    for (auto* wing : {spriteWingL[i].Get(), spriteWingR[i].Get()})
      if (wing)
        punch.Insert(at, Tweens::PunchScale(wing->GetTransform(), {0.2f, 0.2f, 0}, 0.4f, 6, 3).SetEase(Ease::OutSine));
  }
  punch.SetTarget(this).SetUpdate(true);
}

void VipBenefitsPopupTweens::CheckCurrentLevelLabelColor() {
  VipBenefitsPopupController* screen = Screen();
  if (!screen || !screen->labelPreviewedLevel) return;
  const ::Engine::Color colour = screen->currentlyPreviewdLevel == VipBenefitsPopupController::CurrentLevel()
                                     ? UIConstants::colorVipLevelIndicatorCurrent
                                     : UIConstants::colorVipLevelIndicatorPreview;
  OutlinedLabelColorTween(screen->labelPreviewedLevel, colour, 0.3f).SetEase(Ease::OutQuart).SetTarget(this).SetUpdate(true);
}

// ---- The offers panel ---------------------------------------------------------------------

bool VipBenefitsPopupTweens::OffersShown() const {
  // Reads the panel's own flag, which OutContainerOfferVipPoints clears at the end of the slide,
  // so a panel on its way out still counts as shown.
  const ::Engine::Transform* panel = containerOfferVipPoints.Get();
  return panel && panel->GetGameObject()->ActiveSelf();
}

bool VipBenefitsPopupTweens::OffersRequestAllowed() const {
  // A running transition holds the back key and the input itself, so a request made during one is
  // refused here.
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return !(back && back->isLocked()) && UiInputEnabled();
}

void VipBenefitsPopupTweens::ReleaseOffersTransition() {
  offersBackKey_.Release();
  offersInputOff_.Release();
}

void VipBenefitsPopupTweens::ShowVipOffers() {
  if (!OffersRequestAllowed() || OffersShown()) return;
  if (TopHUDController* hud = TopHUDController::Instance()) hud->RubiesToFrontOnVipOffer();
  // Taken after the check above, which these holds would fail, and kept until the panel has
  // landed: 0.4 s of dimmer, then 0.4 s of slide.
  offersBackKey_ = VARNBackButtonManager::Hold("VipBenefits: offers panel");
  offersInputOff_ = SharedManager::HoldUiInputOff("VipBenefits: offers panel");
  Orvandel::Log::Info("VIP benefits: offers shown");
  TweenDimmerAlpha(0.9f, false, [this] {
    InContainerOfferVipPoints([this] { ReleaseOffersTransition(); });
  });
}

void VipBenefitsPopupTweens::HideVipOffers() {
  if (!OffersRequestAllowed() || !OffersShown()) return;
  if (TopHUDController* hud = TopHUDController::Instance()) hud->RubiesResetZpos();
  offersBackKey_ = VARNBackButtonManager::Hold("VipBenefits: offers panel");
  offersInputOff_ = SharedManager::HoldUiInputOff("VipBenefits: offers panel");
  // Slide and dimmer start together here. The slide takes 0.3 s and the dimmer 0.4, so the
  // dimmer's end is the one that releases, with the panel already off.
  OutContainerOfferVipPoints({});
  TweenDimmerAlpha(0, true, [this] { ReleaseOffersTransition(); });
}

void VipBenefitsPopupTweens::TweenDimmerAlpha(float alpha, bool useJoin, std::function<void()> actionOnComplete) {
  ::Engine::SlicedSprite* dimmer = spriteVipPointsDimmer.Get();
  ::Engine::Sequence fade = Tweens::NewSequence();
  if (dimmer) {
    // An unseen dimmer is kept switched off, so it has to be turned on before it can fade in.
    if (dimmer->Alpha() <= 0.1f) dimmer->GetGameObject()->SetActive(true);
    const ::Engine::Tween tween = Fade(AsSprite(spriteVipPointsDimmer), alpha, 0.4f);
    if (useJoin) fade.Join(tween);
    else fade.Append(tween);
  }
  const ::Engine::Handle<::Engine::SlicedSprite> handle = spriteVipPointsDimmer;
  fade.OnComplete([handle, done = std::move(actionOnComplete)] {
    if (auto* d = handle.Get(); d && d->Alpha() <= 0.1f) d->GetGameObject()->SetActive(false);
    if (done) done();
  });
  fade.SetTarget(this).SetUpdate(true);
}

void VipBenefitsPopupTweens::InContainerOfferVipPoints(std::function<void()> actionOnComplete) {
  ::Engine::Transform* panel = containerOfferVipPoints.Get();
  if (!panel) {
    // The action still runs without a panel, since ShowVipOffers waits for it to give its holds
    // back.
    if (actionOnComplete) actionOnComplete();
    return;
  }
  // Placed 500 above before it is switched on, so it is not seen at rest first.
  panel->SetLocalPosition({0, 500, -8.2f});
  panel->GetGameObject()->SetActive(true);
  Tweens::LocalMoveY(panel, 0, 0.4f)
      .SetEase(Ease::OutBack)
      .OnComplete([done = std::move(actionOnComplete)] {
        if (done) done();
      })
      .SetTarget(this)
      .SetUpdate(true);
}

void VipBenefitsPopupTweens::OutContainerOfferVipPoints(std::function<void()> actionOnComplete) {
  ::Engine::Transform* panel = containerOfferVipPoints.Get();
  if (!panel) {
    if (actionOnComplete) actionOnComplete();
    return;
  }
  const ::Engine::Handle<::Engine::Transform> handle(panel);
  Tweens::LocalMoveY(panel, 500, 0.3f)
      .SetEase(Ease::OutQuad)
      .OnComplete([handle, done = std::move(actionOnComplete)] {
        if (auto* p = handle.Get()) p->GetGameObject()->SetActive(false);
        if (done) done();
      })
      .SetTarget(this)
      .SetUpdate(true);
}

}  // namespace Quenthal
