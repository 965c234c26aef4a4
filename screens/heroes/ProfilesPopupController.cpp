/*
 * Lists the profile slots and lets the player switch to one or start a new one. ShowProfiles
 * filters and sorts the data service's keys, asks for their states and passes key and has-data
 * pairs to SetSlots, which rebuilds the rows and ends the loading state. A saved row switches
 * profile directly. An empty row leaves its key in the static selectedProfileKey and opens the
 * realm popup, whose rows read that key when tapped, so it must be set first. The tween class
 * reports the end of each animation back to the controller.
 */
#include "screens/heroes/ProfilesPopupController.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/SoundEffects.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/TransformAxes.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Touches the object only when its own active flag differs, so repeated calls with the same value
// do nothing.
void SetShown(::Engine::Component* part, bool shown) {
  if (!part) return;
  if (::Engine::GameObject* object = part->GetGameObject(); object->ActiveSelf() != shown) object->SetActive(shown);
}

bool IsSlotKey(const std::string& key) {
  const std::string prefix = ProfilesPopupController::ProfileKeyPrefix;
  // "Profile07" passes; "Profile7" and "Profile007" fail on length. The length test must come
  // first, as it keeps the two digit reads inside the text. The casts matter because isdigit is
  // undefined for negative char values.
  return key.size() == prefix.size() + 2 && key.compare(0, prefix.size(), prefix) == 0 &&
         std::isdigit(static_cast<unsigned char>(key[prefix.size()])) &&
         std::isdigit(static_cast<unsigned char>(key[prefix.size() + 1]));
}

}  // namespace

// ---- A row ---------------------------------------------------------------------------------

void ProfileEntry::OnEnable() {
  // OnDisable binds the same object and method anew instead of keeping this delegate, so removal
  // relies on the two comparing equal.
  if (auto* b = selectButton.Get()) b->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &ProfileEntry::OnClickSelect));
  if (auto* b = createButton.Get()) b->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &ProfileEntry::OnClickCreate));
}

void ProfileEntry::OnDisable() {
  if (auto* b = selectButton.Get())
    b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &ProfileEntry::OnClickSelect));
  if (auto* b = createButton.Get())
    b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &ProfileEntry::OnClickCreate));
}

void ProfileEntry::Setup(int32_t index, const std::string& key, bool notEmpty, const std::string& keyInUse,
                         ProfilesPopupController* owner) {
  controller = owner;
  profileKey = key;
  // The realm is saved under the slot's key plus "Realm", such as "Profile03Realm"; -1 stands for
  // none saved.
  const int32_t realm = VARNSaveLoadManager::Instance().GetInt(key + "Realm", -1);
  const bool inUse = key == keyInUse;
  const ::Engine::Color white = ::Engine::Color::white();
  if (Label* name = nameLabel.Get()) {
    // The number is the row's position, not the digits of the key: slots Profile00 and Profile02
    // show as 1 and 2.
    name->SetParameter(0, std::to_string(index + 1));
    // Being in use is tested before holding data, here and for the background, so the current
    // profile keeps its own colours.
    name->SetColor(inUse ? currentRealmLabelColor : notEmpty ? white : lockedRealmLabelColor);
  }
  if (Label* label = realmLabel.Get()) {
    // Realms count from 0 but are shown from 1, so a saved 0 reads "1" and -1 leaves the number
    // blank.
    label->SetParameter(0, realm >= 0 ? std::to_string(realm + 1) : std::string());
    label->SetColor(inUse || notEmpty ? white : lockedRealmLabelColor);
  }
  if (auto* sprite = bg.Get()) sprite->SetColor(inUse ? currentRealmColor : notEmpty ? otherRealmColor : lockedRealmColor);
  SetShown(selectButton.Get(), !inUse && notEmpty);
  SetShown(createButton.Get(), !inUse && !notEmpty);
}

void ProfileEntry::OnClickSelect() {
  ::Orvandel::Log::Info("Profiles: switching to " + profileKey);
  SharedManager::SwitchProfile(profileKey);
}

void ProfileEntry::OnClickCreate() {
  // Stored before the popup opens, because RealmEntry::OnClick checks this key and switches to it.
  ProfilesPopupController::selectedProfileKey = profileKey;
  ::Orvandel::Log::Info("Profiles: a new profile in " + profileKey + " picks its realm");
  if (auto* popups = VARNPopupManager::Instance()) popups->ShowRealmsPopup();
}

// ---- The animation -------------------------------------------------------------------------

void ProfilesPopupTweens::RunEnded(bool in) {
  // The end of the way in completes the setup and the end of the way out hides the popup. Nothing
  // happens once the controller is gone.
  if (ProfilesPopupController* c = profilesPopupController.Get()) in ? c->FinishSetup() : c->HidePopup();
}

// ---- The slots -----------------------------------------------------------------------------

std::vector<std::string> ProfilesPopupController::SlotKeys(const std::vector<std::string>& profileKeys) {
  std::vector<std::string> keys;
  for (const std::string& key : profileKeys)
    if (IsSlotKey(key)) keys.push_back(key);
  // With exactly two digits, text order is also number order.
  std::sort(keys.begin(), keys.end());
  // unique drops only neighbouring duplicates, so it has to follow the sort.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

void ProfilesPopupController::ShowProfiles() {
  if (auto* icon = loading.Get()) icon->SetActive(true);
  if (auto* label = noDataLabel.Get()) label->SetActive(false);
  auto* data = ::Orvandel::Core::Data();
  if (!data) {
    // An empty list takes the normal path, which stops the spinner and shows the no-data note.
    SetSlots({}, "");
    return;
  }
  const std::vector<std::string> keys = SlotKeys(data->GetProfilesKeys());
  const std::string inUse = data->CurrentProfileKey();
  // The answer may come after the popup is destroyed, so the callback holds a handle and tests it
  // instead of using this. The keys and the key in use are copied for the same reason.
  const ::Engine::Handle<ProfilesPopupController> self(this);
  data->GetProfilesStates(
      [self, keys, inUse](bool success, const std::vector<std::shared_ptr<::Orvandel::Data::IProfileState>>& states) {
        ProfilesPopupController* screen = self.Get();
        if (!screen) return;
        std::vector<std::pair<std::string, bool>> slots;
        for (const std::string& key : keys) {
          bool holdsData = false;
          // States are matched by key, not by position, and null ones are skipped.
          if (success)
            for (const auto& state : states)
              if (state && state->Key() == key) holdsData = !state->IsEmpty();
          // The profile in use is never an empty slot, whatever its state says.
          slots.emplace_back(key, holdsData || key == inUse);
        }
        screen->SetSlots(slots, inUse);
      });
}

void ProfilesPopupController::SetSlots(const std::vector<std::pair<std::string, bool>>& slots,
                                       const std::string& keyInUse) {
  ClearEntries();
  for (size_t i = 0; i < slots.size(); ++i) {
    ProfileEntry* entry = PlaceRow(i);
    // A row that could not be placed is left out, but later rows keep their own index and number.
    if (!entry) continue;
    entry->Setup(static_cast<int32_t>(i), slots[i].first, slots[i].second, keyInUse, this);
    entries.emplace_back(entry);
  }
  if (auto* icon = loading.Get()) icon->SetActive(false);
  // Tests the rows made, not the slots given, so the note also shows when no row could be placed.
  if (auto* label = noDataLabel.Get()) label->SetActive(entries.empty());
  UpdateArea();
}

void ProfilesPopupController::UpdateArea() {
  ::Engine::UIScrollArea* scroll = entriesScrollableArea.Get();
  if (!scroll) return;
  scroll->SetValue(0);
  // The rows are placed at once, so their extent is known now.
  scroll->SetContentLength(entries.empty() ? 0.0f : std::max(0.0f, scroll->MeasureContentLength()));
}

void ProfilesPopupController::InitiateHidePopup() {
  // The request is dropped, not delayed, while the back button is locked.
  if (VARNBackButtonManager::IsLockedNow()) return;
  BeginExit("popup Profiles: exit");
}

}  // namespace Quenthal
