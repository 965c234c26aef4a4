/*
 * Outlines a text by placing coloured copies of its mesh around it, under one child object.
 * Initialize measures the shift and runs SetUp, which adopts a matching child or has a new one
 * built. Synchronise carries text, layout and colour from the main mesh to the copies and ends in
 * RefreshFonts, while Recolour touches colours alone. outlinesTextMeshes and outlinesMeshRenderers
 * run in parallel: one index must mean the same copy in both.
 */
#include "core/localization/TextMeshOutline.h"

#include <cmath>
#include <numbers>

#include "core/localization/LocalizedLabelController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/TextMesh.h"

namespace Orvandel::Localization {

// ---------------------------------------------------------------- properties

::Engine::Color TextMeshOutline::Color() const {
  auto* mesh = TextMesh();
  return mesh ? mesh->GetColor() : ::Engine::Color::white();
}

void TextMeshOutline::SetColor(::Engine::Color color) {
  if (auto* mesh = TextMesh()) mesh->SetColor(color);
  Recolour();
}

float TextMeshOutline::Alpha() const { return Color().a; }

void TextMeshOutline::SetAlpha(float alpha) {
  if (auto* mesh = TextMesh()) mesh->SetColor(mesh->GetColor().WithAlpha(alpha));
  Recolour();
}

// The alpha passed in does not last: while the outline is on, Recolour replaces it with the square
// of the text's alpha.
void TextMeshOutline::SetOutlineColor(::Engine::Color color) {
  outlineColor = color;
  Recolour();
}

void TextMeshOutline::SetOutlineScale(float scale) {
  outlineScale = scale;
  Synchronise();
}

void TextMeshOutline::SetBaseShift(::Engine::Vector3 shift) {
  baseShift = shift;
  Synchronise();
}

void TextMeshOutline::SetOutlinesCount(int count) {
  outlinesCount = count;
  Synchronise();
}

void TextMeshOutline::SetOutlineFont(std::shared_ptr<::Engine::Font> font) {
  if (font == Font()) return;
  // The copies have no font setting of their own: the label's font changes, and RefreshFonts hands
  // it on to them.
  SetFont(std::move(font));
  RefreshFonts();
}

std::vector<::Engine::TextMesh*> TextMeshOutline::Copies() const {
  std::vector<::Engine::TextMesh*> copies;
  // Positions are kept, so an entry can be null when its copy is gone.
  for (const auto& copy : outlinesTextMeshes) copies.push_back(copy.Get());
  return copies;
}

// ---------------------------------------------------------------- set-up

bool TextMeshOutline::Initialize() {
  if (setUp_) return true;
  // Has to come first: it finds the renderer, and its success means that TextMesh() is not null
  // below.
  if (!LocalizedTextMesh::Initialize()) return false;
  meshRenderer = Renderer();
  auto* mesh = TextMesh();
  // A shift of (3, 4) at character size 0.1 gives 0.1 × 5 = 0.5. This is the radius of the circle
  // and half the side of the quad.
  baseShiftLength = mesh->CharacterSize() * std::hypot(baseShift.x, baseShift.y);
  SetUp();
  setUp_ = true;
  return true;
}

void TextMeshOutline::SetUp() {
  if (outlinesParent.Get()) {
    ValidateFont();
    Enable(outlinesEnabledAtStart);
    return;
  }
  ::Engine::GameObject* existing = nullptr;
  for (::Engine::Transform* child : GetTransform()->Children()) {
    // An object marked for destruction can still be listed among the children, so it must not be
    // adopted.
    if (child->GetGameObject()->Name() == OutlinesName && !child->GetGameObject()->IsBeingDestroyed()) {
      existing = child->GetGameObject();
      break;
    }
  }
  if (existing) {
    // The number of children has to match, for instance four found with outlinesCount at 8 means a
    // full rebuild.
    if (existing->GetTransform()->ChildCount() != outlinesCount) {
      ::Engine::Object::Destroy(existing);
      Build();
      ValidateFont();
      Enable(outlinesEnabledAtStart);
    } else {
      Adopt(existing);
    }
  }
  // Also reached when no child was found. Enable(true) then builds the outline; with
  // outlinesEnabledAtStart off, nothing is created until something enables it.
  Enable(outlinesEnabledAtStart);
  ValidateFont();
}

void TextMeshOutline::Adopt(::Engine::GameObject* outlines) {
  outlinesParent = outlines;
  outlinesTextMeshes.clear();
  outlinesMeshRenderers.clear();
  for (::Engine::Transform* child : outlines->GetTransform()->Children()) {
    auto* copy = child->GetGameObject()->GetComponent<::Engine::TextMesh>();
    auto* renderer = child->GetGameObject()->GetComponent<::Engine::MeshRenderer>();
    // One child without both components would break the pairing of the two lists, so the whole set
    // is dropped and built anew.
    if (!copy || !renderer) {
      DestroyCopies();
      Build();
      return;
    }
    outlinesTextMeshes.emplace_back(copy);
    outlinesMeshRenderers.emplace_back(renderer);
  }
  outlinesEnabled = true;
  Synchronise();
}

// The object must have a text mesh, whose character size is read for each copy. The old handle and
// lists are replaced, not destroyed, so a caller that has an outline destroys it first.
void TextMeshOutline::Build() {
  auto* label = GetGameObject();
  auto* outlines = ::Engine::GameObject::Create(OutlinesName, GetTransform());
  outlines->SetLayer(label->Layer());
  outlines->GetTransform()->SetLocalPosition({0, 0, DepthOffset});
  outlines->GetTransform()->SetLocalScale({1, 1, 1});
  outlines->GetTransform()->SetLocalEulerZ(0);
  outlinesParent = outlines;
  outlinesTextMeshes.clear();
  outlinesMeshRenderers.clear();
  auto* main = TextMesh();
  auto* mainRenderer = meshRenderer.Get();
  for (int i = 0; i < outlinesCount; ++i) {
    auto* object = ::Engine::GameObject::Create(OutlineName, outlines->GetTransform());
    object->SetLayer(label->Layer());
    object->GetTransform()->SetLocalScale({1, 1, 1});
    auto* copy = object->AddComponent<::Engine::TextMesh>();
    auto* renderer = object->AddComponent<::Engine::MeshRenderer>();
    if (mainRenderer) {
      renderer->sharedMaterial = mainRenderer->sharedMaterial;
      renderer->sortingLayerID = mainRenderer->sortingLayerID;
      renderer->sortingLayerName = mainRenderer->sortingLayerName;
    }
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    copy->SetCharacterSize(main->CharacterSize() * outlineScale);
    outlinesTextMeshes.emplace_back(copy);
    outlinesMeshRenderers.emplace_back(renderer);
  }
  // Synchronise returns at once while this is false, so it is set first. A build therefore leaves
  // outlinesEnabled true whatever it was before.
  outlinesEnabled = true;
  Synchronise();
}

// Creation is lazy: enabling without an outline object builds one, while disabling without one
// only records the flag.
void TextMeshOutline::Enable(bool enable) {
  if (auto* outlines = outlinesParent.Get()) {
    outlines->SetActive(enable);
    outlinesEnabled = enable;
  } else if (enable) {
    Build();
  } else {
    outlinesEnabled = false;
  }
}

void TextMeshOutline::SetOutlinesEnabled(bool enable) { Enable(enable); }

// The flag alone is not enough, since it can stay true after DestroyCopies has dropped the object.
bool TextMeshOutline::AreOutlinesEnabled() const { return outlinesEnabled && outlinesParent.Get(); }

// Despite the name, this inspects no font: it turns the outline on if it is meant to be on from
// the start. When Synchronise gets here through RefreshFonts, the parent exists, so Enable does
// not build and the calls do not loop.
void TextMeshOutline::ValidateFont() {
  if (outlinesEnabledAtStart) Enable(true);
}

void TextMeshOutline::DestroyCopies() {
  if (auto* outlines = outlinesParent.Get()) ::Engine::Object::Destroy(outlines);
  // Cleared at once, so a Build or Enable that follows sees no outline, even if the destruction
  // itself takes effect later.
  outlinesParent = nullptr;
  outlinesTextMeshes.clear();
  outlinesMeshRenderers.clear();
}

void TextMeshOutline::RegenerateOutlines() {
  DestroyCopies();
  Build();
}

// ---------------------------------------------------------------- following the text

std::string TextMeshOutline::CopyText() const {
  auto* mesh = TextMesh();
  if (!mesh) return {};
  const std::string& text = mesh->Text();
  // Without '<' there can be no tag, so the text is returned as it is. Otherwise tags are removed,
  // because a colour tag in a copy would show in place of the outline colour.
  if (outlinesSupportRichText || text.find('<') == std::string::npos) return text;
  std::string stripped;
  stripped.reserve(text.size());
  Internal::LocalizedLabelController::AppendWithoutRichTextTags(text, stripped);
  return stripped;
}

::Engine::Vector3 TextMeshOutline::Offset(int index) const {
  // Keeps the divisions below valid when the count is zero or negative.
  const float n = static_cast<float>(outlinesCount > 0 ? outlinesCount : 1);
  const float i = static_cast<float>(index);
  ::Engine::Vector3 offset;
  if (displacementShape == DisplacementShape::Circle) {
    // Spreads the copies evenly from the right: with four copies and a length of 0.5, index 1 is a
    // quarter turn, at about (0, 0.5).
    const float theta = 2 * std::numbers::pi_v<float> * i / n;
    offset = {std::cos(theta) * baseShiftLength, std::sin(theta) * baseShiftLength, baseShift.z};
  } else {
    // Starting at 45 degrees puts four copies on the corners: 45, 135, 225 and 315 give (1, 1),
    // (-1, 1), (-1, -1) and (1, -1). With eight copies, index 1 lies at 90 degrees, the middle of
    // the top edge.
    const float degrees = 45 + 360 * i / n;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Projects the angle onto a square: the coordinate facing the nearest side is exactly 1 or -1,
    // and the other follows the cosine or sine. Angles run past 360, up to just under 405, where x
    // stays 1 and the sine repeats.
    const float xf = degrees <= 45 || degrees >= 315   ? 1.0f
                     : degrees >= 135 && degrees <= 225 ? -1.0f
                                                        : std::cos(radians);
    const float yf = degrees >= 45 && degrees <= 135    ? 1.0f
                     : degrees >= 225 && degrees <= 315 ? -1.0f
                                                        : std::sin(radians);
    if (displacementShape == DisplacementShape::Quad) {
      offset = {xf * baseShiftLength, yf * baseShiftLength, baseShift.z};
    } else {
      // Here x and y keep their own shifts, scaled by the current character size: a shift of (2,
      // 1) spreads the copies twice as wide as high.
      const float size = TextMesh() ? TextMesh()->CharacterSize() : 0;
      offset = {xf * size * baseShift.x, yf * size * baseShift.y, baseShift.z};
    }
  }
  return offset + centerOffset;
}

void TextMeshOutline::Synchronise() {
  if (!outlinesEnabled || !outlinesParent.Get()) return;
  auto* main = TextMesh();
  if (!main) return;
  const std::string text = CopyText();
  if (text.empty()) {
    // Only the object is hidden. outlinesEnabled stays set, so the next synchronisation with some
    // text shows the outline again.
    outlinesParent->SetActive(false);
    return;
  }
  outlinesParent->SetActive(true);
  const float alpha = main->GetColor().a;
  // Squaring makes the outline fade faster than the text: 0.5 becomes 0.25, while 0 and 1 stay as
  // they are.
  outlineColor.a = alpha * alpha;
  auto* mainRenderer = meshRenderer.Get();
  for (size_t i = 0; i < outlinesTextMeshes.size(); ++i) {
    auto* copy = outlinesTextMeshes[i].Get();
    if (!copy) continue;
    copy->SetColor(outlineColor);
    copy->SetText(text);
    copy->SetAlignment(main->Alignment());
    copy->SetAnchor(main->Anchor());
    copy->SetRichText(main->RichText());
    copy->SetTabSize(main->TabSize());
    copy->SetLineSpacing(main->LineSpacing());
    copy->SetOffsetZ(main->OffsetZ());
    copy->SetCharacterSize(main->CharacterSize() * outlineScale);
    // The position depends on the index alone, so a missing copy leaves a gap and the others keep
    // their places.
    copy->GetTransform()->SetLocalPosition(Offset(static_cast<int>(i)));
    if (auto* renderer = outlinesMeshRenderers[i].Get(); renderer && mainRenderer) {
      renderer->sortingLayerID = mainRenderer->sortingLayerID;
      renderer->sortingLayerName = mainRenderer->sortingLayerName;
      renderer->SetEnabled(mainRenderer->Enabled());
    }
  }
  RefreshFonts();
}

void TextMeshOutline::RefreshFonts() {
  ValidateFont();
  auto* main = TextMesh();
  if (!main) return;
  auto* mainRenderer = meshRenderer.Get();
  for (size_t i = 0; i < outlinesTextMeshes.size(); ++i) {
    auto* copy = outlinesTextMeshes[i].Get();
    if (!copy) continue;
    // Same order as in SwitchFont: neutral size and style, then the font, then the main mesh's own
    // values.
    copy->SetFontSize(0);
    copy->SetFontStyle(::Engine::FontStyle::Normal);
    copy->SetFont(main->GetFont());
    copy->SetFontSize(main->FontSize());
    copy->SetFontStyle(main->GetFontStyle());
    // Read from the main renderer on each refresh, because a font switch replaces its material
    // too.
    if (auto* renderer = outlinesMeshRenderers[i].Get(); renderer && mainRenderer)
      renderer->sharedMaterial = mainRenderer->sharedMaterial;
  }
}

void TextMeshOutline::Recolour() {
  if (!outlinesEnabled || !outlinesParent.Get()) return;
  const float alpha = Alpha();
  // Updated before the comparison below, so a change in either the outline colour or the text's
  // alpha gets past it.
  outlineColor.a = alpha * alpha;
  // The copies are always coloured together, so the first one tells what
  // they all show: a fade that did not move (a tween's delay, a colour set
  // again) walks none of them.
  if (!outlinesTextMeshes.empty())
    if (const auto* first = outlinesTextMeshes.front().Get(); first && first->GetColor() == outlineColor) return;
  for (const auto& handle : outlinesTextMeshes)
    if (auto* copy = handle.Get()) copy->SetColor(outlineColor);
}

}  // namespace Orvandel::Localization
