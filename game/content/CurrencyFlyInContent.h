#pragma once
// The currency fly-in under the top bar: its icons, sparks, bursts and
// labels, made once as the manager's children. The bar's builder sets the
// targets to its counters.

#include <string>

namespace Engine {
class Transform;
}

namespace Quenthal {

class CurrencyAnimationManager;

// Where the fly-in's templates are registered: the icon, spark and burst of
// each kind by the kind's word ("Icon" + "Coin", ...), and the label.
inline constexpr const char* kCurrencyFlyInTemplateFolder = "UI/CurrencyFlyIn/";

// The manager; its pools are made from the registered templates as soon as
// it is awake.
CurrencyAnimationManager* BuildCurrencyAnimationManager(Engine::Transform& parent);

// With the game's other content, at start-up.
void RegisterCurrencyFlyInTemplates();
// For tests that registered them.
void UnregisterCurrencyFlyInTemplates();

}  // namespace Quenthal
