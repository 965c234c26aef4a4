#pragma once
// The label component of the game's screens: placed beside a text mesh, it
// shows the localized (or literal) text with its parameters inside a box of
// maximumWidth × maximumHeight local units, in a font that can draw the
// language, wrapped and scaled to fit, in display order for right-to-left
// languages. The layout logic is the label controller; this component maps
// it onto the text mesh: the text mesh's character size at scale 1, font
// size and style are captured once, at the first enable, so fitting and font
// replacement always start from the designed values.

#include <memory>
#include <string>
#include <vector>

#include "core/localization/ILabel.h"
#include "core/localization/ILocalizedLabel.h"
#include "core/utility/TextUtility.h"
#include "core/localization/LocalizedLabelController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {
class MeshRenderer;
class TextMesh;
}  // namespace Engine

namespace Orvandel::Localization {

// Both interfaces have a SetText of one text: ILabel's takes a key, the
// controller's label interface the finished text. The component is the
// ILabel; a small view object is the controller's label.
class LocalizedTextMesh : public ::Engine::Behaviour, public UI::Internal::ILabel {
 public:
  // defaultFontStyle before it is captured.
  static constexpr int FontStyleNone = -1;

  LocalizedTextMesh();
  ~LocalizedTextMesh() override;

  // ILabel: each call updates the label at once.
  void SetText(const std::string& key) override { labelController.SetText(key); }
  void SetText(const std::string& key, const std::vector<std::string>* parameters) override {
    labelController.SetText(key, parameters);
  }
  void SetText(const std::string& key, const std::string& p1) override { labelController.SetText(key, p1); }
  void SetText(const std::string& key, const std::string& p1, const std::string& p2) override {
    labelController.SetText(key, p1, p2);
  }
  void SetText(const std::string& key, const std::string& p1, const std::string& p2,
               const std::string& p3) override {
    labelController.SetText(key, p1, p2, p3);
  }
  void SetTextDirectly(const std::string& text) override { labelController.SetNonLocalizedText(text); }
  void SetTextDirectly(const std::string& text, const std::vector<std::string>* parameters) override {
    labelController.SetNonLocalizedText(text, parameters);
  }
  void SetTextDirectly(const std::string& text, const std::string& p1) override {
    labelController.SetNonLocalizedText(text, p1);
  }
  void SetTextDirectly(const std::string& text, const std::string& p1, const std::string& p2) override {
    labelController.SetNonLocalizedText(text, p1, p2);
  }
  void SetTextDirectly(const std::string& text, const std::string& p1, const std::string& p2,
                       const std::string& p3) override {
    labelController.SetNonLocalizedText(text, p1, p2, p3);
  }
  void SetParameter(int index, const std::string& value) override { labelController.SetParameterValue(index, value); }
  void SetParameters(const std::vector<std::string>* parameters) override { labelController.SetParameters(parameters); }
  void SetParameters(const std::string& p1) override { labelController.SetParameters(p1); }
  void SetParameters(const std::string& p1, const std::string& p2) override { labelController.SetParameters(p1, p2); }
  void SetParameters(const std::string& p1, const std::string& p2, const std::string& p3) override {
    labelController.SetParameters(p1, p2, p3);
  }

  // Properties.
  const std::string& LocalizedStringKey() const { return labelController.localizedStringKey; }
  void SetLocalizedStringKey(const std::string& key);
  const std::string& LocaleKey() const { return LocalizedStringKey(); }
  void SetLocaleKey(const std::string& key) { SetLocalizedStringKey(key); }
  std::vector<std::string>& Parameters() { return labelController.parameters; }
  void SetParametersList(std::vector<std::string> parameters);
  Internal::WrapMode Wrapping() const { return labelController.wrapMode; }
  void SetWrapping(Internal::WrapMode mode);
  bool UseNonLocalizedTextInput() const { return labelController.useNonLocalizedTextInput; }
  void SetUseNonLocalizedTextInput(bool value);
  Utility::TextCaseFormat CaseFormat() const { return labelController.caseFormat; }
  void SetCaseFormat(Utility::TextCaseFormat format);
  float MaxWidth() const { return maximumWidth; }
  void SetMaxWidth(float width);
  float MaxHeight() const { return maximumHeight; }
  void SetMaxHeight(float height);
  ::Engine::TextMesh* TextMesh() const;
  // The controller's view of this label.
  Internal::ILocalizedLabel& Label();

  // What the controller reads and calls.
  ::Engine::Event<Internal::ILocalizedLabel*>& FontChanged() { return fontChanged_; }
  // The box in text-mesh units at scale 1.
  float MaximumWidth() const;
  float MaximumHeight() const;
  float LineSpacing() const;
  // The text mesh's size for a dynamic font, else the font's own.
  int FontSize() const;
  bool Resize() const { return true; }
  bool IsActive() const { return IsActiveAndEnabled(); }
  bool SupportRichText() const;
  bool AlwaysApplyBiDi() const { return false; }
  void SetAlwaysApplyBiDi(bool) {}
  std::shared_ptr<::Engine::Font> Font() const;
  // Switches the font and makes it the controller's initial font (which
  // updates the label).
  void SetFont(std::shared_ptr<::Engine::Font> font);
  ::Engine::FontStyle FontStyle() const;
  const ::Engine::GameObject* Context() const { return GetGameObject(); }
  float FontPixelScale() const { return 0.1f; }
  void ApplyScale(float scale);

  virtual bool Initialize();
  virtual void Deinitialize();
  bool IsInitialized() const { return isInitialized; }

  // Set in the builder of the label's object.
  float maximumWidth = 0;
  float maximumHeight = 0;
  float defaultCharacterScale = 0;
  int defaultFontSize = 0;
  int defaultFontStyle = FontStyleNone;
  Internal::LocalizedLabelController labelController;

 protected:
  virtual void UpdatedInternal() {}
  void OnEnable() override;
  void OnDestroy() override;
  ::Engine::MeshRenderer* Renderer() const { return renderer_; }

 private:
  class LabelView;
  friend class LabelView;

  // The controller's SetText (the finished text) lands here.
  void ShowText(const std::string& text);
  // The controller's font switch: the label's font changes, its initial font stays.
  void SwitchLabelFont(std::shared_ptr<::Engine::Font> font);
  void SwitchFont(const std::shared_ptr<::Engine::Font>& font);

  std::unique_ptr<LabelView> view_;
  mutable ::Engine::TextMesh* textMesh_ = nullptr;
  ::Engine::MeshRenderer* renderer_ = nullptr;
  bool isInitialized = false;
  ::Engine::Event<Internal::ILocalizedLabel*> fontChanged_;
};

}  // namespace Orvandel::Localization
