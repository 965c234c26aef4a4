#include "app/scenes/UIEffectFadeTransition.h"

namespace Quenthal {

void UIEffectFadeTransition::StartTransition(float alpha) { alphaValue = alpha; }
void UIEffectFadeTransition::StopTransition(bool allowLastPassTransition) { finishWithLastLoop = allowLastPassTransition; }
std::string UIEffectFadeTransition::SequenceId() const { return "EffectFadeTransition"; }
bool UIEffectFadeTransition::IsRunning() const { return false; }
void UIEffectFadeTransition::OnEnable() {}
void UIEffectFadeTransition::OnDisable() {}
void UIEffectFadeTransition::SetParameters() {}
void UIEffectFadeTransition::PrepareTransition() {}
void UIEffectFadeTransition::StartLoop() {}

}  // namespace Quenthal
