#include "screens/chests/UIChestTokensReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void UIChestTokensReward::TweenIn() {
  tweenIn_.Kill();
  GetGameObject()->SetActive(true);
  ::Engine::Transform* self = GetTransform();
  self->SetLocalScale({0, 0, 1});
  tweenIn_ = ::Engine::Tweens::Scale(self, 1.0f, tweenInSeconds).SetEase(::Engine::Ease::OutBack);
}

}  // namespace Quenthal
