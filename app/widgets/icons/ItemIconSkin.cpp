/*
 * Fills a skin card from a fixed table, which gives a body its portrait, frame and class, and from
 * the skins store, which gives counts and lock status. Setup stores its inputs, runs one progress
 * step (PrepareProgress for a chest opening, otherwise SetProgress), then SetIconStartState, then
 * the pictures; later steps override earlier ones, so their order matters. PrepareProgress shows
 * the state before the gained parts, and TweenProgressBarToUpgrade counts on from there. The
 * tweens, WillBeReadyForUpgrade and DeselectSkin work from the fields that the progress step left
 * behind.
 */
#include "app/widgets/icons/ItemIconSkin.h"

#include <array>

#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ChestOpenGains.h"
#include "app/widgets/icons/OuterGlowPulse.h"
#include "balance/constants/UIConstants.h"
#include "config/CurrentSource.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIProgressBar.h"
#include "state/SkinsManager.h"

namespace Quenthal {

namespace {

struct SkinLook {
  EnumSkeleton skeleton;
  const char* portrait;
  const char* frame;
  // Ends up in currentClass, which ItemIconParticlesController reads to choose the appear effect.
  EnumClass skinClass;
};

// Three frames serve eight classes: Spearman and Paladin share the warrior's, Assassin and Shinobi
// the archer's, and Reaper the mage's.
constexpr const char* kWarriorFrame = "frameCurrencyFamePoints";
constexpr const char* kArcherFrame = "frameCurrencyGold";
constexpr const char* kMageFrame = "frameCurrencySkillPoints";

// The number in a portrait's name is the race: 1 Human, 2 Beast, 3 Undead,
// 4 Orc, 5 Drow, 6 Demon, 7 Chaos.
constexpr std::array<SkinLook, 26> kSkins{{
    {EnumSkeleton::HumanMale, "skinWarrior1", kWarriorFrame, EnumClass::WeaponShield},
    {EnumSkeleton::HumanFemale, "skinArcher1", kArcherFrame, EnumClass::Archer},
    {EnumSkeleton::HumanMale2, "skinMage1", kMageFrame, EnumClass::Mage},
    {EnumSkeleton::OrcMale, "skinWarrior4", kWarriorFrame, EnumClass::WeaponShield},
    {EnumSkeleton::OrcFemale, "skinArcher4", kArcherFrame, EnumClass::Archer},
    {EnumSkeleton::OrcMale2, "skinMage4", kMageFrame, EnumClass::Mage},
    {EnumSkeleton::DrowMale, "skinWarrior5", kWarriorFrame, EnumClass::WeaponShield},
    {EnumSkeleton::DrowFemale, "skinArcher5", kArcherFrame, EnumClass::Archer},
    {EnumSkeleton::DrowMale2, "skinMage5", kMageFrame, EnumClass::Mage},
    {EnumSkeleton::UndeadMale, "skinWarrior3", kWarriorFrame, EnumClass::WeaponShield},
    {EnumSkeleton::UndeadMale2, "skinMage3", kMageFrame, EnumClass::Mage},
    {EnumSkeleton::UndeadFemale, "skinArcher3", kArcherFrame, EnumClass::Archer},
    {EnumSkeleton::BeastMale, "skinWarrior2", kWarriorFrame, EnumClass::WeaponShield},
    {EnumSkeleton::BeastMale2, "skinMage2", kMageFrame, EnumClass::Mage},
    {EnumSkeleton::BeastFemale, "skinArcher2", kArcherFrame, EnumClass::Archer},
    {EnumSkeleton::DemonMale, "skinWarrior6", kWarriorFrame, EnumClass::WeaponShield},
    {EnumSkeleton::DemonMale2, "skinMage6", kMageFrame, EnumClass::Mage},
    {EnumSkeleton::DemonFemale, "skinArcher6", kArcherFrame, EnumClass::Archer},
    {EnumSkeleton::ChaosMale, "skinWarrior7", kWarriorFrame, EnumClass::WeaponShield},
    {EnumSkeleton::ChaosMale2, "skinMage7", kMageFrame, EnumClass::Mage},
    {EnumSkeleton::ChaosFemale, "skinArcher7", kArcherFrame, EnumClass::Archer},
    {EnumSkeleton::HumanMale3, "skinSpearman1", kWarriorFrame, EnumClass::Spearman},
    {EnumSkeleton::HumanFemale2, "skinAssassin1", kArcherFrame, EnumClass::Assassin},
    {EnumSkeleton::HumanMale4, "skinReaper1", kMageFrame, EnumClass::Reaper},
    {EnumSkeleton::HumanMale5, "skinPaladin1", kWarriorFrame, EnumClass::Paladin},
    {EnumSkeleton::HumanMale6, "skinShinobi1", kArcherFrame, EnumClass::Shinobi},
}};

// Scans the table for the body, so the order of the rows does not matter. The pointer refers to
// static data and stays valid; a body without a row gives null, which callers must test.
const SkinLook* LookOf(EnumSkeleton skeleton) {
  for (const SkinLook& look : kSkins)
    if (look.skeleton == skeleton) return &look;
  return nullptr;
}

// An unset part is skipped, so a template may leave out pieces of the card.
void Show(const ItemIconSkin::Part& part, bool visible) {
  if (part) part->SetActive(visible);
}

// Switches the label's whole game object and leaves its text alone, so a hidden caption can come
// back unchanged.
void Show(const ItemIconSkin::Label& label, bool visible) {
  if (label) label->GetGameObject()->SetActive(visible);
}

// An empty name draws nothing, rather than leaving the last skin's picture.
void ShowPicture(Engine::Sprite* sprite, const std::string& name) {
  if (!sprite) return;
  sprite->SetEnabled(!name.empty());
  if (!name.empty()) sprite->SetSprite(name);
}

// A skin that needs nothing counts as complete rather than dividing by 0.
float Ratio(int32_t owned, int32_t needed) {
  // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0. The
  // result is not capped, so 12 of 10 gives 1.2.
  return needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 1.0f;
}

}  // namespace

std::string ItemIconSkin::GetSkinIconName(EnumSkeleton skeleton) {
  const SkinLook* look = LookOf(skeleton);
  // A body without a row leaves currentClass as it was, so the class can still be that of the skin
  // shown before.
  if (!look) return "";
  currentClass = look->skinClass;
  return look->portrait;
}

std::string ItemIconSkin::GetFrameName(EnumSkeleton skeleton) {
  const SkinLook* look = LookOf(skeleton);
  return look ? look->frame : "";
}

void ItemIconSkin::Awake() {
  // A grayscale component set by the template wins; otherwise it is looked up on the portrait's
  // own object.
  if (!spriteSkinIconGrayscale && spriteSkinIcon)
    spriteSkinIconGrayscale = spriteSkinIcon->GetComponent<SpriteGrayscale>();
}

void ItemIconSkin::OnDisable() { ::Engine::Tweens::Kill(GlowTweenId); }

void ItemIconSkin::SetActive(bool value) { GetGameObject()->SetActive(value); }

void ItemIconSkin::SetupSimple(EnumSkeleton enumSkeleton) {
  currentSkin = enumSkeleton;
  ShowPicture(spriteSkinIcon.Get(), GetSkinIconName(enumSkeleton));
  ShowPicture(spriteFrame.Get(), GetFrameName(enumSkeleton));
}

void ItemIconSkin::Setup(EnumSkeleton enumSkeleton, int32_t quantity, float scale, bool setActive,
                         bool tweenToComplete, int32_t gained) {
  gainedSkinsQuantity = gained;
  tweenProgressBarToComplete = tweenToComplete;
  // Must be set before the progress step and SetIconStartState, since both ask the store about
  // currentSkin. SetupSimple, which sets it too, runs after them.
  currentSkin = enumSkeleton;
  GetTransform()->SetLocalScale({scale, scale, scale});
  // This text lasts only if the progress step writes no count, as when PrepareProgress leaves
  // early; SetProgress replaces it with owned/needed.
  if (labelSkinQuantity) labelSkinQuantity->SetTextDirectly("+" + std::to_string(quantity));
  Show(containerGainedSkins, false);
  if (tweenProgressBarToComplete)
    PrepareProgress();
  else
    SetProgress();
  // Has to follow the progress step: for a locked skin it hides the count and the collected
  // caption, one of which ShowCollected has just switched on.
  SetIconStartState();
  SetupSimple(enumSkeleton);
  SetActive(setActive);
}

void ItemIconSkin::SetFill(float value) {
  if (progressBar) progressBar->SetValue(value);
}

void ItemIconSkin::WriteCount(int32_t owned) {
  if (labelSkinQuantity)
    labelSkinQuantity->SetTextDirectly(std::to_string(owned) + "/" + std::to_string(skinAmoundNeeded));
}

// The collected caption and the count take turns: one is shown exactly when the other is hidden,
// and the bar's colour changes with them.
void ItemIconSkin::ShowCollected(bool collected) {
  if (slicedSpriteProgressBar)
    slicedSpriteProgressBar->SetColor(collected ? UIConstants::colorItemIconProgressBarGreen
                                                : UIConstants::colorItemIconProgressBarBlue);
  Show(labelCollected, collected);
  Show(labelSkinQuantity, !collected);
}

void ItemIconSkin::PrepareProgress() {
  // With no chest opening the counts, the bar and the collected flag keep the values they had
  // before.
  if (!CurrentSource<IChestOpenGains>::Get()) return;
  const SkinsManager* skins = SkinsManager::Instance();
  skinsQuantity = skins ? skins->GetSkinsAmount(currentSkin) : 0;
  skinAmoundNeeded = skins ? skins->GetSkinAmountNeededToUnlock(currentSkin) : 0;
  // The store's total already includes the gained parts, so they are taken off to get the starting
  // point. With 8 owned, 3 gained and 10 needed, the card starts at 5/10 with the bar at 0.5.
  startSkinQuantity = skinsQuantity - gainedSkinsQuantity;
  Show(containerProgressBar, false);
  if (labelGainedSkinsQuantity) labelGainedSkinsQuantity->SetTextDirectly("+" + std::to_string(gainedSkinsQuantity));
  SetFill(Ratio(startSkinQuantity, skinAmoundNeeded));
  WriteCount(startSkinQuantity);
  Show(containerProgressBar, true);
  // The first test matters when there is no store: both counts are 0, so 3 gained parts make the
  // start -3, and -3 >= 0 alone would call the skin not collected.
  isCollectedAlready = skinAmoundNeeded <= 0 || startSkinQuantity >= skinAmoundNeeded;
  ShowCollected(isCollectedAlready);
}

void ItemIconSkin::SetProgress() {
  const SkinsManager* skins = SkinsManager::Instance();
  Show(containerProgressBar, false);
  skinAmoundNeeded = skins ? skins->GetSkinAmountNeededToUnlock(currentSkin) : 0;
  skinsQuantity = skins ? skins->GetSkinsAmount(currentSkin) : 0;
  WriteCount(skinsQuantity);
  Show(containerProgressBar, true);
  isCollectedAlready = skinsQuantity >= skinAmoundNeeded;
  ShowCollected(isCollectedAlready);
  // A collected skin gets exactly 1, since Ratio would go past it when more parts are owned than
  // needed.
  SetFill(isCollectedAlready ? 1.0f : Ratio(skinsQuantity, skinAmoundNeeded));
}

void ItemIconSkin::SetIconStartState() {
  Show(containerSkinLocked, false);
  Show(labelInUse, false);
  const SkinsManager* skins = SkinsManager::Instance();
  // Without a store the lock overlay and the in-use caption are already hidden, and the rest of
  // the card keeps its look.
  if (!skins) return;
  Engine::GameObject* fill = slicedSpriteProgressBar ? slicedSpriteProgressBar->GetGameObject() : nullptr;
  switch (skins->GetSkeletonStatus(currentSkin)) {
    case EnumSkinStatus::Locked:
      Show(containerSkinLocked, true);
      Show(containerProgressBar, true);
      Show(labelSkinQuantity, false);
      Show(labelCollected, false);
      Show(labelUnlockedAtLevel, true);
      if (labelUnlockedAtLevel)
        labelUnlockedAtLevel->SetParameter(0, std::to_string(skins->GetUnlockLevel(currentSkin)));
      // Hides just the coloured fill; the bar's container stays on.
      if (fill) fill->SetActive(false);
      if (spriteSkinIconGrayscale) spriteSkinIconGrayscale->SetGrayscaleAmount(1);
      break;
    case EnumSkinStatus::Unavailable:
    case EnumSkinStatus::Normal:
      // The count and collected captions are not touched here. A card that leaves the locked look
      // gets them back from ShowCollected, so a progress step has to run as well.
      Show(containerProgressBar, true);
      if (fill) fill->SetActive(true);
      Show(labelUnlockedAtLevel, false);
      if (spriteSkinIconGrayscale) spriteSkinIconGrayscale->SetGrayscaleAmount(0);
      break;
  }
}

bool ItemIconSkin::WillBeReadyForUpgrade() {
  if (isCollectedAlready) return willBeCollected;
  // Compares the total with the gained parts included. With 12 owned, 5 gained and 10 needed, the
  // card starts at 7, not collected, yet this gives true.
  willBeCollected = skinsQuantity >= skinAmoundNeeded;
  return willBeCollected;
}

void ItemIconSkin::TweenAlphaOuterGlow() {
  ::Engine::Handle<::Engine::SlicedSprite> glow = spriteOuterGlow;
  if (!glow) return;
  // The pulse loops for ever, and the id is what lets OnDisable end it.
  PulseOuterGlow(glow).SetId(GlowTweenId);
}

void ItemIconSkin::ShowGainedItemsQuantity() {
  ::Engine::GameObject* tag = containerGainedSkins.Get();
  if (!tag) return;
  // Shrunk to nothing before it is switched on, so the tag grows from zero instead of first
  // showing at its old size.
  tag->GetTransform()->SetLocalScale({0, 0, 0});
  tag->SetActive(true);
  ::Engine::Tweens::NewSequence()
      .Append(::Engine::Tweens::Scale(tag->GetTransform(), 1.0f, 0.3f).SetEase(UIConstants::tweenEaseIn))
      .SetId(GainedTweenId);
}

void ItemIconSkin::TweenProgressBarToUpgrade(bool useUpgradeReadyParticles, bool instant) {
  // After PrepareProgress this sum equals skinsQuantity: a start of 5 plus 3 gained, with 10
  // needed, ends at 0.8.
  const float end = Ratio(startSkinQuantity + gainedSkinsQuantity, skinAmoundNeeded);
  if (instant) {
    ::Engine::Tweens::Kill(ProgressTweenId);
    // Any running progress tween is killed first, as its next step would overwrite these final
    // values.
    SetFill(end);
    WriteCount(startSkinQuantity + gainedSkinsQuantity);
    FinishTweenProgressBarToUpgrade(useUpgradeReadyParticles);
    return;
  }
  ::Engine::Handle<ItemIconSkin> self(this);
  // Shared by the getter and the setter, which both outlive this method, so it cannot be a local
  // int.
  auto counter = std::make_shared<int>(0);
  ::Engine::Tweens::NewSequence()
      .Join(::Engine::Tweens::To([counter] { return *counter; },
                                 [self, counter](int value) {
                                   *counter = value;
                                   // The counter runs from 0 to the gained amount and is added to
                                   // the start, so the text climbs from 5/10 to 8/10 while the bar
                                   // moves alongside it.
                                   if (self) self->WriteCount(self->startSkinQuantity + value);
                                 },
                                 gainedSkinsQuantity, 0.3f)
                .SetEase(::Engine::Ease::OutQuad))
      .Join(::Engine::Tweens::To([self] { return self && self->progressBar ? self->progressBar->Value() : 0.0f; },
                                 [self](float value) {
                                   if (self) self->SetFill(value);
                                 },
                                 end, 0.3f)
                .SetEase(::Engine::Ease::OutQuad))
      .SetId(ProgressTweenId)
      .OnComplete([self, useUpgradeReadyParticles] {
        // The handle is tested in each callback because the card may be gone before the 0.3
        // seconds are over.
        if (self) self->FinishTweenProgressBarToUpgrade(useUpgradeReadyParticles);
      });
}

void ItemIconSkin::FinishTweenProgressBarToUpgrade(bool useUpgradeReadyParticles) {
  // Still short of the needed parts, the card keeps its count and its collecting colour.
  if (skinsQuantity < skinAmoundNeeded) return;
  if (useUpgradeReadyParticles && particleProgressBarChange) particleProgressBarChange->Play();
  Show(labelCollected, true);
  Show(labelSkinQuantity, false);
  ::Engine::Handle<::Engine::SlicedSprite> fill = slicedSpriteProgressBar;
  // The colour fades to green here, where ShowCollected sets it at once. This tween has no id, so
  // killing the progress tween does not stop it.
  if (!fill) return;
  ::Engine::Tweens::To([fill] { return fill ? fill->GetColor() : ::Engine::Color{}; },
                       [fill](::Engine::Color c) {
                         if (fill) fill->SetColor(c);
                       },
                       UIConstants::colorItemIconProgressBarGreen, 0.3f)
      .SetEase(::Engine::Ease::OutQuad);
}

void ItemIconSkin::SelectSkin() {
  if (spriteOuterGlow) {
    spriteOuterGlow->GetGameObject()->SetActive(true);
    spriteOuterGlow->SetColor(UIConstants::colorUIGreen);
  }
  if (slicedSpriteProgressBar) slicedSpriteProgressBar->SetColor(UIConstants::colorItemIconProgressBarOrange);
  Show(labelCollected, false);
  Show(labelInUse, true);
}

void ItemIconSkin::DeselectSkin() {
  if (spriteOuterGlow) spriteOuterGlow->GetGameObject()->SetActive(false);
  Show(labelInUse, false);
  // Takes back the orange bar and the hidden caption of SelectSkin, using the flag from the last
  // progress step without asking the store again.
  ShowCollected(isCollectedAlready);
}

}  // namespace Quenthal
