/*
 * Holds one constant table of particle presets and looks rows up by kind or by name. The kind's
 * numeric value is the row index, and a row's name also forms its picture path, so the table ties
 * enum, name and picture together. Applying a preset copies its row into a system through the
 * setters and leaves playback alone.
 */
#include "engine/particles/ParticleLooks.h"

#include <array>
#include <string>

namespace Engine::ParticleLooks {
namespace {

struct Preset {
  std::string_view name;
  ParticleLook look;
  float size, speed, lifetime, rate;
  MinMaxGradient color;
};

Color Rgb(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }

// In world units: a fighter stands about 250 high.
const std::array<Preset, 8>& Presets() {
  // Rows must stand in the order of ParticleLookKind, since a kind is cast straight to an index:
  // Flame is 2 and picks the third row. Negative gravity makes flames and bubbles rise.
  static const std::array<Preset, 8> presets{{
      {"spark", {.spread = 360, .gravity = 300, .endSize = 0.3f, .endAlpha = 0, .spin = 180}, 22, 260, 0.4f, 40,
       MinMaxGradient(Rgb(255, 244, 170), Rgb(255, 170, 60))},
      {"smoke", {.spread = 70, .radius = 12, .endSize = 2.2f, .endAlpha = 0, .spin = 40}, 40, 45, 1.0f, 12,
       MinMaxGradient(Rgb(200, 196, 188, 200))},
      {"flame", {.spread = 30, .radius = 30, .gravity = -60, .endSize = 0.35f, .endAlpha = 0,
                 .endTint = Rgb(255, 90, 40), .flicker = 0.35f},
       44, 90, 0.7f, 30, MinMaxGradient(Rgb(255, 200, 70), Rgb(255, 120, 30))},
      {"ice", {.spread = 360, .radius = 45, .endSize = 0.8f, .endAlpha = 0, .spin = 60}, 24, 18, 1.0f, 14,
       MinMaxGradient(Rgb(190, 240, 255), Rgb(140, 210, 255))},
      {"bubble", {.spread = 25, .radius = 35, .gravity = -40, .endSize = 1.4f, .endAlpha = 0}, 22, 60, 1.2f, 10,
       MinMaxGradient(Rgb(140, 255, 90), Rgb(90, 210, 60))},
      {"bolt", {.direction = -90, .spread = 40, .radius = 20, .endSize = 1, .endAlpha = 0}, 80, 30, 0.25f, 20,
       MinMaxGradient(Rgb(120, 190, 255), Rgb(200, 230, 255))},
      {"star", {.spread = 360, .gravity = 200, .endSize = 0.5f, .endAlpha = 0, .spin = 120}, 26, 220, 0.9f, 20,
       MinMaxGradient(Rgb(255, 230, 110), Rgb(255, 255, 255))},
      {"glow", {.spread = 360, .radius = 20, .endSize = 1.6f, .endAlpha = 0}, 60, 10, 0.8f, 6,
       MinMaxGradient(Rgb(255, 255, 255, 180))},
  }};
  return presets;
}

}  // namespace

// The strings are built once and live in a static array, so the returned view stays valid after
// the call.
std::string_view Picture(ParticleLookKind kind) {
  static const std::array<std::string, 8> pictures = [] {
    std::array<std::string, 8> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = "Particles/" + std::string(Presets()[i].name);
    return names;
  }();
  return pictures[static_cast<size_t>(kind)];
}

// On an unknown name kind is left as the caller set it.
bool Named(std::string_view name, ParticleLookKind& kind) {
  for (size_t i = 0; i < Presets().size(); ++i)
    if (Presets()[i].name == name) {
      kind = static_cast<ParticleLookKind>(i);
      return true;
    }
  return false;
}

void Apply(ParticleSystem& system, ParticleLookKind kind) {
  const Preset& preset = Presets()[static_cast<size_t>(kind)];
  ParticleLook look = preset.look;
  // The table rows leave the picture empty, which would draw nothing, so it is filled in on the
  // copy.
  look.picture = std::string(Picture(kind));
  system.SetLook(std::move(look));
  system.SetStartSize(preset.size);
  system.SetStartSpeed(preset.speed);
  system.SetStartLifetime(preset.lifetime);
  system.SetRateOverTime(preset.rate);
  system.SetStartColor(preset.color);
}

}  // namespace Engine::ParticleLooks
