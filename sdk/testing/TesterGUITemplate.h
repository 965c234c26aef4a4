#pragma once
// How the tester overlay comes to be: the object template
// "PluginManager/TesterGUI" (an object "TesterGUI" carrying the overlay,
// its unlock path and help address from resources/PluginManager/
// tester_gui.json), and the platform engine's PrepareTesterGUI hook, which
// at the end of the engine's set-up finds "TesterGUI" or makes it from the
// template, under the engine. Only a developer build makes one: in a
// release build the hook does nothing.

namespace PM {

class TesterGUITemplate {
 public:
  // The template, beside the game's own; Unregister forgets it (a test's).
  static void Register();
  static void Unregister();
  // Fills PlatformPluginManager::PrepareTesterGUI; once at boot.
  static void InstallPrepareHook();
};

}  // namespace PM
