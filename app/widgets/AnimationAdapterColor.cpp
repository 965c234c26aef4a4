#include "app/widgets/AnimationAdapterColor.h"

namespace Quenthal {

void AnimationAdapterColor::DoUpdate() {}
void AnimationAdapterColor::Start() {}
void AnimationAdapterColor::Update() {}

}  // namespace Quenthal
