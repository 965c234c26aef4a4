/*
 * Keeps the potion colour table and turns one row of it into the three gradients of a potion's
 * particle effects. For picks the row from the type's number and Between packs a pair of byte
 * colours with an alpha. ApplyTo only reads the finished gradients, so one result can be applied
 * to several sets of systems.
 */
#include "screens/crafting/potions/PotionParticleColors.h"

#include <array>

#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenthal {
namespace {

using ::Engine::Color;

struct Rgb {
  int r, g, b;
};
// Per type: sparks 1, sparks 2 and explosion, each first then second colour.
struct Row {
  Rgb s1a, s1b, s2a, s2b, exa, exb;
};

// Indexed by ConsumableItemType; the last row (HPBoost's) serves every other value.
constexpr std::array<Row, 9> kRows = {{
    {{164, 244, 253}, {0, 232, 255}, {224, 159, 255}, {148, 66, 212}, {183, 251, 254}, {34, 238, 207}},
    {{255, 150, 150}, {255, 39, 39}, {255, 207, 154}, {255, 157, 47}, {255, 203, 137}, {255, 126, 6}},
    {{181, 150, 255}, {170, 0, 255}, {243, 197, 255}, {255, 0, 223}, {255, 182, 235}, {231, 23, 255}},
    {{250, 255, 167}, {255, 255, 14}, {255, 255, 116}, {255, 198, 0}, {248, 255, 148}, {255, 255, 20}},
    {{220, 255, 129}, {75, 229, 0}, {255, 222, 129}, {227, 108, 5}, {161, 253, 255}, {31, 183, 0}},
    {{255, 167, 255}, {255, 15, 226}, {234, 255, 193}, {145, 229, 0}, {248, 255, 148}, {159, 238, 11}},
    {{219, 255, 172}, {100, 214, 11}, {244, 255, 185}, {59, 126, 11}, {237, 255, 223}, {162, 253, 154}},
    {{224, 255, 255}, {4, 237, 248}, {255, 165, 180}, {237, 26, 63}, {139, 240, 242}, {238, 26, 64}},
    {{255, 234, 177}, {255, 188, 23}, {184, 207, 255}, {77, 130, 229}, {255, 221, 148}, {92, 166, 251}},
}};

constexpr int kSparksAlpha = 255, kExplosionAlpha = 120;

::Engine::MinMaxGradient Between(Rgb a, Rgb b, int alpha) {
  // Both ends take the same alpha, so the colour varies between the two while the opacity stays
  // fixed.
  return {Color::FromBytes(a.r, a.g, a.b, alpha), Color::FromBytes(b.r, b.g, b.b, alpha)};
}

}  // namespace

PotionParticleColors PotionParticleColors::For(ConsumableItemType type) {
  const int index = static_cast<int>(type);
  // The range is tested on the signed number before the cast, so no value can index past the nine
  // rows. Type 3 takes row 3, whose first spark colour is 250, 255, 167; type 8 takes the last
  // row; 0, 9 and -1 take row 0.
  const Row& row = kRows[index >= 1 && index <= 8 ? static_cast<size_t>(index) : 0];
  return {Between(row.s1a, row.s1b, kSparksAlpha), Between(row.s2a, row.s2b, kSparksAlpha),
          Between(row.exa, row.exb, kExplosionAlpha)};
}

void PotionParticleColors::ApplyTo(::Engine::ParticleSystem* sparks1System, ::Engine::ParticleSystem* sparks2System,
                                   ::Engine::ParticleSystem* explosionSystem) const {
  if (sparks1System) sparks1System->SetStartColor(sparks1);
  if (sparks2System) sparks2System->SetStartColor(sparks2);
  if (explosionSystem) explosionSystem->SetStartColor(explosion);
}

}  // namespace Quenthal
