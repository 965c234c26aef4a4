#include "game/content/AccountSocialPopupPrefabs.h"

#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/social/FriendsPopupController.h"
#include "screens/social/MailboxPopupController.h"
#include "screens/social/SendMessagePopupController.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "screens/heroes/ProfilesPopupController.h"
#include "screens/heroes/RealmsPopupController.h"
#include "screens/hub/EnterYourNameController.h"

namespace Quenthal {
namespace {

constexpr float kNameFieldWidth = 480, kNameFieldHeight = 70, kNameFieldBorder = 12;
// Room for the typed name in the field; a wider name shows its end.
constexpr float kNameRoom = kNameFieldWidth - 40;

Engine::GameObject* FieldLook(const char* name, Engine::Transform* field, Engine::Color color) {
  Engine::GameObject* look = UIChild(name, field, {0, 0, 0});
  AddUISlicedSprite(look, kUICollection, "textField", kNameFieldWidth, kNameFieldHeight, kNameFieldBorder)
      ->SetColor(color);
  return look;
}

// The nickname popup's name field: a field to tap, lit while typed in, the
// typed name on it with a caret after it, and the current nickname greyed
// while it is empty.
void AddNameField(Engine::GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  Engine::GameObject* content = popup->Content.Get();
  Engine::GameObject* field = UIChild("NameField", content->GetTransform(), {0, 0, -1});
  // The settings popup's field look: plain while idle, lit while typed in.
  Engine::GameObject* unselected = FieldLook("Unselected", field->GetTransform(), Engine::Color::white());
  Engine::GameObject* selected =
      FieldLook("Selected", field->GetTransform(), Engine::Color::FromBytes(255, 225, 150, 255));
  field->AddComponent<Engine::UIHitArea>()->FitTo(
      {-kNameFieldWidth / 2, -kNameFieldHeight / 2, kNameFieldWidth, kNameFieldHeight});
  auto* button = field->AddComponent<Engine::UIItem>();

  // The label is never shrunk to fit: the field itself shows the end of a long name.
  Engine::GameObject* text = UIChild("NameText", field->GetTransform(), {0, 0, -0.5f});
  Orvandel::Localization::TextMeshOutline* label = AddUILabel(text, 34, 100 * kNameFieldWidth, kNameFieldHeight - 16);
  Engine::GameObject* hint = UIChild("Placeholder", field->GetTransform(), {0, 0, -0.5f});
  Orvandel::Localization::TextMeshOutline* placeholder = AddUILabel(hint, 34, kNameRoom, kNameFieldHeight - 16);
  placeholder->SetColor({0.75f, 0.75f, 0.78f, 1});
  Engine::GameObject* caret = UIChild("Cursor", field->GetTransform(), {0, 0, -0.6f});
  AddUISprite(caret, kUICollection, "wovenSheet", 3, 40)->SetColor(Engine::Color::white());

  auto* input = field->AddComponent<UITextOutlineInput>();
  input->selectionBtn = button;
  input->inputLabel = label;
  input->emptyDisplayLabel = placeholder;
  input->selectedStateGO = selected;
  input->unSelectedStateGO = unselected;
  input->cursor = caret;
  input->fieldLength = kNameRoom;

  auto* controller = root.AddComponent<EnterYourNameController>();
  controller->popupController = popup;
  controller->NameField = input;
}

}  // namespace

void RegisterAccountSocialPopupTemplates() {
  // ---- Account ----
  RegisterPopupTemplate("VARNPopupEnterYourName", TitledPanel("ID_ENTER_YOUR_NAME", 700, 360), AddNameField);
  RegisterPopupTemplate("VARNPopupRealms", TitledPanel("ID_REALMS", 800, 560),
                        ScreenPair<RealmsPopupController, RealmsPopupTweens>());
  RegisterPopupTemplate("VARNPopupProfiles", TitledPanel("ID_PROFILES", 800, 560),
                        ScreenPair<ProfilesPopupController, ProfilesPopupTweens>());
  RegisterPopupTemplate("VARNPopupProfileDetails", TitledPanel("ID_PLAYER_PROFILE", 900, 560),
                        [](Engine::GameObject& root) { root.AddComponent<ProfileDetailsController>(); });

  // ---- Social ----
  RegisterPopupTemplate("VARNPopupFriends", TitledPanel("ID_FRIENDS", 1000, 600),
                        ScreenPair<FriendsPopupController, FriendsPopupTweens>());
  RegisterPopupTemplate("VARNPopupMailbox", TitledPanel("ID_MAILBOX", 1000, 600),
                        ScreenPair<MailboxPopupController, MailboxPopupTweens>());
  RegisterPopupTemplate("VARNPopupSendMessage", TitledPanel("ID_SEND_MESSAGE", 800, 480),
                        ScreenPair<SendMessagePopupController, SendMessagePopupTweens>());
}

}  // namespace Quenthal
