#pragma once
// The hub's feature buttons on the shipped core, with texts of the test's
// own in English: a button is built as the hub's builder builds it (its
// object inactive while its fields are set, a label child as its line) and
// woken by activating it. Labels are read by key, parameters and direct text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/ui/TextMesh.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::Testing {

class HubButtonsFixture : public ::testing::Test {
 protected:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  void SetUp() override {
    ASSERT_TRUE(core.Started());
    ::Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
  }
  void TearDown() override { ::Engine::RunWideState::Reset(); }

  // The English text of a key in the running configuration.
  static void SetText(const std::string& key, const std::string& text) {
    auto english = ::Orvandel::Core::Config()->GetPropertyTree("localization/languageTranslationsCollection/english");
    ASSERT_TRUE(english);
    english->AddOrUpdateProperty(key, text);
  }

  // A button's component on an inactive object, with its line as a child
  // label; Wake activates the object.
  template <class T>
  static T* Make(const char* name, Label** line = nullptr) {
    ::Engine::GameObject* object = ::Engine::GameObject::Create(name);
    object->SetActive(false);
    T* button = object->template AddComponent<T>();
    if (line) {
      ::Engine::GameObject* child = ::Engine::GameObject::Create("Label", object->GetTransform());
      child->AddComponent<::Engine::TextMesh>();
      *line = child->AddComponent<Label>();
    }
    return button;
  }
  static void Wake(::Engine::Component* button) { button->GetGameObject()->SetActive(true); }

  // The key a label shows (empty while it shows a direct text), its
  // parameters and its direct text (empty while it shows a key).
  static std::string Key(const Label* label) {
    return label->labelController.useNonLocalizedTextInput ? std::string() : label->labelController.localizedStringKey;
  }
  static std::string Parameter(const Label* label, size_t index = 0) {
    const auto& parameters = label->labelController.parameters;
    return index < parameters.size() ? parameters[index] : std::string();
  }
  static std::string Direct(const Label* label) {
    return label->labelController.useNonLocalizedTextInput ? label->labelController.nonLocalizedText : std::string();
  }

  ShippedCoreHost core{::Engine::TestHostOptions{.frameTime = 0.1f}};
  RemoteParametersFake remote;
};

}  // namespace Quenthal::Testing
