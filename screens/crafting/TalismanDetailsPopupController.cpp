/*
 * Fills the details popup for one talisman, sells its upgrades and settles who wears it. Setup
 * takes a copy of the talisman, and the level, price and statistics are then drawn from that copy
 * by Refresh, which runs again after an upgrade when no tweens component takes over. An upgrade
 * goes to TalismansManager at once, but the hero picked in the party row is only applied when the
 * popup closes. The arrow loops run without end under ids built from instance ids, and those ids
 * are how later calls find and stop them.
 */
#include "screens/crafting/TalismanDetailsPopupController.h"

#include <array>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/UIEffectFadeTransition.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/GameType.h"
#include "combat/records/SoundEffects.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/talismans/UITalismanButton.h"
#include "screens/crafting/talismans/UITalismanGroup.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Look = TalismanDetailsPopupController::TypeLook;

constexpr float kHideSeconds = 0.35f;
// One round takes 1 + 0.7 + 0.3 = 2 seconds and peaks 5 units past the resting place.
constexpr float kLoopRise = 5, kLoopOut = 1, kLoopBack = 0.7f, kLoopWait = 0.3f;

// An arrow's nudge, for ever: out along one axis from `rest` while it
// squashes a little, back, then a pause.
void LoopNudge(::Engine::Transform* t, ::Engine::Tween (*move)(::Engine::Transform*, float, float, bool), float rest,
               const std::string& id, ::Engine::Object* target) {
  // Each Join runs alongside the Append before it, so the squash keeps time with the move. The id
  // must be the one the stopping code builds with LoopId, as nothing else here keeps hold of the
  // sequence.
  Tweens::NewSequence()
      .Append(move(t, rest + kLoopRise, kLoopOut, false).SetEase(Ease::OutCubic))
      .Join(Tweens::Scale(t, ::Engine::Vector3{0.85f, 0.95f, 1}, kLoopOut).SetEase(Ease::OutCubic))
      .Append(move(t, rest, kLoopBack, false).SetEase(Ease::OutQuint))
      .Join(Tweens::Scale(t, ::Engine::Vector3{1, 1, 1}, kLoopBack).SetEase(Ease::OutQuint))
      .AppendInterval(kLoopWait)
      .SetLoops(-1)
      .SetId(id)
      .SetUpdate(true)
      .SetTarget(target);
}

// Moves the current level aside while the next level is shown with it; at the level limit it goes
// back to 0.
constexpr float kLevelShiftX = -80;

// In TalismanType order.
constexpr std::array<Look, 8> kLooks = {{
    {"ID_TALISMAN_NAME_ICE", "ID_TALISMAN_SKILLNAME_ICE", "ID_TALISMAN_DESC_ICE", "ID_TALISMAN_REQS_ICE",
     "talismanIce", "skillIce"},
    {"ID_TALISMAN_NAME_SCORPION", "ID_TALISMAN_SKILLNAME_SCORPION", "ID_TALISMAN_DESC_SCORPION",
     "ID_TALISMAN_REQS_SCORPION", "talismanScorpion", "skillScorpion"},
    {"ID_TALISMAN_NAME_NECROMANCY", "ID_TALISMAN_SKILLNAME_NECROMANCY", "ID_TALISMAN_DESC_NECROMANCY",
     "ID_TALISMAN_REQS_NECROMANCY", "talismanNecromancy", "skillNecromancy"},
    {"ID_TALISMAN_NAME_SPINNING", "ID_TALISMAN_SKILLNAME_SPINNING", "ID_TALISMAN_DESC_SPINNING",
     "ID_TALISMAN_REQS_SPINNING", "talismanSpinningAxe", "skillSpinningAxe"},
    {"ID_TALISMAN_NAME_BATS", "ID_TALISMAN_SKILLNAME_BATS", "ID_TALISMAN_DESC_BATS", "ID_TALISMAN_REQS_BATS",
     "talismanBatRush", "skillBatRush"},
    {"ID_TALISMAN_NAME_FURY", "ID_TALISMAN_SKILLNAME_FURY", "ID_TALISMAN_DESC_FURY", "ID_TALISMAN_REQS_FURY",
     "talismanFury", "skillFury"},
    {"ID_TALISMAN_NAME_HEAL", "ID_TALISMAN_SKILLNAME_HEAL", "ID_TALISMAN_DESC_HEAL", "ID_TALISMAN_REQS_HEAL",
     "talismanHeal", "skillHeal"},
    {"ID_TALISMAN_NAME_EARTHQUAKE", "ID_TALISMAN_SKILLNAME_EARTHQUAKE", "ID_TALISMAN_DESC_EARTHQUAKE",
     "ID_TALISMAN_REQS_EARTHQUAKE", "talismanEarthquake", "skillEarthquake"},
}};
// This checks the number of rows, not their order. A type added in the middle of the enum needs
// its row at the same place, or the types after it show the wrong texts and sprites.
static_assert(kLooks.size() == static_cast<size_t>(TalismanType::Count), "one look per talisman");

// For a component handle it is the object the component sits on that is switched; the overload
// below takes handles to objects themselves. An empty handle is skipped in both, so template parts
// may be missing.
template <class T>
void SetShown(const ::Engine::Handle<T>& component, bool shown) {
  if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

void SetShown(const ::Engine::Handle<::Engine::GameObject>& object, bool shown) {
  if (::Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Takes the level as the player reads it, which is one above the stored level.
std::string LevelText(int32_t shownLevel) { return std::to_string(shownLevel); }

// A statistic's value as its label shows it: the general form of a float.
std::string ValueText(float value) { return ::Engine::FloatToText(value); }

}  // namespace

// Gives null for a value outside the table, TalismanType::Count included, so callers must check
// before reading a look.
const Look* TalismanDetailsPopupController::LookOf(TalismanType type) {
  const auto index = static_cast<int32_t>(type);
  return index >= 0 && index < static_cast<int32_t>(kLooks.size()) ? &kLooks[static_cast<size_t>(index)] : nullptr;
}

// The instance id keeps loops apart: each statistic arrow gets an id of its own, and stopping one
// leaves the others running. With no object given, the screen's own id is used.
std::string TalismanDetailsPopupController::LoopId(const char* id, const ::Engine::Object* of) const {
  return std::string(id) + std::to_string(of ? of->GetInstanceID() : GetInstanceID());
}

void TalismanDetailsPopupController::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (TalismanDetailsPopupController::*)()> buttons[] = {
      {&buttonUpgrade, &TalismanDetailsPopupController::Upgrade},
      {&buttonClose, &TalismanDetailsPopupController::InitiateHidePopup}};
  ::Engine::BindClicks(this, buttons, bind);
}

void TalismanDetailsPopupController::OnEnable() {
  BindButtons(true);
  // Looked up on the price label only when the template has not set it, then kept for later
  // openings.
  if (!priceIconPlacer)
    if (Label* price = labelUpgradePrice.Get()) priceIconPlacer = price->GetComponent<UIObjectPositionToTextMesh>();
}

void TalismanDetailsPopupController::OnDisable() { BindButtons(false); }

// ---- Opening --------------------------------------------------------------------------------

void TalismanDetailsPopupController::Setup(const Talisman& shown) {
  if (!popupController) popupController = GetComponent<PopupController>();
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &TalismanDetailsPopupController::SetupBack);
  // From here on the screen works on its own copy, which is why Upgrade has to raise the level
  // here too.
  talisman = shown;
  // The card takes the sprite and colour of the button that was tapped. If there is no group,
  // selection or sprite, the template's background stays.
  if (UITalismanGroup* group = UITalismanGroup::Instance())
    if (UITalismanButton* selected = group->currentlySelectedTalisman.Get())
      if (::Engine::Sprite* from = selected->spriteTalismanBackground.Get())
        if (::Engine::Sprite* background = spriteTalismanBackground.Get()) {
          background->SetSprite(from->Collection(), from->SpriteId());
          background->SetColor(from->GetColor());
        }

  // A type without a look keeps the texts and sprites already in place.
  if (const Look* look = LookOf(shown.type)) {
    const std::pair<Ref<Label>*, const char*> keys[] = {{&labelTalismanName, look->nameKey},
                                                        {&labelSkillName, look->skillNameKey},
                                                        {&labelDescription, look->descriptionKey},
                                                        {&labelRequirements, look->requirementsKey}};
    for (const auto& [label, key] : keys)
      if (Label* l = label->Get()) l->SetText(key);
    if (auto* sprite = spriteTalisman.Get()) sprite->SetSprite(look->talismanSprite);
    if (auto* sprite = spriteSkill.Get()) sprite->SetSprite(look->skillSprite);
  }
  const bool necromancy = shown.type == TalismanType::Necromancy;
  SetShown(containerPerfectBoss, necromancy);
  if (necromancy) SetPerfectBossProgress();

  UIPartyFormationController* row = partyFormationController.Get();
  // The three containers and the grey amount are set in both branches, so nothing of them is left
  // over from an earlier Setup. A locked talisman gets no Refresh: its level, price and statistics
  // are not filled in.
  if (shown.locked()) {
    SetShown(containerIsLocked, true);
    SetShown(containerRequirements, true);
    SetShown(containerUnlocked, false);
    // Hiding the arrow is not enough, because its loop has no end and has to be killed by id.
    StopUpgradeArrow();
    SetShown(spriteUpgradeArrow, false);
    SetShown(particlesUpgradeReady, false);
    for (const auto& grey : grayscaleArt)
      if (grey) grey->SetGrayscaleAmount(1);
    if (auto* skillBackground = spriteSkillBackground.Get()) skillBackground->SetColor(::Engine::Color::white());
  } else {
    SetShown(containerRequirements, false);
    SetShown(containerIsLocked, false);
    SetShown(containerUnlocked, true);
    for (const auto& grey : grayscaleArt)
      if (grey) grey->SetGrayscaleAmount(0);
    Refresh();
  }
  if (row) {
    // The row starts from the present wearer, and AssignTalisman later compares the hero picked
    // there with that same class. For a locked talisman the row takes no input.
    row->Setup(UIPartyFormationController::SelectionMode::Talisman, GameType::QuickMatch, shown.playerClass);
    row->blockInput = shown.locked();
    // While the pre-fight row's hero-pick hint is still due its rows start
    // unpicked; here that would read as "no wearer" and closing would take
    // the talisman off a hero the player never touched.
    if (!row->currentlySelectedPartyMember && shown.playerClass != EnumClass::Count)
      for (const auto& handle : row->partyMembers)
        if (UIPartyFormationMember* member = handle.Get();
            member && member->GetGameObject()->ActiveSelf() &&
            SharedManager::GetClassEnumFromClassId(member->currentClassId) == shown.playerClass) {
          member->PrepareHeroSelected();
          break;
        }
  }
  ::Orvandel::Log::Info("Talisman details: " + std::string(EnumName(shown.type)) +
                        (shown.locked() ? " locked" : " level " + std::to_string(shown.level + 1)));
}

void TalismanDetailsPopupController::SetPerfectBossProgress() {
  // The sprites in spritesBosses must stand in this same order, as flag and sprite are matched by
  // index: index 3 turns green for the drow boss. There may be no more sprites than flags.
  const bool flags[] = {TalismansManager::beastBossPerfect(), TalismansManager::undedBossPerfect(),
                        TalismansManager::orcBossPerfect(),   TalismansManager::drowBossPerfect(),
                        TalismansManager::demonBossPerfect(), TalismansManager::chaosBossPerfect()};
  for (size_t i = 0; i < spritesBosses.size(); ++i)
    if (::Engine::Sprite* boss = spritesBosses[i].Get())
      boss->SetColor(flags[i] ? UIConstants::colorUIGreen : ::Engine::Color::white());
}

// The order matters: the first call switches all statistic rows off and stops their loops, and the
// second switches on the rows in use. Swapped, the statistics would end up hidden.
void TalismanDetailsPopupController::Refresh() {
  SetUpgradeInformations();
  SetStatistics();
}

// ---- Level, price and statistics ------------------------------------------------------------

void TalismanDetailsPopupController::SetUpgradeInformations() {
  // Levels are stored from 0 and shown from 1: a stored level of 0 reads as 1, with 2 as the next.
  if (Label* current = labelCurrentLevel.Get()) current->SetText("ID_LEVEL_LONG_X", LevelText(talisman.level + 1));
  if (Label* next = labelNextLevel.Get()) next->SetText("ID_LEVEL_LONG_X", LevelText(talisman.level + 2));
  TalismansManager* talismans = TalismansManager::Current();
  bool upgradable = false;
  // The limit is itself a level that can be reached. Only below it are there a next level and an
  // upgrade button; at the limit the max-level label takes their place.
  if (talisman.level < TalismansManager::TalismansLevelLimit) {
    if (auto* current = containerCurrentLevel.Get()) {
      ::Engine::SetLocalX(current->GetTransform(), kLevelShiftX);
      current->SetActive(true);
    }
    SetShown(containerNextLevel, true);
    SetShown(labelNextLevel, true);
    SetShown(labelMaxLevel, false);
    SetShown(buttonUpgrade, true);
    // Decides only the arrow and the particles. The button stays visible below the limit even when
    // no upgrade is available, and its colour follows the gold check further down.
    upgradable = !talisman.locked() && talismans && talismans->IsUpgradeTalismanAvailable(talisman);
    if (upgradable) {
      SetShown(spriteUpgradeArrow, true);
      SetShown(particlesUpgradeReady, true);
      TweenUpgradeArrow();
    }
  } else {
    if (auto* current = containerCurrentLevel.Get()) {
      ::Engine::SetLocalX(current->GetTransform(), 0);
      current->SetActive(true);
    }
    SetShown(containerNextLevel, false);
    SetShown(labelMaxLevel, true);
    SetShown(buttonUpgrade, false);
  }
  // Reached at the level limit as well as when the upgrade is not available, so an arrow started
  // by an earlier refresh does not outlive its reason.
  if (!upgradable) {
    StopUpgradeArrow();
    SetShown(spriteUpgradeArrow, false);
    SetShown(particlesUpgradeReady, false);
  }
  // Clears all rows, not just those this talisman fills, because SetStatistics only touches rows
  // that have a skill. The loop ids must match those made in TweenUpgradeArrowHorizontal.
  for (size_t row = 0; row < StatisticRows; ++row) {
    const StatisticRow& r = statisticRows[row];
    if (auto* arrow = r.spriteArrow.Get()) Tweens::Kill(LoopId(StatisticArrowLoopId, arrow));
    SetShown(r.labelCurrent, false);
    SetShown(r.labelNext, false);
    SetShown(r.spriteArrow, false);
    for (const auto* fade : {&r.fadeCurrent, &r.fadeNext})
      if (UIEffectFadeTransition* f = fade->Get()) f->StopTransition(false);
  }
  // The cost is looked up by the stored level, the one being upgraded from. Without a manager it
  // is 0.
  currentUpgradePrice = talismans ? talismans->GetUpgradeCostInGold(talisman.level) : 0;
  if (Label* price = labelUpgradePrice.Get())
    price->SetTextDirectly(::Engine::FormatInt64(currentUpgradePrice, "N0"));
  // Comes after the new text is set; placed earlier, the icon would be lined up with the old
  // price.
  if (auto* placer = priceIconPlacer.Get()) placer->SetSpritePosition(false, true);
  const SharedManager* shared = SharedManager::Instance();
  // Gold equal to the price is enough. Without a SharedManager the button is shown as disabled.
  if (shared && shared->Gold() >= static_cast<float>(currentUpgradePrice))
    ActivateButtonUpgrade();
  else
    DeactivateButtonUpgrade();
}

void TalismanDetailsPopupController::SetStatistics() {
  // The limit itself passes, so a talisman at its highest level still shows its statistics.
  if (talisman.level > TalismansManager::TalismansLevelLimit) return;
  const auto level = static_cast<float>(talisman.level);
  size_t row = 0;
  for (const TalismanSkill& skill : talisman.talismanSkills) {
    if (row >= StatisticRows) break;
    // Values grow in a straight line from the stored level. With a base of 10 and 2.5 per level, a
    // stored level of 3 gives 17.5 now and 20 next; at level 0 the current value is the base
    // alone.
    SetStatisticsSlot(row, skill.localisationID, skill.baseValue + skill.differencePerLevel * level,
                      skill.baseValue + skill.differencePerLevel * (level + 1));
    ++row;
  }
}

void TalismanDetailsPopupController::SetStatisticsSlot(size_t row, const std::string& key, float current, float next) {
  if (row >= StatisticRows) return;
  const StatisticRow& r = statisticRows[row];
  if (Label* label = r.labelCurrent.Get()) {
    label->SetText(key, ValueText(current));
    label->GetGameObject()->SetActive(true);
  }
  if (Label* label = r.labelNext.Get()) {
    label->SetText(key, ValueText(next));
    label->GetGameObject()->SetActive(true);
  }
  // A skill with no gain per level gives exactly the same float twice, so the plain comparison is
  // enough to leave its arrow and fades off. At the limit they stay off as well.
  const bool changes = talisman.level < TalismansManager::TalismansLevelLimit && current != next;
  if (!changes) return;
  if (::Engine::Sprite* arrow = r.spriteArrow.Get()) {
    arrow->GetGameObject()->SetActive(true);
    TweenUpgradeArrowHorizontal(arrow);
  }
  for (const auto* fade : {&r.fadeCurrent, &r.fadeNext})
    if (UIEffectFadeTransition* f = fade->Get()) f->StartTransition(StatisticFadeAlpha);
}

// Changes the flag and the look only. The click stays bound either way, and Upgrade leaves the
// decision to UpgradeTalisman.
void TalismanDetailsPopupController::ActivateButtonUpgrade() {
  isButtonUpgradeActive = true;
  if (auto* background = spriteButtonUpgradeBackground.Get()) background->SetSprite("buttonSlicedBigGreen");
  if (auto* icon = spriteGoldIcon.Get()) icon->SetSprite("iconCurrencyGold");
  if (Label* caption = labelButtonUpgrade.Get()) {
    caption->SetColor(UIConstants::colorUIButtonGreenLabel);
    caption->SetOutlineColor(UIConstants::colorUIButtonGreenLabelOutline);
  }
  if (Label* price = labelUpgradePrice.Get()) {
    price->SetColor(UIConstants::colorUIOrange);
    price->SetOutlineColor(::Engine::Color::FromBytes(19, 64, 36, 255));
  }
}

void TalismanDetailsPopupController::DeactivateButtonUpgrade() {
  isButtonUpgradeActive = false;
  if (auto* background = spriteButtonUpgradeBackground.Get()) background->SetSprite("buttonSlicedBigBW");
  if (auto* icon = spriteGoldIcon.Get()) icon->SetSprite("iconCurrencyGoldBW");
  for (auto* label : {labelButtonUpgrade.Get(), labelUpgradePrice.Get()})
    if (label) {
      label->SetColor(UIConstants::colorUILabelDisabled);
      label->SetOutlineColor(UIConstants::colorUILabelOutlineDisabled);
    }
}

// ---- Arrow loops ----------------------------------------------------------------------------

void TalismanDetailsPopupController::TweenUpgradeArrow() {
  ::Engine::Sprite* arrow = spriteUpgradeArrow.Get();
  if (!arrow) return;
  const std::string id = LoopId(UpgradeArrowLoopId, this);
  // A refresh can come while the loop is running. Leaving it alone avoids a jump, and keeps a
  // height read in the middle of a nudge from becoming the loop's resting height.
  if (Tweens::IsTweening(id)) return;
  ::Engine::Transform* t = arrow->GetTransform();
  const float height = t->LocalPosition().y;
  t->SetLocalPosition(UpgradeArrowRest);
  t->SetLocalScale({1, 1, 1});
  arrow->SetColor(::Engine::Color::white());
  LoopNudge(t, &Tweens::LocalMoveY, height, id, this);
}

// Killing the loop leaves the arrow wherever the nudge had brought it, so position and scale are
// put back by hand. The next TweenUpgradeArrow reads its height from this position.
void TalismanDetailsPopupController::StopUpgradeArrow() {
  Tweens::Kill(LoopId(UpgradeArrowLoopId, this));
  if (::Engine::Sprite* arrow = spriteUpgradeArrow.Get()) {
    arrow->GetTransform()->SetLocalPosition(UpgradeArrowRest);
    arrow->GetTransform()->SetLocalScale({1, 1, 1});
  }
}

void TalismanDetailsPopupController::TweenUpgradeArrowHorizontal(::Engine::Sprite* arrow) {
  if (!arrow) return;
  const std::string id = LoopId(StatisticArrowLoopId, arrow);
  // Unlike the upgrade arrow, a statistic arrow's running loop is replaced, not kept, so two loops
  // never pull on the same arrow.
  Tweens::Kill(id);
  ::Engine::Transform* t = arrow->GetTransform();
  const float x = t->LocalPosition().x;
  ::Engine::SetLocalX(t, 0);
  t->SetLocalScale({1, 1, 1});
  LoopNudge(t, &Tweens::LocalMoveX, x, id, this);
}

// Stops the loops and puts the arrows back at x 0 and full size, but leaves them visible; hiding
// them is done in SetUpgradeInformations.
void TalismanDetailsPopupController::StopStatisticArrows() {
  for (const StatisticRow& r : statisticRows)
    if (::Engine::Sprite* arrow = r.spriteArrow.Get()) {
      Tweens::Kill(LoopId(StatisticArrowLoopId, arrow));
      ::Engine::SetLocalX(arrow->GetTransform(), 0);
      arrow->GetTransform()->SetLocalScale({1, 1, 1});
    }
}

// ---- Upgrade and wearer ---------------------------------------------------------------------

void TalismanDetailsPopupController::Upgrade() {
  TalismansManager* talismans = TalismansManager::Current();
  // A refusal from the manager ends it here, before the level, the sound or the display changes.
  if (!talismans || talisman.locked() || !talismans->UpgradeTalisman(talisman)) return;
  // Must come before the flow or the refresh below, since the labels, price and statistics are
  // worked out from this level.
  ++talisman.level;
  ::Orvandel::Log::Info("Talismans: " + std::string(EnumName(talisman.type)) + " upgraded to level " +
                        std::to_string(talisman.level + 1));
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::Tickets);
  // Refresh is called directly only when there is no tweens component to play the upgrade.
  if (auto* tweens = tweensController.Get())
    tweens->ItemUpgradeFlow();
  else
    Refresh();
}

// Turns the row's selection into a change of wearer. A picked hero who already wears the talisman
// changes nothing, another hero is given it, and no picked hero means taking it off. A locked
// talisman is left alone in each case.
void TalismanDetailsPopupController::AssignTalisman() {
  TalismansManager* talismans = TalismansManager::Current();
  if (!talismans) return;
  const UIPartyFormationController* row = partyFormationController.Get();
  const UIPartyFormationMember* member = row ? row->currentlySelectedPartyMember.Get() : nullptr;
  if (member) {
    if (talisman.locked()) return;
    const EnumClass hero = SharedManager::GetClassEnumFromClassId(member->currentClassId);
    if (hero == talisman.playerClass) return;
    talismans->EquipTalisman(talisman, hero);
    ::Orvandel::Log::Info("Talismans: " + std::string(EnumName(talisman.type)) + " now worn by " +
                          std::string(EnumName(hero)));
    return;
  }
  // Taking it off also needs the wearer to be in the party. A wearer outside it keeps the
  // talisman, even though no hero is selected in the row.
  if (!talisman.locked() && talisman.playerClass != EnumClass::Count &&
      CharactersManager::CheckIfClassIsInParty(talisman.playerClass)) {
    talismans->UnequipTalisman(talisman);
    ::Orvandel::Log::Info("Talismans: " + std::string(EnumName(talisman.type)) + " taken off " +
                          std::string(EnumName(talisman.playerClass)));
  }
}

// ---- Closing --------------------------------------------------------------------------------

void TalismanDetailsPopupController::SetupBack() {
  ::Engine::Handle<TalismanDetailsPopupController> self(this);
  // Holds a handle, so a back action called after the screen has gone finds it empty and does
  // nothing.
  backAction_ = Action([self] {
    if (auto* screen = self.Get()) screen->InitiateHidePopup();
  });
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void TalismanDetailsPopupController::InitiateHidePopup() {
  // Keeps a second tap or back press from starting the close again, which would also assign the
  // talisman twice.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("popup TalismanDetails: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (auto* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  // The wearer is settled before the group's buttons are refreshed, so that they are redrawn from
  // the new state.
  AssignTalisman();
  if (UITalismanGroup* group = UITalismanGroup::Instance()) {
    // Cleared before the refresh, so the buttons are redrawn with no talisman selected.
    group->currentlySelectedTalisman = nullptr;
    group->RefreshButtons();
  }
  // Without an exit to wait for, the popup hides at once, but only after the wearer and the group
  // have been dealt with.
  if (!tweensController) HidePopup();
}

void TalismanDetailsPopupController::HidePopup() {
  // The hide is started before the lock is released, so the back key stays held until the popup is
  // on its way out.
  if (auto* popup = popupController.Get()) popup->Hide({}, true, Ease::InBack, kHideSeconds, false);
  closeLock_.Release();
}

}  // namespace Quenthal
