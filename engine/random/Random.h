#pragma once
// The engine's random streams as static facades. All game logic draws from
// the default stream (Random); what only changes what is seen or heard
// (footprints, voices, music choice, idle widget motion) draws from the
// presentation stream (PresentationRandom), so that a visual draw never moves
// a fight: one gameplay seed plays alike whatever the other is seeded with.
// Tests put a scripted source behind either. Main thread only, like the rest
// of the frame loop.

#include <cstdint>
#include <memory>

#include "engine/random/RandomSource.h"

namespace Engine {

class Random {
 public:
  static void InitState(int32_t seed) { Source().InitState(seed); }
  // min included, max excluded; Range(5, 5) is 5.
  static int32_t Range(int32_t min, int32_t max) { return Source().Range(min, max); }
  // Both ends included.
  static float Range(float min, float max) { return Source().Range(min, max); }
  // In [0, 1], both ends included.
  static float Value() { return Source().Value(); }
  static Vector2 InsideUnitCircle() { return Source().InsideUnitCircle(); }

  // The source behind the facade: the default stream (seeded from the
  // system's entropy at first use) unless another was set.
  static RandomSource& Source();
  // Puts a source behind the facade; null restores the default stream.
  static void SetSource(std::shared_ptr<RandomSource> source);
};

// The presentation stream, with the same draws; its own default stream,
// seeded apart from the gameplay one.
class PresentationRandom {
 public:
  static void InitState(int32_t seed) { Source().InitState(seed); }
  static int32_t Range(int32_t min, int32_t max) { return Source().Range(min, max); }
  static float Range(float min, float max) { return Source().Range(min, max); }
  static float Value() { return Source().Value(); }

  static RandomSource& Source();
  // Null restores the default stream.
  static void SetSource(std::shared_ptr<RandomSource> source);
};

enum class RandomStreamKind { Gameplay, Presentation };

// Puts a source behind a facade (the gameplay one unless told) for a scope
// (a test), then restores the one that was there before.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(std::shared_ptr<RandomSource> source,
                              RandomStreamKind stream = RandomStreamKind::Gameplay);
  ~ScopedRandomSource();
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

 private:
  RandomStreamKind stream_;
  std::shared_ptr<RandomSource> previous_;
};

}  // namespace Engine
