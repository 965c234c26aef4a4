/*
 * Registers four popups that differ in just their template name and currency icon.
 * RegisterReceived describes the shared frame and adds a finishing step, which lowers no new logic
 * into the popup but places the body, the icon and the amount label, then hands that label to the
 * popup as AdditionalLabel.
 */
#include "game/content/ReceivedPopupPrefabs.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIParts.h"

namespace Quenthal {
namespace {

constexpr float kWidth = 700, kHeight = 480;

void RegisterReceived(const char* name, const char* icon) {
  PopupFrameSpec frame;
  frame.width = kWidth;
  frame.height = kHeight;
  // The button's centre is at -240 + 70 = -170, well below the value row at -50.
  frame.buttons = {{"ID_OK", "buttonYellow", {0, -kHeight / 2 + 70, -1}}};
  // The finishing step outlives this call, so it captures the icon's pointer by value. That holds
  // because the callers pass string literals; a pointer into a temporary string would dangle.
  RegisterPopupTemplate(name, frame, [icon](Engine::GameObject& root) {
    auto* popup = root.GetComponent<PopupController>();
    Engine::GameObject* content = popup ? popup->Content.Get() : nullptr;
    if (!content) return;
    // The body keeps the upper part; the amount sits above the button.
    if (auto* body = popup->Body.Get()) body->GetTransform()->SetLocalPosition({0, 60, -1});
    // The icon spans x from -186 to -114 and the amount starts at -105, a gap of 9 units.
    Engine::GameObject* row = UIChild("ValueRow", content->GetTransform(), {0, -50, -1});
    AddUISprite(UIChild("Icon", row->GetTransform(), {-150, 0, 0}), kIconsAtlas, icon, 72, 72);
    // Left-aligned beside the icon, so short and long amounts both sit next to it.
    Engine::GameObject* value = UIChild("Value", row->GetTransform(), {-105, 0, 0});
    auto* label = AddUILabel(value, 48, 300, 64);
    label->TextMesh()->SetAnchor(Engine::TextAnchor::MiddleLeft);
    label->TextMesh()->SetAlignment(Engine::TextAlignment::Left);
    popup->AdditionalLabel = label;
  });
}

}  // namespace

void RegisterReceivedPopupTemplates() {
  RegisterReceived("VARNPopupDiamondsReceived", "iconCurrencyGems");
  RegisterReceived("VARNPopupRubiesReceived", "iconCurrencyRubies");
  RegisterReceived("VARNPopupGoldReceived", "iconCurrencyGold");
  RegisterReceived("VARNPopupSkillsReceived", "iconCurrencySkillPoints");
}

}  // namespace Quenthal
