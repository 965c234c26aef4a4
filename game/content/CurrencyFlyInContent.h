#pragma once
// The currency fly-in under the top bar: its icons, sparks, bursts and
// labels, made once as the manager's children. The bar's builder sets the
// targets to its counters.

namespace Engine {
class Transform;
}

namespace Quenthal {

class CurrencyAnimationManager;

CurrencyAnimationManager* BuildCurrencyAnimationManager(Engine::Transform& parent);

}  // namespace Quenthal
