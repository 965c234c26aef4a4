#include "game/content/SessionFailedOverlayContent.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/SceneTransitions.h"
#include "game/content/UIParts.h"
#include "screens/hub/SessionFailedIndicatorController.h"

namespace Quenthal {
namespace {

using Orvandel::Localization::TextMeshOutline;

// In front of the parent's other children (the scene manager's indicators).
constexpr float kOverlayDepth = -5;
// Reaches past the edges of any screen shape the UI camera shows.
constexpr float kDimmerSize = 4000;
constexpr float kPanelWidth = 760, kPanelHeight = 340;
constexpr float kButtonWidth = 300, kButtonHeight = 90;
// The message's place; the rest is laid out around it.
constexpr float kMessageY = 70;
constexpr float kMessageHeight = 100;
// The buttons' row, under the message's object.
constexpr float kButtonRowY = -kMessageY - 95;
// Two buttons in the row stand this far either side of the middle.
constexpr float kPairOffset = kButtonWidth / 2 + 25;

const Engine::Color kCream = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kWine = Engine::Color::FromBytes(86, 30, 40, 255);

TextMeshOutline* Label(Engine::GameObject* object, int pixels, float maxWidth, float maxHeight, bool wrap = false) {
  TextMeshOutline* label = AddUILabel(object, pixels, maxWidth, maxHeight, wrap);
  label->SetColor(kCream);
  label->SetOutlineColor(kWine);
  return label;
}

// One of the overlay's buttons: its face, the whole face as its tap area,
// and its caption.
Engine::GameObject* Button(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* captionKey,
                           SessionFailedIndicatorController* controller, void (SessionFailedIndicatorController::*onClick)()) {
  Engine::GameObject* button = UIChild(name, parent, at);
  Engine::Sprite* face = AddUISprite(button, kScenesAtlas, "sessionOfflineButton", kButtonWidth, kButtonHeight);
  button->AddComponent<Engine::UIHitArea>()->FitTo(
      face->CurrentSprite() ? face->LocalBounds()
                            : Engine::Rect{-kButtonWidth / 2, -kButtonHeight / 2, kButtonWidth, kButtonHeight});
  auto* item = button->AddComponent<Engine::UIItem>();
  item->OnClick += Engine::Delegate<void()>::Bind(controller, onClick);
  Engine::GameObject* caption = UIChild("Label", button->GetTransform(), {0, 0, -0.5f});
  Label(caption, 32, kButtonWidth - 40, kButtonHeight - 30)->SetText(captionKey);
  return button;
}

// A pair of buttons side by side in the button row, hidden until their content shows.
Engine::GameObject* ButtonPair(const char* name, Engine::Transform* parent, SessionFailedIndicatorController* controller,
                               const char* leftKey, void (SessionFailedIndicatorController::*left)(),
                               const char* rightKey, void (SessionFailedIndicatorController::*right)()) {
  Engine::GameObject* pair = UIChild(name, parent, {0, kButtonRowY, 1});
  Button("Left", pair->GetTransform(), {-kPairOffset, 0, 0}, leftKey, controller, left);
  Button("Right", pair->GetTransform(), {kPairOffset, 0, 0}, rightKey, controller, right);
  pair->SetActive(false);
  return pair;
}

}  // namespace

SessionFailedIndicatorController* BuildSessionFailedOverlay(Engine::Transform* parent) {
  Engine::GameObject* root = UIChild("SessionFailedOverlay", parent, {0, 0, kOverlayDepth});
  auto* controller = root->AddComponent<SessionFailedIndicatorController>();

  // The message's object is the shown content; everything else hangs under
  // it, behind it on z, so one switch shows and hides the whole overlay.
  Engine::GameObject* message = UIChild("Message", root->GetTransform(), {0, kMessageY, 0});
  // Three lines at most at full size, clear of the panel's crest above them.
  TextMeshOutline* label = Label(message, 40, kPanelWidth - 80, kMessageHeight, true);
  label->SetText(SessionFailedIndicatorController::NoInternetKey);
  controller->noInternetLabel = label;
  Engine::Transform* content = message->GetTransform();

  Engine::GameObject* dim = UIChild("Dimmer", content, {0, -kMessageY, 3});
  Engine::Sprite* dimmer = AddUISprite(dim, kScenesAtlas, "sessionDimmer", kDimmerSize, kDimmerSize);
  dimmer->SetAlpha(0);
  // Takes every touch, so nothing behind the overlay can be pressed.
  dim->AddComponent<Engine::UIHitArea>()->FitTo({-kDimmerSize / 2, -kDimmerSize / 2, kDimmerSize, kDimmerSize});
  controller->dimmer = dimmer;

  Engine::GameObject* panel = UIChild("Container", content, {0, -kMessageY, 2});
  AddUISprite(panel, kScenesAtlas, "sessionPanel", kPanelWidth, kPanelHeight);
  controller->Container = panel;

  Engine::GameObject* gold = UIChild("CollectedGold", content, {0, -kMessageY - 10, 0});
  controller->collectedGoldAmount = Label(gold, 28, kPanelWidth - 80, 40);

  using C = SessionFailedIndicatorController;
  controller->LaunchOfflineButton = Button("LaunchOfflineButton", content, {0, kButtonRowY, 1}, "ID_PLAY_OFFLINE",
                                           controller, &C::LaunchOfflineMode);
  // A damaged cloud save: offline play, or a new game behind its question.
  controller->DamagedSaveButtons = ButtonPair("DamagedSaveButtons", content, controller, "ID_PLAY_OFFLINE",
                                              &C::LaunchOfflineMode, "ID_NEW_GAME", &C::AskNewGame);
  controller->NewGameQuestionButtons = ButtonPair("NewGameQuestionButtons", content, controller, "ID_CANCEL",
                                                  &C::CancelNewGame, "ID_START_NEW_GAME", &C::StartNewGame);

  message->SetActive(false);
  return controller;
}

}  // namespace Quenthal
