#include "app/widgets/text/TextMeshWriter.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/popups/VARNPopupManager.h"
#include "core/Core.h"
#include "core/localization/ILanguage.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color32.h"
#include "engine/text/Utf8.h"

namespace Quenthal {

namespace {
bool ActiveLanguageIsArabic() {
  auto* locale = ::Orvandel::Core::Locale();
  if (!locale) return false;
  auto language = locale->ActiveLanguage();
  return language && language->Name().find("Arabic") != std::string::npos;
}
}  // namespace

std::string TextMeshWriter::HiddenColorTag(Engine::Color color) {
  const Engine::Color32 c = Engine::Color32::FromColor(color);
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>", c.r, c.g, c.b, c.a);
}

void TextMeshWriter::Awake() {
  if (!textMesh) textMesh = GetComponent<Orvandel::Localization::LocalizedTextMesh>();
}

Orvandel::Localization::LocalizedTextMesh* TextMeshWriter::Label() {
  if (!textMesh) textMesh = GetComponent<Orvandel::Localization::LocalizedTextMesh>();
  return textMesh.Get();
}

void TextMeshWriter::ShowLiteral(const std::string& text) {
  if (auto* label = Label()) label->SetTextDirectly(text);
}

void TextMeshWriter::OnEnable() {
  if (!localeKeyOnEnable.empty()) {
    SetText(localeKeyOnEnable, writingTime);
  } else if (startCoroutineOnEnable) {
    startCoroutineOnEnable = false;
    StartWriting();
  }
}

void TextMeshWriter::OnDisable() { StopWriting(); }

void TextMeshWriter::SetText(const std::string& localeKey, float time) {
  currentText = VARNPopupManager::Localized(localeKey);
  writingTime = time;
  StartWriting();
}

void TextMeshWriter::SetText(const std::string& localeKey, float delay, float time) {
  ShowLiteral("");
  if (IsActiveAndEnabled())
    StartRoutine(AfterDelay(delay, localeKey, time, true));
  else
    SetText(localeKey, time);  // no routine can wait here; the write waits for the enable
}

void TextMeshWriter::SetTextDirectly(const std::string& text, bool withoutAnimation, float time) {
  currentText = text;
  writingTime = time;
  if (withoutAnimation)
    ShowLiteral(currentText);
  else
    StartWriting();
}

void TextMeshWriter::SetTextDirectly(const std::string& text, float delay, float time) {
  ShowLiteral("");
  if (IsActiveAndEnabled())
    StartRoutine(AfterDelay(delay, text, time, false));
  else
    SetTextDirectly(text, false, time);
}

Engine::Routine TextMeshWriter::AfterDelay(float delay, std::string text, float time, bool isKey) {
  co_await Engine::WaitForSecondsRealtime{delay};
  if (isKey)
    SetText(text, time);
  else
    SetTextDirectly(text, false, time);
}

void TextMeshWriter::PrepareForAnimation() { ShowLiteral(""); }

void TextMeshWriter::UpdateCurrentText(size_t shown) {
  if (!hasBuilder_) {
    ShowLiteral(currentText);
    return;
  }
  const std::string_view all = currentText;
  const std::string_view head = Engine::TruncateToCodePoints(all, shown);
  sb.append(head);
  sb.append(hexColor);
  sb.append(all.substr(head.size()));
  sb.append("</color>");
  ShowLiteral(sb);
  sb.clear();
}

void TextMeshWriter::StartWriting() {
  StopWriting();
  hexColor = HiddenColorTag(hiddenColor);
  UpdateCurrentText(0);
  if (IsActiveAndEnabled()) {
    writing_ = true;
    writingCoroutine = StartRoutine(Writing());
    OnWritingBegan.Raise();
  } else {
    startCoroutineOnEnable = true;
  }
}

Engine::Routine TextMeshWriter::Writing() {
  Label();
  if (ActiveLanguageIsArabic()) {
    ShowLiteral(currentText);
  } else {
    const size_t length = Engine::CodePointCount(currentText);
    if (!hasBuilder_) {
      sb.reserve(currentText.size() + 40);
      hasBuilder_ = true;
    }
    timeCounter = 0;
    size_t c = 1;
    if (writingTime <= 0) {
      for (; c <= length; ++c) {
        UpdateCurrentText(c);
        co_await Engine::WaitForSeconds{delayBetweenChars};
      }
    } else if (length > 0) {
      UpdateCurrentText(1);
      // One character in every share of the time, the last one at writingTime;
      // a single character shows at once and ends at writingTime.
      const float steps = static_cast<float>(std::max<size_t>(length - 1, 1));
      size_t shown = 1;
      for (;;) {
        while (timeCounter >= writingTime * static_cast<float>(c) / steps) {
          if (++c > length) break;
        }
        if (c > length) break;
        if (c != shown) {
          UpdateCurrentText(c);
          shown = c;
        }
        co_await Engine::NextFrame{};
        timeCounter += Engine::Time::DeltaTime();
      }
    }
  }
  co_await Engine::WaitForEndOfFrame{};
  writingCoroutine = {};
  writing_ = false;
  OnWritingEnded.Raise();
}

void TextMeshWriter::StopWriting() {
  if (writing_) {
    Engine::RoutineHandle running = writingCoroutine;
    writingCoroutine = {};
    writing_ = false;
    StopRoutine(running);
    OnWritingEnded.Raise();
  }
  if (!currentText.empty()) ShowLiteral(currentText);
}

void TextMeshWriter::ClearAfterStopping() {
  writingCoroutine = {};
  writing_ = false;
  OnWritingEnded.Raise();
}

}  // namespace Quenthal
