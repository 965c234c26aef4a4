#include "combat/fighters/CharacterBase.h"

// Stand-ins until tinting and fading land.
namespace Quenthal {

void CharacterBase::alphaValueTo(float, bool) {}
void CharacterBase::HideWithAlpha(std::function<void()> callback) {
  if (callback) callback();
}
void CharacterBase::alphaHideComplete() {}
void CharacterBase::SetBlackOutColor(float, float, std::function<void()>, bool, bool) {}
void CharacterBase::BlackOutColor(float) {}
void CharacterBase::SetupBasicColors() {}
void CharacterBase::SetupBasicColorWhite() {}
void CharacterBase::StopBlinkAnimations() {}

}  // namespace Quenthal
