// The rig's face: its moods with their in-between sprites, blinking and the
// speaking mouth, and the face sprites a rig's collection holds.
#include <algorithm>
#include <iterator>
#include <map>

#include <fmt/format.h>

#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ArmorEffect_Lightning.h"
#include "combat/rig/RigTable.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal {

namespace {

// The position in this list is also the picture's cell in the face strip that AddFaceSprites cuts:
// Default is 0 and Rage is 4. Reordering the moods without reordering the pictures would show the
// wrong faces.
constexpr FaceState kMoods[] = {FaceState::Default, FaceState::EyesClosed, FaceState::Hurt, FaceState::Anger,
                                FaceState::Rage};

// Sprite names carry the mood in lower case, so both the definitions and the lookups must build it
// here.
std::string MoodName(FaceState state) { return Engine::ToLowerInvariant(std::string(EnumName(state))); }

// Bodies of another race wear the faces of a kindred class.
EnumClass FaceClassOf(EnumClass type, EnumSkeleton body) {
  // Human bodies keep their own class. On another race an Assassin wears the Archer's face, a
  // Spearman the WeaponShield's and a Reaper the Mage's.
  if (Converters::RaceToZuli2Name(body) == "Human") return type;
  switch (type) {
    case EnumClass::Assassin: return EnumClass::Archer;
    case EnumClass::Spearman: return EnumClass::WeaponShield;
    case EnumClass::Reaper: return EnumClass::Mage;
    default: return type;
  }
}

// The helmet's rarity as the human Spearman's face suffix, 1 to 4.
int HelmetDigit(const CharacterBase* fighter) {
  // No fighter or no helmet counts as rarity 0, which the clamp lifts to 1. A rarity above 4 is
  // shown as 4.
  const ArmorController* helmet = fighter ? fighter->GetItem(EnumItemType::Helmet) : nullptr;
  const int rarity = helmet ? static_cast<int>(helmet->Rarity) : 0;
  return std::clamp(rarity, 1, 4);
}

}  // namespace

// Rebuilds the list of moods this rig can show; names that match no FaceState are dropped. The
// four flags are kept apart so that applyCurrentFaceState can decide on an in-between picture
// without searching the list.
void SkeletonController::SetupFaceStates(const std::vector<std::string>& available) {
  AvailableFaceStates.clear();
  for (const auto& name : available)
    if (const auto state = EnumByName<FaceState>(name)) AvailableFaceStates.push_back(*state);
  auto has = [this](FaceState s) {
    return std::find(AvailableFaceStates.begin(), AvailableFaceStates.end(), s) != AvailableFaceStates.end();
  };
  eyesClosedIndirectAvailable = has(FaceState::EyesClosed_Indirect);
  hurtIndirectAvailable = has(FaceState::Hurt_Indirect);
  angerIndirectAvailable = has(FaceState::Anger_Indirect);
  rageIndirectAvailable = has(FaceState::Rage_Indirect);
}

// Collects every face name that the bodies sharing this rig may ask for, then appends one sprite
// definition per name. A rig without a face bone adds nothing.
void SkeletonController::AddFaceSprites(const RigTable& table, std::vector<Engine::SpriteDefinition>& definitions) {
  if (table.faceBone.empty()) return;
  Engine::Vector2 size;
  // All faces take the size of the picture on the face bone.
  for (const auto& bone : table.bones)
    if (bone.name == table.faceBone && bone.sprite) size = bone.sprite->size;
  const bool withIndirect = std::any_of(table.faceStates.begin(), table.faceStates.end(),
                                        [](const std::string& s) { return s.ends_with("_Indirect"); });
  // Several bodies can produce the same name. emplace keeps the first entry, so each name ends up
  // with exactly one definition.
  std::map<std::string, size_t> names;
  for (EnumSkeleton body : RigTable::KnownBodies()) {
    if (RigTable::RigNameOf(body) != table.name) continue;
    const EnumClass type = Converters::SkeletonToClass(body);
    const bool boss = SkeletonController::IsBossBody(body);
    // SetFaceSprite puts the same race name before a boss's sprite name, so the two must stay in
    // step.
    const std::string prefix = boss ? std::string(Converters::RaceToZuli2Name(body)) : std::string();
    const std::string base = prefix + std::string(EnumName(FaceClassOf(type, body))) + "Body_";
    // Human Spearmen get each form with the suffixes 1 to 4 for HelmetDigit. The plain form stays
    // as well, since SetFaceSprite adds no digit when an outfit is worn.
    const bool spearmanDigits = !boss && type == EnumClass::Spearman &&
                                Converters::RaceToZuli2Name(body) == "Human";
    for (size_t m = 0; m < std::size(kMoods); ++m) {
      const std::string mood = MoodName(kMoods[m]);
      // The speaking mouth uses the class's own name whatever the race.
      std::vector<std::pair<std::string, size_t>> forms{{base + mood, m},
                                                        {std::string(EnumName(type)) + "Body_" + mood, m}};
      // In-between pictures follow the five moods in the strip, so mood m has its in-between
      // picture in cell m + 5.
      if (withIndirect) forms.emplace_back(base + mood + "_indirect", m + std::size(kMoods));
      for (const auto& [form, cell] : forms) {
        names.emplace(form, cell);
        if (spearmanDigits)
          for (int digit = 1; digit <= 4; ++digit) names.emplace(form + std::to_string(digit), cell);
      }
    }
  }
  // Every class's face of a mood is the same picture: one strip per rig,
  // the moods in FaceState order, then their in-between pictures.
  const float cellWidth = 1.0f / static_cast<float>(2 * std::size(kMoods));
  // Ten cells make each one 0.1 wide. Hurt is mood 2 and starts at 0.2; its in-between picture is
  // cell 7 and starts at 0.7.
  for (const auto& [name, cell] : names) {
    Engine::SpriteDefinition definition = Engine::SpriteDefinition::Centered(name, size.x, size.y);
    definition.uv = {static_cast<float>(cell) * cellWidth, 0, cellWidth, 1};
    definitions.push_back(std::move(definition));
  }
}

// Relies on classString, which applyCurrentFaceState sets before it calls here. With the Archer's
// face, Hurt gives "ArcherBody_hurt", or "ArcherBody_hurt_indirect" for the in-between picture.
std::string SkeletonController::FaceSpriteName(FaceState state, bool inBetween) const {
  return classString + "Body_" + MoodName(state) + (inBetween ? "_indirect" : "");
}

// Asking for the mood already worn redraws nothing unless forced, but it can still restart the
// timer that leads back to Default. Without withDelayToDefault a timer that is already running is
// left alone.
void SkeletonController::ChangeFaceState(FaceState newFaceState, bool withDelayToDefault, float delay, bool force) {
  if (newFaceState != currentFaceState || force) {
    lastFaceState = currentFaceState;
    currentFaceState = newFaceState;
    applyCurrentFaceState();
  }
  if (withDelayToDefault) restoreDefaultFaceTimer = delay;
}

void SkeletonController::updateFaceState() {
  // The countdown pauses while an in-between picture is up, so the return to Default can't cut
  // into a change that is still under way.
  if (indirect) return;
  // Closed eyes are left out because updateEyes opens them on its own timer.
  if (restoreDefaultFaceTimer <= 0 || currentFaceState == FaceState::Default ||
      currentFaceState == FaceState::EyesClosed)
    return;
  restoreDefaultFaceTimer -= Engine::Time::DeltaTime();
  if (restoreDefaultFaceTimer > 0) return;
  restoreDefaultFaceTimer = 0;
  lastFaceState = currentFaceState;
  currentFaceState = FaceState::Default;
  applyCurrentFaceState();
}

// Works in two passes. When an in-between picture applies, the first pass shows it, sets indirect
// and schedules this same method after IndirectFaceTime; the second pass clears indirect and shows
// the settled face. Otherwise the settled face appears at once. A mood missing from
// AvailableFaceStates leaves the picture unchanged.
void SkeletonController::applyCurrentFaceState() {
  if (IsEnemy && GameManager::CurrentGameType == GameType::Dummy) return;
  if (!FaceSprite.Get()) return;
  if (std::find(AvailableFaceStates.begin(), AvailableFaceStates.end(), currentFaceState) == AvailableFaceStates.end())
    return;
  classString = std::string(EnumName(FaceClassOf(Type, SkeletonType)));
  if (indirect) {
    indirect = false;
    SetFaceSprite(FaceSpriteName(currentFaceState, false));
    return;
  }
  // The in-between picture is used on the way into a mood and on the way out, hence the test of
  // both the current and the last state.
  auto either = [this](FaceState s) { return currentFaceState == s || lastFaceState == s; };
  const bool inBetween = (eyesClosedIndirectAvailable && either(FaceState::EyesClosed)) ||
                         (hurtIndirectAvailable && either(FaceState::Hurt)) ||
                         (angerIndirectAvailable && either(FaceState::Anger)) ||
                         (rageIndirectAvailable && either(FaceState::Rage));
  if (!inBetween) {
    SetFaceSprite(FaceSpriteName(currentFaceState, false));
    return;
  }
  // Default has no in-between picture, so the other mood of the pair supplies it. Default to Hurt
  // and Hurt to Default both show Hurt's.
  SetFaceSprite(FaceSpriteName(currentFaceState != FaceState::Default ? currentFaceState : lastFaceState, true));
  indirect = true;
  VARNUtils::WaitForSecondsGlobal(this, IndirectFaceTime, Engine::Delegate<void()>::Bind(this, &SkeletonController::applyCurrentFaceState));
}

// A boss takes its race name as prefix and skips the helmet digit, the collection check and the
// helmet's effect.
void SkeletonController::SetFaceSprite(const std::string& name) {
  Engine::Sprite* face = FaceSprite.Get();
  if (IsBoss()) {
    if (face) face->SetSprite(std::string(Converters::RaceToZuli2Name(SkeletonType)) + name);
    return;
  }
  std::string shown = name;
  // With a helmet of rarity 3, "SpearmanBody_hurt" becomes "SpearmanBody_hurt3". An outfit hides
  // the helmet's digit.
  if (Type == EnumClass::Spearman && OutfitID == 0 && Converters::RaceToZuli2Name(SkeletonType) == "Human")
    shown += std::to_string(HelmetDigit(ReferencedCharacter.Get()));
  if (!face || shown.empty() || !face->Collection()) return;
  // A name the collection lacks leaves the face as it was.
  if (!face->Collection()->Find(shown)) return;
  face->SetSprite(shown);
  SetFaceEffect();
}

// Runs after each successful change of a non-boss face, because the effect is set on the sprite
// now shown. It needs a Mythic helmet and an outfit other than 0.
void SkeletonController::SetFaceEffect() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const ArmorController* helmet = fighter ? fighter->GetItem(EnumItemType::Helmet) : nullptr;
  if (!helmet || helmet->Rarity != EnumItemRarity::Mythic || OutfitID == 0) return;
  Engine::Sprite* face = FaceSprite.Get();
  if (!face) return;
  if (auto* lightning = face->GetGameObject()->GetComponent<ArmorEffect_Lightning>()) lightning->SetEffect(face, 35, 0);
}

bool SkeletonController::InFightScene() const {
  return VARNScenesManager::IsCurrentScene(VARNConstants::FightSceneName);
}

// In the fight scene blinking stops for a dying or beaten fighter and once the fight is over, so
// the last expression stays. Elsewhere these checks don't apply.
void SkeletonController::updateEyes() {
  if (InFightScene()) {
    const CharacterBase* fighter = ReferencedCharacter.Get();
    if (IsWhileDying || (fighter && fighter->HP <= 0)) return;
    if (const GameManager* manager = GameManager::Instance(); manager && manager->IsGameFinished) return;
  }
  // The speaking mouth draws on the same sprite, so a blink would overwrite it.
  if (saysNow) return;
  const float dt = Engine::Time::DeltaTime();
  // Eyes stay open for 0.5 to 4 seconds and closed for 0.1 to 0.3. The timers run in turn, as each
  // counts down just in its own state; other moods hold both.
  if (currentFaceState == FaceState::Default) {
    timerToCloseEyes -= dt;
    if (timerToCloseEyes <= 0) {
      timerToCloseEyes = Engine::PresentationRandom::Range(0.5f, 4.0f);
      ChangeFaceState(FaceState::EyesClosed);
    }
  }
  if (currentFaceState == FaceState::EyesClosed) {
    timerToOpenEyes -= dt;
    if (timerToOpenEyes <= 0) {
      timerToOpenEyes = Engine::PresentationRandom::Range(0.1f, 0.3f);
      ChangeFaceState(FaceState::Default);
    }
  }
}

// Each start takes a new run number, so a step still waiting from an earlier run ends itself. With
// an empty sequence the mouth stays still, yet saysNow keeps holding back blinks until
// StopSpeaking.
void SkeletonController::StartSpeaking() {
  saysNow = true;
  if (speakingSequence.empty()) return;
  ++speakingRun_;
  speakingStep_ = 0;
  SpeakingStepNow();
}

// Shows one entry and schedules the next, wrapping at the end: with three entries, step 3 shows
// entry 0 again. It draws straight through SetFaceSprite, so currentFaceState keeps the mood.
void SkeletonController::SpeakingStepNow() {
  if (!saysNow || speakingSequence.empty()) return;
  const FaceState entry = speakingSequence[static_cast<size_t>(speakingStep_) % speakingSequence.size()];
  ++speakingStep_;
  SetFaceSprite(std::string(EnumName(Type)) + "Body_" + MoodName(entry));
  // Captured by value to compare with speakingRun_ when the wait ends. Without it, stopping and
  // restarting within one step would leave two loops running.
  const int32_t run = speakingRun_;
  VARNUtils::WaitForSecondsGlobalReal(this, SpeakingStep, Engine::Delegate<void()>([this, run] {
                                        if (run == speakingRun_) SpeakingStepNow();
                                      }));
}

// Changing the run number cancels the waiting step. A rig that isn't speaking is left alone, so
// its current face isn't reset.
void SkeletonController::StopSpeaking() {
  if (!saysNow) return;
  ++speakingRun_;
  saysNow = false;
  SetFaceSprite(std::string(EnumName(Type)) + "Body_default");
}

}  // namespace Quenthal
