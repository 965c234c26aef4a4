#include "game/content/AccountSocialPopupPrefabs.h"

#include "app/popups/PopupController.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "game/content/FriendlyBattlePopupContent.h"
#include "game/content/FriendsPopupContent.h"
#include "game/content/MailboxPopupContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/ProfileCardContent.h"
#include "game/content/ProfilesContent.h"
#include "game/content/RealmsContent.h"
#include "game/content/SendMessagePopupContent.h"
#include "game/content/UIParts.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "screens/hub/EnterYourNameController.h"

namespace Quenthal {
namespace {

constexpr float kNameFieldWidth = 480, kNameFieldHeight = 70;

// The nickname popup's name field, as the settings popup's: a field to tap,
// lit while typed in, the typed name on it with a caret after it, and the
// current nickname greyed while it is empty.
void AddNameField(Engine::GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  Engine::GameObject* content = popup->Content.Get();
  Engine::GameObject* field = UIChild("NameField", content->GetTransform(), {0, 0, -1});
  UITextOutlineInput* input = AddTextOutlineField(field, kNameFieldWidth, kNameFieldHeight, 34);
  input->emptyDisplayLabel->SetColor({0.75f, 0.75f, 0.78f, 1});

  auto* controller = root.AddComponent<EnterYourNameController>();
  controller->popupController = popup;
  controller->NameField = input;
}

}  // namespace

void RegisterAccountSocialPopupTemplates() {
  // ---- Account ----
  RegisterPopupTemplate("VARNPopupEnterYourName", TitledPanel("ID_ENTER_YOUR_NAME", 700, 360), AddNameField);
  RegisterRealmEntryTemplate();
  RegisterPopupTemplate("VARNPopupRealms", RealmsPopupFrame(), RealmsScreenParts());
  RegisterProfileEntryTemplate();
  RegisterPopupTemplate("VARNPopupProfiles", ProfilesPopupFrame(), ProfilesScreenParts());
  // The card over another popup (the clan screen's members): the same parts
  // as the hub's card, in the popup's panel, closed by the popup.
  RegisterPopupTemplate("VARNPopupProfileDetails", TitledPanel("ID_PLAYER_PROFILE", 960, 600), [](Engine::GameObject& root) {
    auto* card = root.AddComponent<ProfileDetailsController>();
    auto* popup = root.GetComponent<PopupController>();
    card->isGlobalPopup = true;
    if (Engine::UIItem* close = TakeFrameCloseButton(popup)) card->dimmerButton = close;
    Engine::Transform* panel = popup && popup->Content ? popup->Content->GetTransform() : root.GetTransform();
    // The card's own name heads it, where the frame's title bar would cover it.
    if (Engine::Transform* bar = panel->Find("TitleBar")) bar->GetGameObject()->SetActive(false);
    if (popup && popup->Title) popup->Title->GetGameObject()->SetActive(false);
    card->Container = panel;
    BuildProfileCardParts(*card, *panel, *root.GetTransform());
  });

  // ---- Social ----
  RegisterFriendsPopupTemplate();
  RegisterMailboxPopupTemplate();
  RegisterSendMessagePopupTemplate();
  RegisterFriendlyBattlePopupTemplate();
}

}  // namespace Quenthal
