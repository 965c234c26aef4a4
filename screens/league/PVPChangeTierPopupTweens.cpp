/*
 * Turns the league result held by the popup's controller into the animated screen: start state,
 * entrance, one of three result scenes, exit. PrepareScreen reads the controller's fields and has
 * to run before TweenPopup, because the entrance fades and moves parts from the look it gives
 * them. On the way in, timed steps start their own sequences, the result step picks stay,
 * promotion or relegation, and every one of these scenes ends in the tap label and
 * InPopupFinished. The way out mirrors this and ends in OutPopupFinished. Both ends release the
 * input lock taken at the start and then run the stored completion action. Callbacks hold a handle
 * to the screen, not a bare pointer, and return early once it is gone.
 */
#include "screens/league/PVPChangeTierPopupTweens.h"

#include <memory>
#include <string>

#include "app/widgets/CameraShake.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNUtils.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tween;
using ::Engine::Tweens;
using ::Engine::Vector3;
using Result = PVPChangeTierPopupController::LeagueResult;
using Label = PVPChangeTierPopupTweens::Label;
using Woven = UIWovenBackgroundController;

::Engine::Transform* TransformOf(const ::Engine::Component* c) { return c ? c->GetTransform() : nullptr; }

// A null part is skipped here and in the helpers below, so callers can pass the result of Get()
// without testing it first.
void Show(::Engine::Component* c, bool shown) {
  if (c) c->GetGameObject()->SetActive(shown);
}

void PlayEffect(const PVPChangeTierPopupTweens::Effect& e) {
  if (auto* p = e.Get()) p->Play();
}

void StopEffect(const PVPChangeTierPopupTweens::Effect& e) {
  if (auto* p = e.Get()) p->Stop();
}

// Changes x and y but keeps the local z, so moving a part does not alter its depth among its
// neighbours.
void Place(::Engine::Transform* t, float x, float y) {
  if (t) t->SetLocalPosition({x, y, t->LocalPosition().z});
}

void SetX(::Engine::Component* c, float x) {
  if (auto* t = TransformOf(c)) Place(t, x, t->LocalPosition().y);
}

void SetY(::Engine::Component* c, float y) {
  if (auto* t = TransformOf(c)) Place(t, t->LocalPosition().x, y);
}

void SetScale(::Engine::Transform* t, Vector3 s) {
  if (t) t->SetLocalScale(s);
}

void SpriteLook(::Engine::Sprite* s, Color c) {
  if (s) s->SetColor(c);
}

void LabelLook(Label* l, Color c) {
  if (l) l->SetColor(c);
}

// Keeps red, green and blue and clears alpha, so a later alpha fade brings the part up in its
// right colour without a second colour tween.
Color Transparent(Color c) { return c.WithAlpha(0); }

// A move, scale or fade of a part the template may lack: an empty tween then.
Tween MoveY(::Engine::Component* c, float y, float time, Ease ease) {
  auto* t = TransformOf(c);
  return t ? Tweens::LocalMoveY(t, y, time).SetEase(ease) : Tween();
}
// Overload for containers that are held as a Transform instead of a component.
Tween MoveY(::Engine::Transform* t, float y, float time, Ease ease) {
  return t ? Tweens::LocalMoveY(t, y, time).SetEase(ease) : Tween();
}
Tween ScaleTo(::Engine::Transform* t, Vector3 s, float time, Ease ease) {
  return t ? Tweens::Scale(t, s, time).SetEase(ease) : Tween();
}
Tween ScaleTo(::Engine::Transform* t, float s, float time, Ease ease) { return ScaleTo(t, {s, s, s}, time, ease); }
Tween Fade(const ::Engine::Handle<::Engine::Sprite>& s, float a, float time) {
  return s ? SpriteAlphaTween(s, a, time).SetEase(Ease::InOutSine) : Tween();
}
// The alpha tween works on a plain sprite handle, so the radial fill sprite is wrapped in one; the
// sliced sprite below gets the same treatment.
Tween Fade(const ::Engine::Handle<::Engine::RadialFillSprite>& s, float a, float time) {
  return s ? SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(s.Get()), a, time).SetEase(Ease::InOutSine) : Tween();
}
Tween Fade(const ::Engine::Handle<::Engine::SlicedSprite>& s, float a, float time) {
  return s ? SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(s.Get()), a, time).SetEase(Ease::InOutSine) : Tween();
}
Tween Fade(const ::Engine::Handle<Label>& l, float a, float time) {
  return l ? LabelAlphaTween(l, a, time).SetEase(Ease::InOutSine) : Tween();
}
Tween Tint(const ::Engine::Handle<Label>& l, Color c, float time) {
  return l ? OutlinedLabelColorTween(l, c, time).SetEase(Ease::InOutSine) : Tween();
}
// Counts a label up as whole numbers from 0.
Tween Count(const ::Engine::Handle<Label>& l, int32_t to, float time) {
  if (!l) return Tween();
  // The running number lives in shared storage because the getter and the setter below both use it
  // after this function has returned. It starts at 0 whatever text the label shows.
  auto value = std::make_shared<int>(0);
  return Tweens::To([value] { return *value; },
                    [value, l](int v) {
                      *value = v;
                      // The label is looked up on every change, since it may be destroyed while
                      // the count still runs.
                      if (auto* label = l.Get()) label->SetTextDirectly(std::to_string(v));
                    },
                    to, time)
      .SetEase(Ease::OutQuad);
}

// Drops the empty tweens that stand for missing parts. A sequence can therefore turn out shorter
// than its timings suggest, which is why several sequences below also insert an empty callback at
// their intended end.
void Add(::Engine::Sequence& s, float at, const Tween& t) {
  if (t.IsActive()) s.Insert(at, t);
}

}  // namespace

void PVPChangeTierPopupTweens::Awake() {
  // A link set in the template wins; the lookup on the same object is the fallback.
  if (!pvpChangeTierPopupController) pvpChangeTierPopupController = GetComponent<PVPChangeTierPopupController>();
}

void PVPChangeTierPopupTweens::OnDestroy() {
  run_.Kill();
  branch_.Kill();
  badge_.Kill();
  shake_.Kill();
  tap_.Kill();
  // The two endless loops are also ended by id. The ring loop has no member of its own, so its id
  // is the way to reach it.
  Tweens::Kill(LoopedRingEffectId);
  Tweens::Kill(LoopScaleLabelTapToContinueId);
  // Still held if the popup is destroyed in the middle of an animation; without this the UI input
  // lock would outlast the animation that asked for it.
  if (inputOff_.IsHeld()) inputOff_.Release();
}

// Tiers count from 1 and the table from 0, so tier 3 reads colours[2]. A tier outside the range
// gives a fully transparent black instead of reading past the table.
Color PVPChangeTierPopupTweens::RingColorOfTier(int32_t tier) const {
  const Color* colours[Tiers] = {&colorTier1RingGlow, &colorTier2RingGlow, &colorTier3RingGlow, &colorTier4RingGlow,
                                 &colorTier5RingGlow, &colorTier6RingGlow, &colorTier7RingGlow};
  return tier >= 1 && tier <= Tiers ? *colours[tier - 1] : Color(0, 0, 0, 0);
}

// Colours come first: PrepareUiElements paints the ring, the meter and the labels with colours
// that PrepareColors has just chosen.
void PVPChangeTierPopupTweens::PrepareScreen() {
  PrepareColors();
  PrepareParticles();
  PrepareUiElements();
  SetupCamera();
}

void PVPChangeTierPopupTweens::PrepareColors() {
  const auto* c = pvpChangeTierPopupController.Get();
  if (!c) return;
  const int32_t t = c->currentLeagueTier;
  // An invalid tier leaves the three ring colours as they were. For tier 1 the previous colour is
  // transparent, for the top tier the next one.
  if (t >= 1 && t <= Tiers) {
    colorTierCurrentRingGlow = RingColorOfTier(t);
    // Unset at the ends: the branch that would read them cannot happen there.
    colorTierPreviousRingGlow = t >= 2 ? RingColorOfTier(t - 1) : Color(0, 0, 0, 0);
    colorTierNextRingGlow = t <= Tiers - 1 ? RingColorOfTier(t + 1) : Color(0, 0, 0, 0);
  }
  // The screen opens in the "stay" colour whatever the result, so it gives nothing away;
  // ResultColours moves the parts to the result colour once the scene has reached its turning
  // point.
  colorUiCurrent = colorUiStay;
  colorUiLeagueResult = c->currentLeagueResult == Result::Relegation  ? colorUiRelegation
                        : c->currentLeagueResult == Result::Promotion ? colorUiPromotion
                                                                      : colorUiStay;
}

void PVPChangeTierPopupTweens::PrepareParticles() {
  const auto* c = pvpChangeTierPopupController.Get();
  if (!c) return;
  const int32_t t = c->currentLeagueTier;
  if (t < 1 || t > Tiers) return;
  const size_t i = static_cast<size_t>(t - 1);
  // At the ends the neighbour falls back to the current tier so the index stays valid. Tier 3
  // gives i = 2, previous = 1 and next = 3; tier 1 gives previous = i = 0.
  const size_t previous = t >= 2 ? i - 1 : i;
  const size_t next = t <= Tiers - 1 ? i + 1 : i;
  psTierCurrentIdle = psTierIdle[i];
  psTierPreviousIdle = psTierIdle[previous];
  psTierNextIdle = psTierIdle[next];
  psTierNextPromotion = psTierPromotion[next];
}

// Puts every animated part in the state its entrance starts from. Some offsets are relative to
// where the part stands now (the meter 20 down, the league name 20 up, the record numbers 10
// down), so a second call shifts those again. Their entrance tweens end at absolute heights.
void PVPChangeTierPopupTweens::PrepareUiElements() {
  const auto* c = pvpChangeTierPopupController.Get();
  if (!c) return;
  const Color white = Transparent(Color::white()), black = Transparent(Color::black());
  if (auto* tap = labelTapToContinue.Get()) {
    tap->GetGameObject()->SetActive(false);
    Place(tap, 0, -380);
    SetScale(tap, {0.7f, 0.7f, 0.7f});
  }
  if (auto* badge = spriteLeagueBadge.Get()) {
    SpriteLook(badge, white);
    Place(badge->GetTransform(), 0, 0);
    SetScale(badge->GetTransform(), {0.8f, 0.8f, 0.8f});
    // Leagues count from 0 and badge sprites from 1. For currentLeague 3 this is "badge4"; a
    // promotion later swaps in "badge5" (+2) and the relegation badge is "badge3" (+0).
    badge->SetSprite("badge" + std::to_string(c->currentLeague + 1));
  }
  SetScale(tContainerRingGlow.Get(), {0, 0, 0});
  SpriteLook(spriteRingGlowLeft.Get(), Transparent(colorTierCurrentRingGlow));
  SpriteLook(spriteRingGlowRight.Get(), Transparent(colorTierCurrentRingGlow));
  Show(labelTextPromotion.Get(), false);
  if (auto* l = labelTextPromotion.Get()) LabelLook(l, Transparent(l->Color()));
  // Both captions start at height 85 and rise to 115 in their scene. They stay inactive until
  // then, and only the colour differs between them.
  for (auto* l : {labelTextRelegation.Get(), labelTextStayInLeague.Get()}) {
    if (!l) continue;
    Show(l, false);
    LabelLook(l, Transparent(l == labelTextRelegation.Get() ? colorUiRelegation : colorUiStay));
    Place(l->GetTransform(), 0, 85);
  }
  if (auto* meter = tContainerRankMeter.Get()) {
    Place(meter, meter->LocalPosition().x, meter->LocalPosition().y - 20);
    SetScale(meter, {0.8f, 0.8f, 0.8f});
  }
  if (auto* radial = spriteRadialPositionProgress.Get()) {
    SpriteLook(radial, Transparent(colorUiCurrent));
    // The ring's fill tween reads its start value from the sprite, so this zero is what makes it
    // grow from empty.
    radial->SetFillAmount(0);
  }
  LabelLook(labelTextPosition.Get(), Transparent(colorUiCurrent));
  if (auto* l = labelCurrentPosition.Get()) {
    LabelLook(l, white);
    l->SetTextDirectly("0");
  }
  if (auto* l = labelPlayersInLeague.Get()) {
    LabelLook(l, Transparent(colorUiCurrent));
    l->SetTextDirectly("/" + std::to_string(c->playersInLeague));
  }
  if (auto* l = labelResultLeagueName.Get()) {
    Show(l, false);
    // With a "stay" result the second name label stays hidden and keeps its old text, as no scene
    // shows it then.
    if (c->currentLeagueResult != Result::Stay) {
      const bool down = c->currentLeagueResult == Result::Relegation;
      LabelLook(l, Transparent(down ? colorUiRelegation : colorUiPromotion));
      // The new name starts on the side it will come from and settles at 92. On a relegation both
      // names travel up (52 to 92, 92 to 132); on a promotion both travel down (132 to 92, 92 to
      // 52).
      SetY(l, down ? 52 : 132);
      l->SetTextDirectly(c->GetLeagueName(c->currentLeagueResult));
    }
  }
  if (auto* l = labelCurrentLeagueName.Get()) {
    LabelLook(l, Transparent(colorUiCurrent));
    SetY(l, l->GetTransform()->LocalPosition().y + 20);
    l->SetTextDirectly(c->GetLeagueName(Result::Stay));
  }
  SpriteLook(spriteRadialDecoration.Get(), white);
  // Flat in y but full in x, so the separator opens vertically on the way in.
  if (auto* s = spriteSeparator.Get()) SetScale(s->GetTransform(), {1, 0, 1});
  for (auto* back : {spriteHighestPositionBackground.Get(), spriteMostWinsBackground.Get()}) {
    if (!back) continue;
    SpriteLook(back, white);
    SetScale(back->GetTransform(), {0.3f, 1, 1});
  }
  LabelLook(labelHighestPositionTitle.Get(), black);
  LabelLook(labelMostWinsTitle.Get(), black);
  for (auto* mark : {labelHighestPositionNewBest.Get(), labelMostWinsNewBest.Get()}) {
    if (!mark) continue;
    Show(mark, false);
    LabelLook(mark, white);
    // NewBest lifts the mark from here to 70. Without a record the mark stays inactive at this
    // spot.
    SetY(mark, 50);
  }
  if (auto* s = spriteHighestPositionLeagueBadge.Get()) {
    SpriteLook(s, white);
    SetScale(s->GetTransform(), {0.7f, 0.7f, 0.7f});
    s->SetSprite("badge" + std::to_string(c->currentHighestPositionLeague + 1));
  }
  if (auto* l = labelHighestPosition.Get()) {
    LabelLook(l, white);
    SetY(l, l->GetTransform()->LocalPosition().y - 10);
    l->SetTextDirectly("0");
  }
  if (auto* l = labelHighestPositionOrdinalIndicator.Get()) {
    LabelLook(l, Transparent(colorUiCurrent));
    SetY(l, l->GetTransform()->LocalPosition().y - 10);
    // The suffix is taken from the final position at once and does not change while the number
    // beside it counts up.
    l->SetTextDirectly(VARNUtils::Ordinal(c->currentHighestPosition));
  }
  // Spacing follows the digit count of the final number, not of the "0" shown now, so the badge
  // and the suffix need not move during the count.
  SetHighestWinsBadgePosition(static_cast<int32_t>(std::to_string(c->currentHighestPosition).size()));
  if (auto* s = spriteMostWinsLeagueBadge.Get()) {
    SpriteLook(s, white);
    SetScale(s->GetTransform(), {0.7f, 0.7f, 0.7f});
    s->SetSprite("badge" + std::to_string(c->currentMostWinsLeague + 1));
  }
  if (auto* l = labelMostWins.Get()) {
    LabelLook(l, white);
    SetY(l, l->GetTransform()->LocalPosition().y - 10);
    l->SetTextDirectly("0");
  }
  SetMostWinsBadgePosition(static_cast<int32_t>(std::to_string(c->currentMostWins).size()));
  if (auto* s = spriteRelegationLeagueBadge.Get()) {
    Show(s, false);
    if (c->currentLeagueResult == Result::Relegation) {
      SpriteLook(s, white);
      // Takes the depth of the main badge, as the two cross each other during the relegation; if
      // there is no main badge it keeps its own.
      const float z = spriteLeagueBadge ? spriteLeagueBadge.Get()->GetTransform()->LocalPosition().z
                                        : s->GetTransform()->LocalPosition().z;
      s->GetTransform()->SetLocalPosition({0, -70, z});
      SetScale(s->GetTransform(), {0.6f, 0.6f, 0.6f});
      // One league down from the current badge: the sprite number of a league is its index plus
      // one, so the plain index names the league below.
      s->SetSprite("badge" + std::to_string(c->currentLeague));
    }
  }
}

void PVPChangeTierPopupTweens::SetHighestWinsBadgePosition(int32_t length) {
  static constexpr float badge[] = {-36, -46, -56, -66}, suffix[] = {16, 26, 36, 46};
  // One, two and three digits use entries 0, 1 and 2, and anything longer shares the last.
  // Position 27 has two digits, so the badge goes to -46 and the suffix to 26, ten units further
  // out than for one digit.
  const size_t i = length >= 1 && length <= 3 ? static_cast<size_t>(length - 1) : 3;
  SetX(spriteHighestPositionLeagueBadge.Get(), badge[i]);
  SetX(labelHighestPositionOrdinalIndicator.Get(), suffix[i]);
}

void PVPChangeTierPopupTweens::SetMostWinsBadgePosition(int32_t length) {
  static constexpr float badge[] = {-36, -46, -56, -66};
  const size_t i = length >= 1 && length <= 3 ? static_cast<size_t>(length - 1) : 3;
  SetX(spriteMostWinsLeagueBadge.Get(), badge[i]);
}

void PVPChangeTierPopupTweens::SetupCamera() {
  // A camera set in the template is kept; otherwise the main camera is tried, then the one that
  // draws this object's layer. If none is found ShakeCamera does nothing.
  if (!camera) camera = ::Engine::Camera::Main();
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
}

void PVPChangeTierPopupTweens::PlaySound(const char* clip) const { SharedManagerNeighbours::PlayOneShot.IfPresent(clip); }

void PVPChangeTierPopupTweens::TweenPopup(EnumTweenDirection direction, Callback onComplete) {
  // Kept for the end of the animation. Both directions share this one slot, so the action passed
  // last is the one that runs.
  actionOnComplete = onComplete;
  inputOff_ = SharedManager::HoldUiInputOff("League result: animation");
  isTweening = true;
  if (direction == EnumTweenDirection::In) {
    // These sparks start ahead of the background; the five other idle effects of the tier wait for
    // the badge in InLeagueBadge.
    PlayEffect(psTierCurrentIdle[PointSparksAbove]);
    const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
    // The entrance proper begins when the woven background reports that it is in. Without a
    // background it begins straight away, so the popup cannot get stuck on a missing part.
    if (Woven* woven = wovenBackgroundController.Get())
      woven->Show(Woven::AnimationType::AlternatingRows, [self] {
        if (auto* t = self.Get()) t->InPopup();
      }, false);
    else
      InPopup();
  } else {
    OutPopup();
  }
}

void PVPChangeTierPopupTweens::InPopup() {
  // Ends an earlier schedule, so that its remaining steps do not fire alongside the new ones.
  // Steps that have already started run in sequences of their own and are not stopped by this.
  run_.Kill();
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  // Wraps a method as a callback that first checks that the screen still exists.
  auto step = [self](void (PVPChangeTierPopupTweens::*method)()) {
    return [self, method] {
      if (auto* t = self.Get()) (t->*method)();
    };
  };
  run_ = Tweens::NewSequence();
  // The result step starts at a fixed 1.7 s and does not wait for the counters. The position
  // counter ends at 0.2 s plus four times basicTweenTime, so a longer basic time lets it run on
  // into the result scene.
  run_.InsertCallback(0, step(&PVPChangeTierPopupTweens::InLeagueBadge))
      .InsertCallback(0.2f, step(&PVPChangeTierPopupTweens::InRankMeter))
      .InsertCallback(0.4f, step(&PVPChangeTierPopupTweens::InPlayersBest))
      .InsertCallback(1.7f, step(&PVPChangeTierPopupTweens::LeagueResultHandle))
      .SetUpdate(true)
      .SetTarget(this);
}

void PVPChangeTierPopupTweens::InLeagueBadge() {
  const float T = basicTweenTime;
  auto s = Tweens::NewSequence();
  Add(s, 0, Fade(spriteLeagueBadge, 1, T));
  Add(s, 0, ScaleTo(TransformOf(spriteLeagueBadge.Get()), 1, T, Ease::OutBack));
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  // The ring and the idle effects join at 0.3 s, while the timing of the badge itself follows
  // basicTweenTime.
  s.InsertCallback(0.3f, [self] {
    auto* t = self.Get();
    if (!t) return;
    t->LoopedRingEffect();
    for (Idle e : {ShineBelow, RipplesBelow, SparksBelow, ShineAbove, SparksCircularAbove})
      PlayEffect(t->psTierCurrentIdle[e]);
  });
  s.SetUpdate(true).SetTarget(this);
}

void PVPChangeTierPopupTweens::InRankMeter() {
  const auto* c = pvpChangeTierPopupController.Get();
  if (!c) return;
  PlaySound("CounterReady");
  const float T = basicTweenTime;
  auto s = Tweens::NewSequence();
  Add(s, 0, MoveY(tContainerRankMeter.Get(), -95, T, Ease::OutQuad));
  Add(s, 0, ScaleTo(tContainerRankMeter.Get(), 1, T, Ease::OutBack));
  for (const auto* l : {&labelTextPosition, &labelCurrentPosition, &labelPlayersInLeague, &labelCurrentLeagueName})
    Add(s, 0, Fade(*l, 1, T));
  Add(s, 0, Fade(spriteRadialDecoration, 1, T));
  Add(s, 0, Fade(spriteRadialPositionProgress, 1, T));
  Add(s, 0, MoveY(labelCurrentLeagueName.Get(), 92, T, Ease::OutQuad));
  // Counting starts when the meter has settled and lasts three basic times, the same span as the
  // ring fill below. The ring's curve is steeper, so it is nearly full before the number stops.
  Add(s, T, Count(labelCurrentPosition, c->currentPosition, 3 * T));
  if (auto* radial = spriteRadialPositionProgress.Get()) {
    const ::Engine::Handle<::Engine::RadialFillSprite> r(radial);
    Add(s, T,
        Tweens::To([r] { return r ? r.Get()->FillAmount() : 0.0f; },
                   [r](float v) {
                     if (auto* p = r.Get()) p->SetFillAmount(v);
                   },
                   c->leagueProgress, 3 * T)
            .SetEase(Ease::OutExpo));
  }
  s.SetUpdate(true).SetTarget(this);
}

void PVPChangeTierPopupTweens::InPlayersBest() {
  const auto* c = pvpChangeTierPopupController.Get();
  if (!c) return;
  const float T = basicTweenTime;
  PlayEffect(psHighestPositionPointSparksAbove);
  PlayEffect(psMostWinsPointSparksAbove);
  auto s = Tweens::NewSequence();
  if (auto* separator = spriteSeparator.Get())
    Add(s, 0, ScaleTo(separator->GetTransform(), 1, T, Ease::OutBack));
  // Lets one loop animate both record boxes. It holds references to the screen's own handles and
  // lives only inside this method; the tweens get the handles themselves, not the box.
  struct Box {
    const ::Engine::Handle<::Engine::Sprite>& badge;
    const ::Engine::Handle<Label>& value;
    const ::Engine::Handle<::Engine::SlicedSprite>& background;
    const ::Engine::Handle<Label>& title;
    int32_t count;
    // Delay of the whole box in seconds: the wins box follows the position box by 0.3.
    float at;
  };
  for (const Box& b : {Box{spriteHighestPositionLeagueBadge, labelHighestPosition, spriteHighestPositionBackground,
                           labelHighestPositionTitle, c->currentHighestPosition, 0},
                       Box{spriteMostWinsLeagueBadge, labelMostWins, spriteMostWinsBackground, labelMostWinsTitle,
                           c->currentMostWins, 0.3f}}) {
    Add(s, b.at, ScaleTo(TransformOf(b.badge.Get()), 1, T, Ease::OutBack));
    Add(s, b.at, Fade(b.badge, 1, T));
    Add(s, b.at, MoveY(b.value.Get(), 36.5f, T, Ease::OutQuad));
    Add(s, b.at, Fade(b.value, 1, T));
    Add(s, b.at, ScaleTo(TransformOf(b.background.Get()), 1, T, Ease::OutQuad));
    Add(s, b.at, Fade(b.background, 1, T));
    // The title and the count wait 0.4 s after their own box, so for the wins box they begin at
    // 0.7 s.
    Add(s, b.at + 0.4f, Fade(b.title, 1, T));
    Add(s, b.at + 0.4f, Count(b.value, b.count, 2 * T));
  }
  // The suffix belongs to the position box but has no counterpart in the wins box, hence it sits
  // outside the loop. It appears as the position starts to count.
  Add(s, 0.4f, MoveY(labelHighestPositionOrdinalIndicator.Get(), 41.5f, T, Ease::OutQuad));
  Add(s, 0.4f, Fade(labelHighestPositionOrdinalIndicator, 1, T));
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  // The record marks keep the 0.3 s gap between the two boxes. Each check returns at once if its
  // record was not beaten.
  s.InsertCallback(T, [self] {
    if (auto* t = self.Get()) t->CheckForNewBestHighestPosition();
  });
  s.InsertCallback(T + 0.3f, [self] {
    if (auto* t = self.Get()) t->CheckForNewBestMostWins();
  });
  s.SetUpdate(true).SetTarget(this);
}

// Common scene for both records. The mark has to be activated before its fade, as
// PrepareUiElements left it inactive. The burst list holds pointers to the screen's own effects
// and is read during this call only.
void PVPChangeTierPopupTweens::NewBest(const ::Engine::Handle<Label>& mark, std::initializer_list<const Effect*> burst) {
  Show(mark.Get(), true);
  for (const auto* e : burst) PlayEffect(*e);
  PlaySound("NewBest");
  auto s = Tweens::NewSequence();
  Add(s, 0, Fade(mark, 1, 0.7f));
  Add(s, 0, MoveY(mark.Get(), 70, 1.5f, Ease::OutQuad));
  s.SetUpdate(true).SetTarget(this);
}

void PVPChangeTierPopupTweens::CheckForNewBestHighestPosition() {
  const auto* c = pvpChangeTierPopupController.Get();
  if (!c || !c->isNewRecordHighestPosition) return;
  NewBest(labelHighestPositionNewBest,
          {&psHighestPositionNewBestExplodeGlow, &psHighestPositionNewBestExplodeSparks1,
           &psHighestPositionNewBestExplodeSparks2});
}

void PVPChangeTierPopupTweens::CheckForNewBestMostWins() {
  const auto* c = pvpChangeTierPopupController.Get();
  if (!c || !c->isNewRecordMostWins) return;
  NewBest(labelMostWinsNewBest,
          {&psMostWinsNewBestExplodeGlow, &psMostWinsNewBestExplodeSparks1, &psMostWinsNewBestExplodeSparks2});
}

// Chooses the closing scene from the controller's result; any value other than relegation or
// promotion is played as a stay.
void PVPChangeTierPopupTweens::LeagueResultHandle() {
  const auto* c = pvpChangeTierPopupController.Get();
  if (!c) return;
  switch (c->currentLeagueResult) {
    case Result::Relegation: LeagueRelegation(); break;
    case Result::Promotion: LeaguePromotion(); break;
    default: LeagueStay(); break;
  }
}

void PVPChangeTierPopupTweens::LeagueStay() {
  PlaySound("Stay");
  ShakeCamera(1);
  Show(labelTextStayInLeague.Get(), true);
  const float T = basicTweenTime;
  branch_.Kill();
  branch_ = Tweens::NewSequence();
  Add(branch_, 1.0f, Fade(labelTextStayInLeague, 1, T));
  Add(branch_, 1.0f, MoveY(labelTextStayInLeague.Get(), 115, T, Ease::OutQuad));
  // Gives the sequence its full length even if the caption is missing, so the tap label still
  // follows after 1 s plus the basic time.
  branch_.InsertCallback(1.0f + T, [] {});
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  branch_.SetUpdate(true).SetTarget(this).OnComplete([self] {
    if (auto* t = self.Get()) t->InTapToContinue();
  });
}

// Adds the change from the "stay" colour to the result colour to a sequence the caller owns,
// starting at the given second. The player's position number is left out and stays white.
void PVPChangeTierPopupTweens::ResultColours(::Engine::Sequence& s, float at) {
  const float T = basicTweenTime;
  Add(s, at, Tint(labelTextPosition, colorUiLeagueResult, T));
  Add(s, at, Tint(labelPlayersInLeague, colorUiLeagueResult, T));
  Add(s, at, Tint(labelHighestPositionOrdinalIndicator, colorUiLeagueResult, T));
  if (spriteRadialPositionProgress)
    Add(s, at,
        SpriteColorTween(::Engine::Handle<::Engine::Sprite>(spriteRadialPositionProgress.Get()), colorUiLeagueResult, T)
            .SetEase(Ease::InOutSine));
}

void PVPChangeTierPopupTweens::LeaguePromotion() {
  const auto* c = pvpChangeTierPopupController.Get();
  if (!c) return;
  for (Promotion e : {GlowTop, GlowBottom, InsideRays}) PlayEffect(psTierNextPromotion[e]);
  // A promotion within the tier keeps the present idle effects, since the new league shares them.
  // On a tier change they stop here, and those of the next tier start once the new badge is in.
  if (c->promotionTierChange)
    for (const Effect& e : psTierCurrentIdle) StopEffect(e);
  PlaySound("Promotion");
  ShakeCamera(1);
  branch_.Kill();
  branch_ = Tweens::NewSequence();
  Add(branch_, 0.5f, ScaleTo(TransformOf(spriteLeagueBadge.Get()), 0.85f, 1.5f, Ease::OutSine));
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  // Copied before the delay, so the callback does not have to reach the controller again.
  const bool tierChange = c->promotionTierChange;
  // Just after the badge's shrinking tween ends (0.5 + 1.5 = 2.0 s). Any earlier, that tween would
  // still be writing the scale and overwrite the one SwitchBadgePromotion sets.
  branch_.InsertCallback(2.01f, [self, tierChange] {
    auto* t = self.Get();
    if (!t) return;
    t->SwitchBadgePromotion();
    if (tierChange) t->SwitchRingEffectTier();
    // Gets a sequence of its own because branch_ is already running when this callback fires.
    auto colours = Tweens::NewSequence();
    t->ResultColours(colours, 0);
    colours.SetUpdate(true).SetTarget(t);
  });
  branch_.SetUpdate(true).SetTarget(this);
}

// The turning point of the promotion: the glow gives way to the explosion, the names change places
// and the new badge drops in. Its completion leads on to the caption and then to the tap label.
void PVPChangeTierPopupTweens::SwitchBadgePromotion() {
  const auto* c = pvpChangeTierPopupController.Get();
  if (!c) return;
  const float T = basicTweenTime;
  ShakeCamera(3);
  StopEffect(psTierNextPromotion[GlowTop]);
  StopEffect(psTierNextPromotion[GlowBottom]);
  for (Promotion e : {ExplodeLightGlow, ExplodeSparks, ExplodeSparksOutside}) PlayEffect(psTierNextPromotion[e]);
  Show(labelResultLeagueName.Get(), true);
  auto names = Tweens::NewSequence();
  Add(names, 0, MoveY(labelCurrentLeagueName.Get(), 52, T, Ease::OutQuad));
  Add(names, 0, Fade(labelCurrentLeagueName, 0, T));
  Add(names, 1.0f, MoveY(labelResultLeagueName.Get(), 92, T, Ease::OutQuad));
  Add(names, 1.0f, Fade(labelResultLeagueName, 1, T));
  names.SetUpdate(true).SetTarget(this);

  if (auto* badge = spriteLeagueBadge.Get()) {
    badge->SetSprite("badge" + std::to_string(c->currentLeague + 2));
    // The new badge starts invisible at double size and shrinks to normal as it fades in. Sprite,
    // colour and scale change in the same step, so the swap itself is not seen.
    badge->SetColor(Transparent(Color::white()));
    SetScale(badge->GetTransform(), {2, 2, 2});
  }
  badge_.Kill();
  badge_ = Tweens::NewSequence();
  Add(badge_, 0.5f, Fade(spriteLeagueBadge, 1, 4 * T));
  Add(badge_, 0.5f, ScaleTo(TransformOf(spriteLeagueBadge.Get()), 1, 4 * T, Ease::OutExpo));
  // Holds the end at this time even without a badge, because the caption and the tap label hang on
  // this sequence's completion.
  badge_.InsertCallback(0.5f + 4 * T, [] {});
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  const bool tierChange = c->promotionTierChange;
  badge_.SetUpdate(true).SetTarget(this).OnComplete([self, tierChange] {
    auto* t = self.Get();
    if (!t) return;
    if (tierChange)
      for (const Effect& e : t->psTierNextIdle) PlayEffect(e);
    // The promotion caption: in, held, then away before the tap label comes.
    Show(t->labelTextPromotion.Get(), true);
    // The caption is in from 0.5 to 0.7 s, stands until 3.7 s and is gone at 4.1 s. The empty
    // callback keeps that end if the label is missing.
    auto caption = Tweens::NewSequence();
    Add(caption, 0.5f, Fade(t->labelTextPromotion, 1, 0.2f));
    Add(caption, 3.7f, Fade(t->labelTextPromotion, 0, 0.4f));
    Add(caption, 3.7f, MoveY(t->labelTextPromotion.Get(), 20, 0.4f, Ease::OutQuad));
    caption.InsertCallback(4.1f, [] {});
    caption.SetUpdate(true).SetTarget(t).OnComplete([self] {
      auto* tw = self.Get();
      if (!tw) return;
      Show(tw->labelTextPromotion.Get(), false);
      tw->InTapToContinue();
    });
  });
}

void PVPChangeTierPopupTweens::LeagueRelegation() {
  const auto* c = pvpChangeTierPopupController.Get();
  if (!c) return;
  if (c->relegationTierChange) {
    // The tier below shows just its two shines after a relegation, not its full idle set.
    for (const Effect& e : psTierCurrentIdle) StopEffect(e);
    PlayEffect(psTierPreviousIdle[ShineBelow]);
    PlayEffect(psTierPreviousIdle[ShineAbove]);
  } else {
    // Only the shines go on: the league below is in the same tier.
    for (Idle e : {RipplesBelow, SparksBelow, SparksCircularAbove, PointSparksAbove}) StopEffect(psTierCurrentIdle[e]);
  }
  PlaySound("Relegation");
  ShakeCamera(1);
  Show(spriteRelegationLeagueBadge.Get(), true);
  branch_.Kill();
  branch_ = Tweens::NewSequence();
  // The old badge rises and fades from 0.6 to 2.1 s while the lower league's badge comes up from
  // below from 1.2 to 2.7 s, so the two overlap on the way.
  Add(branch_, 0.6f, MoveY(spriteLeagueBadge.Get(), 70, 1.5f, Ease::OutQuad));
  Add(branch_, 0.6f, ScaleTo(TransformOf(spriteLeagueBadge.Get()), 0.6f, 1.5f, Ease::OutSine));
  Add(branch_, 0.6f, Fade(spriteLeagueBadge, 0, 1.4f));
  Add(branch_, 1.2f, MoveY(spriteRelegationLeagueBadge.Get(), 0, 1.5f, Ease::OutQuad));
  Add(branch_, 1.2f, ScaleTo(TransformOf(spriteRelegationLeagueBadge.Get()), 1, 1.5f, Ease::OutSine));
  Add(branch_, 1.2f, Fade(spriteRelegationLeagueBadge, 1, 1.4f));
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  const bool tierChange = c->relegationTierChange;
  // Names, ring and colours change at 1.6 s, while the badges are crossing. The rest of the scene
  // hangs on this callback: the name switch leads to the caption, and the caption to the tap
  // label.
  branch_.InsertCallback(1.6f, [self, tierChange] {
    auto* t = self.Get();
    if (!t) return;
    t->SwitchLeagueNameRelegation();
    if (tierChange) t->SwitchRingEffectTier();
    auto colours = Tweens::NewSequence();
    t->ResultColours(colours, 0);
    colours.SetUpdate(true).SetTarget(t);
  });
  branch_.SetUpdate(true).SetTarget(this);
}

void PVPChangeTierPopupTweens::SwitchLeagueNameRelegation() {
  const float T = basicTweenTime;
  Show(labelResultLeagueName.Get(), true);
  auto names = Tweens::NewSequence();
  Add(names, 0, MoveY(labelCurrentLeagueName.Get(), 132, T, Ease::OutQuad));
  Add(names, 0, Fade(labelCurrentLeagueName, 0, T));
  Add(names, 0.1f, MoveY(labelResultLeagueName.Get(), 92, T, Ease::OutQuad));
  Add(names, 0.1f, Fade(labelResultLeagueName, 1, T));
  names.InsertCallback(0.1f + T, [] {});
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  // The caption waits for the names to finish, so the league is named before the relegation is
  // spelled out.
  names.SetUpdate(true).SetTarget(this).OnComplete([self] {
    auto* t = self.Get();
    if (!t) return;
    const float time = t->basicTweenTime;
    Show(t->labelTextRelegation.Get(), true);
    auto caption = Tweens::NewSequence();
    Add(caption, 0.1f, Fade(t->labelTextRelegation, 1, time));
    Add(caption, 0.1f, MoveY(t->labelTextRelegation.Get(), 115, time, Ease::OutQuad));
    caption.InsertCallback(0.1f + time, [] {});
    caption.SetUpdate(true).SetTarget(t).OnComplete([self] {
      if (auto* tw = self.Get()) tw->InTapToContinue();
    });
  });
}

void PVPChangeTierPopupTweens::InTapToContinue() {
  auto* tap = labelTapToContinue.Get();
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  // Without the label the entrance still has to finish, or the input lock would stay held and the
  // completion action would never run.
  if (!tap) {
    InPopupFinished();
    return;
  }
  tap->GetGameObject()->SetActive(true);
  auto s = Tweens::NewSequence();
  s.Insert(0, MoveY(tap, -295, UIConstants::tweenTimeIn, UIConstants::tweenEaseIn));
  s.Insert(0, ScaleTo(tap, 1, UIConstants::tweenTimeIn, UIConstants::tweenEaseIn));
  s.SetUpdate(true).SetTarget(this).OnComplete([self] {
    if (auto* t = self.Get()) t->InPopupFinished();
  });
}

void PVPChangeTierPopupTweens::InPopupFinished() {
  if (auto* tap = labelTapToContinue.Get()) {
    // The pulse never ends by itself; the exit and OnDestroy kill it. An older one is stopped
    // first so that two loops do not drive the same scale.
    tap_.Kill();
    tap_ = ScaleTo(tap, 1.1f, 1.5f, Ease::InOutQuad)
               .SetLoops(-1, ::Engine::LoopType::Yoyo)
               .SetId(LoopScaleLabelTapToContinueId)
               .SetUpdate(true)
               .SetTarget(this);
  }
  // The back key's level goes back with the popup's entrance locks, which
  // the completion action releases.
  inputOff_.Release();
  // The flag is cleared and the button enabled before the completion action runs, so the action
  // already finds the entrance over.
  isTweening = false;
  if (auto* c = pvpChangeTierPopupController.Get()) c->EnableButtonHidePopup();
  actionOnComplete.InvokeIfSet();
}

// Repeats a four-second pulse: the ring grows from nothing while its two halves fade in by 0.5 s
// and out again from 0.6 to 1.6 s, so the rest of the growth is unseen. SwitchRingEffectTier
// starts it again in another colour.
void PVPChangeTierPopupTweens::LoopedRingEffect() {
  // The loop is known by its id alone, so the old one goes before a new one starts.
  Tweens::Kill(LoopedRingEffectId);
  // The scale tween has to start from zero, also when an earlier loop was cut off with the ring
  // half grown.
  if (auto* ring = tContainerRingGlow.Get()) ring->SetLocalScale({0, 0, 0});
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  auto glows = [self](float alpha, float time, Ease ease) {
    auto* t = self.Get();
    if (!t) return;
    for (const auto* g : {&t->spriteRingGlowLeft, &t->spriteRingGlowRight})
      if (*g) SpriteAlphaTween(*g, alpha, time).SetEase(ease).SetUpdate(true).SetTarget(t);
  };
  auto s = Tweens::NewSequence();
  s.InsertCallback(0, [self, glows] {
    auto* t = self.Get();
    if (!t) return;
    t->PlaySound("Pulse");
    glows(1, 0.5f, Ease::InOutSine);
  });
  Add(s, 0, ScaleTo(tContainerRingGlow.Get(), Vector3{1.5f, 2, 1}, 4, Ease::OutQuart));
  s.InsertCallback(0.6f, [glows] { glows(0, 1, Ease::OutExpo); });
  // Keeps the round at four seconds when the ring container is missing; otherwise the last
  // callback at 0.6 s would set the length and the pulse would repeat too fast.
  s.InsertCallback(4, [] {});
  // A kill from any side fades the glows out in 0.2 s, so callers need not hide a half-lit ring
  // themselves.
  s.SetLoops(-1, ::Engine::LoopType::Restart)
      .SetId(LoopedRingEffectId)
      .SetUpdate(true)
      .SetTarget(this)
      .OnKill([glows] { glows(0, 0.2f, Ease::OutExpo); });
}

// Called when the result crosses into another tier. The old ring fades out first, and the colour
// changes while nothing is visible.
void PVPChangeTierPopupTweens::SwitchRingEffectTier() {
  Tweens::Kill(LoopedRingEffectId);
  const auto* c = pvpChangeTierPopupController.Get();
  // The controller's result decides the direction: relegation takes the colour of the tier below,
  // anything else the one above.
  const Color next = c && c->currentLeagueResult == Result::Relegation ? colorTierPreviousRingGlow : colorTierNextRingGlow;
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  auto s = Tweens::NewSequence();
  Add(s, 0, Fade(spriteRingGlowLeft, 0, 0.2f).SetEase(Ease::OutExpo));
  Add(s, 0, Fade(spriteRingGlowRight, 0, 0.2f).SetEase(Ease::OutExpo));
  s.InsertCallback(0.2f, [] {});
  s.SetUpdate(true).SetTarget(this).OnComplete([self, next] {
    auto* t = self.Get();
    if (!t) return;
    // Back to zero scale and zero alpha, so the restarted loop fades the new colour in from the
    // beginning.
    if (auto* ring = t->tContainerRingGlow.Get()) ring->SetLocalScale({0, 0, 0});
    SpriteLook(t->spriteRingGlowLeft.Get(), Transparent(next));
    SpriteLook(t->spriteRingGlowRight.Get(), Transparent(next));
    t->LoopedRingEffect();
  });
}

// Levels run from 1 to 4 and index the table minus one: the 3 used for the promotion's badge swap
// reads the third row. Anything outside 2 to 4 gets the first, mild row.
void PVPChangeTierPopupTweens::ShakeCamera(int32_t level) {
  ::Engine::Camera* cam = camera.Get();
  if (!cam) return;
  // This screen's own strengths: its mild shake lasts longer than the other screens'.
  static constexpr CameraShakeSpec levels[] = {{1.7f, 0.5f, 5, 30, 1.8f, 3, 10, 30, false},
                                               {0.4f, 4, 15, 40, 0.5f, 15, 20, 35, true},
                                               {0.4f, 6, 20, 45, 0.5f, 20, 25, 40, true},
                                               {0.4f, 8, 25, 50, 0.5f, 25, 30, 45, true}};
  const CameraShakeSpec& spec = levels[level >= 2 && level <= 4 ? level - 1 : 0];
  shake_.Kill();
  // The camera comes back to where it rests: the UI camera stands back from the popups it draws.
  shake_ = ShakeCameraThenRest(*cam, spec, {cam->GetTransform()->LocalPosition(), cam->GetTransform()->LocalEulerZ()});
  shake_.SetUpdate(true);
}

// For the exit: looping ends and the effect runs at six times its speed, so what is left of it
// plays out quickly next to the short fades.
void PVPChangeTierPopupTweens::StopParticleWithQuickFade(const Effect& effect) {
  if (auto* p = effect.Get()) {
    p->SetLoop(false);
    p->SetSimulationSpeed(6);
    p->Stop();
  }
}

void PVPChangeTierPopupTweens::OutPopup() {
  const auto* c = pvpChangeTierPopupController.Get();
  Tweens::Kill(LoopedRingEffectId);
  // With no controller the exit is played as for a stay.
  const Result result = c ? c->currentLeagueResult : Result::Stay;
  for (const Effect& e : psTierCurrentIdle) StopParticleWithQuickFade(e);
  if (result == Result::Relegation)
    for (const Effect& e : psTierPreviousIdle) StopParticleWithQuickFade(e);
  if (result == Result::Promotion) {
    for (const Effect& e : psTierNextIdle) StopParticleWithQuickFade(e);
    for (const Effect& e : psTierNextPromotion) StopParticleWithQuickFade(e);
  }
  StopParticleWithQuickFade(psHighestPositionPointSparksAbove);
  StopParticleWithQuickFade(psMostWinsPointSparksAbove);

  const float T = basicTweenTime;
  // The exit takes over the entrance's sequence slot, so any schedule still waiting there is
  // dropped.
  run_.Kill();
  run_ = Tweens::NewSequence();
  // After a relegation the main badge has already faded out and the second one stands in its
  // place, so that is the one to take away.
  const auto& badge = result == Result::Relegation ? spriteRelegationLeagueBadge : spriteLeagueBadge;
  Add(run_, 0, MoveY(badge.Get(), 20, T, Ease::OutQuad));
  Add(run_, 0, ScaleTo(TransformOf(badge.Get()), 0.7f, T, Ease::OutSine));
  Add(run_, 0, Fade(badge, 0, T));
  const auto& caption = result == Result::Relegation ? labelTextRelegation : labelTextStayInLeague;
  // The promotion caption has already faded out and been hidden before the tap label came, so
  // there is none to remove.
  if (result != Result::Promotion) {
    Add(run_, 0, MoveY(caption.Get(), 155, T, Ease::OutQuad));
    Add(run_, 0, Fade(caption, 0, T));
  }
  Add(run_, 0.1f, MoveY(tContainerRankMeter.Get(), -75, T, Ease::OutQuad));
  Add(run_, 0.1f, ScaleTo(tContainerRankMeter.Get(), 0.7f, T, Ease::OutQuad));
  for (const auto* l : {&labelTextPosition, &labelCurrentPosition, &labelPlayersInLeague})
    Add(run_, 0.1f, Fade(*l, 0, T));
  Add(run_, 0.1f, Fade(spriteRadialDecoration, 0, T));
  Add(run_, 0.1f, Fade(spriteRadialPositionProgress, 0, T));
  // Fades the name that is on show: the original one after a stay, the new league's after a
  // promotion or relegation.
  Add(run_, 0.1f, Fade(result == Result::Stay ? labelCurrentLeagueName : labelResultLeagueName, 0, T));
  OutPlayersBest(run_, 0.2f);
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  // The tap label leaves last: it starts at 0.2 s and takes one and a half basic times, while the
  // other parts are done by 0.2 s plus one. The end of the exit is therefore tied to this sequence
  // and not to run_.
  run_.InsertCallback(0.2f, [self] {
    auto* t = self.Get();
    if (!t) return;
    // The pulse has to stop first, or it would keep writing the same scale as the tween that
    // shrinks the label.
    Tweens::Kill(LoopScaleLabelTapToContinueId);
    t->tap_.Kill();
    const float time = 1.5f * t->basicTweenTime;
    auto s = Tweens::NewSequence();
    Add(s, 0, MoveY(t->labelTapToContinue.Get(), -380, time, UIConstants::tweenEaseOut));
    Add(s, 0, ScaleTo(t->labelTapToContinue.Get(), 0.7f, time, UIConstants::tweenEaseOut));
    s.InsertCallback(time, [] {});
    s.SetUpdate(true).SetTarget(t).OnComplete([self] {
      if (auto* tw = self.Get()) tw->OutPopupFinished();
    });
  });
  run_.SetUpdate(true).SetTarget(this);
}

// Adds the exit of both record boxes and the separator to the caller's sequence, starting at the
// given second.
void PVPChangeTierPopupTweens::OutPlayersBest(::Engine::Sequence& s, float at) {
  const auto* c = pvpChangeTierPopupController.Get();
  const float T = basicTweenTime;
  for (auto* box : {tContainerHighestPosition.Get(), tContianerMostWins.Get()}) {
    Add(s, at, MoveY(box, 20, T, Ease::OutQuad));
    Add(s, at, ScaleTo(box, 0.7f, T, Ease::OutQuad));
  }
  for (const auto* b : {&spriteHighestPositionLeagueBadge, &spriteMostWinsLeagueBadge}) Add(s, at, Fade(*b, 0, T));
  // The backgrounds are sliced sprites and the badges plain ones, so their handles differ in type
  // and cannot share one loop.
  for (const auto* b : {&spriteHighestPositionBackground, &spriteMostWinsBackground}) Add(s, at, Fade(*b, 0, T));
  for (const auto* l : {&labelHighestPosition, &labelHighestPositionOrdinalIndicator, &labelHighestPositionTitle,
                        &labelMostWins, &labelMostWinsTitle})
    Add(s, at, Fade(*l, 0, T));
  // A mark that never came in stays out of the way out.
  if (c && c->isNewRecordHighestPosition) Add(s, at, Fade(labelHighestPositionNewBest, 0, T));
  if (c && c->isNewRecordMostWins) Add(s, at, Fade(labelMostWinsNewBest, 0, T));
  if (auto* separator = spriteSeparator.Get())
    Add(s, at, ScaleTo(separator->GetTransform(), Vector3{1, 0, 1}, T, Ease::OutQuad));
}

void PVPChangeTierPopupTweens::OutPopupFinished() {
  const ::Engine::Handle<PVPChangeTierPopupTweens> self(this);
  // Shared ending, run by the background once it has hidden or directly when there is none.
  auto done = [self] {
    auto* t = self.Get();
    if (!t) return;
    t->inputOff_.Release();
    t->isTweening = false;
    // Comes last, after the lock and the flag are settled: the action may go on to another screen,
    // and nothing of this one is touched after it.
    t->actionOnComplete.InvokeIfSet();
  };
  if (Woven* woven = wovenBackgroundController.Get())
    woven->Hide(Woven::AnimationType::AlternatingRows, done, false);
  else
    done();
}

}  // namespace Quenthal
