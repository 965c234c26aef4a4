/*
 * Lays out the nickname panel of the hero-creation scene: frame, title, name field and Continue
 * button, placed from the panel's centre. The field goes to an EnterYourNameController, and a
 * CharacterCreationController on the same panel receives that controller and the button. Nothing
 * is attached to the button's click here.
 */
#include "game/content/CharacterCreationContent.h"

#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/hub/CharacterCreationController.h"
#include "screens/hub/EnterYourNameController.h"

namespace Quenthal {
namespace {

// The nickname popup's panel and field sizes, the panel a little below the
// scene's title.
constexpr float kPanelWidth = 700, kPanelHeight = 360, kPanelY = -40;
constexpr float kPanelBorder = 14, kTitleBarBorder = 10;
constexpr float kFieldWidth = 480, kFieldHeight = 70;
constexpr float kButtonWidth = 220, kButtonHeight = 80;

// Placed from the panel's lower edge: -180 + 70 puts the centre at -110, so the button follows if
// the panel's height changes.
Engine::UIItem* ContinueButton(Engine::Transform* panel) {
  Engine::GameObject* object = UIChild("ContinueButton", panel, {0, -kPanelHeight / 2 + 70, -1});
  Engine::Sprite* face = AddUISprite(object, kUICollection, "buttonYellow", kButtonWidth, kButtonHeight);
  auto* area = object->AddComponent<Engine::UIHitArea>();
  // The tap area takes the bounds of the picture drawn, so the face must be made first. Without a
  // picture it falls back to the full 220 by 80 rectangle around the centre, and the button can
  // still be pressed.
  area->FitTo(face->CurrentSprite() ? face->LocalBounds()
                                    : Engine::Rect{-kButtonWidth / 2, -kButtonHeight / 2, kButtonWidth, kButtonHeight});
  auto* item = object->AddComponent<Engine::UIItem>();
  // The text is an ID to be looked up, so its length varies by language; the label's 190 by 60 box
  // leaves a margin inside the face.
  AddUILabel(UIChild("Label", object->GetTransform(), {0, 0, -0.5f}), 30, kButtonWidth - 30, kButtonHeight - 20)
      ->SetText("ID_CONTINUE");
  return item;
}

}  // namespace

void BuildCharacterCreation(Engine::GameObject& sceneRoot) {
  Engine::GameObject* panelObject = UIChild("NamePanel", sceneRoot.GetTransform(), {0, kPanelY, -2});
  AddUISlicedSprite(panelObject, kUICollection, "popupFrame", kPanelWidth, kPanelHeight, kPanelBorder);
  Engine::Transform* panel = panelObject->GetTransform();

  // The panel's upper edge, 180 above its centre. The title bar and the title share the height
  // 135, with the title half a unit nearer so that it is drawn over the bar.
  const float top = kPanelHeight / 2;
  AddUISlicedSprite(UIChild("TitleBar", panel, {0, top - 45, -0.5f}), kUICollection, "popupTitleBar",
                    kPanelWidth - 40, 70, kTitleBarBorder);
  AddUILabel(UIChild("Title", panel, {0, top - 45, -1}), 40, kPanelWidth - 120, 56)->SetText("ID_ENTER_YOUR_NAME");

  // The field as the nickname popup has it: the current nickname greyed
  // while it is empty.
  Engine::GameObject* field = UIChild("NameField", panel, {0, 10, -1});
  // The helper must return a field whose emptyDisplayLabel is already set, as its colour is
  // changed at once.
  UITextOutlineInput* input = AddTextOutlineField(field, kFieldWidth, kFieldHeight, 34);
  input->emptyDisplayLabel->SetColor({0.75f, 0.75f, 0.78f, 1});
  auto* entry = panelObject->AddComponent<EnterYourNameController>();
  entry->NameField = input;

  // Added after the name controller because it is given a pointer to it; it reaches the typed name
  // through NameEntry, not through the field.
  auto* controller = panelObject->AddComponent<CharacterCreationController>();
  controller->NameEntry = entry;
  controller->ContinueButton = ContinueButton(panel);
}

}  // namespace Quenthal
