#include "game/content/FriendlyBattlePopupContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/TrophyRoadContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"
#include "screens/social/FriendlyBattlePopupNew.h"
#include "screens/social/FriendlyBattleRequestPopup.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

// In front of the hub's screens and the profile card; behind the popups.
constexpr float kPopupDepth = -8;
constexpr float kButtonWidth = 200, kButtonHeight = 62;
const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kNameColor = Engine::Color::FromBytes(255, 214, 90, 255);
const Engine::Color kOutlineColor = Engine::Color::FromBytes(42, 24, 50, 255);

Label* Text(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, Engine::Color color,
            const char* key = nullptr) {
  Label* label = LabelAt(name, parent, at, pixels, width, pixels + 12.0f, true);
  label->SetColor(color);
  label->SetOutlineColor(kOutlineColor);
  if (key) label->SetText(key);
  return label;
}

Engine::UIItem* Button(const char* name, Transform* parent, Engine::Vector3 at, const char* face, const char* key,
                       Label** caption = nullptr) {
  GameObject* button = UIChild(name, parent, at);
  AddUISlicedSprite(button, kUICollection, face, kButtonWidth, kButtonHeight, 18);
  Label* label = Text("Label", button->GetTransform(), {0, 2, -0.1f}, 26, kButtonWidth - 20, kCaptionColor, key);
  if (caption) *caption = label;
  return AddTapArea(button, kButtonWidth, kButtonHeight);
}

// The body's parts on `panel` (640 x 420): the text, the other player's
// name, the invitation's extra line, the PvP hero picker, whose panel of
// heroes opens under `pickerHost`, and the two buttons.
struct BattleBody {
  Label* body = nullptr;
  Label* nickname = nullptr;
  Label* invitationInfo = nullptr;
  Label* confirmCaption = nullptr;
  UITrophyRoadCharacterSelect* picker = nullptr;
  Engine::UIItem* cancel = nullptr;
  Engine::UIItem* confirm = nullptr;
};

BattleBody BuildBattleBody(Transform* panel, Transform* pickerHost) {
  AddUISprite(UIChild("Frame", panel, {0, 0, 0.1f}), "Pvp", "pvpPopupPanel", 640, 420);
  AddTapArea(UIChild("Blocker", panel, {0, 0, 0.08f}), 640, 420);
  BattleBody parts;
  parts.body = Text("Body", panel, {0, 150, -0.1f}, 26, 560, kCaptionColor, "ID_CHALLENGE_INVITATION");
  parts.nickname = Text("NickName", panel, {0, 100, -0.1f}, 34, 560, kNameColor);
  parts.invitationInfo =
      Text("InvitationInfo", panel, {0, -84, -0.1f}, 20, 560, kCaptionColor, "ID_FRIENDLY_BATTLE_INVITATIONS");
  // The trophy road's own picker, without the fights left: a friendly fight
  // spends none.
  parts.picker = BuildTrophyRoadHeroPicker(UIChild("CharacterSelect", panel, {0, 20, -0.1f}), pickerHost, false);
  parts.cancel = Button("ButtonCancel", panel, {-130, FriendlyBattlePopupNew::RequestConfirmY, -0.1f},
                        "buttonSlicedBigBlue", "ID_CANCEL");
  parts.confirm = Button("ButtonConfirmation", panel, {130, FriendlyBattlePopupNew::RequestConfirmY, -0.1f},
                         "buttonSlicedBigYellow", "ID_FIGHT", &parts.confirmCaption);
  return parts;
}

}  // namespace

FriendlyBattlePopupNew* BuildFriendlyBattlePopup(Engine::Transform& hubRoot) {
  GameObject* root = UIChild("FriendlyBattlePopup", &hubRoot, {0, 0, kPopupDepth});
  Transform* t = root->GetTransform();
  // Built inactive, so every part wakes with the values set here.
  root->SetActive(false);

  // Taps beside the body stop on the dimmer.
  Engine::Sprite* dim = AddHiddenDimmer(t, {0, 0, 0});

  GameObject* body = UIChild("Container", t, {0, FriendlyBattlePopupNew::HiddenBodyY, -0.5f});
  // The picker's panel of heroes opens over the whole popup.
  const BattleBody parts = BuildBattleBody(body->GetTransform(), t);

  auto* popup = root->AddComponent<FriendlyBattlePopupNew>();
  popup->container = body;
  popup->dimmer = dim;
  popup->labelInvitationBody = parts.body;
  popup->labelNickName = parts.nickname;
  popup->labelInvitationInfo = parts.invitationInfo;
  popup->characterSelect = parts.picker;
  popup->buttonCancel = parts.cancel;
  popup->buttonConfirmation = parts.confirm;
  popup->labelButtonConfirmation = parts.confirmCaption;

  body->SetActive(false);
  root->SetActive(true);
  return popup;
}

void RegisterFriendlyBattlePopupTemplate() {
  PopupFrameSpec frame = TitledPanel("", 640, 420);
  frame.closeButton = false;
  RegisterPopupTemplate("VARNPopupFriendlyBattle", frame, [](GameObject& root) {
    auto* popup = root.GetComponent<PopupController>();
    if (!popup || !popup->Content) return;
    // Built inactive, so the request's buttons are bound as it wakes.
    root.SetActive(false);
    HideFrameLooks(*popup);
    const BattleBody parts = BuildBattleBody(popup->Content->GetTransform(), root.GetTransform());
    // Always a request: the invite, without the invitation's extra line.
    parts.invitationInfo->GetGameObject()->SetActive(false);
    parts.confirmCaption->SetText("ID_CLAN_INVITE");
    auto* request = root.AddComponent<FriendlyBattleRequestPopup>();
    request->labelNickName = parts.nickname;
    request->characterSelect = parts.picker;
    request->buttonCancel = parts.cancel;
    request->buttonConfirmation = parts.confirm;
    root.SetActive(true);
  });
}

}  // namespace Quenthal
