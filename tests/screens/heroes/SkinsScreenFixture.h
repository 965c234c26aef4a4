#pragma once
// The skins screen as the hub's skins button opens it: the hero carousel's
// fixture with the skins collection, the avatar collection, the mentor and
// a saved roster where every hero wears his own look. Every race is reached
// in the story unless a test says otherwise. Previews of the hub figures
// are recorded.

#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "balance/constants/VARNConstants.h"
#include "balance/utils/CharactersManagerNeighbours.h"
#include "balance/utils/Converters.h"
#include "combat/records/StoryManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Delegate.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/heroes/BuyRandomSkinPopupController.h"
#include "screens/heroes/SkinsSelectionPopupController.h"
#include "screens/heroes/UISkinButton.h"
#include "screens/heroes/UISkinGroup.h"
#include "screens/tutorial/MentorController.h"
#include "state/SkinsManager.h"
#include "tests/screens/heroes/HeroCarouselFixture.h"
#include "tests/support/AnalyticsRecorder.h"

namespace Quenthal::HeroCarouselTests {

using SkinState = EnumClassSkinState;

using PopupTests::Action;

class SkinsScreenFixture : public HeroCarouselFixture {
 protected:
  void SetUp() override {
    HeroCarouselFixture::SetUp();
    skins = Engine::GameObject::Create("Skins")->AddComponent<SkinsManager>();
    Engine::GameObject::Create("Avatars")->AddComponent<AvatarManager>();
    mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
    StoryManager::SetLastPassedLevelMain(99);
    tutorial->currentTutorialSkinStep = EnumTutorialSkinStep::Finished;
    StoreRoster();
    skins->SetInUseOutfits();
  }
  void TearDown() override {
    popups->Clear();
    StoryManager::SetLastPassedLevelMain(0);
    HeroCarouselFixture::TearDown();
  }

  // Every class in its own look, or in the outfits given.
  static void StoreRoster(std::vector<std::pair<EnumClass, int32_t>> outfits = {}) {
    Engine::JsonValue records = Engine::JsonValue::MakeArray();
    for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c) {
      const auto hero = static_cast<EnumClass>(c);
      int32_t outfit = 0;
      for (const auto& [who, k] : outfits)
        if (who == hero) outfit = k;
      Engine::JsonValue record = Engine::JsonValue::MakeObject();
      record.Set("Class", Engine::JsonValue(c));
      record.Set("Skeleton", Engine::JsonValue(static_cast<int32_t>(Converters::ToEnumSkeleton(hero, EnumRase::Human))));
      record.Set("Outfit", Engine::JsonValue(outfit));
      records.Append(record);
    }
    VARNSaveLoadManager::Instance().SetStringFromCore(std::string(VARNConstants::Quenthal_Save_AllCharacters),
                                                      Engine::JsonWriter::Write(records));
  }
  static int32_t SavedOutfit(EnumClass hero) {
    const Engine::JsonReadResult read = Engine::JsonReader::Parse(VARNSaveLoadManager::Instance().GetStringFromCore(
        std::string(VARNConstants::Quenthal_Save_AllCharacters), "[]"));
    for (const Engine::JsonValue& record : read.value.Items())
      if (record["Class"].AsInt() == static_cast<int>(hero)) {
        // Records hold numbers or numeric texts.
        if (auto text = record["Outfit"].GetString()) return std::stoi(std::string(*text));
        return record["Outfit"].AsInt(-1);
      }
    return -1;
  }

  // The screen once its entrance is over; its skin list.
  UISkinGroup* OpenSkins() {
    popups->Clear();
    Step();
    popups->ShowSkinsSelectionPopup();
    Settle();
    StepSeconds(1);
    skinsScreen = Front() ? Front()->GetComponent<SkinsSelectionPopupController>() : nullptr;
    carousel = skinsScreen ? skinsScreen->charactersSelector.Get() : nullptr;
    return carousel ? carousel->skinGroup.Get() : nullptr;
  }
  UISkinButton* Row(UISkinGroup* group, int32_t uniqueId) const {
    for (const auto& row : group->skinsButtons)
      if (row && row->currentSkinData.uniqueSkinId == uniqueId) return row.Get();
    return nullptr;
  }
  void TapRow(UISkinGroup* group, int32_t uniqueId) {
    UISkinButton* row = Row(group, uniqueId);
    ASSERT_NE(row, nullptr) << "row " << uniqueId;
    row->buttonSkin->SimulateClick();
    StepSeconds(0.5);
  }
  static bool Active(const Engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
  // Lets the cloud saves in flight end, bounded by wall time: the data
  // service gathers saves for a span of real time, not of frames.
  void LetSavesEnd() {
    VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (save.IsSaving() && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // The cloud saves that end while `run` runs and its saves finish.
  int SavesDuring(const std::function<void()>& run) {
    LetSavesEnd();
    int saves = 0;
    const Engine::Delegate<void(bool)> count([&](bool) { ++saves; });
    VARNSaveLoadManager::Instance().SaveResult += count;
    run();
    LetSavesEnd();
    VARNSaveLoadManager::Instance().SaveResult -= count;
    return saves;
  }

  SkinsManager* skins = nullptr;
  MentorController* mentor = nullptr;
  SkinsSelectionPopupController* skinsScreen = nullptr;
  Carousel* carousel = nullptr;
  std::vector<std::pair<int32_t, int32_t>> classPreviews;
  int recordPreviews = 0;
  NeighbourEntry<void(int32_t, int32_t)> previewClass_{
      CharactersManagerNeighbours::PreviewCharacter,
      [this](int32_t view, int32_t id) { classPreviews.emplace_back(view, id); }};
  NeighbourEntry<void(const Engine::JsonValue&)> previewRecord_{CharactersManagerNeighbours::PreviewFirstCharacterRecord,
                                                               [this](const Engine::JsonValue&) { ++recordPreviews; }};
};

}  // namespace Quenthal::HeroCarouselTests
