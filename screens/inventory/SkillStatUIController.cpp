#include "screens/inventory/SkillStatUIController.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"

namespace Quenthal {

void SkillStatUIController::Setup(const std::string& sprite, const std::string& label, const std::string& labelValue,
                                  int32_t skillLevel, float scale) {
  const bool bought = skillLevel != 0;
  // A row set up again for a bought skill comes back from the faded look.
  const float alpha = bought ? 1.0f : NotBoughtAlpha;
  if (Icon) {
    Icon->SetSprite(sprite);
    Icon->GetTransform()->SetLocalScale({scale, scale, scale});
    Icon->SetAlpha(alpha);
  }
  if (Label) {
    Label->SetText(label);
    Label->SetColor(Label->Color().WithAlpha(alpha));
  }
  if (Value) {
    Value->SetText(bought ? labelValue : "...");
    Value->SetColor(Value->GetColor().WithAlpha(alpha));
  }
}

}  // namespace Quenthal
