/*
 * Puts a fallback price on the retry popup where the label has none, asks for a video on a click,
 * and after a watched one overwrites the level's saved progress and closes the popup.
 */
#include "screens/shop/ExtraLevelRetryPopupController.h"

#include <algorithm>
#include <string>

#include "app/popups/PopupController.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/TextMesh.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// Characters, not bytes: a lone "€" is still one.
size_t CharacterCount(const std::string& text) {
  // Counts the bytes that do not continue a UTF-8 character, those whose top two bits are not 10.
  // "€" is E2 82 AC: E2 counts, 82 and AC do not, giving 1.
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

void ExtraLevelRetryPopupController::Setup(int32_t level, int32_t extra) {
  levelID = level;
  extraLevel = extra;
  HookBackButton();
  if (::Engine::TextMesh* label = ExtraLevelPriceLabel.Get(); label && CharacterCount(label->Text()) <= 1)
    label->SetText(FallbackPrice);
}

void ExtraLevelRetryPopupController::Click() {
  SharedManager::WatchVideo(::Engine::Delegate<void(bool)>::Bind(this, &ExtraLevelRetryPopupController::OnVideoWatched),
                            VIDEO_VARIANTS::MENU);
}

void ExtraLevelRetryPopupController::OnVideoWatched(bool success) {
  if (!success) return;
  ::Engine::JsonValue progress = ::Engine::JsonValue::MakeObject();
  // The record is built afresh and replaces the stored string whole, with zeros written as text.
  for (const char* field : {"Stars", "Time", "Played", "Passed"}) progress.Set(field, ::Engine::JsonValue("0"));
  ::Engine::PlayerPrefs::SetString(SharedManager::LevelIDInSave(levelID, false), progress.ToJson());
  if (auto* popup = GetComponent<PopupController>()) popup->HideClick();
}

}  // namespace Quenthal
