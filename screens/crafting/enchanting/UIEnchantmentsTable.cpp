/*
 * Plays the strike that follows an enchant and the burst that follows a disenchant. StartEnchant
 * lets the edge particles run for 0.65 s, then hands its action to PlayLightning, which runs two
 * timelines side by side: the bolt's fade and clip, whose frame events come back through
 * OnBoltEvent, and the dimmer sequence, which calls the action, recolours the runes and ends in
 * LightningFinished. Both sequences are found by id, not through a stored pointer, so IsPlaying,
 * the guards and OnDestroy depend on those ids. The sequences' callbacks hold a Handle and do
 * nothing once the table is gone.
 */
#include "screens/crafting/enchanting/UIEnchantmentsTable.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/ParticleStartStop.h"
#include "app/widgets/CameraShake.h"
#include "app/widgets/SpriteTweens.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIManager.h"
#include "screens/crafting/enchanting/UIEnchantmentsTableRunes.h"
#include "screens/crafting/enchanting/UIStonePlatform.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;
using Color = UIEnchantmentsTable::Color;

// Without a current runtime this is false, and PlayLightning then takes neither lock.
bool UiInputEnabled() {
  auto* runtime = ::Engine::Runtime::Current();
  return runtime && ::Engine::UIManager::Install(*runtime).InputEnabled();
}

// The kShakes rows fill these fields by position, so moving a field here means moving its column
// there. ShakeCamera passes them to CameraShakeSpec in the same order.
struct Shake {
  float rotationSeconds, rotationZ;
  int rotationVibrato;
  float rotationRandomness, positionSeconds, positionXY;
  int positionVibrato;
  float positionRandomness;
  bool fadeOut;
};

// Levels 2 to 4; every other level shakes as level 1.
constexpr Shake kShakes[] = {{0.4f, 3, 10, 30, 0.5f, 10, 10, 25, false},
                             {0.2f, 4, 15, 40, 0.3f, 15, 20, 35, true},
                             {0.4f, 6, 20, 45, 0.5f, 20, 25, 40, true},
                             {0.4f, 8, 25, 50, 0.5f, 25, 30, 45, true}};

}  // namespace

Color UIEnchantmentsTable::BookColor(EnchantmentBookType book) {
  switch (book) {
    case EnchantmentBookType::Ice: return colorBookOfIce;
    case EnchantmentBookType::Electricity: return colorBookOfElectricity;
    case EnchantmentBookType::Toxicity: return colorBookOfToxicity;
    case EnchantmentBookType::Fire: return colorBookOfFire;
    case EnchantmentBookType::None: break;
  }
  return Color::white();
}

// The two colours become the ends of a MinMaxGradient. They are opaque here; the callers replace
// the alpha with the one each particle system needs.
std::pair<Color, Color> UIEnchantmentsTable::ParticlePair(EnchantmentBookType book) {
  switch (book) {
    case EnchantmentBookType::Ice: return {Color::FromBytes(26, 215, 255, 255), Color::FromBytes(223, 251, 255, 255)};
    case EnchantmentBookType::Electricity:
      return {Color::FromBytes(255, 235, 2, 255), Color::FromBytes(255, 249, 191, 255)};
    case EnchantmentBookType::Toxicity:
      return {Color::FromBytes(255, 36, 147, 255), Color::FromBytes(180, 255, 30, 255)};
    case EnchantmentBookType::Fire: return {Color::FromBytes(252, 72, 16, 255), Color::FromBytes(255, 206, 92, 255)};
    case EnchantmentBookType::None: break;
  }
  return {Color::FromBytes(255, 255, 255, 255), Color::FromBytes(98, 103, 255, 255)};
}

void UIEnchantmentsTable::PlayParticleWithSetSimulationSpeed(::Engine::ParticleSystem* ps, float simulationSpeed) {
  StartParticle(ps, simulationSpeed);
}

// The leading :: is needed: inside the class the bare name finds this member first, and the call
// would recurse without end.
void UIEnchantmentsTable::StopParticleWithQuickFade(::Engine::ParticleSystem* ps, float simulationSpeedEnd) {
  ::Quenthal::StopParticleWithQuickFade(ps, simulationSpeedEnd);
}

// A camera set beforehand wins, then the main one, then the one for this object's layer. The rest
// pose is read once, before this table has shaken anything; a reading taken mid-shake would make a
// displaced pose the one later shakes return to.
void UIEnchantmentsTable::Start() {
  if (!camera) camera = ::Engine::Camera::Main();
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
  // The pose every shake ends in: the screen's camera rests at its local origin.
  if (auto* cam = camera.Get())
    cameraRest_ = {cam->GetTransform()->LocalPosition(), cam->GetTransform()->LocalEulerZ()};
  PrepareLightning();
  PrepareDimmer();
}

// A table destroyed during a strike has its dimmer sequence killed before LightningFinished can
// run, so the locks are given back here as well.
void UIEnchantmentsTable::OnDestroy() {
  Tweens::Kill(DimmerId);
  Tweens::Kill(StartId);
  backLock_.Release();
  inputLock_.Release();
}

// Serves both as first setup and as clean-up after a strike. Alpha 0 matters as much as the
// inactive object, since the next fade-in starts from the alpha left here.
void UIEnchantmentsTable::PrepareLightning() {
  if (auto* bolt = spriteLightning.Get()) {
    bolt->GetGameObject()->SetActive(false);
    bolt->SetAlpha(0);
  }
}

void UIEnchantmentsTable::PrepareDimmer() {
  if (auto* dimmer = spriteEnchantDimmer.Get()) {
    dimmer->GetGameObject()->SetActive(false);
    dimmer->SetAlpha(0);
  }
}

// The two ids cover the run without a gap, because the dimmer sequence is created inside the start
// sequence's last callback.
bool UIEnchantmentsTable::IsPlaying() const {
  return Tweens::IsTweening(StartId, true) || Tweens::IsTweening(DimmerId, true);
}

void UIEnchantmentsTable::StartEnchant(std::function<void()> actionOnComplete) {
  // This guard does not see a start still in its 0.65 s wait. With starts at 0 s and 0.3 s the
  // strikes fall due at 0.65 s and 0.95 s; the first one's dimmer runs until 2.15 s, so the guard
  // in PlayLightning drops the second.
  if (Tweens::IsTweening(DimmerId, true)) return;
  ::Engine::Handle<UIEnchantmentsTable> self(this);
  ::Engine::Sequence start = Tweens::NewSequence();
  start.InsertCallback(0, [self] {
    if (self && self->enchantmentsTableRunes) self->enchantmentsTableRunes->PlayEnchantEdgeParticles();
  });
  start.InsertCallback(LightningStartsAt, [self, action = std::move(actionOnComplete)] {
    if (self) self->PlayLightning(action);
  });
  start.SetId(StartId).SetTarget(this);
}

void UIEnchantmentsTable::PlayLightning(std::function<void()> actionOnComplete) {
  if (Tweens::IsTweening(DimmerId, true)) return;
  actionLightningOnComplete = std::move(actionOnComplete);
  // If the input is already off, someone else holds it: no lock is taken and inputDisabled stays
  // false, so LightningFinished gives nothing back.
  if (UiInputEnabled()) {
    inputDisabled = true;
    inputLock_ = SharedManager::HoldUiInputOff("enchanting table: lightning");
    backLock_ = VARNBackButtonManager::Hold("enchanting table: lightning");
  }
  ::Engine::Sprite* bolt = spriteLightning.Get();
  if (bolt) bolt->GetGameObject()->SetActive(true);
  if (auto* dimmer = spriteEnchantDimmer.Get()) dimmer->GetGameObject()->SetActive(true);

  if (bolt) {
    // The tint must be set before the alpha tween below starts, because it also resets the alpha
    // to 0.
    switch (currentlySelectedBook) {
      case EnchantmentBookType::Ice: bolt->SetColor(colorLightningIce); break;
      case EnchantmentBookType::Electricity: bolt->SetColor(colorLightningElectricity); break;
      case EnchantmentBookType::Toxicity: bolt->SetColor(colorLightningToxicity); break;
      case EnchantmentBookType::Fire: bolt->SetColor(colorLightningFire); break;
      case EnchantmentBookType::None: bolt->SetColor(Color::white().WithAlpha(0)); break;
    }
    // Each draw toggles the flip left by the previous strike, so all four orientations can turn
    // up. The bolt's x follows FlipY alone: 12.5 when flipped, -12.5 when not.
    if (::Engine::PresentationRandom::Value() < 0.5f) bolt->SetFlipX(!bolt->FlipX());
    if (::Engine::PresentationRandom::Value() < 0.5f) bolt->SetFlipY(!bolt->FlipY());
    ::Engine::SetLocalX(bolt->GetTransform(), bolt->FlipY() ? BoltX : -BoltX);
  }
  PrepareLightningParticles();
  // The bolt fades in on a still first frame; the clip starts once that fade is over.
  if (auto* animator = spriteAnimatedLightning.Get()) {
    animator->Stop();
    animator->SetFrame(0);
    // The table binds itself again at each strike. Without the Clear a second strike would handle
    // each frame event twice.
    animator->AnimationEventTriggered.Clear();
    animator->AnimationEventTriggered.Add(
        ::Engine::Delegate<void(::Engine::SpriteAnimator*, const ::Engine::SpriteAnimationClip&, int)>::Bind(
            this, &UIEnchantmentsTable::OnBoltEvent));
  }
  // The glow receives the bolt's colour while its alpha is still 0, so it too starts transparent.
  if (auto* platform = mainStonePlatform.Get(); platform && bolt) platform->PlatformLightningAfterglow(bolt->GetColor());

  ::Engine::Handle<UIEnchantmentsTable> self(this);
  // At 0.05 s the bolt is opaque, and shake and clip start together. Level 3 picks the third row
  // of kShakes.
  SpriteAlphaTween(spriteLightning, 1, 0.05f).SetEase(Ease::InOutSine).SetTarget(this).OnComplete([self] {
    if (!self) return;
    self->ShakeCamera(3);
    if (auto* animator = self->spriteAnimatedLightning.Get()) animator->Play(self->lightningClip);
  });

  ::Engine::Sequence dimmer = Tweens::NewSequence();
  // In seconds: dark by 0.1, held until 0.3, clear again at 1.5. The action runs at 0.2, under the
  // dark screen, and the runes are recoloured at 0.3, so they show whatever choice the action left
  // on the table.
  dimmer.Append(SpriteAlphaTween(spriteEnchantDimmer, 0.9f, 0.1f).SetEase(Ease::InOutSine))
      .AppendInterval(0.2f)
      .InsertCallback(0.2f,
                      [self] {
                        if (!self) return;
                        // Cleared before the call: the action may start what ends this table.
                        std::function<void()> action = std::exchange(self->actionLightningOnComplete, {});
                        if (action) action();
                      })
      .InsertCallback(0.3f,
                      [self] {
                        if (self && self->enchantmentsTableRunes) self->enchantmentsTableRunes->ColorToSelectedBook();
                      })
      .Append(SpriteAlphaTween(spriteEnchantDimmer, 0, 1.2f).SetEase(Ease::OutQuad));
  dimmer.SetId(DimmerId).SetTarget(this).OnComplete([self] {
    if (self) self->LightningFinished();
  });
}

void UIEnchantmentsTable::OnBoltEvent(::Engine::SpriteAnimator* animator, const ::Engine::SpriteAnimationClip& clip,
                                      int frame) {
  // The frame indexes the clip's list directly, so an index outside it is dropped first.
  if (!animator || frame < 0 || frame >= static_cast<int>(clip.frames.size())) return;
  const std::string& text = clip.frames[static_cast<size_t>(frame)].eventName;
  if (text == "particles") {
    if (auto* ps = psEnchantExplode.Get()) ps->Play();
    if (auto* ps = psEnchantSparks.Get()) ps->Play();
  } else if (text == "end") {
    // This only makes the bolt transparent; its object stays active until LightningFinished.
    SpriteAlphaTween(spriteLightning, 0, 0.05f).SetEase(Ease::InOutSine).SetTarget(this);
  }
}

void UIEnchantmentsTable::LightningFinished() {
  PrepareDimmer();
  PrepareLightning();
  // False when this strike found the input already off and so holds no locks.
  if (!inputDisabled) return;
  inputLock_.Release();
  backLock_.Release();
  inputDisabled = false;
}

void UIEnchantmentsTable::PrepareLightningParticles() {
  const auto [a, b] = ParticlePair(currentlySelectedBook);
  // WithAlpha takes 0 to 1, so the byte is scaled: 100 becomes about 0.39 for the explosion, 255
  // becomes 1 for the sparks.
  const auto withAlpha = [](Color c, uint8_t alpha) { return c.WithAlpha(static_cast<float>(alpha) / 255.0f); };
  colorPsEnchantExplode = ::Engine::MinMaxGradient(withAlpha(a, 100), withAlpha(b, 100));
  colorPsEnchantSparks = ::Engine::MinMaxGradient(withAlpha(a, 255), withAlpha(b, 255));
  if (auto* ps = psEnchantExplode.Get()) ps->SetStartColor(colorPsEnchantExplode);
  if (auto* ps = psEnchantSparks.Get()) ps->SetStartColor(colorPsEnchantSparks);
}

// Sets no colour for the explosion: it plays in the start colour the last strike gave it.
void UIEnchantmentsTable::PlayDisenchantedParticles() {
  if (enchantmentsTableRunes) enchantmentsTableRunes->PlayDisenchantedParticles();
  if (auto* ps = psEnchantExplode.Get()) ps->Play();
}

void UIEnchantmentsTable::ShakeCamera(int shakeLevel) {
  if (!camera) camera = ::Engine::Camera::Main();
  ::Engine::Camera* cam = camera.Get();
  if (!cam) return;
  // Level 2 reads index 1 and level 4 index 3; 0, 1, 5 or a negative level read index 0, so the
  // index stays inside the table.
  const Shake& s = kShakes[shakeLevel >= 2 && shakeLevel <= 4 ? shakeLevel - 1 : 0];
  const CameraShakeSpec spec{s.rotationSeconds, s.rotationZ,  s.rotationVibrato,    s.rotationRandomness,
                             s.positionSeconds, s.positionXY, s.positionVibrato, s.positionRandomness, s.fadeOut};
  ShakeCameraThenRest(*cam, spec, cameraRest_);
}

}  // namespace Quenthal
