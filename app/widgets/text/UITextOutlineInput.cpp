#include "app/widgets/text/UITextOutlineInput.h"

#include <cmath>
#include <vector>

#include "app/widgets/text/ITextInputMessageReceiver.h"
#include "balance/utils/VARNUtils.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/input/TypedText.h"
#include "engine/text/Utf8.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIManager.h"

namespace Quenthal {

namespace {
using Engine::Delegate;
using Engine::TypedText;

void Activate(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

template <class C>
void ActivateOwner(C* component, bool active) {
  if (component) Activate(component->GetGameObject(), active);
}

// The label's laid-out width in its own units.
float LabelWidth(Orvandel::Localization::TextMeshOutline& label) {
  Engine::TextMesh* mesh = label.TextMesh();
  return mesh ? mesh->LocalBounds().width : 0;
}
}  // namespace

std::string UITextOutlineInput::Cut(const std::string& value, int maxLength) {
  const size_t limit = maxLength > 0 ? static_cast<size_t>(maxLength) : 0;
  if (TypedText::CodePointCount(value) <= limit) return value;
  // Too short a limit for the mark: a plain cut.
  if (limit <= CutMark.size()) return TypedText::Truncate(value, limit);
  std::string cut = TypedText::Truncate(value, limit - CutMark.size());
  cut.append(CutMark);
  return cut;
}

void UITextOutlineInput::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = Cut(value, maxCharacterLength);
  FormatForDisplay();
  if (isSelected) PlaceCursor();
}

std::string UITextOutlineInput::Masked() const {
  std::string mask = TypedText::First(passwordChar);
  if (mask.empty()) mask.push_back('*');
  const size_t count = TypedText::CodePointCount(text_);
  std::string out;
  out.reserve(count * mask.size());
  for (size_t i = 0; i < count; ++i) out += mask;
  return out;
}

void UITextOutlineInput::FormatForDisplay() {
  std::string shown = isPasswordField ? Masked() : text_;
  // The label is measured while it shows: a hidden one is not laid out.
  if (!shown.empty() || listenForKeyboardText) HidePlaceholder();
  if (auto* label = inputLabel.Get()) {
    label->SetTextDirectly(shown);
    if (LabelWidth(*label) > fieldLength && !shown.empty()) {
      // The label shows the end of a text wider than the field: the fewest
      // leading characters dropped that make it fit. Widths only shrink as
      // characters go, so a halving search finds the same cut as dropping
      // them one by one, in a few layouts instead of one per character.
      std::vector<size_t> starts;
      for (size_t pos = 0; pos < shown.size();) {
        starts.push_back(pos);
        Engine::Utf8::Decode(shown, pos);
      }
      const auto suffix = [&](size_t dropped) {
        return dropped < starts.size() ? shown.substr(starts[dropped]) : std::string();
      };
      size_t low = 1, high = starts.size();  // high always fits (at worst, nothing left)
      while (low < high) {
        const size_t mid = low + (high - low) / 2;
        label->SetTextDirectly(suffix(mid));
        if (LabelWidth(*label) > fieldLength)
          low = mid + 1;
        else
          high = mid;
      }
      shown = suffix(high);
      label->SetTextDirectly(shown);
    }
  }
  if (shown.empty() && !listenForKeyboardText) ShowPlaceholder();
}

void UITextOutlineInput::PlaceCursor() {
  Engine::GameObject* caret = cursor.Get();
  auto* label = inputLabel.Get();
  if (!caret || !label || !label->TextMesh()) return;
  float a = 0.002f, b = 1;
  switch (label->TextMesh()->Anchor()) {
    case Engine::TextAnchor::UpperLeft:
    case Engine::TextAnchor::MiddleLeft:
    case Engine::TextAnchor::LowerLeft: b = 2; break;
    case Engine::TextAnchor::UpperRight:
    case Engine::TextAnchor::MiddleRight:
    case Engine::TextAnchor::LowerRight:
      a = 0.012f;
      b = -2;
      break;
    default: break;
  }
  const float rendered = LabelWidth(*label) * std::fabs(label->GetTransform()->LossyScale().x);
  const float fieldScale = std::fabs(GetTransform()->LossyScale().x);
  const float half = fieldScale > 0 ? rendered * 0.5f / fieldScale : 0;
  Engine::Transform* t = caret->GetTransform();
  const Engine::Vector3 p = t->LocalPosition();
  t->SetLocalPosition({b * (a + half) + label->GetTransform()->LocalPosition().x, p.y, p.z});
}

void UITextOutlineInput::ShowPlaceholder() {
  if (isDisplayTextShown) return;
  isDisplayTextShown = true;
  if (auto* placeholder = emptyDisplayLabel.Get()) {
    if (translateEmptyDisplayText)
      placeholder->SetText(emptyDisplayText);
    else
      placeholder->SetTextDirectly(emptyDisplayText);
    ActivateOwner(placeholder, true);
  }
  ActivateOwner(inputLabel.Get(), false);
}

void UITextOutlineInput::HidePlaceholder() {
  if (!isDisplayTextShown) return;
  isDisplayTextShown = false;
  ActivateOwner(emptyDisplayLabel.Get(), false);
  ActivateOwner(inputLabel.Get(), true);
}

void UITextOutlineInput::ShowSelectedLook(bool selected) {
  Activate(selectedStateGO.Get(), selected);
  Activate(cursor.Get(), selected);
  Activate(unSelectedStateGO.Get(), !selected);
}

void UITextOutlineInput::SetLayoutItem(Engine::UILayout* layout) {
  const bool attached = static_cast<bool>(reshapeAttached_);
  if (Engine::UILayout* old = reshapeAttached_.Get())
    old->OnReshape -= Delegate<void(Engine::Vector3, Engine::Vector3)>::Bind(this, &UITextOutlineInput::Reshaped);
  reshapeAttached_.Reset();
  layoutItem_ = layout;
  if (attached && layout) {
    layout->OnReshape += Delegate<void(Engine::Vector3, Engine::Vector3)>::Bind(this, &UITextOutlineInput::Reshaped);
    reshapeAttached_ = layout;
  }
}

Engine::GameObject* UITextOutlineInput::SendMessageTarget() const {
  Engine::UIItem* button = selectionBtn.Get();
  return button ? button->sendMessageTarget.Get() : nullptr;
}

void UITextOutlineInput::SetSendMessageTarget(Engine::GameObject* target) {
  if (Engine::UIItem* button = selectionBtn.Get()) button->sendMessageTarget = target;
}

void UITextOutlineInput::SetFocus() {
  if (!isSelected) InputSelected();
}

void UITextOutlineInput::SetFocus(bool focus) {
  if (focus == isSelected) return;
  if (focus)
    InputSelected();
  else
    InputDeselected();
}

void UITextOutlineInput::InputSelected() {
  if (text_.empty()) HidePlaceholder();
  isSelected = true;
  if (!useTouchScreenKeyboard && !listenForKeyboardText) AttachListener();
  listenForKeyboardText = true;
  ShowSelectedLook(true);
  PlaceCursor();
  // The keyboard's own line stays visible, so the player sees what is typed
  // even where the keyboard covers the field.
  Engine::TouchScreenKeyboard::SetHideInput(false);
  keyboard = Engine::TouchScreenKeyboard::Open(text_, Engine::TouchScreenKeyboardType::Default, false, false,
                                               isPasswordField, false);
  StartRoutine(KeyboardRoutine(keyboard));
  OnFocusChange.Raise(true);
  if (auto* manager = Engine::UIManager::Instance()) manager->SetInputEnabled(false);
}

void UITextOutlineInput::CopyFromKeyboard() {
  if (!keyboard || keyboard->Text() == text_) return;
  const std::string before = text_;
  SetText(keyboard->Text());
  // A keyboard text longer than the limit stays different from the cut one;
  // only a real change is reported.
  if (text_ != before) NotifyChange();
}

Engine::Routine UITextOutlineInput::KeyboardRoutine(std::shared_ptr<Engine::TouchScreenKeyboard> opened) {
  // Ends quietly once the field has let go of this keyboard (deselected, or
  // selected again with a new one).
  while (keyboard == opened && !opened->Done() && opened->Active()) {
    CopyFromKeyboard();
    co_await Engine::NextFrame{};
  }
  if (keyboard != opened) co_return;
  CopyFromKeyboard();
  if (isSelected) InputDeselected();
}

void UITextOutlineInput::TypedCharacters() {
  const std::string typed = Engine::Input::InputString();
  if (typed.empty()) return;
  std::string result = text_;
  // Backspace takes the last character of what is typed so far; returns,
  // tabs and escapes are dropped.
  TypedText::Apply(result, typed);
  // An open keyboard was fed the same characters; where it knows better
  // (the full text behind a cut one), its text wins.
  if (keyboard && keyboard->Text() != result) result = keyboard->Text();
  const std::string before = text_;
  SetText(result);
  if (text_ != before) NotifyChange();
}

void UITextOutlineInput::NotifyChange() {
  OnTextChange.Raise(this);
  Engine::GameObject* target = SendMessageTarget();
  if (!target || SendMessageOnTextChangeMethodName.empty()) return;
  bool received = false;
  for (auto* receiver : target->GetComponents<ITextInputMessageReceiver>())
    received = receiver->ReceiveTextInputMessage(SendMessageOnTextChangeMethodName, *this) || received;
  if (!received)
    Engine::Debug::LogError("SendMessage " + SendMessageOnTextChangeMethodName + " has no receiver!");
}

void UITextOutlineInput::InputDeselected() {
  if (text_.empty()) ShowPlaceholder();
  isSelected = false;
  if (listenerAttached_) DetachListener();
  listenForKeyboardText = false;
  ShowSelectedLook(false);
  text_ = VARNUtils::FilterText(text_);
  if (!OnTextFinished.Empty())
    OnTextFinished.Raise(keyboard && keyboard->Done() && !keyboard->WasCanceled());
  if (keyboard && !keyboard->Done()) keyboard->SetActive(false);
  keyboard.reset();
  OnFocusChange.Raise(false);
  if (auto* manager = Engine::UIManager::Instance()) manager->SetInputEnabled(true);
}

void UITextOutlineInput::AnyPress() {
  if (!isSelected) return;
  Engine::UIManager* manager = Engine::UIManager::Instance();
  if (manager && manager->PressedUIItem() == selectionBtn.Get()) return;
  InputDeselected();
}

void UITextOutlineInput::Reshaped(Engine::Vector3 minMove, Engine::Vector3 maxMove) {
  fieldLength += maxMove.x - minMove.x;
  const std::string kept = text_;
  SetText("");
  SetText(kept);
}

void UITextOutlineInput::AttachAnyPress() {
  if (auto* manager = Engine::UIManager::Instance()) {
    manager->OnAnyPress += Delegate<void()>::Bind(this, &UITextOutlineInput::AnyPress);
    wasOnAnyPressEventAttached = true;
  }
}

void UITextOutlineInput::DetachAnyPress() {
  if (auto* manager = Engine::UIManager::Instance())
    manager->OnAnyPress -= Delegate<void()>::Bind(this, &UITextOutlineInput::AnyPress);
  wasOnAnyPressEventAttached = false;
}

void UITextOutlineInput::AttachListener() {
  if (auto* manager = Engine::UIManager::Instance()) {
    manager->OnInputUpdate += Delegate<void()>::Bind(this, &UITextOutlineInput::TypedCharacters);
    listenerAttached_ = true;
  }
}

void UITextOutlineInput::DetachListener() {
  if (auto* manager = Engine::UIManager::Instance())
    manager->OnInputUpdate -= Delegate<void()>::Bind(this, &UITextOutlineInput::TypedCharacters);
  listenerAttached_ = false;
}

void UITextOutlineInput::Awake() {
  useTouchScreenKeyboard = Engine::TouchScreenKeyboard::IsSupported();
  ShowSelectedLook(false);
  ShowPlaceholder();
}

void UITextOutlineInput::Start() {
  AttachAnyPress();
  wasStartedCalled = true;
  wasOnAnyPressEventAttached = true;
}

void UITextOutlineInput::OnEnable() {
  if (wasStartedCalled && !wasOnAnyPressEventAttached) AttachAnyPress();
  if (Engine::UILayout* layout = layoutItem_.Get()) {
    layout->OnReshape += Delegate<void(Engine::Vector3, Engine::Vector3)>::Bind(this, &UITextOutlineInput::Reshaped);
    reshapeAttached_ = layout;
  }
  if (Engine::UIItem* button = selectionBtn.Get()) {
    button->OnClick += Delegate<void()>::Bind(this, &UITextOutlineInput::InputSelected);
    clickAttached_ = button;
  }
}

void UITextOutlineInput::OnDisable() {
  // Left focused, the field would keep the whole UI's input switched off.
  if (isSelected) InputDeselected();
  DetachAnyPress();
  if (listenerAttached_) DetachListener();
  if (Engine::UIItem* button = clickAttached_.Get())
    button->OnClick -= Delegate<void()>::Bind(this, &UITextOutlineInput::InputSelected);
  clickAttached_.Reset();
  listenForKeyboardText = false;
  if (Engine::UILayout* layout = reshapeAttached_.Get())
    layout->OnReshape -= Delegate<void(Engine::Vector3, Engine::Vector3)>::Bind(this, &UITextOutlineInput::Reshaped);
  reshapeAttached_.Reset();
}

}  // namespace Quenthal
