/*
 * Keeps one map of shared fonts for the whole process, guarded by a mutex. Find looks there first
 * and on a miss tries the built-in list, storing what it loads, so registered and built-in fonts
 * live side by side.
 */
#include "engine/ui/FontRegistry.h"

#include <map>
#include <mutex>

#include "engine/resources/Resources.h"

namespace Engine {
namespace {

struct BuiltIn {
  const char* name;
  std::vector<const char*> files;
};

const std::vector<BuiltIn>& BuiltIns() {
  static const std::vector<BuiltIn> list{
      {"DejaVu Sans", {"DejaVuSans.ttf"}},
      {"WenQuanYi Micro Hei", {"wqy-microhei.ttc"}},
      {FontRegistry::DefaultFontName, {"DejaVuSans.ttf", "wqy-microhei.ttc"}},
  };
  return list;
}

struct State {
  std::mutex mutex;
  // The transparent comparison lets Find search with a string_view without building a string.
  std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
};

State& Registry() {
  static State state;
  return state;
}

std::shared_ptr<Font> LoadBuiltIn(std::string_view name) {
  for (const auto& builtIn : BuiltIns()) {
    if (name != builtIn.name) continue;
    std::vector<std::string> files;
    for (const char* file : builtIn.files) files.push_back((Resources::Root() / "fonts" / file).string());
    return Font::FromFiles(builtIn.name, files);
  }
  return nullptr;
}

}  // namespace

void FontRegistry::Register(std::shared_ptr<Font> font) {
  if (!font) return;
  State& state = Registry();
  std::lock_guard lock(state.mutex);
  state.fonts[font->Name()] = std::move(font);
}

// The lock is held while files are read, so two threads cannot load the same font twice. A failed
// load is not stored, and the next call tries again.
std::shared_ptr<Font> FontRegistry::Find(std::string_view name) {
  State& state = Registry();
  std::lock_guard lock(state.mutex);
  if (auto it = state.fonts.find(name); it != state.fonts.end()) return it->second;
  auto font = LoadBuiltIn(name);
  if (font) state.fonts.emplace(std::string(name), font);
  return font;
}

std::shared_ptr<Font> FontRegistry::Default() { return Find(DefaultFontName); }

std::vector<std::string> FontRegistry::BuiltInNames() {
  std::vector<std::string> names;
  for (const auto& builtIn : BuiltIns()) names.emplace_back(builtIn.name);
  return names;
}

// Fonts still held elsewhere live on through their shared pointers.
void FontRegistry::Clear() {
  State& state = Registry();
  std::lock_guard lock(state.mutex);
  state.fonts.clear();
}

}  // namespace Engine
