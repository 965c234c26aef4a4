#include "app/widgets/text/UITextLocalize.h"

#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "core/localization/ILocalizationService.h"
#include "engine/text/TextCase.h"
#include "engine/ui/TextMesh.h"

namespace Quenthal {

void UITextLocalize::Start() {
  auto* locale = ::Orvandel::Core::Locale();
  auto* mesh = GetComponent<Engine::TextMesh>();
  if (!locale || !mesh) return;
  std::string text = locale->GetString(Key);
  if (ToUpperCase)
    text = Engine::ToUpper(text);
  else if (ToLowerCase)
    text = Engine::ToLower(text);
  mesh->SetText(std::move(text));
}

}  // namespace Quenthal
