/*
 * Keeps one shared slot per stream and fills an empty slot with an entropy-seeded stream when
 * Source is called. The facades and the scoped swap work on the same slots, so a replacement shows
 * at the next Source call.
 */
#include "engine/random/Random.h"

#include <random>

#include "engine/random/RandomStream.h"

namespace Engine {
namespace {

std::shared_ptr<RandomSource>& Current() {
  static std::shared_ptr<RandomSource> current;
  return current;
}

std::shared_ptr<RandomSource>& CurrentPresentation() {
  static std::shared_ptr<RandomSource> current;
  return current;
}

std::shared_ptr<RandomSource> MakeDefault() {
  std::random_device entropy;
  return std::make_shared<RandomStream>(static_cast<int32_t>(entropy()));
}

}  // namespace

RandomSource& Random::Source() {
  // After a null SetSource this builds a newly seeded stream; the earlier default sequence does
  // not resume.
  auto& current = Current();
  if (!current) current = MakeDefault();
  return *current;
}

void Random::SetSource(std::shared_ptr<RandomSource> source) { Current() = std::move(source); }

RandomSource& PresentationRandom::Source() {
  auto& current = CurrentPresentation();
  if (!current) current = MakeDefault();
  return *current;
}

void PresentationRandom::SetSource(std::shared_ptr<RandomSource> source) {
  CurrentPresentation() = std::move(source);
}

// previous_ is copied before the body overwrites the slot, and stays null if no source existed
// yet.
ScopedRandomSource::ScopedRandomSource(std::shared_ptr<RandomSource> source, RandomStreamKind stream)
    : stream_(stream), previous_(stream == RandomStreamKind::Gameplay ? Current() : CurrentPresentation()) {
  if (stream_ == RandomStreamKind::Gameplay) Random::SetSource(std::move(source));
  else PresentationRandom::SetSource(std::move(source));
}

// Nested scopes on one stream must end in reverse order, or the wrong source is left in place.
ScopedRandomSource::~ScopedRandomSource() {
  if (stream_ == RandomStreamKind::Gameplay) Random::SetSource(std::move(previous_));
  else PresentationRandom::SetSource(std::move(previous_));
}

}  // namespace Engine
