/*
 * Builds a row of heroes from the selected classes, races, outfits and item levels, and plays
 * animations, faces, skills and effects on the whole row at once. Start and the race, class and
 * outfit selectors launch the Show routine, which waits for the content bundles, removes the old
 * row and has CreateHero turn each combination into a fighter. The handles in Players are the
 * shared state: a build fills them, and the button methods walk them and skip heroes that are
 * gone. Screenshots run as a separate routine that writes a PNG and waits until the file is whole.
 */
#include "tools/debug/CharactersGalleryManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/Converters.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/fighters/PlayerController.h"
#include "combat/items/WeaponController.h"
#include "combat/records/EnumSkillType.h"
#include "combat/records/FaceState.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/image/ImageEncoder.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/UIScrollArea.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Downloads = DownloadAssetsManagerSpace::DownloadAssetsManager;

// Every hero stands a tenth of a unit behind the one before it, so their
// sprites never fight over a depth.
constexpr float kDepthStep = 0.1f;
// Each hero is flattened to this depth so that it fits its step in the row: parts spread over 2
// units take 2 * 0.05 = 0.1, exactly one kDepthStep.
constexpr float kDepthScale = 0.05f;
constexpr float kCrossFade = 0.5f;
// The data values every gallery effect gets.
constexpr float kEffectValue = 3.0f;
constexpr float kEffectSecondValue = 1.0f;
constexpr float kFreezeSeconds = 10;
constexpr float kAngerDelay = 0.75f, kHurtDelay = 0.3f, kRageDelay = 0.5f;
// SelectRace casts the numbers 0 to 6 straight to the race type, so each of them has to be a valid
// race.
constexpr int32_t kRaces = 7;
// The class and outfit selectors cycle through the first seven classes
// (Archer to Boss) and the four outfits.
constexpr int32_t kSelectableClasses = 7;
constexpr int32_t kOutfits = 4;

// Missing text, a parse error and a top-level value that is not an object all give nullopt, so a
// caller that gets a value can use it as an object at once.
std::optional<Engine::JsonValue> LoadRecord(const std::string& path) {
  const std::optional<std::string> text = Engine::Resources::LoadText(path);
  if (!text) return std::nullopt;
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(*text);
  if (!parsed.ok || !parsed.value.IsObject()) return std::nullopt;
  return std::move(parsed.value);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, and a plain char may be negative.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

Downloads* ContentBundles() { return Orvandel::Core::GetService<Downloads>(); }

bool AllBundlesLoaded() {
  Downloads* bundles = ContentBundles();
  // Without a bundle service there is nothing to wait for, so the answer is true; false would keep
  // Show waiting for a load that nobody carries out.
  return !bundles || bundles->CheckAllAssetsLoaded();
}

// A selector's list: one entry steps on, wrapping at `count`; a longer
// list (or none) becomes the first value alone.
template <class T>
void StepSelection(std::vector<T>& list, int32_t count) {
  if (list.size() == 1) {
    // With a count of 7, a lone 2 becomes 3 and a lone 6 becomes (6 + 1) % 7 = 0.
    list.front() = static_cast<T>((static_cast<int32_t>(list.front()) + 1) % count);
  } else {
    // Both branches leave exactly one entry, which is why the selector methods may read front()
    // without checking for an empty list.
    list.assign(1, static_cast<T>(0));
  }
}

// A label that is not set or already destroyed is skipped, so the gallery also runs in a scene
// without these texts.
void SetText(const Engine::Handle<CharactersGalleryManager::Label>& label, const std::string& text) {
  if (CharactersGalleryManager::Label* l = label.Get()) l->SetTextDirectly(text);
}

}  // namespace

// Fills the fighters' IsCharacterGallery slot with a function that answers true. The entry is a
// member, so it is held for as long as the gallery object lives.
CharactersGalleryManager::CharactersGalleryManager()
    : galleryEntry_(FighterNeighbours::IsCharacterGallery, [] { return true; }) {}

CharactersGalleryManager::~CharactersGalleryManager() = default;

void CharactersGalleryManager::OnDestroy() { ReleaseInstance(); }

GallerySelection CharactersGalleryManager::Selection() const {
  // Values are matched to GallerySelection by position, so this order has to follow the order in
  // which that type takes them.
  return {outfitID,    character_Class, character_Race,        helmet_LVL, armour_LVL,
          weapon_LVL, additional_item_LVL, additional_characters, onlySets};
}

// ---- the scene's start and the rebuild ----

void CharactersGalleryManager::Start() {
  // Zero means that no scale was stored, and the camera then keeps its own size; an orthographic
  // size of zero would leave no visible area.
  if (SharedManager::CameraScale != 0)
    if (Engine::Camera* view = camera.Get()) view->SetOrthographicSize(SharedManager::CameraScale);
  ShowAnimationName();
  ShowSkillName();
  // These three stay empty at first because their lists may hold several values; a selector fills
  // its label once it has cut the list to one.
  SetText(currentClass, "");
  SetText(currentRace, "");
  SetText(currentOutfit, "");
  // The gallery's heroes fight nobody, but the story and tutorial must stand
  // where every hero's look is unlocked; that overwrites the player's save,
  // so only the debug menu's confirmed button asks for it.
  if (std::exchange(writeProgressOnEntry, false)) {
    // The exchange has already lowered the request, so one request is honoured once and a later
    // Start writes no progress unless it is raised again.
    StoryManager::SetLastPassedLevelMain(EntryStoryLevel);
    VARNSaveLoadManager::Instance().SetIntFromCore(TutorialStepKey, EntryTutorialStep);
    Engine::Debug::Log(fmt::format("Gallery: story level {} and tutorial step {} written", EntryStoryLevel,
                                   EntryTutorialStep));
  }
  StartRoutine(Show());
}

// Starts a further Show without stopping one that is still waiting for bundles, so several may
// reach the build one after another.
void CharactersGalleryManager::ShowTest() { StartRoutine(Show()); }

Engine::Routine CharactersGalleryManager::Show() {
  if (GameManager* fight = GameManager::Instance()) {
    // CreateHero appends to the fight's Players, so the lists are emptied first to keep the
    // previous row's heroes from staying in them.
    fight->Players.clear();
    fight->Enemies.clear();
  }
  if (Downloads* bundles = ContentBundles(); bundles && !bundles->CheckAllAssetsDownloaded()) {
    // Lowered before the download starts, since a true left over from an earlier download would
    // end the wait below at once.
    downloadFinish = false;
    // The download may finish after the gallery is destroyed. The handle then gives null and the
    // callback does nothing, where a captured raw pointer would dangle.
    Engine::Handle<CharactersGalleryManager> self(this);
    bundles->StartDownloadingAssets(
        [self] {
          if (CharactersGalleryManager* gallery = self.Get()) gallery->downloadFinish = true;
        },
        {});
    co_await Engine::WaitUntil{[this] { return downloadFinish; }};
  }
  if (!AllBundlesLoaded()) {
    // The bundle service refuses a load without its done callback; the wait
    // below is what the gallery waits on.
    if (Downloads* bundles = ContentBundles()) bundles->StartLoadingAssets([] {});
    co_await Engine::WaitUntil{[] { return AllBundlesLoaded(); }};
  }

  // From here to the log line there is no co_await, so a second Show cannot mix its heroes into a
  // half-built row; it replaces the gallery's row as a whole. Keep waits out of this stretch.
  DestroyHeroes();
  // The selection is read after the waits, so selector presses made while bundles were loading
  // already count in this build.
  GenerateCharacters(Selection(), charactersList);
  if (showRandomXCharacters) {
    // Each draw is independent: a combination can appear more than once, and X may be larger than
    // the list. An empty list builds nothing.
    for (int32_t k = 0; k < X && !charactersList.empty(); ++k)
      CreateHero(charactersList[static_cast<size_t>(
                     Engine::Random::Range(0, static_cast<int32_t>(charactersList.size())))],
                 k);
  } else {
    for (size_t k = 0; k < charactersList.size(); ++k) CreateHero(charactersList[k], static_cast<int32_t>(k));
  }
  // Counts places in the row and not finished heroes, because a skipped record leaves its place
  // empty. The scroll length covers the gaps between places: 5 places give 4 * HeroSpacing, while
  // 1 or 0 give zero.
  const int32_t heroes = showRandomXCharacters ? std::max(X, 0) : static_cast<int32_t>(charactersList.size());
  if (Engine::UIScrollArea* scroll = scrollableArea.Get())
    scroll->SetContentLength(static_cast<float>(std::max(heroes - 1, 0)) * HeroSpacing);
  Engine::Debug::Log(fmt::format("Gallery: built {} heroes", Players.size()));
  // Nothing to collect afterwards: the destroyed heroes are gone at the
  // end of the frame.
  co_await Engine::NextFrame{};
  // Raised only after the next frame has begun, so whoever sees the counter change finds the new
  // row built and the old heroes gone.
  ++buildsFinished;
}

void CharactersGalleryManager::DestroyHeroes() {
  for (const Engine::Handle<PlayerController>& hero : Players)
    if (PlayerController* h = hero.Get()) Engine::Object::Destroy(h->GetGameObject());
  Players.clear();
  // The next row's weapons have not been given their test particles. If init_particles stayed
  // true, particles() would skip ParticlesTest for them.
  toggle_particles = false;
  init_particles = false;
}

// Takes the default record of the hero's class, puts in the wanted body, outfit and items, and
// starts a fighter from it at place k. A failure before the hero exists is logged and leaves that
// place empty, while the rest of the row is still built.
void CharactersGalleryManager::CreateHero(const Character& r, int32_t k) {
  const EnumSkeleton body = SkeletonOf(r.characterClass, r.race);
  const EnumClass heroClass = GameClassOf(r.characterClass, r.race);
  // Count stands for "no such hero" in both lookups. Without this check its number would be
  // written into the record as if it were a real skeleton.
  if (body == EnumSkeleton::Count || heroClass == EnumClass::Count) {
    Engine::Debug::LogError(fmt::format("Gallery: class {} and race {} have no hero body; record {} skipped",
                                        static_cast<int>(r.characterClass), static_cast<int>(r.race), k));
    return;
  }
  const std::string recordPath =
      "DefaultJSON/default_json_save_player_" + Lower(Converters::ClassToShortPrefix(heroClass));
  std::optional<Engine::JsonValue> record = LoadRecord(recordPath);
  if (!record) {
    Engine::Debug::LogError("Gallery: the hero record " + recordPath + " cannot be read; record skipped");
    return;
  }
  // Everything not replaced here comes from the class's default record. Both numbers are written
  // as JSON strings, not as JSON numbers.
  record->Set("Skeleton", Engine::JsonValue(std::to_string(static_cast<int>(body))));
  record->Set("Outfit", Engine::JsonValue(std::to_string(r.outfitID)));
  Engine::JsonValue items = Engine::JsonValue::MakeArray();
  const std::pair<LvlEnum, const char*> slots[] = {
      {r.ArmorLvl, "/armor"}, {r.HelmetLvl, "/helmet"}, {r.WeaponLvl, "/weapon"}, {r.AdditionalLvl, "/weapon2"}};
  // The level's number names the folder and the slot names the piece: level value 3 for the armour
  // reads TestItemsFolder + "3/armor". An item that cannot be read is logged and left out, and the
  // hero is built with the others.
  for (const auto& [level, piece] : slots) {
    const std::string path = TestItemsFolder + std::to_string(static_cast<int>(level)) + piece;
    if (std::optional<Engine::JsonValue> item = LoadRecord(path)) items.Append(std::move(*item));
    else Engine::Debug::LogError("Gallery: the test item " + path + " cannot be read");
  }
  record->Set("Items", std::move(items));

  Engine::GameObject* object = Engine::Templates::Instantiate(HeroTemplate);
  PlayerController* hero = object ? object->GetComponent<PlayerController>() : nullptr;
  if (!hero) {
    Engine::Debug::LogError(std::string("Gallery: the hero template ") + HeroTemplate + " makes no hero");
    // DestroyHeroes only reaches objects listed in Players, so a template without a
    // PlayerController has to be removed here or it would stay in the scene.
    if (object) Engine::Object::Destroy(object);
    return;
  }
  hero->InitPlayer(*record, -1, false, true, true, false, false, false, false);
  // The row is laid out by the gallery, not by the fight's arena edges.
  hero->UpdateClamp = false;
  Engine::Transform* t = hero->GetTransform();
  if (Engine::GameObject* row = container.Get()) t->SetParent(row->GetTransform(), false);
  // Set after the parent because the position is local to the row: hero 3 stands at x = 3 *
  // HeroSpacing and z = 3 * 0.1 = 0.3.
  t->SetLocalPosition({HeroSpacing * static_cast<float>(k), 0, static_cast<float>(k) * kDepthStep});
  Engine::Vector3 scale = t->LocalScale();
  // Only the depth is overwritten; x and y keep the scale the hero already has.
  scale.z = kDepthScale;
  t->SetLocalScale(scale);
  if (Engine::GameObject* indicator = hero->CharacterIndicator.Get()) indicator->SetActive(false);
  if (SkeletonController* rig = hero->Skeleton.Get()) {
    rig->UpdateBlobShadow = false;
    if (Engine::GameObject* shadow = rig->BlobShadow.Get()) shadow->SetActive(false);
  }
  if (GameManager* fight = GameManager::Instance()) {
    // Every hero built overwrites Player, so after a build it is the last one in the row, while
    // Players lists them all.
    fight->Player = hero;
    fight->Players.emplace_back(hero);
  }
  Players.emplace_back(hero);
}

void CharactersGalleryManager::Update() {
  if (!isRunning) return;
  for (const auto& hero : Players)
    if (SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr) rig->Run(1);
}

// ---- the buttons ----

void CharactersGalleryManager::PlayOnAll(EnumSkeletonAnimation clip, bool once) {
  // Cross-fades each hero that still has a rig into the clip. With `once` the rig goes back to
  // Idle when its callback runs; without it the callback stays empty and no return is arranged.
  for (const auto& hero : Players) {
    SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr;
    if (!rig) continue;
    SkeletonController::AnimationCallback back;
    if (once) {
      // A rebuild may destroy the hero before its clip ends, so the callback holds a handle and
      // checks it instead of keeping the rig's pointer.
      Engine::Handle<SkeletonController> held(rig);
      back = SkeletonController::AnimationCallback([held] {
        if (SkeletonController* r = held.Get()) r->SetAnimation(EnumSkeletonAnimation::Idle);
      });
    }
    rig->SetAnimation(clip, false, false, false, 0, 1, true, Engine::PlayMode::StopAll, true, 1, kCrossFade, false,
                      back);
  }
}

void CharactersGalleryManager::idle() {
  PlayOnAll(EnumSkeletonAnimation::Idle, false);
  // Stops Update from calling Run on the rigs every frame, which would otherwise go on against the
  // idle state set here.
  isRunning = false;
  for (const auto& hero : Players)
    if (SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr) rig->Idle(false);
}

void CharactersGalleryManager::run() { PlayOnAll(EnumSkeletonAnimation::Run, false); }

void CharactersGalleryManager::block() { PlayOnAll(EnumSkeletonAnimation::BlockLoop, false); }

void CharactersGalleryManager::jump() {
  for (const auto& hero : Players)
    if (SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr) rig->Jump(false, false);
}

void CharactersGalleryManager::attack_01() {
  PlayOnAll(EnumSkeletonAnimation::Attack01, false);
  for (const auto& hero : Players)
    if (SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr)
      rig->Attack(false, EnumAttackType::None, false, true);
}

void CharactersGalleryManager::attack_02() {
  PlayOnAll(EnumSkeletonAnimation::Attack02, false);
  for (const auto& hero : Players)
    if (SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr) rig->Attack02();
}

void CharactersGalleryManager::attack_03() {
  PlayOnAll(EnumSkeletonAnimation::Attack03, false);
  for (const auto& hero : Players)
    if (SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr) rig->Attack03();
}

void CharactersGalleryManager::flip() {
  // Each hero turns from its own current side, so a row facing both ways stays mixed after a
  // press.
  for (const auto& hero : Players)
    if (SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr) rig->SetFlipX(!rig->IsFlipped);
}

void CharactersGalleryManager::blacker() {
  // One flag serves the whole row, so a press sends all heroes to the same value: 0.9 when the
  // flag is down, 0 when it is up.
  const float to = black ? 0.0f : 0.9f;
  for (const auto& hero : Players)
    if (PlayerController* h = hero.Get()) h->SetBlackOutColor(to, 0.5f);
  black = !black;
}

void CharactersGalleryManager::particles() {
  toggle_particles = !toggle_particles;
  for (const auto& hero : Players) {
    PlayerController* h = hero.Get();
    SkeletonController* rig = h ? h->Skeleton.Get() : nullptr;
    if (!rig) continue;
    WeaponController* main = rig->MainWeapon.Get();
    // ParticlesTest runs only on the first press after a build, and later presses just toggle. A
    // changed particlesType therefore shows only once the row has been rebuilt.
    if (!init_particles) {
      if (main) main->ParticlesTest(particlesType);
      if (WeaponController* second = rig->SecondWeapon.Get()) second->ParticlesTest(particlesType);
    }
    if (main) main->ToggleParticles(toggle_particles);
  }
  // Raised after the loop and not inside it, or only the first hero with a rig would get its test
  // particles.
  init_particles = true;
}

void CharactersGalleryManager::FaceOnAll(int32_t faceState, float delay) {
  for (const auto& hero : Players) {
    SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr;
    if (!rig) continue;
    // Speech is ended before the face is changed, so that a hero started by StartSpeaking does not
    // go on talking through the new expression.
    rig->StopSpeaking();
    rig->ChangeFaceState(static_cast<FaceState>(faceState), true, delay);
  }
}

void CharactersGalleryManager::SetAnger() { FaceOnAll(static_cast<int32_t>(FaceState::Anger), kAngerDelay); }
void CharactersGalleryManager::SetHurt() { FaceOnAll(static_cast<int32_t>(FaceState::Hurt), kHurtDelay); }
void CharactersGalleryManager::SetRage() { FaceOnAll(static_cast<int32_t>(FaceState::Rage), kRageDelay); }

void CharactersGalleryManager::StartSpeaking() {
  for (const auto& hero : Players)
    if (SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr) rig->StartSpeaking();
}

void CharactersGalleryManager::StopSpeaking() {
  for (const auto& hero : Players)
    if (SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr) rig->StopSpeaking();
}

void CharactersGalleryManager::UI() {
  if (Engine::GameObject* panel = buttons.Get()) panel->SetActive(!panel->ActiveSelf());
}

void CharactersGalleryManager::ScreenButton() {
  // The number moves on with each press, whether or not the shot succeeds, so quick presses write
  // to different files: Screenshot4, then Screenshot5.
  TakeScreenshot("Screenshot" + std::to_string(lastScreenshot));
  ++lastScreenshot;
}

void CharactersGalleryManager::SetAnimation() { PlayOnAll(animation, true); }

void CharactersGalleryManager::SelectAnimation() {
  // Only moves the choice on, returning to 0 after the last clip; SetAnimation is what plays it.
  animation = static_cast<EnumSkeletonAnimation>((static_cast<int32_t>(animation) + 1) % AnimationCount);
  ShowAnimationName();
}

void CharactersGalleryManager::SetSkill() {
  for (const auto& hero : Players)
    if (SkeletonController* rig = hero ? hero->Skeleton.Get() : nullptr) rig->UseSkillX(skill % SkillCount);
}

void CharactersGalleryManager::SelectSkill() {
  // The counter itself is not wrapped here. SetSkill and ShowSkillName both reduce it with %
  // SkillCount, and they have to agree or the label would name another skill than the one used.
  ++skill;
  ShowSkillName();
}

void CharactersGalleryManager::Freeze() {
  // The gallery has no opponent, so each hero is handed to its own Freeze; EffectOnAll likewise
  // passes the hero for both fighters.
  for (const auto& hero : Players)
    if (PlayerController* h = hero.Get()) h->Freeze(h, kFreezeSeconds);
}

void CharactersGalleryManager::EffectOnAll(EnumEffect kind) {
  EffectsFactory* factory = EffectsFactory::Instance();
  if (!factory) {
    Engine::Debug::LogError("Gallery: the scene has no effects factory; no effect made");
    return;
  }
  const EffectData data{kEffectValue, kEffectSecondValue};
  for (const auto& hero : Players)
    if (PlayerController* h = hero.Get()) factory->CreateEffect(kind, h, h, &data, false);
}

void CharactersGalleryManager::Stun() {
  // The stun also becomes the stored choice, so a later PlayEffect repeats it; Bleeding leaves
  // that choice untouched.
  effect = EnumEffect::Stun;
  PlayEffect();
}

void CharactersGalleryManager::PlayEffect() { EffectOnAll(effect); }

void CharactersGalleryManager::Bleeding() { EffectOnAll(EnumEffect::Bleeding); }

void CharactersGalleryManager::SelectRace() {
  StepSelection(character_Race, kRaces);
  ShowTest();
  SetText(currentRace, std::string(EnumName(character_Race.front())));
}

void CharactersGalleryManager::SelectClass() {
  StepSelection(character_Class, kSelectableClasses);
  ShowTest();
  SetText(currentClass, std::string(EnumName(character_Class.front())));
}

void CharactersGalleryManager::SelectOutfits() {
  // Steps through outfits 0, 1, 2, 3 and back to 0. A list with several outfits, or none, starts
  // at 0.
  StepSelection(outfitID, kOutfits);
  ShowTest();
  SetText(currentOutfit, std::to_string(outfitID.front()));
}

void CharactersGalleryManager::ShowAnimationName() { SetText(currentAnimation, std::string(EnumName(animation))); }

void CharactersGalleryManager::ShowSkillName() {
  SetText(currentSkill, std::string(EnumName(static_cast<EnumSkillType>(skill % SkillCount))));
}

// ---- screenshots ----

std::filesystem::path CharactersGalleryManager::ScreenshotPath(const std::string& name) {
  // Without a running engine the folder is empty and the result is a relative path, such as
  // "Screenshot0.png" in the working directory.
  const Engine::Runtime* runtime = Engine::Runtime::Current();
  const std::filesystem::path folder = runtime ? runtime->DataFolder() : std::filesystem::path();
  return folder / (name + ".png");
}

void CharactersGalleryManager::TakeScreenshot(const std::string& name) { StartRoutine(Screenshot(name)); }

// Removes an old file of that name, writes the last drawn frame as a PNG and waits until the file
// is complete. The name is taken by value because the routine outlives the call: a reference could
// point to a string that is gone when it resumes.
Engine::Routine CharactersGalleryManager::Screenshot(std::string name) {
  const std::filesystem::path path = ScreenshotPath(name);
  int32_t frames = 0;
  // Each wait is an end of frame; the whole shot gets ScreenshotFrameLimit
  // of them, so a file that cannot go or never comes ends it.
  auto giveUp = [&frames] { return ++frames > ScreenshotFrameLimit; };
  std::error_code error;
  // An old picture has to go first, or the check at the end could take it for the new one. The
  // error_code overloads keep file system errors from throwing out of the routine.
  if (std::filesystem::exists(path, error)) {
    std::filesystem::remove(path, error);
    while (std::filesystem::exists(path, error)) {
      if (giveUp()) {
        Engine::Debug::LogError("Gallery: screenshot " + name + " failed");
        co_return;
      }
      co_await Engine::WaitForEndOfFrame{};
      std::filesystem::remove(path, error);
    }
  }
  co_await Engine::WaitForEndOfFrame{};
  // This wait does not pass through giveUp, so it is counted by hand to keep the whole shot within
  // one frame limit.
  ++frames;
  // The frame just drawn: the window's picture, or a blank one headless.
  Engine::ScreenPicture picture = Engine::ScreenCapture::LastFrame();
  std::optional<std::vector<uint8_t>> png = Engine::ImageEncoder::EncodePng(picture.width, picture.height, picture.rgba);
  // The bytes stay in the member after the routine ends, until the next shot replaces them. If
  // encoding fails they are empty.
  shareScreenshotBytes = png ? std::move(*png) : std::vector<uint8_t>();
  {
    // The inner scope closes the stream, and so flushes it, before the loop below begins to look
    // at the file's size.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(shareScreenshotBytes.data()),
              static_cast<std::streamsize>(shareScreenshotBytes.size()));
  }
  // The file is whole once it exists and its size holds for two checks.
  std::optional<uintmax_t> lastSize;
  for (;;) {
    if (giveUp()) {
      Engine::Debug::LogError("Gallery: screenshot " + name + " failed");
      co_return;
    }
    co_await Engine::WaitForEndOfFrame{};
    // After a failed encoding the loop keeps coming back here until giveUp reports the failure, so
    // the empty file is not announced as saved.
    if (!png || !std::filesystem::is_regular_file(path, error)) continue;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) continue;
    // For a picture of 5000 bytes, sizes read as 2000, 5000, 5000 end the loop at the third check.
    // Two equal sizes are not enough if they differ from the number of bytes written.
    if (lastSize && *lastSize == size && size == shareScreenshotBytes.size()) break;
    lastSize = size;
  }
  Engine::Debug::Log("Gallery: saved " + name + ".png");
}

}  // namespace Quenthal
