#pragma once
// Labels on a running core: a fixed-advance font (every glyph 10 pixels wide
// at size 10, lines 10 pixels high, so at character size 1 a glyph is one
// unit wide and a line 1.1 units high with the default line-height
// correction of 1) and the shipped fonts for real scripts.

#include <functional>
#include <memory>
#include <type_traits>
#include <string>

#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "tests/core/localization/LocalizationFixture.h"

namespace LocaleTests {

inline const char* kLabelLanguages = R"({
  "defaultLanguage": "English",
  "languages": [
    {"name": "English", "cultureInfoName": "en-US"},
    {"name": "Arabic", "cultureInfoName": "ar-SA", "rightToLeft": true},
    {"name": "ChineseSimplified", "cultureInfoName": "zh-CN"},
    {"name": "Turkish", "cultureInfoName": "tr-TR"}
  ],
  "fontsConfiguration": [{"fontName": "Tall", "lineHeightOffset": 10}],
  "languageTranslationsCollection": {
    "english": {"ID_HELLO": "Hello", "ID_GET": "Get {0}!", "ID_PAIR": "{0} and {1}", "ID_TITLE": "title text"},
    "arabic": {"ID_HELLO": "\u0645\u0631\u062d\u0628\u0627\n\u0633\u064a\u0641", "ID_GET": "\u062e\u0630 {0}"},
    "chinesesimplified": {"ID_HELLO": "\u4f60\u597d"},
    "turkish": {"ID_HELLO": "iyi", "ID_TITLE": "istanbul"}
  }
})";

class LabelFixture : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    fixed = Engine::Font::Fixed("Fixed", {.fontSize = 10, .advance = 10, .glyphHeight = 10, .lineHeight = 10});
  }

  template <class Label = Orvandel::Localization::LocalizedTextMesh>
  Label* MakeLabel(float maxWidth, float maxHeight, std::shared_ptr<Engine::Font> font = nullptr,
                   const std::type_identity_t<std::function<void(Label&)>>& configure = {}) {
    auto* object = Engine::GameObject::Create("Label");
    object->SetActive(false);  // the builder's values are in before the first enable
    auto* mesh = object->AddComponent<Engine::TextMesh>();
    mesh->SetFont(font ? font : fixed);
    mesh->SetFontSize(10);
    object->AddComponent<Engine::MeshRenderer>();
    auto* label = object->AddComponent<Label>();
    label->maximumWidth = maxWidth;
    label->maximumHeight = maxHeight;
    if (configure) configure(*label);
    object->SetActive(true);
    return label;
  }

  std::shared_ptr<Engine::Font> fixed;
};

}  // namespace LocaleTests
