#include "game/content/UIParts.h"

#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"

namespace Quenthal {

using Orvandel::Localization::TextMeshOutline;

Engine::GameObject* UIChild(const char* name, Engine::Transform* parent, Engine::Vector3 localPosition) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->SetLayer(kUILayer);
  object->GetTransform()->SetLocalPosition(localPosition);
  return object;
}

Engine::Sprite* AddUISprite(Engine::GameObject* object, const std::string& collection, const std::string& name,
                            float width, float height) {
  auto* sprite = object->AddComponent<Engine::Sprite>();
  if (auto atlas = Engine::SpriteCollection::Get(collection)) {
    sprite->SetSprite(atlas, name);
    // Stretched to the wanted size from the atlas size.
    if (const auto* definition = sprite->CurrentSprite(); definition && width > 0 && height > 0)
      sprite->SetScale({width / definition->bounds.width, height / definition->bounds.height, 1});
  }
  return sprite;
}

Engine::SlicedSprite* AddUISlicedSprite(Engine::GameObject* object, const std::string& collection,
                                        const std::string& name, float width, float height, float border) {
  auto* sprite = object->AddComponent<Engine::SlicedSprite>();
  if (auto atlas = Engine::SpriteCollection::Get(collection)) sprite->SetSprite(atlas, name);
  sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = border;
  sprite->SetDimensions({width, height});
  return sprite;
}

TextMeshOutline* AddUILabel(Engine::GameObject* object, int pixels, float maxWidth, float maxHeight, bool wrap,
                            const std::function<void(TextMeshOutline&)>& configure) {
  // A label added to an active object wakes at once, and would spread its
  // copies by the defaults and keep that spread: the builder's values go in
  // while it sleeps, as an editor's would.
  const bool active = object->ActiveSelf();
  object->SetActive(false);
  auto* mesh = object->AddComponent<Engine::TextMesh>();
  mesh->SetFont(Engine::FontRegistry::Default());
  mesh->SetFontSize(pixels);
  mesh->SetCharacterSize(10);
  mesh->SetAnchor(Engine::TextAnchor::MiddleCenter);
  mesh->SetAlignment(Engine::TextAlignment::Center);
  object->AddComponent<Engine::MeshRenderer>();
  auto* label = object->AddComponent<TextMeshOutline>();
  label->maximumWidth = maxWidth;
  label->maximumHeight = maxHeight;
  label->outlineColor = Engine::Color::FromBytes(42, 30, 83, 255);
  // A thin outline: the shift counts in font units, which the character size scales.
  label->baseShift = {0.2f, 0, 0};
  label->labelController.wrapMode = wrap ? Orvandel::Localization::Internal::WrapMode::Allowed
                                         : Orvandel::Localization::Internal::WrapMode::NotAllowed;
  if (configure) configure(*label);
  object->SetActive(active);
  return label;
}

TextMeshOutline* LabelAt(const char* name, Engine::Transform* parent, Engine::Vector3 at, int pixels, float width,
                         float height, bool wrap) {
  return AddUILabel(UIChild(name, parent, at), pixels, width, height, wrap);
}

void AlignLeft(TextMeshOutline* label) {
  if (Engine::TextMesh* mesh = label ? label->TextMesh() : nullptr) {
    mesh->SetAnchor(Engine::TextAnchor::MiddleLeft);
    mesh->SetAlignment(Engine::TextAlignment::Left);
  }
}

TextMeshOutline* LeftLabel(const char* name, Engine::Transform* parent, Engine::Vector3 at, int pixels, float width,
                           float height, bool wrap) {
  TextMeshOutline* label = LabelAt(name, parent, at, pixels, width, height, wrap);
  AlignLeft(label);
  return label;
}

Engine::UIItem* AddTapArea(Engine::GameObject* object, float width, float height) {
  object->AddComponent<Engine::UIHitArea>()->FitTo(Engine::Rect{-width / 2, -height / 2, width, height});
  return object->AddComponent<Engine::UIItem>();
}

Engine::Sprite* AddHiddenDimmer(Engine::Transform* parent, Engine::Vector3 at) {
  Engine::GameObject* dimmer = UIChild("Dimmer", parent, at);
  Engine::Sprite* dim = AddUISprite(dimmer, kUICollection, "popupOverlay", 4000, 4000);
  dim->SetColor(Engine::Color::black().WithAlpha(0));
  AddTapArea(dimmer, 4000, 4000);
  dimmer->SetActive(false);
  return dim;
}

UITextOutlineInput* AddTextOutlineField(Engine::GameObject* object, float width, float height, int pixels) {
  // The bar's rounded rim, in atlas units, keeps its width however long the field.
  constexpr float kBarBorder = 12;
  // The text keeps clear of the rim on both sides.
  const float room = width - 30;
  const float textHeight = height - 16;
  Engine::Transform* field = object->GetTransform();
  Engine::UIItem* tap = AddTapArea(object, width, height);

  Engine::GameObject* idle = UIChild("Unselected", field, {0, 0, 0});
  AddUISlicedSprite(idle, kUICollection, "textField", width, height, kBarBorder);
  Engine::GameObject* typing = UIChild("Selected", field, {0, 0, -0.05f});
  AddUISlicedSprite(typing, kUICollection, "textField", width, height, kBarBorder)
      ->SetColor(Engine::Color::FromBytes(255, 225, 150, 255));
  typing->SetActive(false);

  // A maximum width far past the field keeps the label at its size; the
  // field cuts the text to its room instead.
  TextMeshOutline* typed = AddUILabel(UIChild("Input", field, {0, 0, -0.5f}), pixels, 100 * width, textHeight);
  TextMeshOutline* placeholder = AddUILabel(UIChild("Placeholder", field, {0, 0, -0.5f}), pixels, room, textHeight);
  // A thin cut of the plain white sheet: it shows on the dark bar (the
  // black overlay picture would not, however it is tinted).
  Engine::GameObject* caret = UIChild("Cursor", field, {0, 0, -0.6f});
  AddUISprite(caret, kUICollection, "wovenSheet", 3, 0.57f * height)->SetColor(Engine::Color::white());
  caret->SetActive(false);

  auto* input = object->AddComponent<UITextOutlineInput>();
  input->selectionBtn = tap;
  input->inputLabel = typed;
  input->emptyDisplayLabel = placeholder;
  input->unSelectedStateGO = idle;
  input->selectedStateGO = typing;
  input->cursor = caret;
  input->fieldLength = room;
  return input;
}

UIObjectPositionToTextMesh* IconBeside(Engine::Transform* icon, Orvandel::Localization::TextMeshOutline* label,
                                       float offset) {
  auto* placer = icon->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
  placer->label = label->TextMesh();
  placer->tSprite = icon;
  placer->offsetValue = offset;
  return placer;
}

}  // namespace Quenthal
