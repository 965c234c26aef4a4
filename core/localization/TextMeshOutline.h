#pragma once
// A localized label with an outline or drop shadow: copies of its text in an
// outline colour, under a child object "Outlines" that sits slightly behind
// the text, spread around it in a ring (Circle), a square (Quad) or a
// rectangle that follows the text's current size. The copies follow every
// layout of the main text (text, font, size, anchor, spacing, sorting);
// colour and alpha changes only recolour them. The copies' alpha is the
// square of the text's, so they fade faster than the text.

#include <memory>
#include <string>
#include <vector>

#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class MeshRenderer;
class TextMesh;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {

enum class DisplacementShape { Circle = 0, Quad = 1, Rectangle = 2 };

class TextMeshOutline : public LocalizedTextMesh {
 public:
  static constexpr const char* OutlinesName = "Outlines";
  static constexpr const char* OutlineName = "Outline";
  static constexpr float DepthOffset = 0.005f;

  ::Engine::Color Color() const;
  void SetColor(::Engine::Color color);
  float Alpha() const;
  void SetAlpha(float alpha);
  ::Engine::Color OutlineColor() const { return outlineColor; }
  void SetOutlineColor(::Engine::Color color);
  float OutlineScale() const { return outlineScale; }
  void SetOutlineScale(float scale);
  ::Engine::Vector3 BaseShift() const { return baseShift; }
  void SetBaseShift(::Engine::Vector3 shift);
  int OutlinesCount() const { return outlinesCount; }
  void SetOutlinesCount(int count);
  std::shared_ptr<::Engine::Font> OutlineFont() const { return Font(); }
  // Switches the label's font, then the copies'.
  void SetOutlineFont(std::shared_ptr<::Engine::Font> font);

  void SetOutlinesEnabled(bool enable);
  bool AreOutlinesEnabled() const;
  void RegenerateOutlines();

  // The copies, in index order (for inspection).
  std::vector<::Engine::TextMesh*> Copies() const;
  ::Engine::GameObject* OutlinesObject() const { return outlinesParent.Get(); }

  bool Initialize() override;

  // Set in the builder of the label's object.
  bool outlinesEnabledAtStart = true;
  bool outlinesSupportRichText = false;
  DisplacementShape displacementShape = DisplacementShape::Quad;
  float outlineScale = 1;
  ::Engine::Vector3 baseShift{1, 0, 0};
  ::Engine::Vector3 centerOffset{0, 0, 0};
  int outlinesCount = 8;
  ::Engine::Color outlineColor = ::Engine::Color::black();

 protected:
  void UpdatedInternal() override { Synchronise(); }

 private:
  void SetUp();
  void Build();
  void Adopt(::Engine::GameObject* outlines);
  void Enable(bool enable);
  void ValidateFont();
  void Synchronise();
  void Recolour();
  void RefreshFonts();
  void DestroyCopies();
  ::Engine::Vector3 Offset(int index) const;
  std::string CopyText() const;

  ::Engine::Handle<::Engine::MeshRenderer> meshRenderer;
  ::Engine::Handle<::Engine::GameObject> outlinesParent;
  std::vector<::Engine::Handle<::Engine::TextMesh>> outlinesTextMeshes;
  std::vector<::Engine::Handle<::Engine::MeshRenderer>> outlinesMeshRenderers;
  float baseShiftLength = 0;
  bool outlinesEnabled = false;
  bool setUp_ = false;
};

}  // namespace Orvandel::Localization
