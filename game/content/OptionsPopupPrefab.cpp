#include "game/content/OptionsPopupPrefab.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/ValueDotsController.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/hub/OptionsController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Orvandel::Localization::TextMeshOutline;

// The panel fills most of a 1280 x 720 screen; its content sits in three
// columns above the bottom row.
constexpr float kPanelWidth = 1160, kPanelHeight = 660;
constexpr float kLeftX = -410, kMiddleX = -10, kRightX = 400;
constexpr float kBottomRowY = -262;
// The picture's rounded rim, in atlas units, stays sharp however wide a
// button or row is stretched.
constexpr float kButtonBorder = 14, kRowBorder = 16;
// The controls sit in front of the panel, their captions in front of them.
constexpr float kControlZ = -1, kCaptionZ = -0.5f;

const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 236, 190, 255);
const Engine::Color kQuietColor = Engine::Color::FromBytes(190, 180, 215, 255);

TextMeshOutline* Caption(const char* name, Transform* parent, Vector3 position, int pixels, float width, float height,
                         const std::string& key, bool wrap = false) {
  TextMeshOutline* label = AddUILabel(UIChild(name, parent, position), pixels, width, height, wrap);
  if (!key.empty()) label->SetText(key);
  return label;
}

// A button of a nine-sliced picture of the UI atlas with its caption; the
// caption is left out when the key is empty (the caller adds faces).
Engine::UIItem* TextButton(const char* name, Transform* parent, Vector3 position, const char* sprite, float width,
                           float height, const std::string& key) {
  GameObject* object = UIChild(name, parent, position);
  AddUISlicedSprite(object, kUICollection, sprite, width, height, kButtonBorder);
  Engine::UIItem* item = AddTapArea(object, width, height);
  if (!key.empty()) Caption("Label", object->GetTransform(), {0, 0, kCaptionZ}, 26, width - 24, height - 14, key);
  return item;
}

// One face of a two-state button: an icon on the left, the caption beside it.
GameObject* ButtonFace(const char* name, Transform* button, const char* icon, const char* key, float width,
                       float height) {
  GameObject* face = UIChild(name, button, {0, 0, kCaptionZ});
  const float iconX = -width / 2 + 32;
  AddUISprite(UIChild("Icon", face->GetTransform(), {iconX, 0, 0}), kUICollection, icon, 36, 36);
  Caption("Label", face->GetTransform(), {22, 0, -0.1f}, 26, width - 80, height - 14, key);
  return face;
}

// A level row: the caption, the minus button, five dots and the plus button.
// Each dot is an empty socket with its lit dot in front, the lit one being
// what the controller shows and hides.
ValueDotsController* LevelRow(const char* name, Transform* parent, float y, const char* key) {
  GameObject* row = UIChild(name, parent, {kMiddleX, y, kControlZ});
  AddUISlicedSprite(row, kUICollection, "switchRow", 480, 60, kRowBorder);
  Caption("Caption", row->GetTransform(), {-150, 0, kCaptionZ}, 28, 150, 44, key)->SetColor(kCaptionColor);
  auto* dots = row->AddComponent<ValueDotsController>();
  constexpr float kMinusX = -42, kDotsStartX = 0, kDotSpacing = 38;
  GameObject* minus = UIChild("Minus", row->GetTransform(), {kMinusX, 0, kCaptionZ});
  AddUISprite(minus, kUICollection, "buttonMinus", 48, 48);
  dots->buttonDeacrease = AddTapArea(minus, 56, 56);
  for (int i = 0; i < 5; ++i) {
    GameObject* socket = UIChild("Dot", row->GetTransform(), {kDotsStartX + i * kDotSpacing, 0, kCaptionZ});
    AddUISprite(socket, kUICollection, "valueDotEmpty", 26, 26);
    GameObject* lit = UIChild("Lit", socket->GetTransform(), {0, 0, -0.1f});
    AddUISprite(lit, kUICollection, "valueDotFull", 26, 26);
    dots->ActiveObjects.push_back(lit);
  }
  GameObject* plus = UIChild("Plus", row->GetTransform(), {kDotsStartX + 4 * kDotSpacing + 42, 0, kCaptionZ});
  AddUISprite(plus, kUICollection, "buttonPlus", 48, 48);
  dots->buttonIncrease = AddTapArea(plus, 56, 56);
  return dots;
}

// A switch row: the caption on the left, the switch on the right with the
// state label the controller writes.
struct SwitchRow {
  Engine::UIItem* button;
  TextMeshOutline* state;
};

SwitchRow SwitchRowAt(const char* name, Transform* parent, float y, const char* key) {
  GameObject* row = UIChild(name, parent, {kMiddleX, y, kControlZ});
  AddUISlicedSprite(row, kUICollection, "switchRow", 480, 66, kRowBorder);
  Caption("Caption", row->GetTransform(), {-85, 0, kCaptionZ}, 24, 280, 56, key, true)->SetColor(kCaptionColor);
  Engine::UIItem* button = TextButton("Switch", row->GetTransform(), {155, 0, kCaptionZ}, "buttonBlue", 150, 50, "");
  TextMeshOutline* state =
      Caption("State", button->GetTransform(), {0, 0, kCaptionZ}, 24, 130, 38, "ID_ENABLED");
  return {button, state};
}

// The avatar: the picture, the plain frame, the subscription frame (hidden
// until a subscription gives one), the gear badge at the lower right and
// the VIP badge (hidden until the level is high enough) at the upper left.
void BuildAvatar(OptionsController& options, Transform* parent) {
  GameObject* avatar = UIChild("Avatar", parent, {kLeftX, 140, kControlZ});
  options.buttonProfileAvatar = AddTapArea(avatar, 160, 160);
  options.spritePlayerAvatar =
      AddUISprite(UIChild("Picture", avatar->GetTransform(), {0, 0, 0}), kAvatarsCollection, "playerAvatar0", 140, 140);
  options.spritePlayerAvatarStandardFrame = AddUISlicedSprite(
      UIChild("StandardFrame", avatar->GetTransform(), {0, 0, -0.2f}), kAvatarsCollection,
      "playerAvatarFrameStandard", 156, 156, 14);
  GameObject* subscriptionFrame = UIChild("SubscriptionFrame", avatar->GetTransform(), {0, 0, -0.3f});
  options.spritePlayerAvatarFrame =
      AddUISlicedSprite(subscriptionFrame, kAvatarsCollection, "playerAvatarFrameType0", 172, 172, 22);
  subscriptionFrame->SetActive(false);
  options.spritePlayerAvatarIconGear = AddUISprite(UIChild("Gear", avatar->GetTransform(), {62, -62, -0.5f}),
                                                   kAvatarsCollection, "playerAvatarGear", 44, 44);
  GameObject* vip = UIChild("VipBadge", avatar->GetTransform(), {-64, 62, -0.5f});
  AddUISprite(vip, kAvatarsCollection, "playerAvatarVipBadge", 56, 56);
  options.vipBadge = vip;
  options.vipLvl = Caption("Level", vip->GetTransform(), {0, 2, -0.1f}, 28, 40, 34, "");
  vip->SetActive(false);
}

// The nickname field: its caption, then the field, whose placeholder shows
// the current nickname as it stands.
void BuildNameField(OptionsController& options, Transform* parent) {
  constexpr float kWidth = 300, kHeight = 60;
  Caption("NicknameCaption", parent, {kLeftX, 20, kControlZ}, 24, kWidth, 34, "ID_NICKNAME")->SetColor(kQuietColor);
  UITextOutlineInput* input =
      AddTextOutlineField(UIChild("NameField", parent, {kLeftX, -28, kControlZ}), kWidth, kHeight, 30);
  input->emptyDisplayLabel->SetColor(kQuietColor);
  // The placeholder is the nickname itself, not a key.
  input->translateEmptyDisplayText = false;
  options.NameField = input;
}

void Build(GameObject& root) {
  auto* options = root.AddComponent<OptionsController>();
  Transform* panel = root.GetComponent<PopupController>()->Content->GetTransform();

  // ---- left: who the player is ----
  BuildAvatar(*options, panel);
  BuildNameField(*options, panel);
  TextMeshOutline* playerId = Caption("PlayerId", panel, {kLeftX, -95, kControlZ}, 22, 300, 30, "");
  playerId->SetColor(kQuietColor);
  options->PlayerIDLabel = playerId;
  TextMeshOutline* build = Caption("BuildLabel", panel, {kLeftX, -128, kControlZ}, 18, 300, 26, "");
  build->SetColor(kQuietColor);
  options->labelGameVersion = build;

  // ---- middle: levels and switches ----
  options->MusicVolume = LevelRow("MusicRow", panel, 200, "ID_MUSIC");
  options->SoundVolume = LevelRow("SoundRow", panel, 130, "ID_SOUND");
  const SwitchRow friendly = SwitchRowAt("FriendlyBattleRow", panel, 44, "ID_FRIENDLY_BATTLE_INVITATIONS");
  options->buttonToggleFriendlyBattleInvitations = friendly.button;
  options->labelFriendlyBattleInvitations = friendly.state;
  const SwitchRow boost = SwitchRowAt("BoostInGameRow", panel, -36, "ID_BOOST_IN_GAME");
  options->buttonToggleBoostInGame = boost.button;
  options->labelBoostInGame = boost.state;
  const SwitchRow quick = SwitchRowAt("QuickChestsRow", panel, -116, "ID_QUICK_CHESTS");
  options->buttonQuickChests = quick.button;
  options->labelQuickChests = quick.state;

  // ---- right: accounts and the other screens, the ones the controller
  // may hide at the foot of the column so no gap opens between the rest ----
  constexpr float kButtonWidth = 250, kButtonHeight = 56, kTopY = 205, kStep = 64;
  const auto slot = [&](int i) { return Vector3{kRightX, kTopY - i * kStep, kControlZ}; };
  Engine::UIItem* social = TextButton("SocialButton", panel, slot(0), "buttonBlue", kButtonWidth, kButtonHeight, "");
  options->buttonLoginFB = social;
  options->loginFBObject =
      ButtonFace("LoginFace", social->GetTransform(), "iconSocial", "ID_SOCIAL_LOG_IN", kButtonWidth, kButtonHeight);
  options->logoutFBObject =
      ButtonFace("LogoutFace", social->GetTransform(), "iconSocial", "ID_SOCIAL_LOG_OUT", kButtonWidth, kButtonHeight);
  options->logoutFBObject->SetActive(false);
  Engine::UIItem* services =
      TextButton("GameServicesButton", panel, slot(1), "buttonBlue", kButtonWidth, kButtonHeight, "");
  options->buttonLoginServices = services;
  options->googleServicesButton = services->GetGameObject();
  options->loginGSObject = ButtonFace("LinkFace", services->GetTransform(), "iconCloudSave", "ID_GAME_SERVICES_LINK",
                                      kButtonWidth, kButtonHeight);
  options->logoutGSObject = ButtonFace("UnlinkFace", services->GetTransform(), "iconCloudSave",
                                       "ID_GAME_SERVICES_UNLINK", kButtonWidth, kButtonHeight);
  options->logoutGSObject->SetActive(false);
  options->buttonLanguage =
      TextButton("LanguageButton", panel, slot(2), "buttonYellow", kButtonWidth, kButtonHeight, "ID_LANGUAGE");
  options->buttonOpenTheater =
      TextButton("TheaterButton", panel, slot(3), "buttonYellow", kButtonWidth, kButtonHeight, "ID_CUTSCENES_THEATER");
  options->buttonShowProfilesPopup =
      TextButton("ProfilesButton", panel, slot(4), "buttonYellow", kButtonWidth, kButtonHeight, "ID_PROFILES");
  options->buttonNotifications =
      TextButton("NotificationsButton", panel, slot(5), "buttonBlue", kButtonWidth, kButtonHeight, "ID_NOTIFICATIONS");
  options->buttonRestore =
      TextButton("RestoreButton", panel, slot(6), "buttonBlue", kButtonWidth, kButtonHeight, "ID_RESTORE_PURCHASES");
  options->RestoreButton = options->buttonRestore->GetGameObject();
  options->buttonOpenDebugMenu =
      TextButton("DebugButton", panel, slot(7), "buttonBlue", kButtonWidth, kButtonHeight, "ID_DEBUG_MENU");
  options->debugButton = options->buttonOpenDebugMenu->GetGameObject();

  // ---- bottom: help and privacy; the controller sets their x ----
  constexpr float kSmallWidth = 166, kSmallHeight = 54;
  options->buttonContactSupport =
      TextButton("SupportButton", panel, {-100, kBottomRowY, kControlZ}, "buttonBlue", kSmallWidth, kSmallHeight,
                 "ID_SUPPORT");
  options->SupportButton = options->buttonContactSupport->GetGameObject();
  options->buttonPrivacySettings = TextButton("ConsentsButton", panel, {100, kBottomRowY, kControlZ}, "buttonBlue",
                                              kSmallWidth, kSmallHeight, "ID_PRIVACY_SETTINGS");
  options->ManageConsentsButton = options->buttonPrivacySettings->GetGameObject();
  options->buttonRedeemCode = TextButton("RedeemButton", panel, {100, kBottomRowY, kControlZ}, "buttonYellow",
                                         kSmallWidth, kSmallHeight, "ID_REDEEM_CODE");
  options->RedeemCodeButton = options->buttonRedeemCode->GetGameObject();
  options->RedeemCodeButton->SetActive(false);
}

}  // namespace

void RegisterOptionsPopupTemplate() {
  RegisterPopupTemplate("VARNPopupOptions", TitledPanel("ID_OPTIONS", kPanelWidth, kPanelHeight), Build);
}

}  // namespace Quenthal
