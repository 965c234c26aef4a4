#pragma once
// The tooltip templates and the hub's touch effects:
//  - "Zuli2/UIPrefabs/UITooltip": a small panel with a text, hidden; screens
//    hang it under a button with AttachTooltip;
//  - "Zuli2/UIPrefabs/UITooltipChestContent": the chest tooltip, hidden, its
//    rare, epic and legendary entries filled by SetInformations;
//  - "Zuli2/UIPrefabs/TouchEffectDefault" and "TouchEffectEventChristmas":
//    the tap effects the hub plays from its pool;
//  - AddHubTouchFeedback: the hub's touch feedback through the UI camera,
//    with the collider its ray hits on the hub's backdrop.

#include <string>

#include "app/popups/generic/UITooltipManager.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

inline constexpr const char* kTooltipTemplate = "Zuli2/UIPrefabs/UITooltip";
inline constexpr const char* kChestTooltipTemplate = "Zuli2/UIPrefabs/UITooltipChestContent";
inline constexpr const char* kTouchEffectDefaultTemplate = "Zuli2/UIPrefabs/TouchEffectDefault";
inline constexpr const char* kTouchEffectChristmasTemplate = "Zuli2/UIPrefabs/TouchEffectEventChristmas";

void RegisterTooltipTemplates();

// A tooltip panel under the button, `offset` from it, showing the text of
// `textKey`, opened as `type` says. Returns the panel's controller.
UITooltipController* AttachTooltip(Engine::UIItem& button, UITooltipManager::EnumTooltipType type,
                                   const std::string& textKey, Engine::Vector3 offset);

// The touch feedback of the hub, whose backdrop the effects play on.
void AddHubTouchFeedback(Engine::Transform& hubRoot);

}  // namespace Quenthal
