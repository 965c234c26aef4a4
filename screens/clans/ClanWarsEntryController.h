#pragma once
// One line of the clan-wars battleground. On a preparation day it shows the
// power and number of the clan's heroes on the line, the player's own hero
// there and the select or change button that opens the hero picker; on a
// fight day the fight button while the player's hero there has not fought,
// otherwise the line's score between the two clans. It sends the player's
// placements (shown at once, replaced by the server's answer or a reload)
// and starts the line's fight: the server names the opponent, his profile
// gives his hero, and the fight scene loads. The view sets it up; between
// set-ups it keeps the line's entries of the last one. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/models/ClanWarArgs.h"
#include "screens/clans/ClanViewClanWarsController.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine
namespace OPLUX {
class OPLUXRequest;
struct GetPlayerProfileArgs;
}  // namespace OPLUX

namespace Quenthal {

class ClanBadgeEntryController;
class UIClassAvatarSetter;

class ClanWarsEntryController : public ::Engine::Behaviour {
 public:
  using Label = ClanViewClanWarsController::Label;
  using State = ClanViewClanWarsController::ClanWarsState;
  // The colour of a line's figures while the clan has none there.
  static constexpr const char* EmptyLineColor = "FF8B8BFF";
  static constexpr const char* LostLineMapColor = "FF7070FF";
  static constexpr float kWaitToastSeconds = 3;

  ::Engine::Handle<ClanViewClanWarsController> clanViewClanWarsController;
  // The clan-wars line this entry fills (a key of ClanViewClanWarsController::myHero).
  std::string lineName;
  std::optional<std::vector<OPLUX::LineInfo>> lineInfo;
  std::optional<OPLUX::LineInfo> playerInfo;
  ::Engine::Handle<::Engine::GameObject> loading;
  ::Engine::Handle<::Engine::Sprite> mapElement;
  ::Engine::Handle<::Engine::UIItem> buttonFight, buttonFightLocked, buttonSelect, buttonChange, buttonSelectLocked;
  ::Engine::Handle<Label> lineNameLabel, myPowerLabel, myPowerValue, clanPowerLabel, membersLabel, currentWinnerLabel,
      fightsLeftLabel, clanNameLabel, progressLabel;
  ::Engine::Handle<UIClassAvatarSetter> avatar;
  ::Engine::Handle<::Engine::Sprite> topFrame, bottomFrame, avatarFrame;
  ::Engine::Handle<::Engine::SlicedSprite> progressSprite;
  ::Engine::Handle<ClanBadgeEntryController> badge;
  ::Engine::Handle<::Engine::GameObject> progressBar, avatarObject;

  // `entries`: the clan's heroes on the line, none when it has none.
  void Setup(ClanViewClanWarsController* view, State state, const std::string& line,
             const std::vector<OPLUX::LineInfo>* entries);
  void SetupFrame(State state);
  void SetupButtonsAndProgress(State state);
  void ButtonFight();
  void ButtonSelect();
  void ButtonChange() { ButtonSelect(); }
  // Places a hero class on the line (-1: takes the player's hero off it).
  void SetHero(int32_t heroID);
  void SetRandomOpponent();
  void FightError(OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request);
  static void ShowErrorMessage(const std::string& text);

  // The line's points of each clan; a line missing from the record counts 0.
  int32_t OwnPoints() const;
  int32_t OpponentPoints() const;
  // The bar's width for the clans' points: none when it is hidden.
  static std::optional<float> ProgressWidth(int32_t own, int32_t opponent);
  // The line as a number, -1 when its name is not one.
  int32_t LineNumber() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
  bool PlayerMayPlace() const;
  // The stored battleground takes a placement's reply, whether or not the
  // line is still there to show it.
  static void ReplaceLines(const OPLUX::LinesInfo& lines);
  // `hero`: the player's hero on the line when the fight was tapped.
  void ProfileLoaded(const OPLUX::StartFightArgs& fight, const OPLUX::GetPlayerProfileArgs& profile, EnumClass hero);
  void LoadFightScene();
  static bool Cancelled();
  // The fight's chain ends once its line has gone (the clan screen closed).
  static void EndFightWithoutLine();
};

}  // namespace Quenthal
