#pragma once
// The trophy road's strip: one section view per section of the model, the
// bars filled from the player's trophies, the animation from the total the
// screen showed last to the new one (bars, the trophies counter and the
// scroll), the next-goal and highest-total marks, the two jump buttons and
// the screen's side of the season reset.
//
// Rules it keeps:
//   - the shown total is the model's before-games total while
//     setWithBeforeGamesTrophies is set, else the current total;
//   - a progress request while the bars are being set is ignored;
//   - an animation over n sections lasts D + single * (n - 1), with
//     single = max(0.1, D / n - 0.1);
//   - the season reset waits for a running animation and then resets the
//     sections from the current one on.
// Instance is the strip enabled last, while it lives. Main thread.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Tween.h"
#include "screens/league/TrophyRoadEnums.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class TrophyRoadScrollManager;
class UITrophyRoadProfile;
class UITrophyRoadSection;

class UITrophyRoadSectionsController : public ::Engine::Behaviour,
                                       public ::Engine::SceneSingleton<UITrophyRoadSectionsController,
                                                                       ::Engine::Registration::WhenFound> {
 public:
  using Action = ::Engine::Delegate<void()>;
  enum class ProgressBarState : int32_t { Idle = 0, Setting = 1, Set = 2 };
  enum class SectionVisibilityState : int32_t { HiddenLeft = 0, HiddenRight = 1, Visible = 2 };
  static constexpr float DefaultSectionWidth = 336.2f;
  // The jump buttons' heights in their parent, shown and at rest.
  static constexpr float ButtonShownY = -110, ButtonHiddenY = -125;
  static constexpr const char* ShowCurrentId = "ShowButtonGoToCurrentSection";
  static constexpr const char* HideCurrentId = "HideButtonGoToCurrentSection";
  static constexpr const char* ShowProfileId = "ShowButtonGoToProfle";
  static constexpr const char* HideProfileId = "HideButtonGoToProfile";

  static UITrophyRoadSectionsController* instance() { return Instance(); }

  ::Engine::Handle<TrophyRoadScrollManager> scrollManager;
  ::Engine::Handle<UITrophyRoadProfile> trophyRoadPlayerProfile;
  ::Engine::Handle<::Engine::Transform> containerScroll;
  ::Engine::Handle<::Engine::Transform> containerSections;
  // The template path of one section view.
  std::string containerSectionTemplate;
  ::Engine::Handle<::Engine::Transform> containerTrophiesCollected;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelTrophiesCollected;
  ::Engine::Handle<::Engine::Sprite> spriteTrophiesCollectedLine;
  // The sparks and glow that ride on the moving edge of the bar.
  ::Engine::Handle<::Engine::Transform> containerProgressBarParticles;
  ::Engine::Handle<::Engine::ParticleSystem> psProgressBarWanderingSparksIdle;
  ::Engine::Handle<::Engine::ParticleSystem> psProgressBarWanderingSparksSetting;
  ::Engine::Handle<::Engine::ParticleSystem> psProgressBarSparksUp;
  ::Engine::Handle<::Engine::ParticleSystem> psProgressBarSparksDown;
  ::Engine::Handle<::Engine::ParticleSystem> psProgressBarMainGlow;
  ::Engine::Handle<::Engine::UIItem> buttonGoToCurrentSection;
  ::Engine::Handle<::Engine::Sprite> spriteButtonCurrentSectionBg;
  ::Engine::Handle<::Engine::Sprite> spriteButtonCurrentSectionIcon;
  ::Engine::Handle<::Engine::Sprite> spriteButtonCurrentSectionArrowL;
  ::Engine::Handle<::Engine::Sprite> spriteButtonCurrentSectionArrowR;
  ::Engine::Handle<::Engine::Transform> tProfileVisibilityChecker;
  ::Engine::Handle<::Engine::UIItem> buttonGoToProfile;
  ::Engine::Handle<::Engine::Sprite> spriteButtonGoToProfileBg;
  ::Engine::Handle<::Engine::Sprite> spriteButtonGoToProfileIcon1;
  ::Engine::Handle<::Engine::Sprite> spriteButtonGoToProfileIcon2;
  ::Engine::Handle<::Engine::Sprite> spriteButtonGoToProfileArrow;
  std::vector<::Engine::Handle<UITrophyRoadSection>> sections;
  ::Engine::Handle<::Engine::Transform> tScreenEdgeLeft;
  ::Engine::Handle<::Engine::Transform> tScreenEdgeRight;
  ::Engine::Handle<UITrophyRoadSection> currentSection;
  bool isSetCurrentSection = false;
  bool isSetFirstSection = false;
  SectionVisibilityState currentSectionVisibilityState = SectionVisibilityState::Visible;
  SectionVisibilityState firstSectionVisibilityState = SectionVisibilityState::Visible;
  bool disableSectionVisibilityCheck = false;
  ::Engine::Handle<UITrophyRoadSection> previouslyTweenedSection;
  ::Engine::Handle<UITrophyRoadSection> currentlyTweenedSection;
  ::Engine::Handle<UITrophyRoadSection> nextGoalSection;
  std::vector<::Engine::Handle<UITrophyRoadSection>> sectionsToTween;
  float sectionWidth = DefaultSectionWidth;
  float posHorizLastSectionRightEdge = 0;
  float durationTweenProgressBar = 1;
  float durationTweenProgressBarTotal = 0;
  bool setWithBeforeGamesTrophies = false;
  ProgressBarState currentProgressBarState = ProgressBarState::Idle;
  std::map<TrophyRoadRank, int32_t> trophyRoadRanksThresholds;
  bool progressWillTween = false;
  Action actionOnCompleteTweenProgress;

  void InstantiateSections();
  void SetProgress(bool setInstantly);
  void HideButtonGoToCurrentSection(bool forceHide);
  void HideButtonGoToProfile(bool forceHide);
  void CurrentSectionVisibilityCheck();
  void FirstSectionVisibilityCheck();
  void InitiateSeasonReset(bool refreshProgress);
  void CheckForSeasonReset();
  // The back key and the touch input stay off, held by this strip for
  // `holder`, until the running progress animation ends or the strip goes.
  void HoldInputUntilProgressEnds(const std::string& holder);
  void TweenToCurrentSection();
  void TweenToFirstSection();
  // Looping at the given pace; the stop lets the live particles finish at
  // theirs. Also used by the section views.
  static void PlayParticleWithSetSimulationSpeed(::Engine::ParticleSystem* ps, float simulationSpeed);
  static void StopParticleWithQuickFade(::Engine::ParticleSystem* ps, float simulationSpeedEnd);

  // Lookups, by the shown total unless they take an amount.
  int32_t ShownTotal() const;
  UITrophyRoadSection* GetCurrentSection();
  UITrophyRoadSection* GetSectionByTrophiesAmount(int32_t trophiesAmount) const;
  UITrophyRoadSection* GetNextGoalSection() const;
  void SetNextGoalSection();
  // The sections after and before the current one; before the first is the first.
  UITrophyRoadSection* GetNextSection();
  UITrophyRoadSection* GetPreviousSection();
  // While a bar animates, the local X of the animated section's bar-edge
  // marker; otherwise -1.
  float GetProgressBarEdgeDuringTween() const;
  void ResetTweenedSectionsIds();
  UITrophyRoadSection* GetSectionByUniqueId(int32_t sectionId) const;
  int32_t GetTrophiesAmountBySection(int32_t sectionId) const;
  float GetProgressBarValueBySection(int32_t sectionId) const;
  float GetProgressBarEdgeHorizPos(int32_t sectionId, float progressBarValue) const;
  // The section the strip centres on: the current one, or the next when the
  // total sits exactly on a requirement that is not the last.
  UITrophyRoadSection* CenterOnNextSection();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  UITrophyRoadSection* At(size_t i) const;
  void TweenProgress();
  void TweenCollectedTrophies(float horizontalPositionValue);
  void TweenProgressFinished();
  void ReparentProgressBarParticles();
  void ParticlesPlayProgressBar();
  void ParticlesStopProgressBar();
  void ProgressSet();
  void SetupCollectedTrophies();
  void SetProgressHighestTrophies();
  void ResetSeason();
  void ChangeNextGoalSection(bool useOnNextSection);
  void ShowButtonGoToCurrentSection();
  void ShowButtonGoToProfile();
  // A jump button's sprites, null where it has fewer: an array, so that the
  // checks run on every scrolled frame allocate nothing.
  using ButtonSprites = std::array<::Engine::Sprite*, 4>;
  // The button's sprites fade with it (to full or to nothing).
  void SlideButton(::Engine::UIItem* button, bool show, ::Engine::Tween& run, bool& showing, const char* id,
                   const ButtonSprites& sprites);
  ButtonSprites ProfileButtonSprites() const;

  std::vector<::Engine::Tween> timed_;
  ::Engine::Tween counter_;
  ::Engine::Tween currentButton_;
  ::Engine::Tween profileButton_;
  bool currentShowing_ = false;
  // The way the go-to-current button last rose pointing (right, else left).
  bool currentArrowRight_ = false;
  bool profileShowing_ = false;
  ::Engine::LockToken progressBackLock_;
  ::Engine::LockToken progressInputOff_;
};

}  // namespace Quenthal
