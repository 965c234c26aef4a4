#pragma once
// The developer characters gallery: the controller of the scene
// "CharactersGallery", reached from the debug menu. It builds a row of hero
// rigs, one per combination of its outfit, class, race and item-level lists,
// plays animations, skills, faces and status effects on all of them at
// once, and saves PNG screenshots of the screen into the data folder.
//
// Rules it keeps:
//   - The heroes register with the scene's fight manager as if fighting;
//     while the gallery exists nobody dies (it fills the fighters' gallery
//     slot).
//   - Every rebuild destroys and makes every hero again (the particle
//     toggles start over); the selections, `black` and `isRunning` stay.
//   - Entering writes story level 100 and tutorial step 7 into the player's
//     save only when the debug menu's confirmed button asked for it
//     (writeProgressOnEntry); any other way in changes no save.
//   - A screenshot that cannot replace its file, or whose file never
//     appears whole, gives up after ScreenshotFrameLimit frames with an
//     error line.
// Instance is set when created and cleared when destroyed. Main thread.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/ItemStatEnums.h"
#include "combat/effects/EffectBase.h"
#include "combat/records/EnumSkeletonAnimation.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "tools/debug/CharactersGalleryRecords.h"

namespace Engine {
class Camera;
class GameObject;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PlayerController;

class CharactersGalleryManager : public ::Engine::Behaviour,
                                 public ::Engine::SceneSingleton<CharactersGalleryManager> {
 public:
  using Label = Orvandel::Localization::TextMeshOutline;

  // Heroes stand this far apart in the row.
  static constexpr float HeroSpacing = 400;
  static constexpr int32_t AnimationCount = static_cast<int32_t>(EnumSkeletonAnimation::Count_Player_Animations);
  static constexpr int32_t SkillCount = 66;
  // The story level and tutorial step a confirmed entry writes.
  static constexpr int32_t EntryStoryLevel = 100;
  static constexpr const char* TutorialStepKey = "currentTutorialFightAndInventoryStep";
  static constexpr int32_t EntryTutorialStep = 7;
  // A screenshot's frames from its start to giving up.
  static constexpr int32_t ScreenshotFrameLimit = 60;
  static constexpr const char* HeroTemplate = "Prefabs/Players/Player";
  static constexpr const char* TestItemsFolder = "JSONs/_Knight_Test/Level";

  // Set by the debug menu's gallery button once its player confirmed; the
  // next entry writes the story level and tutorial step and clears it.
  static inline bool writeProgressOnEntry = false;

  CharactersGalleryManager();
  ~CharactersGalleryManager() override;

  // ---- the settings of the scene ----
  std::vector<int32_t> outfitID;
  std::vector<ClassEnum> character_Class;
  std::vector<RaceEnum> character_Race;
  std::vector<LvlEnum> helmet_LVL;
  std::vector<LvlEnum> armour_LVL;
  std::vector<LvlEnum> weapon_LVL;
  std::vector<LvlEnum> additional_item_LVL;
  std::vector<Character> additional_characters;
  bool showRandomXCharacters = false;
  int32_t X = 0;
  bool onlySets = false;
  EnumSkeletonAnimation animation = EnumSkeletonAnimation::Attack01;
  int32_t skill = 0;
  Engine::Handle<Engine::GameObject> container;
  Engine::Handle<Engine::UIScrollArea> scrollableArea;
  Engine::Handle<Engine::GameObject> buttons;
  bool isRunning = false;
  Engine::Handle<Engine::Camera> camera;
  Engine::Handle<Engine::Camera> cameraBG;
  EnumDamageType particlesType = EnumDamageType::Arcane;
  EnumEffect effect = EnumEffect::FireField;
  Engine::Handle<Label> currentAnimation;
  Engine::Handle<Label> currentSkill;
  Engine::Handle<Label> currentClass;
  Engine::Handle<Label> currentRace;
  Engine::Handle<Label> currentOutfit;

  // ---- what runs ----
  std::vector<Character> charactersList;
  std::vector<Engine::Handle<PlayerController>> Players;
  bool downloadFinish = false;
  bool black = false;
  bool toggle_particles = false;
  bool init_particles = false;
  // The last screenshot's PNG bytes.
  std::vector<uint8_t> shareScreenshotBytes;
  int32_t lastScreenshot = 1;
  // Rebuilds finished since the scene started (a rebuild waits for the
  // content bundles, so its heroes come frames later).
  int32_t buildsFinished = 0;

  // ---- the button handlers, each on every hero ----
  void idle();
  void run();
  void block();
  void jump();
  void attack_01();
  void attack_02();
  void attack_03();
  void flip();
  void blacker();
  void particles();
  void SetAnger();
  void SetHurt();
  void SetRage();
  void StartSpeaking();
  void StopSpeaking();
  void UI();
  void ScreenButton();
  void SetAnimation();
  void SelectAnimation();
  void SetSkill();
  void SelectSkill();
  void Freeze();
  void Stun();
  void PlayEffect();
  void Bleeding();
  void SelectRace();
  void SelectClass();
  void SelectOutfits();
  void ShowTest();

  // The selection as the record generation reads it.
  GallerySelection Selection() const;
  // Where a screenshot of that name goes: the data folder's "<name>.png".
  static std::filesystem::path ScreenshotPath(const std::string& name);
  // Takes the screenshot of that name (a routine across frames).
  void TakeScreenshot(const std::string& name);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Routine Show();
  Engine::Routine Screenshot(std::string name);
  void CreateHero(const Character& record, int32_t position);
  void DestroyHeroes();
  void PlayOnAll(EnumSkeletonAnimation clip, bool once);
  void FaceOnAll(int32_t faceState, float delay);
  void EffectOnAll(EnumEffect kind);
  void ShowAnimationName();
  void ShowSkillName();

  NeighbourEntry<bool()> galleryEntry_;
  static inline ::Engine::RunWide runWide_{writeProgressOnEntry};
};

}  // namespace Quenthal
