// The mentor's figure and voice: spawning the speaking figure, its talk
// animation while the bubble types, the voice lines, and the story boss's
// presentation.

#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/text/TextMeshWriter.h"
#include "balance/utils/CentralState.h"
#include "balance/utils/GameUtils.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/records/Enemies.h"
#include "combat/records/RecordText.h"
#include "combat/rig/SkeletonController.h"
#include "config/CurrentSource.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "screens/hub/AutoPlayVO.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/VOConstants.h"

namespace Quenthal {

namespace {

bool NoVoiceOver() { return PMBindings::PM_RemoteParameters::NO_VOICE_OVER(); }

// Without the tutorial's state the scripted fights count as played.
EnumTutorialFightAndInventoryStep ScriptedFightsStep() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? static_cast<EnumTutorialFightAndInventoryStep>(tutorial->currentTutorialFightAndInventoryStep)
                  : EnumTutorialFightAndInventoryStep::Finished;
}

struct FigurePlace {
  ::Engine::Vector3 position;
  ::Engine::Vector3 scale;
};

// Each freshly spawned figure starts here, and BossPlace falls back to it for tiers it has no
// entry for.
constexpr FigurePlace kMentorPlace{{0, 220, 0}, {1.9f, 1.9f, 0.01f}};

// Where a story boss stands, by the story tier: the early bosses are drawn
// smaller and some stand apart.
FigurePlace BossPlace(int32_t tier) {
  constexpr ::Engine::Vector3 kBossScale{1.7f, 1.7f, 0.1f};
  // The order of these tests matters: tiers 3 and 5 also lie inside the 1 to 5 range, so they must
  // be picked out first. The range line then serves tiers 1, 2 and 4; tier 6, like a negative one,
  // stands in the mentor's place.
  if (tier == 0) return {{-43, 177, 0}, kBossScale};
  if (tier == 3 || tier == 5) return {{40, 140, 0}, kBossScale};
  if (tier >= 1 && tier <= 5) return {{0, 140, 0}, kBossScale};
  return kMentorPlace;
}

}  // namespace

std::string MentorController::BossVoiceId(int32_t level) {
  // Padded with zeros to three digits, so speech number 7 becomes "007".
  return fmt::format("{:03d}", GMCalculator::Enemies::ArenaBossSpeechNumber(level));
}

::Engine::JsonValue MentorController::TutorialPlayerRecord() const {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? tutorial->GetPlayerJSON() : ::Engine::JsonValue();
}

// Looked up afresh on each call, so callers must expect null when nothing is spawned or the object
// has no PlayerUIController.
PlayerUIController* MentorController::Figure() const {
  ::Engine::GameObject* figure = mentorSkeleton.Get();
  return figure ? figure->GetComponent<PlayerUIController>() : nullptr;
}

void MentorController::SpawnFigure(const ::Engine::JsonValue& record, bool boss) {
  // Set before the early returns, because the talk animation, the voice folder and the typing time
  // follow who is presenting now, even when the spawned figure is kept.
  bossFigure_ = boss;
  const ::Engine::JsonValue* body = record.IsObject() ? record.Find("Skeleton") : nullptr;
  const std::optional<int32_t> skeleton = body ? RecordText::Int(*body) : std::nullopt;
  if (!skeleton) {
    ::Orvandel::Log::Error("MentorController: the figure's record has no readable \"Skeleton\"; none is shown");
    return;
  }
  // The live figure is tested too, because currentSkeleton starts as HumanBoss before anything is
  // spawned. The kind must match as well: a boss with the same body as the mentor still gets a new
  // figure.
  if (Figure() && static_cast<int32_t>(currentSkeleton) == *skeleton && keptIsBoss_ == boss) return;
  DestroyMentorSkeleton();
  if (::Engine::Transform* container = containerMentor.Get()) container->GetGameObject()->SetActive(true);
  ::Engine::GameObject* made =
      ::Engine::Templates::Instantiate(PlayerUIController::TemplatePath, characterContainer.Get());
  PlayerUIController* figure = made ? made->GetComponent<PlayerUIController>() : nullptr;
  if (!figure) {
    // An object without the component is of no use here and would otherwise stay under
    // characterContainer. The handle is already cleared, so the next call tries to spawn again.
    if (made) ::Engine::Object::Destroy(made);
    return;
  }
  mentorSkeleton = made;
  made->GetTransform()->SetLocalPosition(kMentorPlace.position);
  made->GetTransform()->SetLocalScale(kMentorPlace.scale);
  figure->randomLobbyAnimations = false;
  figure->InitPlayer(record, 0, false, false, false, true, false, true, true);
  if (SkeletonController* rig = figure->Skeleton.Get()) {
    rig->SetFlipX(false, true);
    rig->UpdateBlobShadow = false;
  }
  figure->ShowShadow(false);
  // Body and kind are recorded only after a successful spawn; the reuse test above compares the
  // next record with them.
  currentSkeleton = static_cast<EnumSkeleton>(*skeleton);
  keptIsBoss_ = boss;
}

void MentorController::DestroyMentorSkeleton() {
  if (::Engine::GameObject* figure = mentorSkeleton.Get()) ::Engine::Object::Destroy(figure);
  // Cleared at once, so Figure() returns null from here on, whenever the engine really removes the
  // object.
  mentorSkeleton = {};
  isTalking = false;
}

// ---- talking ---------------------------------------------------------------------------------

void MentorController::OnWritingBegan() {
  // Set ahead of the rig check, so the flag follows the typing even when there is no figure to
  // animate.
  isTalking = true;
  PlayerUIController* figure = Figure();
  SkeletonController* rig = figure ? figure->Skeleton.Get() : nullptr;
  if (!rig) return;
  rig->SetAnimation(IsMentorFigure() ? EnumSkeletonAnimation::Talk_Lobby : EnumSkeletonAnimation::Talk, false, false,
                    false, 0, 1, true, ::Engine::PlayMode::StopSameLayer, true, 0.5f, 0.5f);
  rig->StartSpeaking();
}

void MentorController::OnWritingEnded() {
  isTalking = false;
  PlayerUIController* figure = Figure();
  SkeletonController* rig = figure ? figure->Skeleton.Get() : nullptr;
  if (!rig) return;
  // Returns to the idle that matches the talk animation chosen in OnWritingBegan: the lobby one
  // for the mentor, the plain one for a boss.
  rig->SetAnimation(IsMentorFigure() ? EnumSkeletonAnimation::Idle_LobbyBase : EnumSkeletonAnimation::Idle, false,
                    false, false, 0, 1, true, ::Engine::PlayMode::StopSameLayer, true, 0.7f, 0.5f);
  rig->StopSpeaking();
}

void MentorController::OnVideoPrepared() {
  if (::Engine::UIClipPlayer* player = videoPlayer.Get()) player->Play();
}

void MentorController::PlayVO(const std::string& audioID) {
  if (NoVoiceOver()) return;
  const bool mentor = IsMentorFigure();
  // The boss folder needs both a boss figure and finished scripted fights; any other line comes
  // from the mentor's folder. Boss voice "007" is then loaded from "Audio/Bossess/007".
  const bool bossFolder =
      !mentor && ScriptedFightsStep() == EnumTutorialFightAndInventoryStep::Finished;
  const std::string path = (bossFolder ? BossVoiceFolder : MentorVoiceFolder) + audioID;
  std::shared_ptr<::Engine::AudioClip> clip = AutoPlayVO::LoadClip(path);
  if (!clip) {
    ::Orvandel::Log::Error("MentorController: no voice clip " + (mentor ? "at \"" + path + "\"" : "'" + audioID + "'"));
    return;
  }
  // The line lasts as long as its typing, so the music comes back with its end.
  const float length = mentor ? VOConstants::GetMentorTextTime(audioID) : VOConstants::GetBossesTextTime(audioID);
  // A clip that reports no length is replaced by one as long as the typing: length 0 with a text
  // time of 4 gives a clip of 4. A clip with its own length is kept.
  if (clip->Length() <= 0 && length > 0) clip = ::Engine::AudioClip::Create(path, length);
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayVO(clip, true);
}

// ---- the story boss --------------------------------------------------------------------------

void MentorController::ShowBoss(Action callback, int32_t arenaNumber) {
  // That Show would be ignored and its hide action with it: the caller
  // waiting on it goes on now.
  if (currentMentorState == EnumMentorState::Visible && !onlyDimmer) {
    // A dimmer shown alone does not end up here. The callback may be empty, and calling an empty
    // std::function throws.
    if (callback) callback();
    return;
  }
  const ICentralState* story = CurrentSource<ICentralState>::Get();
  const int32_t currentTier = story ? story->GetCurrentTier() : 0;
  const EnumTutorialFightAndInventoryStep step = ScriptedFightsStep();
  std::string speech;
  std::string voice;
  if (step == EnumTutorialFightAndInventoryStep::Finished) {
    // Ten levels make a tier, counted from zero: levels 1 to 10 give tier 0 and level 11 gives
    // tier 1. Taking one off first keeps level 10 in tier 0.
    const int32_t tier = arenaNumber != 0 ? (arenaNumber - 1) / 10 : currentTier;
    if (std::optional<::Engine::JsonValue> boss = GameUtils::CreateBossJSON(tier)) {
      SpawnFigure(*boss, true);
      if (::Engine::GameObject* figure = mentorSkeleton.Get()) {
        const FigurePlace place = BossPlace(currentTier);
        // Applied on each presentation, since SpawnFigure puts a new figure in the mentor's place
        // and leaves a kept one where it stood.
        figure->GetTransform()->SetLocalPosition(place.position);
        figure->GetTransform()->SetLocalScale(place.scale);
      }
    } else {
      ::Orvandel::Log::Error(fmt::format("MentorController: no boss record for tier {}", tier));
    }
    // Voice and speech go by the level, while the boss record goes by the tier: level 17 uses the
    // record of tier 1 but the words of level 17.
    const int32_t level = arenaNumber != 0 ? arenaNumber : (story ? story->CurrentArenaLevel() : 0);
    voice = BossVoiceId(level);
    GMCalculator::Enemies* enemies = GMCalculator::Enemies::Instance();
    speech = enemies ? enemies->GetArenaBossSpeech(level) : std::string();
  } else {
    SpawnFigure(TutorialPlayerRecord(), false);
    const int32_t index = static_cast<int32_t>(step);
    // The keys count from one, so step value 0 reads "ID_TUTORIALMENTORPRESENTATION_1". A step
    // past SeventhFight that is not Finished uses the key "empty".
    voice = step <= EnumTutorialFightAndInventoryStep::SeventhFight
                ? "ID_TUTORIALMENTORPRESENTATION_" + std::to_string(index + 1)
                : std::string("empty");
    auto* locale = ::Orvandel::Core::Locale();
    // One key serves as voice id and text key; without a localization service the key itself is
    // shown.
    speech = locale ? locale->GetString(voice) : voice;
  }
  // The last argument is true in both branches, so Show keeps the figure just spawned, the
  // mentor's included. The callback travels as the hide action.
  Show(speech, voice, EnumMentorSide::Left, EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up, true, true,
       std::move(callback), 0, false, {}, {}, false, true);
}

}  // namespace Quenthal
