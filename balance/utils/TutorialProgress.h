#pragma once
// The tutorial's tracks as the rules, records and game state below the
// tutorial read and move them (chest currencies, fight analytics, item
// stats, the hero roster, the inventory, the story's fighting heroes). The
// tutorial is the current source (config/CurrentSource.h) while it lives;
// with no tutorial there is none to play, so every track reads as finished
// and a move is dropped (as in offline game mode, which the source answers
// for). Main thread.

#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumTutorialFightAndInventoryStep : int32_t {
  FirstFight = 0,
  SecondFight,
  ThirdFight,
  FourthFight,
  FifthFight,
  SixthFight,
  SeventhFight,
  Congratulations,
  Finished
};

enum class EnumTutorialNewCharacters : int32_t {
  FirstCharacterChose = 0,
  FirstCharacterChoseCompleted,
  SecondCharacterChose,
  SecondCharacterChoseCompleted,
  ThirdCharacterChose,
  ThirdCharacterChoseCompleted,
  Finished
};

enum class EnumTutorialNewItem : int32_t { Locked = 0, Unlocked, Finished };

// The names go into the tutorial's step messages ("NewItem_Unlocked").
template <>
struct EnumNames<EnumTutorialFightAndInventoryStep> {
  using E = EnumTutorialFightAndInventoryStep;
  static constexpr auto entries = EnumTable<E::Finished>({
      {E::FirstFight, "FirstFight"},
      {E::SecondFight, "SecondFight"},
      {E::ThirdFight, "ThirdFight"},
      {E::FourthFight, "FourthFight"},
      {E::FifthFight, "FifthFight"},
      {E::SixthFight, "SixthFight"},
      {E::SeventhFight, "SeventhFight"},
      {E::Congratulations, "Congratulations"},
      {E::Finished, "Finished"},
  });
};

template <>
struct EnumNames<EnumTutorialNewCharacters> {
  using E = EnumTutorialNewCharacters;
  static constexpr auto entries = EnumTable<E::Finished>({
      {E::FirstCharacterChose, "FirstCharacterChose"},
      {E::FirstCharacterChoseCompleted, "FirstCharacterChoseCompleted"},
      {E::SecondCharacterChose, "SecondCharacterChose"},
      {E::SecondCharacterChoseCompleted, "SecondCharacterChoseCompleted"},
      {E::ThirdCharacterChose, "ThirdCharacterChose"},
      {E::ThirdCharacterChoseCompleted, "ThirdCharacterChoseCompleted"},
      {E::Finished, "Finished"},
  });
};

template <>
struct EnumNames<EnumTutorialNewItem> {
  using E = EnumTutorialNewItem;
  static constexpr auto entries = EnumTable<E::Finished>({
      {E::Locked, "Locked"},
      {E::Unlocked, "Unlocked"},
      {E::Finished, "Finished"},
  });
};

class ITutorialProgress {
 public:
  virtual bool IsFightAndInventoryFinished() const = 0;
  virtual bool IsEntryFinished() const = 0;
  virtual EnumTutorialFightAndInventoryStep FightAndInventoryStep() const = 0;
  virtual EnumTutorialNewCharacters NewCharactersStep() const = 0;
  virtual void SetNewCharactersStep(EnumTutorialNewCharacters step) = 0;
  virtual EnumTutorialNewItem NewItemStep() const = 0;
  virtual void SetNewItemStep(EnumTutorialNewItem step) = 0;

 protected:
  ~ITutorialProgress() = default;
};

namespace TutorialProgress {

// Whether a tutorial is there at all (the tracks below read as finished
// without one).
bool IsPresent();
bool IsFightAndInventoryFinished();
// The first fight's track stands at its end.
bool IsEntryFinished();
// The scripted story fights' track.
EnumTutorialFightAndInventoryStep FightAndInventoryStep();
// The hero-choice track.
EnumTutorialNewCharacters NewCharactersStep();
void SetNewCharactersStep(EnumTutorialNewCharacters step);
// The first-new-item track.
EnumTutorialNewItem NewItemStep();
void SetNewItemStep(EnumTutorialNewItem step);

}  // namespace TutorialProgress

}  // namespace Quenthal
