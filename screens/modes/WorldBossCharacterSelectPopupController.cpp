/*
 * Picks a hero for the session's boss and turns that choice into a single-player fight. The boss
 * id in the shared state drives the bonus line, the open or closed state of the fights and the
 * fighter record of the enemy. The fight button needs both the party row's consent and an open
 * session, and a tap checks the two again. A fight is handed over through GameManager's static
 * fields, which have to be filled before the intro scene continues.
 */
#include "screens/modes/WorldBossCharacterSelectPopupController.h"

#include <fmt/format.h>

#include <optional>

#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/GameUtils.h"
#include "combat/fight/GameManager.h"
#include "config/tuning/FightsTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "screens/hub/IntroSceneManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

namespace Tuning = PMBindings::Tuning;

int32_t BossType() {
  const SharedManager* state = SharedManager::Instance();
  // Without a shared state the answer is 0, the same as for no active boss, so callers need only
  // one test.
  return state ? state->worldBossData.GetBossID() : 0;
}

// Fights close ten minutes before the session ends, and stay closed until
// the next session's information arrives.
bool FightsOpen() {
  const SharedManager* state = SharedManager::Instance();
  return state && state->worldBossData.GetBossID() != 0 && state->worldBossData.GetRemainingTimeToFightInSeconds() > 0;
}

// The heroes a boss type favours: bosses 1 to 3 each give the heroes of
// one attribute a damage bonus.
std::optional<EnumClassAttribute> BonusHeroesOf(int32_t bossType) {
  static constexpr EnumClassAttribute kBonusHeroes[] = {EnumClassAttribute::Dexterity, EnumClassAttribute::Strength,
                                                        EnumClassAttribute::Magic};
  // Guards the table index: boss 2 reads entry 1, Strength, while 0 or 4 gets no attribute.
  if (bossType < 1 || bossType > 3) return std::nullopt;
  return kBonusHeroes[bossType - 1];
}

}  // namespace

void WorldBossCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocks(); });
}

void WorldBossCharacterSelectPopupController::Setup() {
  HookBackButton();
  WriteBonusLine();
  // Drawn once before the row is set up; the row then reports through SetFightAvailability, which
  // draws it again.
  SetFightButton();
  SetupPartyRow(EnumPartySelectionMode::WorldBoss, GameType::WorldBoss);
}

std::string WorldBossCharacterSelectPopupController::BonusLine(int32_t bossType) {
  const std::optional<EnumClassAttribute> heroes = BonusHeroesOf(bossType);
  // Type 0 means no session and gets the inactive text; another type without an attribute gives an
  // empty line, which WriteBonusLine takes as leave the label alone.
  if (!heroes) return bossType == 0 ? InactiveText : "";
  // The tunable is a fraction: 0.25 would reach the line as 25.
  return DamageBonusLine(BonusHeroesKey(*heroes), Tuning::Read(Tuning::Fights::WORLD_BOSS_DMG_BONUS_FOR_CLASS) * 100);
}

void WorldBossCharacterSelectPopupController::WriteBonusLine() {
  Label* line = labelHeroesBasedDamageBonus.Get();
  if (!line) return;
  const int32_t boss = BossType();
  const std::string text = BonusLine(boss);
  // Another boss type keeps the line as it was.
  if (text.empty()) return;
  line->SetTextDirectly(text);
  const std::optional<EnumClassAttribute> heroes = BonusHeroesOf(boss);
  // An unknown type has returned above, so a missing attribute here means boss 0, and the inactive
  // text is white.
  line->SetColor(heroes ? UIConstants::ClassAttributeColor(*heroes) : ::Engine::Color::white());
}

void WorldBossCharacterSelectPopupController::SetFightAvailability(bool isAvailable) {
  // The base class goes first, because SetFightButton reads isFightAvailable.
  UIPartyFormationHost::SetFightAvailability(isAvailable);
  SetFightButton();
}

void WorldBossCharacterSelectPopupController::SetFightButton() {
  const bool open = isFightAvailable && FightsOpen();
  ShowFightButtonLook(spriteButtonFightBg.Get(), labelButtonFight.Get(), open);
}

void WorldBossCharacterSelectPopupController::OnEnable() { BindButtons(true); }

void WorldBossCharacterSelectPopupController::OnDisable() { BindButtons(false); }

void WorldBossCharacterSelectPopupController::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (WorldBossCharacterSelectPopupController::*)()>
      buttons[] = {{&buttonFight, &WorldBossCharacterSelectPopupController::FightWorldBoss}};
  ::Engine::BindClicks(this, buttons, bind);
}

void WorldBossCharacterSelectPopupController::FightWorldBoss() {
  // The picker stays up until the fight scene replaces the hub: a second tap
  // meanwhile would set up the fight again, with whichever hero is picked now.
  if (!isFightAvailable || VARNScenesManager::IsWhileChangingScene) return;
  if (!FightsOpen()) {
    ::Orvandel::Log::Info("World boss: fights are closed until the next session");
    // The session can run out while the picker is open, so the tap that finds it closed also
    // repaints the button.
    SetFightButton();
    return;
  }
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  int32_t classId = SelectedClassId();
  // A negative id means the row has no selection; the hero last selected for the formation fights
  // instead.
  if (classId < 0) classId = SharedManager::currentSelectedPlayerInFormation();
  const EnumClass hero = SharedManager::GetClassEnumFromClassId(classId);
  state->SetPlayerForSingleFight(hero);
  // Only a warning: the fight still goes on without a saved hero.
  if (!GameManager::ForcedPlayerJSON.IsObject())
    ::Orvandel::Log::Warning(fmt::format("World boss: no saved {} to send into the fight (class id {})",
                                         EnumName(hero), classId));
  const int32_t boss = BossType();
  std::optional<::Engine::JsonValue> record = GameUtils::CreateWorldBossJSON(boss);
  // Checked before the game type, mode and enemies are written, so a missing record leaves those
  // three as they were.
  if (!record) {
    ::Orvandel::Log::Error(fmt::format("World boss: boss {} has no fighter record; the fight does not start", boss));
    return;
  }
  GameManager::CurrentGameType = GameType::WorldBoss;
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  ::Engine::JsonValue enemies = ::Engine::JsonValue::MakeArray();
  enemies.Append(std::move(*record));
  GameManager::ForcedEnemiesJSON = std::move(enemies);
  IntroSceneManager::Continue_Static();
}

}  // namespace Quenthal
