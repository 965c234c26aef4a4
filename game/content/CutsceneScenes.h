#pragma once
// The cutscene scenes: "Cutscene_Intro" and "Cutscene_2" to "Cutscene_8".
// Each holds its own camera (fitted to the screen's width by its scaler), a
// painted backdrop (sprites of the "Cutscenes" collection), a speech bubble
// whose face its locale controller picks, two captions that type and speak
// their lines as they are shown, the darkening overlay, the tap prompt, the
// skip button with its hold ring, and the cutscene manager beside the
// director component, which plays the timeline whose markers call the
// manager. Either of the two may leave; the first one to ask wins.
// The intro's manager leads on to the character creation at its end; the
// later ones wait at their end for a tap. The last one leads on with its
// continue button only, beside the community link. The director goes back
// to the hub a second after any timeline's end, or when the player skips.

#include <optional>
#include <string>

namespace Quenthal {

// The names of the cutscene scenes, in story order.
inline constexpr const char* kCutsceneScenes[] = {"Cutscene_Intro", "Cutscene_2", "Cutscene_3", "Cutscene_4",
                                                  "Cutscene_5",     "Cutscene_6", "Cutscene_7", "Cutscene_8"};
// Cutscene content draws on this layer, seen only by the cutscene's camera
// (the UI camera of the managers sees the UI layer).
inline constexpr int kCutsceneLayer = 0;

// Builds the content of a cutscene scene into the scene being built; an
// unknown name builds nothing.
void BuildCutscene(const std::string& sceneName);
void RegisterCutsceneScenes();

// The story's later cutscenes come in content bundles ("cutscene_3" to
// "cutscene_8"), and the game ships each one built in as well: the scene
// path the built-in bundle of that id holds, as a downloaded one names it
// ("Assets/Scenes/Cutscene_3.scene"); none for any other id.
std::optional<std::string> BuiltInCutsceneBundleScene(const std::string& bundleID);

}  // namespace Quenthal
