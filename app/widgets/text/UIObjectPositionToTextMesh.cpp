#include "app/widgets/text/UIObjectPositionToTextMesh.h"

#include <cmath>
#include <regex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"

namespace Quenthal {

namespace {
bool ShownInHierarchy(const Engine::Component* c) {
  return c && c->GetGameObject() && c->GetGameObject()->ActiveInHierarchy();
}
}  // namespace

float UIObjectPositionToTextMesh::TextWidth(const Engine::TextMesh& mesh) {
  const auto& font = mesh.GetFont();
  if (!font) return 0;
  static const std::regex tags("<.*?>");
  const std::string plain = std::regex_replace(mesh.Text(), tags, "");
  int advance = 0;
  for (size_t pos = 0; pos < plain.size();)
    advance += font->Advance(Engine::Utf8::Decode(plain, pos), mesh.FontSize(), mesh.GetFontStyle());
  return static_cast<float>(advance) * mesh.CharacterSize() * 0.1f;
}

void UIObjectPositionToTextMesh::SetSpritePosition(bool quickly, bool instantly) {
  setQuickly = quickly;
  setInstantly = instantly;
  if (IsActiveAndEnabled() && ShownInHierarchy(label.Get()) && ShownInHierarchy(tSprite.Get())) {
    StartRoutine(Place());
  } else {
    queuedSetup = true;
  }
}

void UIObjectPositionToTextMesh::OnEnable() {
  if (!queuedSetup) return;
  queuedSetup = false;
  StartRoutine(Place());
}

Engine::Routine UIObjectPositionToTextMesh::Place() {
  co_await Engine::WaitForEndOfFrame{};
  Engine::TextMesh* mesh = label.Get();
  Engine::Transform* icon = tSprite.Get();
  if (!mesh || !icon) co_return;
  const float half = TextWidth(*mesh) * 0.5f;
  const float gap = std::fabs(offsetValue);
  const float x = selectedSide == IconSide::Right ? half + gap : -half - gap;
  const auto jump = [&] {
    Engine::Vector3 p = icon->LocalPosition();
    icon->SetLocalPosition({x, p.y, p.z});
  };
  if (isInitialSet) {
    isInitialSet = false;
    jump();
  } else if (setInstantly) {
    jump();
  } else if (setQuickly) {
    if (!Engine::Tweens::IsTweening(QuickTweenId))
      Engine::Tweens::LocalMoveX(icon, x, QuickSlideTime).SetEase(Engine::Ease::InOutSine).SetId(QuickTweenId);
  } else {
    Engine::Tweens::LocalMoveX(icon, x, SlideTime).SetEase(Engine::Ease::InOutSine);
  }
}

}  // namespace Quenthal
