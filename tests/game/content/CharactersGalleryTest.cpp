// The developer characters gallery: its records (order, counts, classes and
// bodies), the scene reached from the hub with its heroes standing in the
// fight manager, the selectors, the particle toggle, what entering writes
// into the save, the screenshots and their failure, and the way back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/popups/EnumPopup.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/fighters/PlayerController.h"
#include "combat/items/WeaponController.h"
#include "combat/records/EnumSkillType.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/image/ImageDecoder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/GameContent.h"
#include "game/content/CharactersGalleryContent.h"
#include "game/content/GameScenes.h"
#include "state/SharedManager.h"
#include "tests/support/LogCapture.h"
#include "tools/debug/CharactersGalleryManager.h"
#include "tools/debug/CharactersGalleryRecords.h"
#include "tools/debug/VARNDebugManager.h"

namespace {

using namespace Quenthal;
using L = LvlEnum;

// ---- the records ----

TEST(CharactersGalleryRecords, GenerationNestsOutfitClassRaceAndLevelsInThatOrder) {
  // With onlySets one level dresses the whole hero: it is taken from the helmet list and copied to
  // the other three slots. One outfit, one class, two races and two helmet levels give 1 x 1 x 2 x
  // 2 = 4 records.
  GallerySelection sets;
  sets.outfitID = {0};
  sets.character_Class = {ClassEnum::Warrior};
  sets.character_Race = {RaceEnum::Human, RaceEnum::Orc};
  sets.helmet_LVL = {L::LVL1, L::LVL5};
  // Levels 2 and 3 appear in no expected record, which shows that these three lists are ignored
  // while onlySets is on.
  sets.armour_LVL = sets.weapon_LVL = sets.additional_item_LVL = {L::LVL2, L::LVL3};
  sets.onlySets = true;
  std::vector<Character> records;
  GenerateCharacters(sets, records);
  const std::vector<Character> expected = {
      {0, RaceEnum::Human, ClassEnum::Warrior, L::LVL1, L::LVL1, L::LVL1, L::LVL1},
      {0, RaceEnum::Human, ClassEnum::Warrior, L::LVL5, L::LVL5, L::LVL5, L::LVL5},
      {0, RaceEnum::Orc, ClassEnum::Warrior, L::LVL1, L::LVL1, L::LVL1, L::LVL1},
      {0, RaceEnum::Orc, ClassEnum::Warrior, L::LVL5, L::LVL5, L::LVL5, L::LVL5},
  };
  // The vectors are compared element by element, so a change in the nesting order fails here even
  // when the same four heroes come out.
  EXPECT_EQ(records, expected);

  // Every slot on its own: two levels each give 2^4 heroes, the helmet
  // outermost of the slots and the additional item innermost; the extra
  // records come last. A rebuild starts from an empty list.
  GallerySelection all;
  all.outfitID = {2};
  all.character_Class = {ClassEnum::Mage};
  all.character_Race = {RaceEnum::Drow};
  all.helmet_LVL = all.armour_LVL = all.weapon_LVL = all.additional_item_LVL = {L::LVL1, L::LVL2};
  Character extra;
  extra.characterClass = ClassEnum::Boss;
  all.additional_characters = {extra};
  // records still holds the four heroes of the first call. The count of 17, sixteen combinations
  // and one extra, holds only if the call clears the list first.
  GenerateCharacters(all, records);
  // The index reads as a binary number: helmet 8, armour 4, weapon 2, additional item 1. Record 7
  // is 0111, so its helmet is still LVL1, and record 8 is 1000, where the helmet moves to LVL2 and
  // the armour is back at LVL1.
  ASSERT_EQ(records.size(), 17u);
  EXPECT_EQ(records[1].AdditionalLvl, L::LVL2);
  EXPECT_EQ(records[1].WeaponLvl, L::LVL1);
  EXPECT_EQ(records[2].WeaponLvl, L::LVL2);
  EXPECT_EQ(records[4].ArmorLvl, L::LVL2);
  EXPECT_EQ(records[7].HelmetLvl, L::LVL1);
  EXPECT_EQ(records[8].HelmetLvl, L::LVL2);
  EXPECT_EQ(records[8].ArmorLvl, L::LVL1);
  EXPECT_EQ(records.back(), extra);

  // One empty list makes the whole product empty, but the additional characters do not depend on
  // it and are still added.
  all.character_Race.clear();
  GenerateCharacters(all, records);
  EXPECT_EQ(records, std::vector<Character>{extra});
}

// A boss has no class of its own: its race decides, so Undead fights as Mage, Drow as Archer and
// Orc as WeaponShield. Numbers made by cast, class 9 or race 7, give Count from both functions,
// even when the other half of the pair is valid.
TEST(CharactersGalleryRecords, ClassesAndRacesPickTheGameClassAndBody) {
  struct Case {
    ClassEnum c;
    RaceEnum r;
    EnumClass heroClass;
    EnumSkeleton body;
  };
  for (const Case& k : {
           Case{ClassEnum::Warrior, RaceEnum::Human, EnumClass::WeaponShield, EnumSkeleton::HumanMale},
           Case{ClassEnum::Archer, RaceEnum::Chaos, EnumClass::Archer, EnumSkeleton::ChaosFemale},
           Case{ClassEnum::Boss, RaceEnum::Undead, EnumClass::Mage, EnumSkeleton::UndeadBoss},
           Case{ClassEnum::Boss, RaceEnum::Drow, EnumClass::Archer, EnumSkeleton::DrowBoss},
           Case{ClassEnum::Boss, RaceEnum::Orc, EnumClass::WeaponShield, EnumSkeleton::OrcBoss},
           Case{ClassEnum::Paladin, RaceEnum::Human, EnumClass::Paladin, EnumSkeleton::HumanMale5},
           Case{ClassEnum::Paladin, RaceEnum::Beast, EnumClass::Paladin, EnumSkeleton::BeastMale},
           Case{ClassEnum::Shinobi, RaceEnum::Human, EnumClass::Shinobi, EnumSkeleton::HumanMale6},
           Case{ClassEnum::Shinobi, RaceEnum::Demon, EnumClass::Shinobi, EnumSkeleton::DemonFemale2},
           Case{ClassEnum::Reaper, RaceEnum::Beast, EnumClass::Reaper, EnumSkeleton::BeastMale4},
           Case{static_cast<ClassEnum>(9), RaceEnum::Human, EnumClass::Count, EnumSkeleton::Count},
           Case{ClassEnum::Boss, static_cast<RaceEnum>(7), EnumClass::Count, EnumSkeleton::Count},
       }) {
    // The last digit of the trace is the race and the digits before it the class, so a failure
    // names its row: the Boss row with race 7 ends in 7.
    SCOPED_TRACE(static_cast<int>(k.c) * 10 + static_cast<int>(k.r));
    EXPECT_EQ(GameClassOf(k.c, k.r), k.heroClass);
    EXPECT_EQ(SkeletonOf(k.c, k.r), k.body);
  }
}

// ---- the scene ----

// The game started offline, the hub reached, then the gallery through a
// scene change, as the debug menu's button makes it.
class CharactersGalleryScene : public ::testing::Test {
 protected:
  // The order matters: the reset comes before the offline flag, so it cannot wipe it, and the
  // content is registered before the first scene is loaded. The scene manager is asked for after
  // one frame, and Change needs that pointer.
  void SetUp() override {
    Engine::RunWideState::Reset();
    SharedManager::IsOfflineGameMode = true;
    RegisterGameContent();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(kFirstScene));
    host.Step();
    scenes = VARNScenesManager::Instance();
    ASSERT_NE(scenes, nullptr);
    Change(kHubScene);
  }
  // Googletest runs this even after a test stopped at an ASSERT, and before the host member is
  // destroyed.
  void TearDown() override { Engine::RunWideState::Reset(); }

  // A failed ASSERT in here leaves only this function, and the calling test goes on unless it
  // checks for fatal failures itself.
  void Change(const std::string& scene) {
    scenes->LoadLevel(scene);
    ASSERT_TRUE(host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, 400)) << scene;
  }
  // Into the gallery, its first build done.
  CharactersGalleryManager* Enter() {
    // This function returns a value, so it can't use the ASSERT macros, which need a void
    // function. It records the failure with EXPECT and can return null, which is why callers
    // assert on the result before they use it.
    Change(kCharactersGalleryScene);
    CharactersGalleryManager* gallery = CharactersGalleryManager::Instance();
    EXPECT_NE(gallery, nullptr);
    if (gallery) {
      EXPECT_TRUE(host.RunUntil([gallery] { return gallery->buildsFinished > 0; }, 100));
    }
    return gallery;
  }
  // Callers read buildsFinished before they trigger a rebuild and pass that number plus one. A
  // build that had already finished can then not end the wait.
  bool Rebuilt(CharactersGalleryManager* gallery, int32_t builds) {
    return host.RunUntil([gallery, builds] { return gallery->buildsFinished >= builds; }, 100);
  }
  // Empty references are skipped, so the size of the result counts heroes that exist, not entries
  // in Players.
  static std::vector<PlayerController*> Heroes(const CharactersGalleryManager& gallery) {
    std::vector<PlayerController*> out;
    for (const auto& hero : gallery.Players)
      if (hero) out.push_back(hero.Get());
    return out;
  }
  // Raises the click event directly, without a pointer position or a hit test. The path must lead
  // to an object that carries a UIItem.
  static void Tap(const char* path) {
    Engine::GameObject* object = Engine::GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<Engine::UIItem>()->OnClick.Raise();
  }

  // A frame lasts 0.05 seconds of game time, so twenty frames make one second.
  Engine::TestHost host{{.frameTime = 0.05f}};
  VARNScenesManager* scenes = nullptr;
  Testing::LogCapture log;
};

TEST_F(CharactersGalleryScene, TheFirstHeroStandsInTheFightManagerWithoutAFightOrASaveChange) {
  // Read before entering, so that the last check on the story level compares with the save as it
  // was.
  const int32_t storyLevel = StoryManager::LastPassedLevelMain();
  CharactersGalleryManager* gallery = Enter();
  ASSERT_NE(gallery, nullptr);
  EXPECT_TRUE(log.Contains("Gallery: built 1 heroes"));
  const std::vector<PlayerController*> heroes = Heroes(*gallery);
  ASSERT_EQ(heroes.size(), 1u);
  PlayerController* hero = heroes[0];
  SkeletonController* rig = hero->Skeleton.Get();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->Type, EnumClass::WeaponShield);
  EXPECT_TRUE(hero->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(hero->GetTransform()->Parent(), gallery->container->GetTransform());
  EXPECT_FLOAT_EQ(hero->GetTransform()->LocalScale().z, 0.05f);
  EXPECT_FALSE(rig->UpdateBlobShadow);
  // The gallery's camera sees the hero: its feet and head lie in the view.
  Engine::Camera* view = gallery->camera.Get();
  ASSERT_NE(view, nullptr);
  const Engine::Vector3 feet = view->WorldToScreenPoint(hero->GetTransform()->Position());
  // The feet must lie within the width and between a fifth and three fifths of the height: on a
  // screen 1000 pixels high, between 200 and 600.
  EXPECT_GT(feet.x, 0);
  EXPECT_LT(feet.x, Engine::Screen::Width());
  EXPECT_GT(feet.y, Engine::Screen::Height() * 0.2f);
  EXPECT_LT(feet.y, Engine::Screen::Height() * 0.6f);

  GameManager* fight = GameManager::Instance();
  ASSERT_NE(fight, nullptr);
  ASSERT_EQ(fight->Players.size(), 1u);
  EXPECT_EQ(fight->Players[0].Get(), hero);
  EXPECT_EQ(fight->Player.Get(), hero);
  EXPECT_FALSE(fight->isGameStarted);
  // The hook may be unset, so it is tested before it is called.
  EXPECT_TRUE(FighterNeighbours::IsCharacterGallery && FighterNeighbours::IsCharacterGallery());
  // Standing still after a few seconds: on the floor, not fighting.
  host.StepSeconds(3);
  // Three seconds give a hero without a floor time to fall far from 0. The slack of 5 units allows
  // for small movement.
  EXPECT_NEAR(hero->GetTransform()->LocalPosition().y, 0, 5);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), storyLevel);

  // The five read-outs: the animation and skill named, the rest empty.
  EXPECT_EQ(gallery->currentAnimation->TextMesh()->Text(), "Attack01");
  EXPECT_EQ(gallery->currentSkill->TextMesh()->Text(), std::string(EnumName(static_cast<EnumSkillType>(0))));
  EXPECT_EQ(gallery->currentClass->TextMesh()->Text(), "");
}

TEST_F(CharactersGalleryScene, OnlyTheDebugMenusConfirmedEntryWritesTheStoryLevelAndTutorialStep) {
  // The flag is static, so it can be armed before the gallery exists. The entry uses it up, as the
  // check for false further down shows.
  CharactersGalleryManager::writeProgressOnEntry = true;
  ASSERT_NE(Enter(), nullptr);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 100);
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore(CharactersGalleryManager::TutorialStepKey, 0), 7);
  EXPECT_FALSE(CharactersGalleryManager::writeProgressOnEntry);
  // Back and in again, unconfirmed: nothing is written.
  Tap("CharactersGallery/Back");
  ASSERT_TRUE(host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, 400));
  EXPECT_EQ(scenes->currentSceneName, kHubScene);
  // 3 differs from the 100 that a confirmed entry writes, so a second write could not go
  // unnoticed.
  StoryManager::SetLastPassedLevelMain(3);
  ASSERT_NE(Enter(), nullptr);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 3);
}

// The debug menu's gallery button, confirmed while another change runs:
// the scene manager drops that change, so nothing may stay armed for a
// later entry that nobody confirmed. Confirmed again with no change
// running, the entry writes.
TEST_F(CharactersGalleryScene, AConfirmedEntryThatTheSceneManagerDropsArmsNoWrite) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  ASSERT_NE(popups, nullptr);
  popups->ShowDebugMenu();
  // The menu and its popup may not exist in the first frames, hence the null checks. The wait also
  // covers the opening animation, so that the click comes on a settled popup.
  ASSERT_TRUE(host.RunUntil(
      [] {
        VARNDebugManager* menu = VARNDebugManager::Instance();
        PopupController* popup = menu ? menu->popupController.Get() : nullptr;
        return popup && popup->IsVisible() && !popup->IsWhileAnimation();
      },
      200));
  // Goes the player's way: the gallery button, then the Confirmation popup once it is in front and
  // at rest, then its Confirm item. The debug menu must already be open. Callers wrap it in
  // ASSERT_NO_FATAL_FAILURE because its own ASSERTs leave only the lambda.
  const auto confirm = [&] {
    VARNDebugManager::Instance()->buttonCharactersGallery->SimulateClick();
    ASSERT_TRUE(host.RunUntil(
        [popups] {
          PopupController* popup = popups->GetCurrentPopup();
          return popup && popup->Type == EnumPopup::Confirmation && popup->IsVisible() && !popup->IsWhileAnimation();
        },
        200));
    Engine::Transform* answer = popups->GetCurrentPopup()->Content->GetTransform()->Find("Confirm");
    ASSERT_NE(answer, nullptr);
    answer->GetGameObject()->GetComponent<Engine::UIItem>()->SimulateClick();
  };

  StoryManager::SetLastPassedLevelMain(3);
  // Setting the flag by hand stands in for a running change. It has to be cleared again before
  // Enter, whose wait ends only when the flag is false.
  VARNScenesManager::IsWhileChangingScene = true;
  ASSERT_NO_FATAL_FAILURE(confirm());
  VARNScenesManager::IsWhileChangingScene = false;
  // Leaves a second for a change that was delayed instead of dropped to show itself.
  host.StepSeconds(1);
  EXPECT_EQ(scenes->currentSceneName, kHubScene) << "the change was dropped";
  EXPECT_FALSE(CharactersGalleryManager::writeProgressOnEntry);
  ASSERT_NE(Enter(), nullptr);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 3) << "an unconfirmed entry writes nothing";

  // The unconfirmed entry ended in the gallery, so the hub and the debug menu have to be brought
  // up again before the second confirmation.
  Change(kHubScene);
  popups->ShowDebugMenu();
  ASSERT_TRUE(host.RunUntil([] { return VARNDebugManager::Instance() != nullptr; }, 200));
  host.StepSeconds(1);
  ASSERT_NO_FATAL_FAILURE(confirm());
  // Both conditions are needed: before the change begins the flag is false as well, and waiting
  // for it alone could end at once.
  ASSERT_TRUE(host.RunUntil([this] { return scenes->currentSceneName == kCharactersGalleryScene &&
                                            !VARNScenesManager::IsWhileChangingScene; },
                            400));
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 100);
  EXPECT_FALSE(CharactersGalleryManager::writeProgressOnEntry);
}

TEST_F(CharactersGalleryScene, MatchingSetsBuildARowThatScrolls) {
  CharactersGalleryManager* gallery = Enter();
  ASSERT_NE(gallery, nullptr);
  gallery->onlySets = true;
  gallery->character_Race = {RaceEnum::Human, RaceEnum::Orc};
  gallery->helmet_LVL = {L::LVL1, L::LVL5};
  // Taken before the tap, so that the wait below is for the build this tap starts.
  const int32_t builds = gallery->buildsFinished;
  Tap("CharactersGallery/Buttons/ShowTest");
  ASSERT_TRUE(Rebuilt(gallery, builds + 1));
  EXPECT_TRUE(log.Contains("Gallery: built 4 heroes"));
  const std::vector<PlayerController*> heroes = Heroes(*gallery);
  ASSERT_EQ(heroes.size(), 4u);
  // Heroes stand 400 units apart from 0: 0, 400, 800 and 1200.
  for (size_t k = 0; k < heroes.size(); ++k)
    EXPECT_FLOAT_EQ(heroes[k]->GetTransform()->LocalPosition().x, 400.0f * static_cast<float>(k));
  // The old hero went with the rebuild; the manager holds the new four.
  host.Step();
  EXPECT_EQ(GameManager::Instance()->Players.size(), 4u);
  // The scroll length is the distance from the first hero to the last, 3 x 400 = 1200, not 400 for
  // each of the four.
  EXPECT_FLOAT_EQ(gallery->scrollableArea->ContentLength(), 1200);
  gallery->scrollableArea->SetValue(1);
  // At the end of the scroll the container has moved left by the full length, which puts the last
  // hero, at 1200 within it, where the first one stood.
  EXPECT_FLOAT_EQ(gallery->container->GetTransform()->LocalPosition().x, -1200);
}

TEST_F(CharactersGalleryScene, TheClassSelectorCyclesArcherToBossAndRebuilds) {
  CharactersGalleryManager* gallery = Enter();
  ASSERT_NE(gallery, nullptr);
  struct Case {
    std::vector<ClassEnum> before;
    ClassEnum after;
  };
  // The last case holds two classes at once: the selector then starts over at Archer instead of
  // going on from Mage, and leaves a single class in the list.
  for (const Case& c : {Case{{ClassEnum::Boss}, ClassEnum::Archer}, Case{{ClassEnum::Archer}, ClassEnum::Mage},
                        Case{{ClassEnum::Mage, ClassEnum::Reaper}, ClassEnum::Archer}}) {
    gallery->character_Class = c.before;
    const int32_t builds = gallery->buildsFinished;
    gallery->SelectClass();
    EXPECT_EQ(gallery->character_Class, std::vector<ClassEnum>{c.after});
    EXPECT_EQ(gallery->currentClass->TextMesh()->Text(), std::string(EnumName(c.after)));
    ASSERT_TRUE(Rebuilt(gallery, builds + 1));
    ASSERT_EQ(gallery->Players.size(), 1u);
    // The race list has not been touched so far, so the built hero is expected with the game class
    // of a Human.
    EXPECT_EQ(gallery->Players[0]->Skeleton->Type, GameClassOf(c.after, RaceEnum::Human));
  }
  gallery->character_Race = {RaceEnum::Chaos};
  gallery->SelectRace();
  EXPECT_EQ(gallery->character_Race, std::vector<RaceEnum>{RaceEnum::Beast});
  // Outfit 3 is followed by 0, so the selector wraps around.
  gallery->outfitID = {3};
  gallery->SelectOutfits();
  EXPECT_EQ(gallery->outfitID, std::vector<int32_t>{0});
  EXPECT_EQ(gallery->currentOutfit->TextMesh()->Text(), "0");
}

TEST_F(CharactersGalleryScene, TheFirstParticlesPressCreatesAndShowsTheSecondHides) {
  CharactersGalleryManager* gallery = Enter();
  ASSERT_NE(gallery, nullptr);
  WeaponController* weapon = gallery->Players[0]->Skeleton->MainWeapon.Get();
  ASSERT_NE(weapon, nullptr);
  Engine::GameObject* particles = weapon->ParticleContainer.Get();
  ASSERT_NE(particles, nullptr);
  // The container may already have children, so the test compares counts instead of expecting an
  // empty one.
  const size_t before = particles->GetTransform()->ChildCount();
  Tap("CharactersGallery/Buttons/particles");
  host.Step();
  const size_t created = particles->GetTransform()->ChildCount();
  EXPECT_GT(created, before);
  EXPECT_TRUE(particles->ActiveSelf());
  Tap("CharactersGallery/Buttons/particles");
  host.Step();
  // The second press only switches the container off. The same count shows that nothing was
  // created again or destroyed.
  EXPECT_EQ(particles->GetTransform()->ChildCount(), created);
  EXPECT_FALSE(particles->ActiveSelf());
}

TEST_F(CharactersGalleryScene, AScreenshotIsAScreenSizedPngInTheDataFolder) {
  CharactersGalleryManager* gallery = Enter();
  ASSERT_NE(gallery, nullptr);
  Tap("CharactersGallery/Buttons/ScreenButton");
  // The counter already holds the number for the next picture, while Screenshot1 is still being
  // saved over the following frames.
  EXPECT_EQ(gallery->lastScreenshot, 2);
  ASSERT_TRUE(host.RunUntil([this] { return log.Contains("Gallery: saved Screenshot1.png"); }, 30));
  const std::filesystem::path file = CharactersGalleryManager::ScreenshotPath("Screenshot1");
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep the compiler from reading this line as a
  // function declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, gallery->shareScreenshotBytes);
  Engine::DecodedImage picture;
  std::string error;
  ASSERT_TRUE(Engine::ImageDecoder::Decode(bytes, picture, error)) << error;
  EXPECT_EQ(picture.width, Engine::Screen::Width());
  EXPECT_EQ(picture.height, Engine::Screen::Height());
  // A second visit numbers from 1 again and replaces the file.
  std::filesystem::resize_file(file, 10);
  Tap("CharactersGallery/Back");
  ASSERT_TRUE(host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, 400));
  // The pointer is fetched again because the earlier gallery belonged to the scene that was left.
  gallery = Enter();
  ASSERT_NE(gallery, nullptr);
  // The line from the first save is still in the capture and would end the wait below before the
  // new file is written.
  log.Clear();
  gallery->ScreenButton();
  ASSERT_TRUE(host.RunUntil([this] { return log.Contains("Gallery: saved Screenshot1.png"); }, 30));
  // The file was cut to 10 bytes, so the full size proves that it was written again and not just
  // left in place.
  EXPECT_EQ(std::filesystem::file_size(file), gallery->shareScreenshotBytes.size());
}

TEST_F(CharactersGalleryScene, AScreenshotWhoseFileCannotBeReplacedFailsAfterSixtyFrames) {
  CharactersGalleryManager* gallery = Enter();
  ASSERT_NE(gallery, nullptr);
  // A folder in the picture's place, with something in it, cannot be deleted.
  const std::filesystem::path blocked = CharactersGalleryManager::ScreenshotPath("Screenshot1");
  std::filesystem::create_directories(blocked);
  // The temporary stream closes at the end of this statement, so the file is in the folder before
  // the button is pressed.
  std::ofstream(blocked / "keep.txt") << "x";
  gallery->ScreenButton();
  // The two steps bracket the limit: at 60 frames, no failure may be logged after 58, and it must
  // be there after 62.
  host.Step(CharactersGalleryManager::ScreenshotFrameLimit - 2);
  EXPECT_FALSE(log.Contains("Gallery: screenshot Screenshot1 failed"));
  host.Step(4);
  // Exactly one error: the failure is reported once and not again in the frames after the limit.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "Gallery: screenshot Screenshot1 failed"), 1u);
  EXPECT_FALSE(log.Contains("Gallery: saved Screenshot1.png"));
  // A folder left here would block Screenshot1 in later runs. Only EXPECT checks stand between its
  // creation and this line, so a failed check does not skip the removal.
  std::filesystem::remove_all(blocked);
}

}  // namespace
