#pragma once
// The fight result screen's banner, built into the result template: the
// victory banner (flags, crown, light rays, the story stars, confetti and
// glows), the defeat banner (flags, skull and bones), the dimmer behind
// them and the skip button of the entry. Every element is handed to the
// animation class, which places and reveals them. Pictures are the
// collection "GameResultBanner" (resources/Sprites/FightEntry/Result/).

namespace Engine {
class GameObject;
}

namespace Quenthal {

class GameResultPopupTweens;

inline constexpr const char* kGameResultBannerCollection = "GameResultBanner";

// `root` is the result popup's object (its PopupController's content holds
// the banner); `tweens` is the screen's animation class.
void BuildGameResultBanner(Engine::GameObject& root, GameResultPopupTweens& tweens);

}  // namespace Quenthal
