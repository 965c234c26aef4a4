#pragma once
// The first fight's tutorial overlay template, under
// UITutorialInGameController::TemplatePath: the two cameras that draw the
// highlight layers above the dimmer, the dimmer, the full-screen next-step
// button, the captions of every screen (an arrow and a label each, placed
// where the fight's HUD and touch buttons are) and the tap prompt. The
// captions and the prompt are drawn by the overlay's UI camera, so they sit
// above what they point at. Also the overlay's sprite collection
// (resources/Sprites/Tutorial/Overlay/).

namespace Quenthal {

// The layers the overlay's cameras draw; the fight's own camera leaves them out.
inline constexpr int kHighlightedCharactersLayer = 11;
inline constexpr int kHighlightedLayer = 12;
// Above the UI camera, characters first.
inline constexpr float kTutorialCharactersCameraDepth = 11;
inline constexpr float kTutorialUICameraDepth = 12;

inline constexpr const char* kTutorialOverlayCollection = "Tutorial/Overlay";

// Names the two highlight layers where they have no name yet.
void NameTutorialHighlightLayers();
void RegisterTutorialOverlaySprites();
void RegisterTutorialInGameTemplate();

}  // namespace Quenthal
