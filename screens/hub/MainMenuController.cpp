#include "screens/hub/MainMenuController.h"

namespace Quenthal {

MainMenuController::MainMenuController() = default;

MainMenuController::~MainMenuController() = default;

void MainMenuController::Awake() {}
void MainMenuController::Start() {}
void MainMenuController::OnEnable() {}
void MainMenuController::OnDisable() {}
void MainMenuController::OnDestroy() {}
void MainMenuController::OnApplicationPause(bool) {}

void MainMenuController::EditCharacter0() { OnClickEditCharacter(0); }
void MainMenuController::EditCharacter1() { OnClickEditCharacter(1); }
void MainMenuController::EditCharacter2() { OnClickEditCharacter(2); }
void MainMenuController::OnClickEditCharacter(int32_t) {}
void MainMenuController::ChoseCharacter2() {}
void MainMenuController::ChoseCharacter3() {}
void MainMenuController::OnClickShop() {}
void MainMenuController::OnClickSpecialOffer() {}
void MainMenuController::OnClickSkins() {}
void MainMenuController::OnClickSkills() {}
void MainMenuController::OnClickSpecialEvents() {}
void MainMenuController::OnClickEvent() {}
void MainMenuController::OnClickMissions() {}
void MainMenuController::OnClickWheelOfFortune() {}
void MainMenuController::OnClickArenaBattle() {}
void MainMenuController::OnClickQuickmatch() {}
void MainMenuController::OnClickHeroValley() {}
void MainMenuController::OnClickHoliday() {}
void MainMenuController::OpenOptions() {}

void MainMenuController::GoFromAdvance(EnumDailyQuest) {}
void MainMenuController::ShowMenu_Inventory(int32_t) {}
void MainMenuController::EnableCharacterButtons() {}
void MainMenuController::DisableCharacterButtons() {}
void MainMenuController::ShowCharacterNewItemBadges() {}
void MainMenuController::HideCharacterNewItemBadges() {}
void MainMenuController::SetRemainingSkillPoints(int32_t count) { remainingSkillPoints = count; }
void MainMenuController::SetSpecialEventContainerTickets(bool ready) { specialEventTicketsReady = ready; }
void MainMenuController::SetMissionsNotification(bool available) { missionsNotification = available; }
void MainMenuController::SetWheelOfFortuneNotification() {}
void MainMenuController::CheckPVPIndicator(bool) {}
void MainMenuController::CheckModesMapIndicator() {}
void MainMenuController::CheckSkillsNewIndicator() {}
void MainMenuController::SetHolidaysButton() {}
void MainMenuController::SetHolidayTimer() {}
void MainMenuController::SetChristmasMenu() {}
void MainMenuController::SetEventIcon() {}
void MainMenuController::RefreshPvPButton() {}
void MainMenuController::SetCharactersOrder() {}

}  // namespace Quenthal
