#pragma once
// The templates of the story map's reset popups: the story reset popup
// ("VARNPopupStoryResetInfo"), one panel with four containers (the story
// reset's offer and terms, the prestige reset's offer and terms) of which
// its set-up shows one, and the prestige reward popup
// ("VARNPopupPrestigeLevelReward"), a notice with an OK button. Both move
// themselves: the frame only shows and hides.

namespace Quenthal {

void RegisterStoryResetPopupTemplates();

}  // namespace Quenthal
