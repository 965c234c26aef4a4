#include "screens/hub/UIButtonArena.h"

namespace Quenthal {

UIButtonArena::UIButtonArena() = default;

UIButtonArena::~UIButtonArena() = default;

void UIButtonArena::Awake() {}
void UIButtonArena::OnEnable() {}
void UIButtonArena::OnDestroy() {}
void UIButtonArena::Refresh() {}

}  // namespace Quenthal
