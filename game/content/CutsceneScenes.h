#pragma once
// The cutscene scenes: "Cutscene_Intro" and "Cutscene_2" to "Cutscene_8".
// Each holds its own camera, a painted backdrop (sprites of the "Cutscenes"
// collection), a speech bubble whose face its locale controller picks, two
// captions, the darkening overlay, the tap prompt, the skip button and the
// cutscene manager, played by a timeline whose markers call the manager.
// The intro leads on to the character creation at once; the later ones
// wait at their end and go back to the hub. The last one leads on with its
// continue button only, beside the community link.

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

}  // namespace Quenthal
