#include "game/content/AccountSocialPopupPrefabs.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UITextInput.h"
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

constexpr float kNameFieldWidth = 480, kNameFieldHeight = 70;

// The nickname popup's name field: a bar to tap, the typed name on it, and
// the text input the controller focuses once the popup is shown.
void AddNameField(Engine::GameObject& root) {
  Engine::GameObject* content = root.GetComponent<PopupController>()->Content.Get();
  Engine::GameObject* field = UIChild("NameField", content->GetTransform(), {0, 0, -1});
  Engine::Sprite* bar = AddUISprite(field, kUICollection, "popupTitleBar", kNameFieldWidth, kNameFieldHeight);
  // Darker than the title bar, so it reads as a place to type.
  bar->SetColor({0.35f, 0.35f, 0.4f, 1});
  field->AddComponent<Engine::UIHitArea>()->FitTo(bar->LocalBounds());
  auto* button = field->AddComponent<Engine::UIItem>();
  auto* input = field->AddComponent<Engine::UITextInput>();
  input->selectionButton = button;
  input->emptyDisplayText = "...";
  Engine::GameObject* text = UIChild("NameText", field->GetTransform(), {0, 0, -0.5f});
  auto* controller = root.AddComponent<EnterYourNameController>();
  controller->nameInput = input;
  controller->nameLabel = AddUILabel(text, 34, kNameFieldWidth - 40, kNameFieldHeight - 16);
  input->OnTextChange.Add(
      Engine::Delegate<void(Engine::UITextInput*)>::Bind(controller, &EnterYourNameController::NameChanged));
  input->OnFocusChange.Add(Engine::Delegate<void(bool)>::Bind(controller, &EnterYourNameController::FocusChanged));
  controller->RefreshName();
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
