/*
 * Passes each call on to the current ITutorialProgress source and supplies the answer itself when
 * there is none. The source is looked up anew every time, so it may come or go between two calls.
 */
#include "balance/utils/TutorialProgress.h"

#include "config/CurrentSource.h"

namespace Quenthal::TutorialProgress {
namespace {

const ITutorialProgress* Source() { return CurrentSource<ITutorialProgress>::Get(); }
ITutorialProgress* WritableSource() { return CurrentSource<ITutorialProgress>::GetWritable(); }

}  // namespace

bool IsPresent() { return Source() != nullptr; }

bool IsFightAndInventoryFinished() {
  // Held in a local so that the null test and the call use the same source.
  const ITutorialProgress* source = Source();
  return !source || source->IsFightAndInventoryFinished();
}

bool IsEntryFinished() {
  const ITutorialProgress* source = Source();
  return !source || source->IsEntryFinished();
}

EnumTutorialFightAndInventoryStep FightAndInventoryStep() {
  const ITutorialProgress* source = Source();
  // Finished is the highest step, so callers comparing by order also see every earlier step as
  // done.
  return source ? source->FightAndInventoryStep() : EnumTutorialFightAndInventoryStep::Finished;
}

EnumTutorialNewCharacters NewCharactersStep() {
  const ITutorialProgress* source = Source();
  return source ? source->NewCharactersStep() : EnumTutorialNewCharacters::Finished;
}

void SetNewCharactersStep(EnumTutorialNewCharacters step) {
  // The step is handed on unchecked; its order is the source's concern.
  if (ITutorialProgress* source = WritableSource()) source->SetNewCharactersStep(step);
}

EnumTutorialNewItem NewItemStep() {
  const ITutorialProgress* source = Source();
  return source ? source->NewItemStep() : EnumTutorialNewItem::Finished;
}

void SetNewItemStep(EnumTutorialNewItem step) {
  if (ITutorialProgress* source = WritableSource()) source->SetNewItemStep(step);
}

}  // namespace Quenthal::TutorialProgress
