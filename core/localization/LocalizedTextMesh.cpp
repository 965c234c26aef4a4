/*
 * Lets the label controller lay out text on a text mesh. Property setters write into
 * labelController and mark it dirty; the controller reads box, font and style, and writes text,
 * scale and font, through LabelView, which forwards to the component. OnEnable runs Initialize
 * before the controller's first Update, because scaling and font switching both start from the
 * values captured there.
 */
#include "core/localization/LocalizedTextMesh.h"

#include <cmath>
#include <limits>

#include "core/logging/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/TextMesh.h"

namespace Orvandel::Localization {

// Forwards the controller's calls to the component that owns it, so the plain reference stays
// valid for the view's life. SetText and SetFont go to ShowText and SwitchLabelFont, not to the
// component's public methods of the same name, which would feed the change back into the
// controller.
class LocalizedTextMesh::LabelView final : public Internal::ILocalizedLabel {
 public:
  explicit LabelView(LocalizedTextMesh& owner) : owner_(owner) {}

  ::Engine::Event<ILocalizedLabel*>& FontChanged() override { return owner_.FontChanged(); }
  float MaximumWidth() const override { return owner_.MaximumWidth(); }
  float MaximumHeight() const override { return owner_.MaximumHeight(); }
  float LineSpacing() const override { return owner_.LineSpacing(); }
  int FontSize() const override { return owner_.FontSize(); }
  bool Resize() const override { return owner_.Resize(); }
  bool IsActive() const override { return owner_.IsActive(); }
  bool SupportRichText() const override { return owner_.SupportRichText(); }
  bool AlwaysApplyBiDi() const override { return owner_.AlwaysApplyBiDi(); }
  void SetAlwaysApplyBiDi(bool value) override { owner_.SetAlwaysApplyBiDi(value); }
  std::shared_ptr<::Engine::Font> Font() const override { return owner_.Font(); }
  void SetFont(std::shared_ptr<::Engine::Font> font) override { owner_.SwitchLabelFont(std::move(font)); }
  ::Engine::FontStyle FontStyle() const override { return owner_.FontStyle(); }
  const ::Engine::GameObject* Context() const override { return owner_.Context(); }
  float FontPixelScale() const override { return owner_.FontPixelScale(); }
  void ApplyScale(float scale) override { owner_.ApplyScale(scale); }
  void SetText(const std::string& text) override { owner_.ShowText(text); }
  void Updated() override { owner_.UpdatedInternal(); }

 private:
  LocalizedTextMesh& owner_;
};

namespace {

bool IsDynamic(const std::shared_ptr<::Engine::Font>& font) { return font && font->Dynamic(); }

// From 1 upward, neighbouring floats are at least one epsilon apart, so any change there counts;
// only smaller values can differ by less and pass as equal.
bool Differs(float a, float b) { return std::abs(a - b) >= std::numeric_limits<float>::epsilon(); }

}  // namespace

LocalizedTextMesh::LocalizedTextMesh() = default;
LocalizedTextMesh::~LocalizedTextMesh() = default;

::Engine::TextMesh* LocalizedTextMesh::TextMesh() const {
  // A failed lookup is not remembered, so a text mesh added later is still found.
  if (!textMesh_) textMesh_ = GetComponent<::Engine::TextMesh>();
  return textMesh_;
}

Internal::ILocalizedLabel& LocalizedTextMesh::Label() {
  if (!view_) view_ = std::make_unique<LabelView>(*this);
  return *view_;
}

// ---------------------------------------------------------------- properties

void LocalizedTextMesh::SetLocalizedStringKey(const std::string& key) {
  if (key == labelController.localizedStringKey) return;
  labelController.localizedStringKey = key;
  labelController.MarkDirty();
}

// No comparison with the old list is made, so an equal list also marks the label dirty, unlike in
// the setters around it.
void LocalizedTextMesh::SetParametersList(std::vector<std::string> parameters) {
  labelController.parameters = std::move(parameters);
  labelController.MarkDirty();
}

void LocalizedTextMesh::SetWrapping(Internal::WrapMode mode) {
  if (mode == labelController.wrapMode) return;
  labelController.wrapMode = mode;
  labelController.MarkDirty();
}

void LocalizedTextMesh::SetUseNonLocalizedTextInput(bool value) {
  if (value == labelController.useNonLocalizedTextInput) return;
  labelController.useNonLocalizedTextInput = value;
  labelController.MarkDirty();
}

void LocalizedTextMesh::SetCaseFormat(Utility::TextCaseFormat format) {
  if (format == labelController.caseFormat) return;
  labelController.caseFormat = format;
  labelController.MarkDirty();
}

void LocalizedTextMesh::SetMaxWidth(float width) {
  if (!Differs(width, maximumWidth)) return;
  maximumWidth = width;
  labelController.MarkDirty();
}

void LocalizedTextMesh::SetMaxHeight(float height) {
  if (!Differs(height, maximumHeight)) return;
  maximumHeight = height;
  labelController.MarkDirty();
}

// ---------------------------------------------------------------- label side

float LocalizedTextMesh::MaximumWidth() const { return maximumWidth / defaultCharacterScale; }

// Divides out the designed character size, so the box can be compared with text at scale 1: a
// height of 6 with a character scale of 0.5 gives 12. Initialize must have run, since it makes the
// divisor positive. MaximumWidth works the same way.
float LocalizedTextMesh::MaximumHeight() const { return maximumHeight / defaultCharacterScale; }

float LocalizedTextMesh::LineSpacing() const {
  auto* mesh = TextMesh();
  return mesh ? mesh->LineSpacing() : 1;
}

int LocalizedTextMesh::FontSize() const {
  auto* mesh = TextMesh();
  if (!mesh) return 0;
  const auto& font = mesh->GetFont();
  // The mesh's number counts only if it is set and the font is dynamic: size 40 gives 40 with a
  // dynamic font, but 32 with a fixed font whose own size is 32.
  if (mesh->FontSize() != 0 && IsDynamic(font)) return mesh->FontSize();
  return font ? font->FontSize() : mesh->FontSize();
}

bool LocalizedTextMesh::SupportRichText() const {
  auto* mesh = TextMesh();
  return mesh && mesh->RichText();
}

std::shared_ptr<::Engine::Font> LocalizedTextMesh::Font() const {
  auto* mesh = TextMesh();
  return mesh ? mesh->GetFont() : nullptr;
}

::Engine::FontStyle LocalizedTextMesh::FontStyle() const {
  auto* mesh = TextMesh();
  return mesh ? mesh->GetFontStyle() : ::Engine::FontStyle::Normal;
}

void LocalizedTextMesh::ApplyScale(float scale) {
  // Multiplies the designed size, not the current one, so repeated calls do not compound: with 0.5
  // as designed, a scale of 0.8 gives 0.4 each time.
  if (auto* mesh = TextMesh()) mesh->SetCharacterSize(defaultCharacterScale * scale);
}

void LocalizedTextMesh::ShowText(const std::string& text) {
  if (auto* mesh = TextMesh()) mesh->SetText(text);
}

void LocalizedTextMesh::SwitchFont(const std::shared_ptr<::Engine::Font>& font) {
  auto* mesh = TextMesh();
  if (!mesh) return;
  // Size and style go back to neutral before the font changes. A fixed font keeps these values,
  // while a dynamic one gets the captured defaults below.
  mesh->SetFontSize(0);
  mesh->SetFontStyle(::Engine::FontStyle::Normal);
  mesh->SetFont(font);
  if (IsDynamic(font)) {
    mesh->SetFontSize(defaultFontSize);
    // The default is still FontStyleNone when the font is switched before Initialize, and that is
    // no style to cast.
    mesh->SetFontStyle(defaultFontStyle < 0 ? ::Engine::FontStyle::Normal
                                            : static_cast<::Engine::FontStyle>(defaultFontStyle));
  }
  // renderer_ is found in Initialize, so an earlier switch leaves the material alone.
  if (renderer_ && font) renderer_->sharedMaterial = font->Material();
}

void LocalizedTextMesh::SwitchLabelFont(std::shared_ptr<::Engine::Font> font) {
  if (font == Font()) return;
  // Raised before the switch, so a handler that asks for Font() still sees the old one. There is
  // no MarkDirty afterwards, because the controller itself is the caller.
  fontChanged_.Raise(&Label());
  SwitchFont(font);
}

void LocalizedTextMesh::SetFont(std::shared_ptr<::Engine::Font> font) {
  if (font == Font()) return;
  fontChanged_.Raise(&Label());
  SwitchFont(font);
  labelController.SetInitialFont(font);
  labelController.MarkDirty();
}

// ---------------------------------------------------------------- life cycle

bool LocalizedTextMesh::Initialize() {
  if (isInitialized) return true;
  auto* mesh = TextMesh();
  // isInitialized stays false on this path, so the next enable tries again.
  if (!mesh) {
    Log::Error("TextMesh is missing on LocalizedTextMesh!", GetGameObject());
    return false;
  }
  // A positive value set in advance wins over the mesh. The last resort of 1 keeps the divisions
  // in MaximumWidth and MaximumHeight valid.
  if (defaultCharacterScale <= 0) defaultCharacterScale = mesh->CharacterSize() > 0 ? mesh->CharacterSize() : 1;
  renderer_ = GetComponent<::Engine::MeshRenderer>();
  // Both 0 and 1 count as not set.
  if (defaultFontSize <= 1) defaultFontSize = mesh->FontSize();
  if (defaultFontStyle == FontStyleNone) defaultFontStyle = static_cast<int>(mesh->GetFontStyle());
  const bool dynamic = IsDynamic(mesh->GetFont());
  mesh->SetFontSize(dynamic ? defaultFontSize : 0);
  // A default of Normal gives way to a different style on the mesh: Normal with a bold mesh
  // becomes bold. Any other preset default is kept.
  if (defaultFontStyle == static_cast<int>(::Engine::FontStyle::Normal) &&
      mesh->GetFontStyle() != ::Engine::FontStyle::Normal)
    defaultFontStyle = static_cast<int>(mesh->GetFontStyle());
  mesh->SetFontStyle(dynamic ? static_cast<::Engine::FontStyle>(defaultFontStyle) : ::Engine::FontStyle::Normal);
  // Comes after the captures, because from here on the controller can read size, style and scale
  // through the label.
  labelController.Initialize(&Label());
  isInitialized = true;
  return true;
}

// The captured defaults stay in place, so a later Initialize does not mistake a character size
// shrunk by ApplyScale for the designed one.
void LocalizedTextMesh::Deinitialize() {
  if (!isInitialized) return;
  labelController.Deinitialize();
  isInitialized = false;
}

void LocalizedTextMesh::OnEnable() {
  if (!::Engine::Application::IsPlaying()) return;
  if (!Initialize()) return;
  labelController.Update();
}

void LocalizedTextMesh::OnDestroy() { Deinitialize(); }

}  // namespace Orvandel::Localization
