/*
 * Lights and clears the rune ornament to match the tome chosen on the table. ColorToSelectedBook
 * reads that choice back from the table, so the table's field must be updated before the call. For
 * a tome it fades spiral and runes to the tome's colour, and the end of the spiral's fade starts
 * the after-glow; for None it kills the after-glow by id and fades the parts out. Fades of single
 * sprites use the sprite itself as tween target, while the after-glow uses a shared id, so either
 * kind can be stopped without touching the other.
 */
#include "screens/crafting/enchanting/UIEnchantmentsTableRunes.h"

#include "app/widgets/SpriteTweens.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/crafting/enchanting/UIEnchantmentsTable.h"

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tweens;
using SpriteRef = UIEnchantmentsTableRunes::SpriteRef;

// White at alpha 0, so a fade from here to a tome's colour passes through pale tints of it.
const Color kClearWhite{1, 1, 1, 0};

void Show(const SpriteRef& sprite, bool shown) {
  if (sprite) sprite->GetGameObject()->SetActive(shown);
}

void Paint(const SpriteRef& sprite, Color color) {
  if (sprite) sprite->SetColor(color);
}

// A pulse named "LoopAfterGlowSpiral" on one sprite: up in 2 s, down in 3 s;
// killed, it fades out in 0.3 s and hides.
::Engine::Sequence Pulse(const SpriteRef& sprite, float peak, UIEnchantmentsTableRunes* owner) {
  ::Engine::Sequence pulse = Tweens::NewSequence();
  pulse.Append(SpriteAlphaTween(sprite, peak, 2).SetEase(Ease::OutSine))
      .Append(SpriteAlphaTween(sprite, 0, 3).SetEase(Ease::InSine));
  // Endless, so only a kill ends it. The callback captures the handle by value, so the fade-out
  // needs nothing from the owner.
  pulse.SetLoops(-1).SetId(UIEnchantmentsTableRunes::AfterGlowId).SetTarget(owner).OnKill([sprite] {
    SpriteAlphaTween(sprite, 0, 0.3f).SetEase(Ease::InSine).OnComplete([sprite] { Show(sprite, false); });
  });
  return pulse;
}

}  // namespace

// With the table gone the answer is None, which the callers treat as a cleared choice.
EnchantmentBookType UIEnchantmentsTableRunes::SelectedBook() const {
  const UIEnchantmentsTable* table = enchantmentsTableController.Get();
  return table ? table->currentlySelectedBook : EnchantmentBookType::None;
}

// Reads the table's choice for the particle colours, so the table handle has to be set beforehand.
// The after-glow runes are left alone here; LoopAfterGlowEdge paints them before it shows them.
void UIEnchantmentsTableRunes::Preapre() {
  Show(spriteMainSpiral1, false);
  Show(spriteMainSpiral2, false);
  for (const SpriteRef* sprite : {&spriteMainSpiral1, &spriteMainSpiral2, &spriteTableGlow, &spriteEdgeRuneCenter})
    Paint(*sprite, kClearWhite);
  for (const auto* row : {&spritesEdgeRunesLeft, &spritesEdgeRunesRight})
    for (const SpriteRef& rune : *row) Paint(rune, kClearWhite);
  PrepareTableParticles(SelectedBook());
}

// Recolours the table's particles and switches the table glow on or off with the choice. Falling
// sparks and edge runes get the opaque pair; the glow gets 15/255, about 0.06. The falling sparks
// are tinted but not started here.
void UIEnchantmentsTableRunes::PrepareTableParticles(EnchantmentBookType bookType) {
  const auto [a, b] = UIEnchantmentsTable::ParticlePair(bookType);
  colorPsTableFallingSparks = ::Engine::MinMaxGradient(a.WithAlpha(1), b.WithAlpha(1));
  colorPsDisenchantedSparks = colorPsTableFallingSparks;
  colorPsTableGlow = ::Engine::MinMaxGradient(a.WithAlpha(15 / 255.0f), b.WithAlpha(15 / 255.0f));
  if (auto* ps = psTableFallingSparks.Get()) ps->SetStartColor(colorPsTableFallingSparks);
  if (auto* ps = psTableGlow.Get()) ps->SetStartColor(colorPsTableGlow);
  for (const auto& ps : psEdgeRunes)
    if (ps) ps->SetStartColor(colorPsTableFallingSparks);
  if (bookType == EnchantmentBookType::Ice || bookType == EnchantmentBookType::Electricity ||
      bookType == EnchantmentBookType::Toxicity || bookType == EnchantmentBookType::Fire)
    UIEnchantmentsTable::PlayParticleWithSetSimulationSpeed(psTableGlow.Get(), 1.5f);
  else
    UIEnchantmentsTable::StopParticleWithQuickFade(psTableGlow.Get(), 8);
}

// The sprite is the tween's target, which is what lets the next call find and kill this fade, even
// one still waiting out its delay.
void UIEnchantmentsTableRunes::FadeRune(const SpriteRef& rune, Color to, float delay) {
  if (!rune) return;
  // A new choice replaces the rune's running fade.
  Tweens::Kill(rune.Get());
  SpriteColorTween(rune, to, FadeSeconds).SetEase(Ease::InOutSine).SetDelay(delay).SetTarget(rune.Get());
}

void UIEnchantmentsTableRunes::ColorToSelectedBook() {
  const EnchantmentBookType book = SelectedBook();
  ::Engine::Handle<UIEnchantmentsTableRunes> self(this);
  if (book != EnchantmentBookType::None) {
    currentColor = UIEnchantmentsTable::BookColor(book);
    Show(spriteMainSpiral1, true);
    if (SpriteRef glow = spriteTableGlow) {
      // Only the hue moves: the pulse keeps writing the alpha.
      const Color from = glow->GetColor();
      // Copied by value so that this tween keeps its own goal if currentColor changes while it
      // runs.
      const Color to = currentColor;
      // t runs from 0 to 1 and mixes the two colours: going from a red of 130 to 255, t = 0.5
      // gives 192.5. The alpha is read again at each step, because a value captured at the start
      // would freeze the pulse.
      Tweens::To([] { return 0.0f; },
                 [glow, from, to](float t) {
                   if (!glow) return;
                   const float alpha = glow->GetColor().a;
                   glow->SetColor(Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                        from.b + (to.b - from.b) * t, alpha});
                 },
                 1.0f, 0.1f)
          .SetEase(Ease::InOutSine)
          .SetTarget(this);
    }
    if (spriteMainSpiral1) {
      // A clearing fade still running here would end in BooksDeactivated and hide the spiral just
      // chosen.
      Tweens::Kill(spriteMainSpiral1.Get());
      SpriteColorTween(spriteMainSpiral1, currentColor, FadeSeconds)
          .SetEase(Ease::InOutSine)
          .SetTarget(spriteMainSpiral1.Get())
          .OnComplete([self] {
            if (self) self->LoopAfterGlowSpiral();
          });
    }
    // With four runes on the left the delays are 0, 0.05, 0.1 and 0.15 s, and the centre starts at
    // 0.2 s. The right row counts from 0 as well, so both sides run together.
    for (size_t k = 0; k < spritesEdgeRunesLeft.size(); ++k)
      FadeRune(spritesEdgeRunesLeft[k], currentColor, static_cast<float>(k) * RuneStepSeconds);
    // The centre follows one step after the last left rune starts.
    FadeRune(spriteEdgeRuneCenter, currentColor,
             static_cast<float>(spritesEdgeRunesLeft.size()) * RuneStepSeconds);
    for (size_t k = 0; k < spritesEdgeRunesRight.size(); ++k)
      FadeRune(spritesEdgeRunesRight[k], currentColor, static_cast<float>(k) * RuneStepSeconds);
    PrepareTableParticles(book);
    return;
  }

  // The spiral's pulse and those of the edge runes share this id, so one kill sends them all into
  // their fade-out.
  Tweens::Kill(AfterGlowId);
  if (spriteMainSpiral1) {
    // Drops a lighting fade that has not finished; its completion would start the after-glow
    // although no tome is chosen.
    Tweens::Kill(spriteMainSpiral1.Get());
    SpriteColorTween(spriteMainSpiral1, kClearWhite, FadeSeconds)
        .SetEase(Ease::InOutSine)
        .SetTarget(spriteMainSpiral1.Get())
        .OnComplete([self] {
          if (self) self->BooksDeactivated();
        });
  }
  FadeRune(spriteEdgeRuneCenter, kClearWhite, 0);
  // The centre goes first, then each row from its last rune back: with four runes, index 3 waits
  // 0.05 s and index 0 waits 0.2 s.
  for (const auto* row : {&spritesEdgeRunesLeft, &spritesEdgeRunesRight}) {
    const size_t n = row->size();
    for (size_t k = 0; k < n; ++k)
      FadeRune((*row)[n - 1 - k], kClearWhite, static_cast<float>(k + 1) * RuneStepSeconds);
  }
  PrepareTableParticles(EnchantmentBookType::None);
}

void UIEnchantmentsTableRunes::LoopAfterGlowSpiral() {
  // Choosing another tome, or the recolouring during a strike, ends up here while the pulse runs;
  // returning keeps its rhythm.
  if (Tweens::IsTweening(AfterGlowId)) return;
  Paint(spriteMainSpiral2, kClearWhite);
  Paint(spriteTableGlow, currentColor.WithAlpha(0));
  Show(spriteMainSpiral2, true);
  Show(spriteTableGlow, true);
  // Must come before the spiral's pulse takes AfterGlowId: LoopAfterGlowEdge returns at once when
  // that id is already tweening.
  LoopAfterGlowEdge();
  ::Engine::Handle<UIEnchantmentsTableRunes> self(this);
  ::Engine::Sequence pulse = Tweens::NewSequence();
  // One cycle lasts 5 s: 2 s up, 3 s down. The glow peaks at 0.2 while the spiral reaches 1.
  pulse.Append(SpriteAlphaTween(spriteMainSpiral2, 1, 2).SetEase(Ease::OutSine))
      .Join(SpriteAlphaTween(spriteTableGlow, 0.2f, 2).SetEase(Ease::OutSine))
      .Append(SpriteAlphaTween(spriteMainSpiral2, 0, 3).SetEase(Ease::InSine))
      .Join(SpriteAlphaTween(spriteTableGlow, 0, 3).SetEase(Ease::InSine));
  const SpriteRef spiral = spriteMainSpiral2, glow = spriteTableGlow;
  pulse.SetLoops(-1).SetId(AfterGlowId).SetTarget(this).OnKill([spiral, glow] {
    for (const SpriteRef& sprite : {spiral, glow})
      SpriteAlphaTween(sprite, 0, 0.3f).SetEase(Ease::InSine).OnComplete([sprite] { Show(sprite, false); });
  });
}

void UIEnchantmentsTableRunes::LoopAfterGlowEdge() {
  // Tested once, ahead of the loop. Inside it, the first rune's pulse would already hold the id
  // and keep the others dark.
  if (Tweens::IsTweening(AfterGlowId)) return;
  for (const SpriteRef& rune : spritesEdgeRunesAfterGlow) {
    if (!rune) continue;
    Paint(rune, kClearWhite);
    Show(rune, true);
    Pulse(rune, 1, this);
  }
}

// Runs when the spiral's fade-out ends; hiding it sooner would cut the fade short.
void UIEnchantmentsTableRunes::BooksDeactivated() { Show(spriteMainSpiral1, false); }

// Uses the colours last set by PrepareTableParticles.
void UIEnchantmentsTableRunes::PlayEnchantEdgeParticles() {
  for (const auto& ps : psEdgeRunes)
    if (ps) ps->Play();
}

// The colour is that of the latest PrepareTableParticles call, so after the choice has been
// cleared the sparks come out white and blue.
void UIEnchantmentsTableRunes::PlayDisenchantedParticles() {
  if (auto* ps = psDisenchantedSparks.Get()) {
    ps->SetStartColor(colorPsTableFallingSparks);
    ps->Play();
  }
}

}  // namespace Quenthal
