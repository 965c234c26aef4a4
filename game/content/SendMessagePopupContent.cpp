/*
 * Assembles the insides of the send-message popup and registers them as a popup template. For each
 * root it is given, the code adds a controller and its animation, links them to each other and to
 * the popup, then fills the panel with two alternative looks, one shared text field and two
 * buttons. All of this happens while the root is inactive, so the references are set before it is
 * switched on at the end.
 */
#include "game/content/SendMessagePopupContent.h"

#include "app/popups/PopupController.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/ClanFormContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/social/SendMessagePopupController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr float kPanelWidth = 800, kPanelHeight = 480;
constexpr float kFieldWidth = 640;
constexpr float kButtonWidth = 220, kButtonHeight = 66, kButtonsY = -170;
constexpr int kTitleCharacters = 30, kTextCharacters = 200;
const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kHintColor = Engine::Color::FromBytes(190, 190, 200, 255);
const Engine::Color kNameColor = Engine::Color::FromBytes(255, 214, 90, 255);

// The hint goes to the input as its empty text and, when the field has a placeholder label,
// straight to that label too, so both start out with the same key.
UITextOutlineInput* Field(const char* name, Transform* parent, Engine::Vector3 at, float height, const char* hint,
                          int characters) {
  UITextOutlineInput* input = AddTextOutlineField(UIChild(name, parent, at), kFieldWidth, height, 26);
  input->maxCharacterLength = characters;
  input->emptyDisplayText = hint;
  if (Label* placeholder = input->emptyDisplayLabel.Get()) {
    placeholder->SetColor(kHintColor);
    placeholder->SetText(hint);
  }
  return input;
}

// Only x varies, since both buttons share the row at kButtonsY. The caption gets 220 - 24 = 196
// units, 12 clear on either side, and the caller receives the tap item rather than the object.
Engine::UIItem* Button(const char* name, Transform* parent, float x, const char* face, const char* key) {
  GameObject* button = UIChild(name, parent, {x, kButtonsY, -0.1f});
  AddUISlicedSprite(button, kUICollection, face, kButtonWidth, kButtonHeight, 18);
  Label* caption = LabelAt("Label", button->GetTransform(), {0, 2, -0.1f}, 28, kButtonWidth - 24, 40);
  caption->SetColor(kCaptionColor);
  caption->SetText(key);
  return AddTapArea(button, kButtonWidth, kButtonHeight);
}

void BuildSendMessageParts(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  // Leaves before the root is touched, so a root without a popup or content keeps its active state
  // and gains nothing.
  if (!popup || !popup->Content) return;
  // Built inactive, so the controller and its fields wake with what is set here.
  root.SetActive(false);
  Engine::UIItem* close = HandMotionToScreen(popup);
  Transform* body = popup->Content->GetTransform();

  auto* tweens = root.AddComponent<SendMessagePopupTweens>();
  auto* controller = root.AddComponent<SendMessagePopupController>();
  tweens->sendMessagePopupController = controller;
  tweens->container = popup->Content.Get();
  controller->tweensController = tweens;
  controller->popupController = popup;

  // The text mail: a title over the text.
  GameObject* textLook = UIChild("TextMessageContainer", body, {0, 0, -0.1f});
  Transform* tl = textLook->GetTransform();
  controller->titleInput = Field("TitleInput", tl, {0, 110, 0}, 56, "ID_SEND_MESSAGE_TITLE_HINT", kTitleCharacters);
  // Both looks lie at the same place and stay active here; neither is chosen while building.
  controller->textMessageContainer = textLook;

  // The invitation: the clan's badge and name over the text.
  GameObject* invitationLook = UIChild("InvitationMessageContainer", body, {0, 0, -0.1f});
  Transform* il = invitationLook->GetTransform();
  LabelAt("Caption", il, {0, 150, 0}, 26, kFieldWidth, 36)->SetText("ID_SEND_CLAN_INVITATION");
  controller->clanBadge = AddClanBadge(*UIChild("ClanBadge", il, {-200, 96, 0}), 80);
  Label* name = LeftLabel("ClanName", il, {-140, 96, 0}, 34, 440, 46);
  name->SetColor(kNameColor);
  controller->clanName = name;
  controller->invitationMessageContainer = invitationLook;

  // The text, shared by both looks.
  controller->descriptionInput =
      Field("DescriptionInput", body, {0, 10, -0.1f}, 120, "ID_SEND_MESSAGE_TEXT_HINT", kTextCharacters);

  // At 220 wide and centred on -150 and 150, the buttons run from -260 to -40 and from 40 to 260,
  // which leaves 80 between them.
  controller->cancelButton = Button("CancelButton", body, -150, "buttonSlicedBigBlue", "ID_CANCEL");
  controller->sendButton = Button("SendButton", body, 150, "buttonSlicedBigYellow", "ID_SEND");
  // The frame's corner cross cancels too.
  if (close) close->OnClick.Add(Engine::Delegate<void()>::Bind(controller, &SendMessagePopupController::CancelButton));

  // Called after the animation has its container and before the root wakes, so whatever it hides
  // is hidden from the first active moment.
  tweens->HideBody();
  root.SetActive(true);
}

}  // namespace

void RegisterSendMessagePopupTemplate() {
  RegisterPopupTemplate("VARNPopupSendMessage", TitledPanel("ID_SEND_MESSAGE", kPanelWidth, kPanelHeight),
                        BuildSendMessageParts);
}

}  // namespace Quenthal
