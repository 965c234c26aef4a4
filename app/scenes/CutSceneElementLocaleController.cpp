#include "app/scenes/CutSceneElementLocaleController.h"

#include <string>

#include "core/Core.h"
#include "core/localization/ILanguage.h"
#include "core/localization/ILocalizationService.h"

namespace Quenthal {
namespace {

void EnableAll(const std::vector<Engine::Handle<Engine::Behaviour>>& renderers, bool enabled) {
  for (const auto& handle : renderers)
    if (Engine::Behaviour* renderer = handle.Get()) renderer->SetEnabled(enabled);
}

// The active language's name; without a running locale service the texts
// could only show their keys, so the element keeps its English face.
std::string ActiveLanguageName() {
  if (auto* locale = ::Orvandel::Core::Locale())
    if (auto language = locale->ActiveLanguage()) return language->Name();
  return CutSceneElementLocaleController::EnglishLanguage;
}

}  // namespace

void CutSceneElementLocaleController::Start() {
  const bool english = ActiveLanguageName() == EnglishLanguage;
  if (Engine::Sprite* sprite = bubble.Get()) sprite->SetColor(english ? Engine::Color::white() : otherBubbleColor);
  EnableAll(EnglishGraphics, english);
  EnableAll(OthersText, !english);
}

}  // namespace Quenthal
