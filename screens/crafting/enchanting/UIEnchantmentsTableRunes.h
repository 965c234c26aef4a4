#pragma once
// The enchanting table's rune ornament: the spiral, the glow over the table,
// the two rows of edge runes either side of the centre rune and the
// after-glow runes. A chosen tome lights spiral and runes in its colour, the
// runes one after another, and starts one slow after-glow pulse; clearing the
// choice fades all back to transparent white, the rows in reverse order. The
// table's particle systems take the chosen tome's pair of colours.
//
// Rules it keeps:
//   - One after-glow pulse at a time: a change from one tome to another keeps
//     the running one ("LoopAfterGlowSpiral"); killing that id fades it all out.
//   - currentColor keeps the last tome's colour after the choice is cleared.
// Main thread.

#include <vector>

#include "combat/records/EnchantmentsManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/particles/MinMaxGradient.h"

namespace Engine {
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class UIEnchantmentsTable;

class UIEnchantmentsTableRunes final : public ::Engine::Behaviour {
 public:
  using SpriteRef = ::Engine::Handle<::Engine::Sprite>;
  static constexpr const char* AfterGlowId = "LoopAfterGlowSpiral";
  static constexpr float FadeSeconds = 0.25f;
  static constexpr float RuneStepSeconds = 0.05f;

  // ---- Set by the template ----
  ::Engine::Handle<UIEnchantmentsTable> enchantmentsTableController;
  SpriteRef spriteMainSpiral1, spriteMainSpiral2, spriteTableGlow;
  // The left row must hold at least one rune.
  std::vector<SpriteRef> spritesEdgeRunesLeft;
  SpriteRef spriteEdgeRuneCenter;
  std::vector<SpriteRef> spritesEdgeRunesRight;
  std::vector<SpriteRef> spritesEdgeRunesAfterGlow;
  ::Engine::Color currentColor = ::Engine::Color::white();
  ::Engine::Handle<::Engine::ParticleSystem> psTableFallingSparks;
  ::Engine::MinMaxGradient colorPsTableFallingSparks;
  ::Engine::Handle<::Engine::ParticleSystem> psTableGlow;
  ::Engine::MinMaxGradient colorPsTableGlow;
  ::Engine::Handle<::Engine::ParticleSystem> psDisenchantedSparks;
  ::Engine::MinMaxGradient colorPsDisenchantedSparks;
  std::vector<::Engine::Handle<::Engine::ParticleSystem>> psEdgeRunes;

  // The dark state; the template runs it once its parts are set.
  void Preapre();
  void PrepareTableParticles(EnchantmentBookType bookType);
  void ColorToSelectedBook();
  void LoopAfterGlowSpiral();
  void LoopAfterGlowEdge();
  void BooksDeactivated();
  void PlayEnchantEdgeParticles();
  void PlayDisenchantedParticles();

 private:
  EnchantmentBookType SelectedBook() const;
  void FadeRune(const SpriteRef& rune, ::Engine::Color to, float delay);
};

}  // namespace Quenthal
