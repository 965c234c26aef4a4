#pragma once
// The item card template, registered under "Zuli2/UIPrefabs/ItemIcon": a
// 150 x 190 card on the UI layer with its picture from the "Items" atlas,
// rarity frames and level flags, base statistic, enchantment badge, parts
// bar with its light sweep and ready arrow, lock overlay, masks, the
// chest's gained-parts tag and new-item badge, and its particle effects,
// every part wired into the ItemIcon on the root. Particles and overlays
// start hidden; the card shows nothing of an item until its set-up.
//
// Beside it, the reward icon pool's rows under kItemIconPoolFolder: hidden
// copies of the cards ("ItemIcon", "SkinIcon", "ResourceIcon", "BookIcon",
// "CurrencyIcon"; the reward cards come from RewardIconPrefabs), the
// tutorial's card inside its hidden container ("TutorialItemIcon"), and an
// appear and a dispersion effect per kind ("Appear" or "Dispersion" + the
// kind's name), each a particle system with a tinted picture that rests
// clear until it plays.

namespace Engine {
class GameObject;
}

namespace Quenthal {

inline constexpr const char* kItemIconTemplate = "Zuli2/UIPrefabs/ItemIcon";
inline constexpr const char* kItemIconPoolFolder = "Zuli2/UIPrefabs/IconPool/";

// The item card and the pool's rows.
void RegisterItemIconTemplate();

class ItemIconManager;
// Adds the reward icon pool to `object` with every row's template set; it
// makes its icons and effects when the outermost build closes, so a caller
// holding a build may still change poolSize or a path.
ItemIconManager* AddItemIconPool(Engine::GameObject& object);

}  // namespace Quenthal
