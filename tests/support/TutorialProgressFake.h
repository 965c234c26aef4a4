#pragma once
// The tutorial's tracks as a test sets them: the current source while it
// lives, cleared when it goes. Moves are recorded in the fields.

#include "balance/utils/TutorialProgress.h"
#include "config/CurrentSource.h"

namespace Quenthal::Testing {

class TutorialProgressFake final : public ITutorialProgress {
 public:
  TutorialProgressFake(bool fightAndInventoryFinished, bool entryFinished)
      : fightAndInventoryFinished(fightAndInventoryFinished), entryFinished(entryFinished) {
    CurrentSource<ITutorialProgress>::Set(static_cast<ITutorialProgress&>(*this));
  }
  ~TutorialProgressFake() { CurrentSource<ITutorialProgress>::Clear(*this); }
  TutorialProgressFake(const TutorialProgressFake&) = delete;
  TutorialProgressFake& operator=(const TutorialProgressFake&) = delete;

  bool IsFightAndInventoryFinished() const override { return fightAndInventoryFinished; }
  bool IsEntryFinished() const override { return entryFinished; }
  EnumTutorialFightAndInventoryStep FightAndInventoryStep() const override { return fightAndInventoryStep; }
  EnumTutorialNewCharacters NewCharactersStep() const override { return newCharacters; }
  void SetNewCharactersStep(EnumTutorialNewCharacters step) override { newCharacters = step; }
  EnumTutorialNewItem NewItemStep() const override { return newItem; }
  void SetNewItemStep(EnumTutorialNewItem step) override { newItem = step; }

  bool fightAndInventoryFinished;
  bool entryFinished;
  // Set on its own: the finished flag above does not follow it.
  EnumTutorialFightAndInventoryStep fightAndInventoryStep = fightAndInventoryFinished
                                                                ? EnumTutorialFightAndInventoryStep::Finished
                                                                : EnumTutorialFightAndInventoryStep::FirstFight;
  EnumTutorialNewCharacters newCharacters = EnumTutorialNewCharacters::Finished;
  EnumTutorialNewItem newItem = EnumTutorialNewItem::Finished;
};

}  // namespace Quenthal::Testing
