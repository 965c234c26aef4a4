#include "game/content/FriendlyBattlePopupContent.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/TrophyRoadContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"
#include "screens/social/FriendlyBattlePopupNew.h"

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

}  // namespace

FriendlyBattlePopupNew* BuildFriendlyBattlePopup(Engine::Transform& hubRoot) {
  GameObject* root = UIChild("FriendlyBattlePopup", &hubRoot, {0, 0, kPopupDepth});
  Transform* t = root->GetTransform();
  // Built inactive, so every part wakes with the values set here.
  root->SetActive(false);

  // Taps beside the body stop on the dimmer.
  Engine::Sprite* dim = AddHiddenDimmer(t, {0, 0, 0});

  GameObject* body = UIChild("Container", t, {0, FriendlyBattlePopupNew::HiddenBodyY, -0.5f});
  Transform* panel = body->GetTransform();
  AddUISprite(UIChild("Frame", panel, {0, 0, 0.1f}), "Pvp", "pvpPopupPanel", 640, 420);
  AddTapArea(UIChild("Blocker", panel, {0, 0, 0.08f}), 640, 420);

  auto* popup = root->AddComponent<FriendlyBattlePopupNew>();
  popup->container = body;
  popup->dimmer = dim;
  popup->labelInvitationBody = Text("Body", panel, {0, 150, -0.1f}, 26, 560, kCaptionColor, "ID_CHALLENGE_INVITATION");
  popup->labelNickName = Text("NickName", panel, {0, 100, -0.1f}, 34, 560, kNameColor);
  popup->labelInvitationInfo =
      Text("InvitationInfo", panel, {0, -84, -0.1f}, 20, 560, kCaptionColor, "ID_FRIENDLY_BATTLE_INVITATIONS");

  // The trophy road's own picker, without the fights left: a friendly fight
  // spends none. Its panel of heroes opens over the whole popup.
  popup->characterSelect = BuildTrophyRoadHeroPicker(UIChild("CharacterSelect", panel, {0, 20, -0.1f}), t, false);

  popup->buttonCancel = Button("ButtonCancel", panel, {-130, FriendlyBattlePopupNew::RequestConfirmY, -0.1f},
                               "buttonSlicedBigBlue", "ID_CANCEL");
  Label* confirmCaption = nullptr;
  popup->buttonConfirmation = Button("ButtonConfirmation", panel, {130, FriendlyBattlePopupNew::RequestConfirmY, -0.1f},
                                     "buttonSlicedBigYellow", "ID_FIGHT", &confirmCaption);
  popup->labelButtonConfirmation = confirmCaption;

  body->SetActive(false);
  root->SetActive(true);
  return popup;
}

}  // namespace Quenthal
