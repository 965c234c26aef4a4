#pragma once
// One tutorial track as its readers and writers see it, and the one-shot
// flags beside the tracks.
//
// A track holds its step in memory: read, it gives that step, or Finished in
// offline game mode (the offline fight has no tutorial); assigned, it takes
// the step, except in offline game mode, where the write is ignored and the
// held step kept for when the game is online again. Assigning never stores:
// TutorialManager's setters report and store a step under the track's key.
//
// A flag reads its saved boolean (false when never saved, or in offline game
// mode). Lowering it always stores false; raising it stores true only the
// first time in a save's life, marked by its companion key ("_" + key).
// Offline writes are ignored. Main thread.

#include <cstdint>
#include <string>

namespace Quenthal {

namespace TutorialTracks {
// Offline game mode, in which every track reads finished.
bool Offline();
}  // namespace TutorialTracks

template <class Step>
class TutorialTrack {
 public:
  // Runs after every write that was taken.
  using Written = void (*)(Step);

  // key: the save key (the track's property name); prefix: the name prefix
  // of its step messages ("SkillsStep_").
  TutorialTrack(const char* key, const char* prefix, Step creation, Written written = nullptr)
      : key_(key), prefix_(prefix), value_(creation), written_(written) {}
  TutorialTrack(const TutorialTrack&) = delete;

  TutorialTrack& operator=(Step step) {
    if (TutorialTracks::Offline()) return *this;
    value_ = step;
    if (written_) written_(step);
    return *this;
  }
  TutorialTrack& operator=(const TutorialTrack& other) { return *this = static_cast<Step>(other); }

  operator Step() const { return TutorialTracks::Offline() ? Step::Finished : value_; }
  // For the places that store or compare the step as a number.
  explicit operator int32_t() const { return static_cast<int32_t>(static_cast<Step>(*this)); }

  const char* Key() const { return key_; }
  const char* Prefix() const { return prefix_; }

 private:
  const char* key_;
  const char* prefix_;
  Step value_;
  Written written_;
};

class TutorialFlag {
 public:
  explicit TutorialFlag(const char* key) : key_(key) {}
  TutorialFlag(const TutorialFlag&) = delete;
  TutorialFlag& operator=(const TutorialFlag&) = delete;

  TutorialFlag& operator=(bool raised);
  operator bool() const;

  const char* Key() const { return key_; }
  std::string CompanionKey() const { return std::string("_") + key_; }

 private:
  const char* key_;
};

}  // namespace Quenthal
