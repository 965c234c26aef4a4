#include "net/realtime/pvp/RealTimePvPManager.h"
#include "tests/support/ScriptedPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/UIScript.h"
#include "screens/league/UITrophyRoadRewards.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/fight_entry/ArenaMapLevelButton.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialInGameController.h"
#include "state/SharedManager.h"

namespace Quenthal::Testing {
namespace {

using Engine::GameObject;
using Engine::UIHitArea;

constexpr std::string_view kTrackingPrefix = "Tracking event '";

// The wallet's names in the "reward" event's type and the payments' currency.
std::optional<Currency> CurrencyNamed(std::string_view name) {
  if (name == "Gold" || name == "gold" || name == "coins") return Currency::Gold;
  if (name == "gems" || name == "Diamonds" || name == "diamonds") return Currency::Diamonds;
  if (name == "Rubies" || name == "rubies") return Currency::Rubies;
  if (name == "SkipTokens") return Currency::SkipTokens;
  return std::nullopt;
}

const UIHitArea* TappableOn(const GameObject& object) {
  const UIHitArea* area = object.GetComponent<UIHitArea>();
  if (!area || !area->IsActiveAndEnabled() || object.IsBeingDestroyed() || !object.ActiveInHierarchy()) return nullptr;
  return FingerPointOn(*area) ? area : nullptr;
}

// The reward box of a trophy-road claim button that waits for a claim its
// view can pay; null for any other. A box with no view (a kind the road
// shows no picture of) or an unpaid currency stays Reached for good.
const Quenthal::UITrophyRoadSectionRewardController* ClaimableBox(const GameObject& button) {
  const Engine::Transform* box = button.GetTransform()->Parent();
  const auto* reward = box ? box->GetGameObject()->GetComponent<Quenthal::UITrophyRoadSectionRewardController>() : nullptr;
  if (!reward || reward->currentRewardState != Quenthal::TrophyRoadRewardState::Reached) return nullptr;
  const Quenthal::UITrophyRoadReward* view = reward->CurrentView();
  return view && view->Pays() ? reward : nullptr;
}

// The first object named `name` under `root` (itself included) that a
// finger can tap now, depth first in the order the scene holds them.
const UIHitArea* TappableNamed(const GameObject& root, std::string_view name) {
  if (!root.ActiveInHierarchy() || root.IsBeingDestroyed()) return nullptr;
  if (root.Name() == name)
    if (const UIHitArea* area = TappableOn(root)) return area;
  for (const Engine::Transform* child : root.GetTransform()->Children())
    if (const UIHitArea* area = TappableNamed(*child->GetGameObject(), name)) return area;
  return nullptr;
}

// The first button under root: a highlighted panel (the league's
// informations) is pointed at to be read, not tapped through.
const UIHitArea* FirstTappableUnder(const GameObject& root) {
  for (const Engine::Transform* child : root.GetTransform()->Children()) {
    const GameObject& object = *child->GetGameObject();
    if (!object.ActiveInHierarchy()) continue;
    if (const UIHitArea* area = TappableOn(object); area && object.GetComponent<Engine::UIItem>()) return area;
    if (const UIHitArea* area = FirstTappableUnder(object)) return area;
  }
  return nullptr;
}

const GameObject* ShownNamed(const GameObject& root, std::string_view name) {
  if (!root.ActiveInHierarchy() || root.IsBeingDestroyed()) return nullptr;
  if (root.Name() == name) return &root;
  for (const Engine::Transform* child : root.GetTransform()->Children())
    if (const GameObject* found = ShownNamed(*child->GetGameObject(), name)) return found;
  return nullptr;
}

// A chest widget whose chest is full: its count reads "N/M" with N at M or
// more, or its glow or its "tap to open" shows.
bool ChestReady(const GameObject& widget) {
  if (ShownNamed(widget, "SpriteChestBackgroundReadyToOpen") || ShownNamed(widget, "ContainerTapToOpen")) return true;
  const GameObject* count = ShownNamed(widget, "LabelTokensCurrent");
  const Engine::TextMesh* label = count ? count->GetComponent<Engine::TextMesh>() : nullptr;
  if (!label) return false;
  // The count may come coloured: the tags are no part of it.
  std::string text;
  bool inTag = false;
  for (char c : label->Text()) {
    if (c == '[' || c == '<') inTag = true;
    else if (c == ']' || c == '>') inTag = false;
    else if (!inTag) text += c;
  }
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return false;
  // "MAX 100/100" counts as well as "100/100".
  size_t digits = slash;
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
  const long have = std::strtol(text.c_str() + digits, nullptr, 10);
  const long need = std::strtol(text.c_str() + slash + 1, nullptr, 10);
  return need > 0 && have >= need;
}

// The item cards shown under root, in the order the scene holds them.
std::vector<const ItemIcon*> IconsShownUnder(const GameObject* root) {
  std::vector<const ItemIcon*> icons;
  std::function<void(const GameObject&)> find = [&](const GameObject& at) {
    if (!at.ActiveInHierarchy()) return;
    if (const ItemIcon* icon = at.GetComponent<ItemIcon>()) icons.push_back(icon);
    for (const Engine::Transform* child : at.GetTransform()->Children()) find(*child->GetGameObject());
  };
  if (root) find(*root);
  return icons;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const Engine::Transform* at = object.GetTransform()->Parent(); at; at = at->Parent())
    path = at->GetGameObject()->Name() + "/" + path;
  return path;
}

std::string SceneName() {
  const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  return scene ? scene->Name() : std::string("no scene");
}

PopupController* TopPopup() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  return popups ? popups->GetCurrentPopup() : nullptr;
}

// The visible popups, back to front, as their objects are named.
std::string PopupStack() {
  std::string stack;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  const GameObject* parent = popups ? popups->PopupsParent.Get() : nullptr;
  if (parent) {
    for (const Engine::Transform* child : parent->GetTransform()->Children()) {
      const GameObject& popup = *child->GetGameObject();
      if (!popup.ActiveInHierarchy() || !popup.GetComponent<PopupController>()) continue;
      stack += (stack.empty() ? "" : " > ") + popup.Name();
    }
  }
  return stack.empty() ? "no popup" : stack;
}

bool MentorShown() {
  const MentorController* mentor = MentorController::Instance();
  return mentor && mentor->currentMentorState != EnumMentorState::Hidden;
}

std::string MentorStep() {
  const MentorController* mentor = MentorController::Instance();
  if (!MentorShown()) return "mentor hidden";
  return fmt::format("mentor {}{}{}", EnumName(mentor->currentTutorialStep),
                     mentor->tapScreenToHide ? ", a tap hides it" : ", waits for a tap elsewhere",
                     mentor->isTalking ? ", talking" : "");
}

// A label that shows an amount of nothing: "0", "+0", "x0", "Gold 0".
bool ShowsNothing(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return false;
  if (text == "0" || text == "+0" || text == "x0" || text == "X0" || text == "\xC3\x97" "0") return true;
  const size_t space = text.rfind(' ');
  return space != std::string_view::npos && text.substr(space + 1) == "0" && text.find('/') == std::string_view::npos;
}

// The popups whose labels name what the player is given.
bool ShowsRewards(std::string_view popup) {
  for (std::string_view kind : {"VARNPopupRewardClaim", "VARNPopupChestOpen", "VARNPopupMissions", "VARNPopupWheel",
                                "VARNPopupFreeRewards", "VARNPopupShop", "VARNPopupRewards"})
    if (popup == kind) return true;
  return false;
}

// A label that names what is given, not what is left or needed.
bool NamesAGift(std::string_view name) {
  if (name.find("Left") != std::string_view::npos || name.find("Needed") != std::string_view::npos) return false;
  for (std::string_view part : {"Amount", "Value", "Reward", "Quantity", "Prize", "Gold", "Diamonds", "Gems"})
    if (name.find(part) != std::string_view::npos) return true;
  return false;
}

void ListShownZeros(const GameObject& root, std::vector<std::pair<std::string, std::string>>& found) {
  if (!root.ActiveInHierarchy()) return;
  if (const Engine::TextMesh* label = root.GetComponent<Engine::TextMesh>())
    if (NamesAGift(root.Name()) && ShowsNothing(label->Text())) found.emplace_back(PathOf(root), label->Text());
  for (const Engine::Transform* child : root.GetTransform()->Children()) ListShownZeros(*child->GetGameObject(), found);
}


}  // namespace

std::string_view CurrencyName(Currency currency) {
  switch (currency) {
    case Currency::Gold: return "gold";
    case Currency::Diamonds: return "diamonds";
    case Currency::Rubies: return "rubies";
    case Currency::SkipTokens: return "skip tokens";
    case Currency::Count: break;
  }
  return "?";
}

// Spends that no analytics event reports, read from their own log line:
// the line's prefix, then the amount.
struct SilentSpend {
  std::string_view prefix;
  Currency currency;
};
constexpr SilentSpend kSilentSpends[] = {
    {"Chest tokens: pool refilled for ", Currency::Diamonds},
};

bool WalletLedger::Read(std::string_view line) {
  for (const SilentSpend& spend : kSilentSpends) {
    const size_t found = line.find(spend.prefix);
    if (found == std::string_view::npos) continue;
    const std::string_view rest = line.substr(found + spend.prefix.size());
    int64_t amount = 0;
    const auto [end, fault] = std::from_chars(rest.data(), rest.data() + rest.size(), amount);
    if (fault != std::errc{} || amount <= 0) return false;
    const size_t i = static_cast<size_t>(spend.currency);
    explained_[i] -= amount;
    spent_[i] += amount;
    return true;
  }
  const size_t at = line.find(kTrackingPrefix);
  if (at == std::string_view::npos) return false;
  line.remove_prefix(at + kTrackingPrefix.size());
  const size_t nameEnd = line.find('\'');
  if (nameEnd == std::string_view::npos) return false;
  const std::string_view name = line.substr(0, nameEnd);
  const size_t brace = line.find('{', nameEnd);
  if (brace == std::string_view::npos) return false;
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(line.substr(brace));
  if (!read.ok) return false;
  const Engine::JsonValue& properties = read.value;
  auto text = [&](std::string_view key) {
    const Engine::JsonValue* value = properties.Find(key);
    return value ? value->AsString() : std::string();
  };
  auto number = [&](std::string_view key) {
    const Engine::JsonValue* value = properties.Find(key);
    return value ? value->AsInt64() : int64_t{0};
  };
  auto add = [&](std::optional<Currency> currency, int64_t amount) {
    if (!currency || amount == 0) return false;
    const size_t i = static_cast<size_t>(*currency);
    explained_[i] += amount;
    (amount > 0 ? earned_[i] : spent_[i]) += std::llabs(amount);
    return true;
  };
  if (name == "reward") return add(CurrencyNamed(text("type")), number("amount"));
  if (name == "virtual_payment") return add(CurrencyNamed(text("currency")), -number("price"));
  return false;
}

std::optional<std::array<int64_t, static_cast<size_t>(Currency::Count)>> WalletNow() {
  const SharedManager* shared = SharedManager::Instance();
  if (!shared) return std::nullopt;
  return std::array<int64_t, static_cast<size_t>(Currency::Count)>{
      static_cast<int64_t>(std::floor(shared->Gold())), shared->Diamonds(), shared->Rubies(),
      static_cast<int64_t>(std::floor(shared->SkipTokens()))};
}

std::shared_ptr<ScriptedPlayer> ScriptedPlayer::Install(Engine::Runtime& runtime, Options options) {
  DrivenInput driven = TakeInputScript(runtime);
  auto player =
      std::make_shared<ScriptedPlayer>(runtime, std::move(options), std::move(driven.script), std::move(driven.device));
  Engine::InputSystem::Install(runtime).SetSource(player);
  return player;
}

ScriptedPlayer::ScriptedPlayer(Engine::Runtime& runtime, Options options, std::shared_ptr<Engine::InputScript> script,
                               std::weak_ptr<Engine::IInputSource> device)
    : runtime_(runtime), options_(std::move(options)), script_(std::move(script)), device_(std::move(device)) {
  Engine::Debug::LogMessageReceived().Add(
      Engine::Debug::LogMessageEvent::Handler::Bind(this, &ScriptedPlayer::OnLogMessage));
}

ScriptedPlayer::~ScriptedPlayer() {
  Engine::Debug::LogMessageReceived().Remove(
      Engine::Debug::LogMessageEvent::Handler::Bind(this, &ScriptedPlayer::OnLogMessage));
}

void ScriptedPlayer::OnLogMessage(const std::string& message, const std::string&, Engine::LogType) {
  if (walletAtStart_) ledger_.Read(message);
  // A claimed quest, tier or day's chest sends no event of its own: the
  // missions' own lines tell them ("claimed" for a quest or a tier, "opened
  // reward" for a day's chest).
  if (message.find("Missions: claimed ") != std::string::npos ||
      message.find("Missions: opened reward ") != std::string::npos)
    ++tally_.missionsClaimed;
  if (message.find(kTrackingPrefix) == std::string::npos && message.find("Scene change: done") == std::string::npos)
    return;
  seenSinceProgress_.clear();
  roundSince_ = tally_.gameSeconds;
  if (message.find(kTrackingPrefix) == std::string::npos) return;
  const size_t at = message.find(kTrackingPrefix) + kTrackingPrefix.size();
  const std::string name = message.substr(at, message.find('\'', at) - at);
  const size_t brace = message.find('{', at);
  const Engine::JsonReadResult read =
      brace == std::string::npos ? Engine::JsonReadResult{} : Engine::JsonReader::Parse(message.substr(brace));
  auto text = [&](std::string_view key) {
    const Engine::JsonValue* value = read.ok ? read.value.Find(key) : nullptr;
    return value ? value->AsString() : std::string();
  };
  if (name == "level_end") {
    const std::string result = text("result");
    if (result == "Won") {
      ++tally_.fightsWon;
      lostInARow_ = 0;
      if (replaysLeft_ > 0) --replaysLeft_;
    } else {
      ++tally_.fightsLost;
      if (++lostInARow_ >= LossesBeforeReplays && replaysLeft_ == 0) {
        lostInARow_ = 0;
        replaysLeft_ = ReplaysWhenBeaten;
      }
    }
  } else if (name == "content_chest") {
    ++tally_.chestsOpened[text("chest_type")];
  } else if (name == "upgrade") {
    ++tally_.upgradesBought;
  }
}

Engine::InputFrame ScriptedPlayer::Poll() {
  const int64_t frame = frame_++;
  if (std::shared_ptr<Engine::IInputSource> device = device_.lock()) (void)device->Poll();
  for (int finger : lifting_) script_->EndTouch(finger);
  lifting_.clear();
  if (!stopped_) Look(frame);
  return script_->Poll();
}

void ScriptedPlayer::Look(int64_t frame) {
  const float dt = Engine::Time::UnscaledDeltaTime();
  ++tally_.frames;
  tally_.gameSeconds += Engine::Time::DeltaTime();
  if (levelAtStart_ < 0 && SharedManager::Instance()) levelAtStart_ = StoryManager::LastPassedLevelMain();
  const int32_t passed = StoryManager::LastPassedLevelMain();
  if (levelAtStart_ >= 0 && passed > levelAtStart_ + tally_.levelsPassed) {
    tally_.levelsPassed = passed - levelAtStart_;
    Engine::Debug::Log(fmt::format("Scripted player: story level {} passed", passed));
  }
  if (passed >= options_.lastLevel && SceneName() == "Main_Scene" && !TopPopup()) {
    Engine::Debug::Log(fmt::format("Scripted player: level {} passed", options_.lastLevel));
    passed_ = true;
    End();
    return;
  }
  if (tally_.fightsWon + tally_.fightsLost >= options_.mostFights && SceneName() == "Main_Scene") {
    Engine::Debug::Log(fmt::format("Scripted player: {} fights fought", options_.mostFights));
    End();
    return;
  }
  if (WallSeconds() - lastProgress_ >= 60) {
    lastProgress_ = WallSeconds();
    Engine::Debug::Log(fmt::format("Scripted player: progress: level {}, fights {} won {} lost, {} frames", passed,
                                   tally_.fightsWon, tally_.fightsLost, tally_.frames));
  }

  PopupController* top = TopPopup();
  if (top != popupOnTop_) {
    popupOnTop_ = top;
    popupSeconds_ = 0;
  } else if (top) {
    popupSeconds_ += dt;
  }
  if (top && popupSeconds_ >= PopupStuckAfterSeconds) {
    Stuck(fmt::format("{} stayed on top for {} s", top->GetGameObject()->Name(), PopupStuckAfterSeconds));
    return;
  }
  // A fight that runs is watched, not waited on.
  const GameManager* fight = GameManager::Instance();
  inFight_ = fight && SceneName() == "FightScene" && !fight->IsGameFinished;
  // The player looks a few times a second, not every frame: the screens'
  // object trees are walked at each look. A fight on auto battle with
  // nothing over it, the first session's lessons behind, takes no tap until
  // it ends, and is looked at more seldom still.
  const bool quietFight = FightRunsUntouched() && fight->SimulateAI;
  const bool looks = frame % (quietFight ? FramesBetweenLooksInFight : FramesBetweenLooks) == 0;
  if (top && looks) CheckShown(*top->GetGameObject());
  CheckIdleHub();
  if (stopped_) return;
  const double wall = WallSeconds();
  if (inFight_) {
    tally_.fightSeconds += Engine::Time::DeltaTime();
    tally_.fightWallSeconds += wall - lastWall_;
  }
  lastWall_ = wall;

  if (frame < nextLook_ || !looks) {
    if (!inFight_ || top) idleSeconds_ += dt;
    if (idleSeconds_ >= StuckAfterSeconds) Stuck(fmt::format("nothing to tap for {} s", StuckAfterSeconds));
    return;
  }
  const Tap tap = NextTap();
  if (tap && Act(tap)) {
    idleSeconds_ = 0;
    nextLook_ = frame + FramesBetweenTaps;
    return;
  }
  if (inFight_ && !top) {
    idleSeconds_ = 0;
    return;
  }
  idleSeconds_ += dt;
  if (idleSeconds_ >= StuckAfterSeconds) Stuck(fmt::format("nothing to tap for {} s", StuckAfterSeconds));
}

bool ScriptedPlayer::Act(const Tap& tap) {
  if (tap.key != Engine::KeyCode::None) {
    script_->TapKey(tap.key);
  } else {
    const std::optional<Engine::Vector2> point = FingerPointOn(*tap.area);
    if (!point) return false;
    const int finger = nextFinger_++;
    script_->BeginTouch(finger, *point);
    lifting_.push_back(finger);
  }
  // Going round: taps that lead only to screens seen since the last sign of
  // progress (an analytics event, a scene change).
  const std::string stack = SceneName() + " / " + PopupStack();
  if (seenSinceProgress_.insert(stack).second) roundSince_ = tally_.gameSeconds;
  if (tally_.gameSeconds - roundSince_ >= RoundAfterSeconds && !inFight_) {
    Stuck(fmt::format("going round {} screens for {} s", seenSinceProgress_.size(), RoundAfterSeconds));
    return true;
  }
  if (tap.rule != lastRule_) {
    Engine::Debug::Log("Scripted player: " + tap.rule);
    sameRuleSince_ = tally_.gameSeconds;
  } else if (tally_.gameSeconds - sameRuleSince_ >= StuckAfterSeconds && !inFight_) {
    Stuck(fmt::format("tapping '{}' changed nothing for {} s", tap.rule, StuckAfterSeconds));
  }
  lastRule_ = tap.rule;
  return true;
}

ScriptedPlayer::Tap ScriptedPlayer::HighlightedTap() {
  // An element whose hand or glow shows is pointed at now; one that is only
  // still marked active may be a step the player has taken already. Of two
  // pointed at, the one not tapped last is the next step.
  // One walk over the objects, which is most of what a look costs.
  // A hub screen of its own (the story map, the modes map) covers the hub's
  // buttons: one pointed at under it waits until the screen has closed.
  // Reached through their instances: a find by name is one more walk.
  const auto shown = [](const Engine::Behaviour* screen) {
    return screen && screen->GetGameObject()->ActiveInHierarchy();
  };
  const MainMenuController* hub = MainMenuController::Instance();
  const Engine::Transform* hubButtons =
      hub && (shown(ArenaMapPopupController::Instance()) || shown(ModesMapPopupController::Instance()))
          ? hub->GetGameObject()->GetTransform()
          : nullptr;
  std::vector<const UIHitArea*> pointed, marked;
  for (const GameObject* object : runtime_.AllGameObjects()) {
    const UITutorialElement* element = object->GetComponent<UITutorialElement>();
    if (!element || !element->isActive || !object->ActiveInHierarchy()) continue;
    if (hubButtons && object->GetTransform()->IsChildOf(hubButtons)) continue;
    const GameObject* indicators = element->containerTutorialElements.Get();
    // The highlight sits on the button, on a slot around it, or inside it.
    const UIHitArea* area = object->GetComponent<Engine::UIItem>() ? TappableOn(*object) : nullptr;
    if (!area) area = FirstTappableUnder(*object);
    if (const Engine::Transform* parent = object->GetTransform()->Parent();
        !area && parent && parent->GetGameObject()->GetComponent<Engine::UIItem>())
      area = TappableOn(*parent->GetGameObject());
    if (area) (indicators && indicators->ActiveInHierarchy() ? pointed : marked).push_back(area);
  }
  const std::vector<const UIHitArea*>& highlighted = pointed.empty() ? marked : pointed;
  if (highlighted.empty()) return {};
  const UIHitArea* area = highlighted.front();
  if (area == lastHighlighted_ && highlighted.size() > 1) area = highlighted[1];
  lastHighlighted_ = area;
  return {area, {}, "mentor: highlighted " + area->GetGameObject()->Name()};
}

bool ScriptedPlayer::FightRunsUntouched() const {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return inFight_ && !TopPopup() && !MentorShown() && tutorial &&
         tutorial->currentTutorialFightAndInventoryStep == EnumTutorialFightAndInventoryStep::Finished;
}

ScriptedPlayer::Tap ScriptedPlayer::NextTap() {
  // The mentor first: its question's answer (the player says yes), its
  // tap-to-hide when a tap hides it, the button it points at, and a tap
  // that finishes its words. A mentor that waits for the screen's own tap
  // (a level in front of its cover) is not tapped: the rules below find it.
  MentorController* mentor = MentorShown() ? MentorController::Instance() : nullptr;
  auto mentorTap = [&]() -> const UIHitArea* {
    for (const auto* button : {&mentor->buttonTapToHide, &mentor->buttonTapToHideBubble,
                               &mentor->buttonTapToHideCharacter}) {
      if (const auto* item = button->Get())
        if (const UIHitArea* area = TappableOn(*item->GetGameObject())) return area;
    }
    return nullptr;
  };
  // The rating question (its five stars show) is answered "Later": its yes
  // only leads out of the game to a store.
  const bool rating = mentor && mentor->fiveStarsContainer.Get() && mentor->fiveStarsContainer->ActiveInHierarchy();
  if (mentor)
    if (const auto* item = (rating ? mentor->buttonRejection : mentor->buttonConfirmation).Get())
      if (const UIHitArea* area = TappableOn(*item->GetGameObject()))
        return {area, {}, rating ? "mentor: later" : "mentor: yes"};
  if (mentor && mentor->tapScreenToHide)
    if (const UIHitArea* area = mentorTap()) return {area, {}, "mentor: tap to hide"};
  // A fight running past the tutorial, nothing over it, points at nothing:
  // its hundreds of objects are not walked at each look (most of a soak's time).
  const TutorialManager* lessons = TutorialManager::Instance();
  const bool quietFight =
      FightRunsUntouched() && lessons->currentTutorialSkillsStep == EnumTutorialSkillsStep::Finished;
  if (!quietFight)
    if (Tap highlighted = HighlightedTap()) return highlighted;
  if (mentor && (mentor->isTalking || mentor->currentMentorState == EnumMentorState::Tweening))
    if (const UIHitArea* area = mentorTap()) return {area, {}, "mentor: tap to hide"};
  if (const TutorialManager* tutorial = TutorialManager::Instance()) {
    if (const UITutorialInGameController* overlay = tutorial->tutorialInGameController.Get();
        overlay && overlay->IsActiveAndEnabled() && overlay->IsButtonNextStepEnabled()) {
      if (const GameObject* next = overlay->buttonNextStep.Get())
        if (const UIHitArea* area = TappableOn(*next)) return {area, {}, "fight tutorial: next step"};
    }
  }

  // A PvP search looks for an opponent: the player waits for it (its back
  // key or cancel would give the fight up).
  if (const RealTimePvPManager* pvp = RealTimePvPManager::Instance(); pvp && pvp->IsSearching()) return {};
  // A popup coming or going takes no tap: the one it leads to gets it.
  if (const VARNPopupManager* popups = VARNPopupManager::Instance();
      popups && (popups->IsWhileShowing() || popups->IsWhileHiding || popups->AnyPopupHiding()))
    return {};
  if (PopupController* top = TopPopup()) return PopupTap(*top->GetGameObject());
  const std::string scene = SceneName();
  if (scene == "Main_Scene") return HubTap();
  if (scene == "FightScene") {
    const GameManager* fight = GameManager::Instance();
    if (fight && fight->isGameStarted && !fight->IsGameFinished && !fight->SimulateAI && !autoBattleAsked_) {
      autoBattleAsked_ = true;
      return {nullptr, Engine::KeyCode::B, "fight: auto battle on"};
    }
    if (fight && fight->IsGameFinished) autoBattleAsked_ = false;
    return {};
  }
  return SceneTap();
}

ScriptedPlayer::Tap ScriptedPlayer::PopupTap(GameObject& popup) {
  const std::string& kind = popup.Name();
  auto named = [&](std::string_view name) { return TappableNamed(popup, name); };
  if (kind == "VARNPopupRewardClaim")
    if (const UIHitArea* area = named("ButtonClaim")) return {area, {}, "reward: Claim"};
  if (kind == "VARNPopupChestOpen")
    if (const UIHitArea* area = named("ButtonProceedPopupState")) return {area, {}, "chest: proceed"};
  // The story needs no mail written: a message form is cancelled.
  if (kind == "VARNPopupSendMessage")
    if (const UIHitArea* area = named("CancelButton")) return {area, {}, "send message: Cancel"};
  if (kind == "VARNPopupGameResult") {
    // The entrance plays out: its rewards count up first.
    if (popupSeconds_ < SettleSeconds || named("ButtonSkipEntryAnimation")) return {};
    if (ChestReady(popup))
      if (const UIHitArea* area = named("SpriteChest")) return {area, {}, "result: full chest"};
    // Continue that leads nowhere (after a chest opened on this screen) is
    // given up for Menu, and said so, once it has been tapped a while.
    const bool continueDead = lastRule_ == "result: Continue" && tally_.gameSeconds - sameRuleSince_ >= SettleSeconds * 3;
    if (!continueDead)
      if (const UIHitArea* area = named("ButtonContinueStoryMode")) return {area, {}, "result: Continue"};
    if (continueDead && !continueGivenUp_) {
      continueGivenUp_ = true;
      Engine::Debug::LogWarning("Scripted player: the result's Continue did nothing; Menu instead");
    }
    if (const UIHitArea* area = named("ButtonGoToMainMenu")) {
      continueGivenUp_ = false;
      return {area, {}, "result: Menu"};
    }
    if (const UIHitArea* area = named("ButtonGoToMainMenuDefeat")) return {area, {}, "result: Menu"};
    return {};
  }
  if (kind == "VARNPopupBoosts") {
    // Free: paid by a video, or priced at nothing; the player spends no
    // diamonds on a boost.
    if (const GameObject* boosts = ShownNamed(popup, "ContainerBoosts")) {
      for (const Engine::Transform* card : boosts->GetTransform()->Children()) {
        const GameObject& boost = *card->GetGameObject();
        const GameObject* price = ShownNamed(boost, "Price");
        const Engine::TextMesh* label = price ? price->GetComponent<Engine::TextMesh>() : nullptr;
        const bool free = ShownNamed(boost, "TextWatchAd") || (label && label->Text() == "0");
        if (const UIHitArea* area = free ? TappableNamed(boost, "ButtonBuy") : nullptr)
          return {area, {}, "boosts: free boost"};
      }
    }
    if (popupSeconds_ < SettleSeconds) return {};
    if (const UIHitArea* area = named("ButtonSkip")) return {area, {}, "boosts: skip"};
    if (const UIHitArea* area = named("ButtonClose")) return {area, {}, "boosts: skip"};
    return {nullptr, Engine::KeyCode::Escape, "boosts: skip"};
  }
  // A colosseum perk choice has no way out but a pick: the heal for a hero
  // below half its HP when it is offered, else the first perk, once the
  // cards have come in.
  if (kind == "VARNPopupPerks") {
    if (popupSeconds_ < SettleSeconds) return {};
    const GameManager* fight = GameManager::Instance();
    const CharacterBase* hero = fight ? fight->Player.Get() : nullptr;
    if (hero && hero->HP < hero->MaxHP() / 2)
      if (const UIHitArea* area = named("ButtonHeal")) return {area, {}, "perks: heal"};
    if (const UIHitArea* area = named("Perk1")) return {area, {}, "perks: first perk"};
    return {};
  }
  // The mentor's hero choice is made by choosing.
  if (kind == "VARNPopupCharactersSelection")
    if (const UIHitArea* area = named("ButtonSelect")) return {area, {}, "hero choice: Select"};
  if (kind == "VARNPopupSummaryEnemies")
    if (const UIHitArea* area = named("ButtonFight")) return {area, {}, "summary: Fight"};
  if (kind == "VARNPopupMissions")
    if (Tap tap = MissionsTap(popup)) return tap;
  if (kind == "VARNPopupInventory")
    if (Tap tap = InventoryTap(popup)) return tap;
  if (kind == "VARNPopupItemDetailsNew")
    if (Tap tap = ItemDetailsTap(popup); tap || tap.wait) return tap;
  if (kind == "VARNPopupWheelOfFortune") {
    // The free spin, once a visit; the wheel then turns a while before its
    // prize is shown, and only then is it left.
    if (popupSeconds_ < SettleSeconds) return {};
    if (!wheelSpun_)
      if (const UIHitArea* area = named("ButtonSpin")) {
        wheelSpun_ = true;
        return {area, {}, "wheel: free spin"};
      }
    if (popupSeconds_ < WheelTurnSeconds) return {};
  }
  // The clan screen is looked at once its first view is in: the join
  // view's first suggested clan has its details opened, once a visit (the
  // player joins no clan), and the screen is left by its close button,
  // which plays its own exit.
  if (kind == "VARNPopupClan") {
    if (popupSeconds_ < SettleSeconds) return {};
    if (const GameObject* row = clanRowLooked_ ? nullptr : ShownNamed(popup, "ClanListEntry"))
      if (const UIHitArea* area = TappableNamed(*row, "ButtonClick")) {
        clanRowLooked_ = true;
        return {area, {}, "clan screen: a suggested clan's details"};
      }
    if (popupSeconds_ < 2 * SettleSeconds) return {};
    if (const UIHitArea* area = named("ButtonClose")) {
      clanRowLooked_ = false;
      return {area, {}, "clan screen: close"};
    }
  }
  // The trophy road is left by its own close once its entrance is over; its
  // hero panel, when open, holds the back key and is closed first. A reward
  // reached, on the screen and payable is claimed before, its box tapped
  // once a visit: a claim that pays nothing leaves the button up.
  if (kind == "VARNPopupTrophyRoad") {
    if (popupSeconds_ < SettleSeconds) return {};
    if (const GameObject* panel = ShownNamed(popup, "ContainerAllCharacters"))
      if (const UIHitArea* area = TappableNamed(*panel, "ButtonClose")) return {area, {}, "trophy road: hero panel close"};
    if (const GameObject* sections = ShownNamed(popup, "Sections"))
      for (const Engine::Transform* section : sections->GetTransform()->Children())
        if (const UIHitArea* area = TappableNamed(*section->GetGameObject(), "ButtonClaim"))
          if (const auto* box = ClaimableBox(*area->GetGameObject()))
            if (roadBoxesTapped_.insert(box->sectionUniqueId).second) return {area, {}, "trophy road: claim"};
    if (const UIHitArea* area = named("CloseButton")) {
      roadBoxesTapped_.clear();
      return {area, {}, "trophy road: close"};
    }
    return {};
  }
  // The world boss and colosseum screens: their reward tiers are looked at
  // once their entrance is over, then the close button takes them away.
  if (kind == "VARNPopupWorldBoss" || kind == "VARNPopupColosseum") {
    if (popupSeconds_ < 2 * SettleSeconds) return {};
    if (!modeTiersLooked_)
      if (const UIHitArea* area = named("ButtonShowRewardsInfo")) {
        modeTiersLooked_ = true;
        return {area, {}, kind + ": reward tiers"};
      }
    if (popupSeconds_ < 3 * SettleSeconds) return {};
    if (const UIHitArea* area = named("CloseButton")) {
      modeTiersLooked_ = false;
      return {area, {}, kind + ": close"};
    }
  }
  // The friends popup is looked at on each of its tabs in turn, each once
  // its lines are in, and left by its close button: the player gives and
  // collects no hearts and buys nothing in the friend shop, which the
  // story's wallet does not count on.
  if (kind == "VARNPopupFriends") {
    if (popupSeconds_ < 2 * SettleSeconds || idleSeconds_ < SettleSeconds) return {};
    static constexpr std::string_view kTabs[] = {"TabRequests", "TabPending", "TabBlackList", "TabShop"};
    if (friendsTabsLooked_ < std::size(kTabs))
      if (const UIHitArea* area = named(kTabs[friendsTabsLooked_])) {
        ++friendsTabsLooked_;
        return {area, {}, "friends: " + std::string(kTabs[friendsTabsLooked_ - 1])};
      }
    if (const UIHitArea* area = named("CloseButton")) {
      friendsTabsLooked_ = 0;
      return {area, {}, "friends: close"};
    }
  }
  // The mailbox is looked at once its list is in and left by its close
  // button, which plays its own exit: the player claims no mail there.
  if (kind == "VARNPopupMailbox") {
    if (popupSeconds_ < 2 * SettleSeconds) return {};
    if (const UIHitArea* area = named("CloseButton")) return {area, {}, "mailbox: close"};
  }
  // The survival tower, its hero picker and the leaderboard are looked at
  // and left by their close buttons, which play their own exits: the player
  // spends no ticket (a climb is a fight of fifty) and claims nothing there.
  if (kind == "VARNPopupSurvivalTower" || kind == "VARNPopupSurvivalCharacterSelect" ||
      kind == "VARNPopupSurvivalRanking") {
    if (popupSeconds_ < SettleSeconds) return {};
    if (const UIHitArea* area = named("CloseButton")) return {area, {}, kind + ": close"};
  }
  // The heroic challenge's two shops are looked at and left by their close
  // buttons: the player spends no shared currency (its chest and bonuses
  // are not part of the story's wallet) and buys no event currency.
  if (kind == "VARNPopupEventBonusesShop" || kind == "VARNPopupEventCurrencyShop") {
    if (popupSeconds_ < SettleSeconds) return {};
    if (const UIHitArea* area = named("ButtonClose")) return {area, {}, kind + ": close"};
    return {};
  }
  // The heroic challenge's screens are looked at and left by their close
  // buttons once their entries are over (an entry or exit holds the back key
  // and takes no press): the player picks no event hero, buys no perk and
  // plays no node, which the story does not need.
  for (std::string_view event : {"VARNPopupEventStart", "VARNPopupEventInfo", "VARNPopupEventCharacterSelect",
                                 "VARNPopupEventCharacterStats", "VARNPopupEventCharacterUpgrade", "SummaryPopup"})
    if (kind == event) {
      const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
      if (popupSeconds_ < SettleSeconds || (back && back->isLocked())) return {};
      if (const UIHitArea* area = named("CloseButton")) return {area, {}, kind + ": close"};
    }
  // A popup without a rule of its own is left once it has settled: its
  // buttons may still be on their way in. Its own time on top counts, not
  // the time since the last tap: a screen that a rule waits on settles first.
  if (idleSeconds_ < SettleSeconds || popupSeconds_ < SettleSeconds) return {};
  for (std::string_view close : {"ButtonClose", "CloseButton", "ButtonBack", "ButtonOk", "ButtonOK", "ButtonContinue"})
    if (const UIHitArea* area = named(close)) return {area, {}, kind + ": " + std::string(close)};
  return {nullptr, Engine::KeyCode::Escape, kind + ": back key"};
}

ScriptedPlayer::Tap ScriptedPlayer::HubTap() {
  const GameObject* hub = GameObject::Find("Hub");
  if (!hub) return {};
  // An idle hub is looked at before it is left: its locks are checked then.
  if (idleHubFrames_ > 0 && idleHubFrames_ < IdleHubFrames) return {};
  // The clan side panel and its chat, when open, are looked at and closed
  // by their handle: the player posts nothing and joins no friendly fight.
  if (const GameObject* panel = GameObject::Find("Hub/ClansView/Container/AllContent");
      panel && panel->ActiveInHierarchy()) {
    if (idleSeconds_ < SettleSeconds) return {};
    if (const UIHitArea* area = TappableNamed(*panel, "ButtonHide")) return {area, {}, "chat: close"};
    return {nullptr, Engine::KeyCode::Escape, "chat: back key"};
  }
  // Nor is it left while its buttons still slide in: the hub's lessons come
  // once they have, and one shown over a screen opened first stands in its
  // way.
  const GameObject* missionsButton = ShownNamed(*hub, "ButtonMissions");
  const std::optional<Engine::Vector3> buttonsAt =
      missionsButton ? std::optional(missionsButton->GetTransform()->Position()) : std::nullopt;
  const bool hubAtRest = buttonsAt && hubButtonsAt_ && *buttonsAt == *hubButtonsAt_;
  hubButtonsAt_ = buttonsAt;
  if (const GameObject* chests = GameObject::Find("Hub/MainMenu/RightEdge/ChestsProgressParent"))
    if (hubAtRest && ChestReady(*chests))
      if (const UIHitArea* area = TappableNamed(*chests, "SpriteChest")) return {area, {}, "hub: full chest"};
  const ArenaMapPopupController* map = ArenaMapPopupController::Instance();
  const bool mapShown = map && map->GetGameObject()->ActiveInHierarchy();
  // The side screens wait for the tutorial's end: its lessons lead the way.
  const TutorialManager* tutorial = TutorialManager::Instance();
  const bool tutorialDone = tutorial &&
                            tutorial->currentTutorialFightAndInventoryStep == EnumTutorialFightAndInventoryStep::Finished &&
                            tutorial->currentTutorialSkillsStep == EnumTutorialSkillsStep::Finished;
  const int32_t fought = tally_.fightsWon + tally_.fightsLost;
  // The hub takes no tap while its arrival holds the back key: the player
  // waits it out rather than lose the visit.
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  if (tutorialDone && !mapShown && hubAtRest && !(back && back->isLocked())) {
    if (missionsVisitedAt_ != fought && ShownNamed(*hub, "MissionsIndicator"))
      if (const UIHitArea* area = TappableNamed(*hub, "ButtonMissions")) {
        missionsVisitedAt_ = fought;
        return {area, {}, "hub: missions badge"};
      }
    if (wheelVisitedAt_ != fought && ShownNamed(*hub, "WheelOfFortuneIndicator"))
      if (const UIHitArea* area = TappableNamed(*hub, "ButtonWheelOfFortune")) {
        wheelVisitedAt_ = fought;
        wheelSpun_ = false;
        return {area, {}, "hub: wheel's free spin"};
      }
    if (inventoryVisitedAt_ != fought && ShownNamed(*hub, "ItemsBadge"))
      if (const UIHitArea* area = TappableNamed(*hub, "Hero1")) {
        inventoryVisitedAt_ = fought;
        itemsTried_.clear();
        return {area, {}, "hub: inventory"};
      }
    // The friends popup is looked through once a run, from the top bar.
    if (!friendsVisited_)
      if (const GameObject* friends =
              GameObject::Find("Hub/TopHUD/TopContainer/TopHudElements/LeftAnchor/SocialButtons/Friends/Button"))
        if (const UIHitArea* area = TappableOn(*friends)) {
          friendsVisited_ = true;
          friendsTabsLooked_ = 0;
          return {area, {}, "hub: friends"};
        }
  }
  if (mapShown) {
    auto levelArea = [&](const GameObject& object) {
      const UIHitArea* area = TappableOn(object);
      if (!area) area = TappableNamed(object, object.Name());
      if (!area) {
        for (const Engine::Transform* child : object.GetTransform()->Children())
          if ((area = TappableOn(*child->GetGameObject()))) break;
      }
      return area;
    };
    // Beaten at the frontier: back to the map before it (maps count from
    // 1), whose levels the hero has outgrown, and its first won level (the
    // result's Continue then plays on through that map).
    if (replaysLeft_ > 0) {
      const GameObject* replay = nullptr;
      int32_t replayLevel = std::numeric_limits<int32_t>::max();
      bool frontierShown = false;
      for (const GameObject* object : runtime_.AllGameObjects()) {
        const ArenaMapLevelButton* level = object->GetComponent<ArenaMapLevelButton>();
        if (!level || !object->ActiveInHierarchy()) continue;
        if (level->mapIsChanging) return {};
        if (level->showPartyIndicator) frontierShown = true;
        if (level->showPartyIndicator || level->currentButtonState != ArenaMapLevelButton::EnumButtonState::Unlocked ||
            level->currentArenaLevel >= replayLevel)
          continue;
        replay = object;
        replayLevel = level->currentArenaLevel;
      }
      if (frontierShown && map->currentArenaMap > 1)
        if (const UIHitArea* area = TappableNamed(*map->GetGameObject(), "ButtonMapPrevious"))
          return {area, {}, "story map: previous map"};
      if (replay)
        if (const UIHitArea* area = levelArea(*replay)) return {area, {}, "story map: replay " + replay->Name()};
    }
    for (const GameObject* object : runtime_.AllGameObjects()) {
      const ArenaMapLevelButton* level = object->GetComponent<ArenaMapLevelButton>();
      if (!level || !level->showPartyIndicator || !object->ActiveInHierarchy()) continue;
      if (const UIHitArea* area = levelArea(*object)) return {area, {}, "story map: " + object->Name()};
    }
    if (const UIHitArea* area = TappableNamed(*map->GetGameObject(), "ButtonMapNext"))
      return {area, {}, "story map: next map"};
    return {};
  }
  // Another of the hub's own screens (the modes map) is left as a popup
  // without a rule is: its close, else the back key.
  // It stays active off the screen: shown is when its buildings can be tapped.
  if (const GameObject* modes = GameObject::Find("Hub/ModesMap");
      modes && modes->ActiveInHierarchy() && TappableNamed(*modes, "ButtonEnchantments")) {
    if (idleSeconds_ < SettleSeconds) return {};
    for (std::string_view close : {"ButtonClose", "ButtonBack"})
      if (const UIHitArea* area = TappableNamed(*modes, close)) return {area, {}, "modes map: " + std::string(close)};
    return {nullptr, Engine::KeyCode::Escape, "modes map: back key"};
  }
  if (!hubAtRest) return {};
  if (const GameObject* story = GameObject::Find("Hub/MainMenu/BottomButtonsAnchor/PlayableButtons/ArenaBattle/Button"))
    if (const UIHitArea* area = TappableOn(*story)) return {area, {}, "hub: story"};
  return {};
}

ScriptedPlayer::Tap ScriptedPlayer::MissionsTap(GameObject& popup) {
  if (popupSeconds_ < SettleSeconds) return {};
  // Claim-all takes every quest or tier the tab shown holds.
  if (const GameObject* all = ShownNamed(popup, "ButtonClaimAll"); all && ShownNamed(*all, "Active"))
    if (const UIHitArea* area = TappableNamed(*all, "ButtonClaimAll")) return {area, {}, "missions: claim all"};
  // A day's chest that glows is ready.
  if (const GameObject* strip = ShownNamed(popup, "DailyRewards"))
    for (const Engine::Transform* child : strip->GetTransform()->Children())
      if (ShownNamed(*child->GetGameObject(), "Glow"))
        if (const UIHitArea* area = TappableNamed(*child->GetGameObject(), "ButtonReward"))
          return {area, {}, "missions: daily reward"};
  // The other tab, when its badge says it holds a claim.
  for (std::string_view name : {"TabDailyQuests", "TabAchievements"})
    if (const GameObject* tab = ShownNamed(popup, name);
        tab && ShownNamed(*tab, "Badge") && ShownNamed(*tab, "NotActive"))
      if (const UIHitArea* area = TappableNamed(*tab, name)) return {area, {}, "missions: " + std::string(name)};
  return {};
}

ScriptedPlayer::Tap ScriptedPlayer::InventoryTap(GameObject& popup) {
  // With the inventory on top no item's details are open.
  detailsOpenedBy_.clear();
  if (popupSeconds_ < SettleSeconds) return {};
  // What the hero wears, by slot, as the equipment slots show it.
  const std::vector<const ItemIcon*> wornIcons = IconsShownUnder(ShownNamed(popup, "AnchorEquipmentSlots"));
  const std::vector<const ItemIcon*> listIcons = IconsShownUnder(ShownNamed(popup, "AnchorScrollItems"));
  std::map<EnumItemType, EnumItemRarity> worn;
  for (const ItemIcon* icon : wornIcons) worn[icon->itemType] = icon->itemRarity;
  // Each item is looked at once a visit, whatever its details then offered.
  auto open = [&](const ItemIcon& icon, const std::string& rule) -> Tap {
    const std::string key = fmt::format("{} {} {}", EnumName(icon.itemClass), EnumName(icon.itemType),
                                        EnumName(icon.itemRarity));
    const UIHitArea* area = TappableOn(*icon.GetGameObject());
    if (!area) area = FirstTappableUnder(*icon.GetGameObject());
    if (!area || !itemsTried_.insert(key).second) return {};
    detailsOpenedBy_ = rule;
    return {area, {}, rule + " " + key};
  };
  // A better item first: one of a rarer frame than the one worn in its
  // slot, owned (its progress shows, not the grey card of one not found).
  for (const ItemIcon* icon : listIcons) {
    const auto slot = worn.find(icon->itemType);
    if (icon->progressBarIsActive && slot != worn.end() && icon->itemRarity > slot->second)
      if (Tap tap = open(*icon, "inventory: better")) return tap;
  }
  // Then what is worn, where its arrow and sparkles mark an upgrade the
  // parts cover: gold goes to what the hero fights with.
  for (const ItemIcon* icon : wornIcons)
    if (icon->isReadyForUpgrade)
      if (Tap tap = open(*icon, "inventory: upgradable")) return tap;
  return {};
}

ScriptedPlayer::Tap ScriptedPlayer::ItemDetailsTap(GameObject& popup) {
  Tap wait;
  wait.wait = true;
  if (popupSeconds_ < SettleSeconds) return wait;
  // An upgrade or an evolve playing holds the back key: it is watched out.
  if (const VARNBackButtonManager* back = VARNBackButtonManager::Instance(); back && back->isLocked()) return wait;
  const SharedManager* shared = SharedManager::Instance();
  if (!shared) return {};
  auto looks = [&](std::string_view sprite, std::string_view picture) {
    const GameObject* at = ShownNamed(popup, sprite);
    const Engine::Sprite* shown = at ? at->GetComponent<Engine::Sprite>() : nullptr;
    return shown && shown->SpriteName() == picture;
  };
  auto text = [&](std::string_view name) {
    const GameObject* at = ShownNamed(popup, name);
    const Engine::TextMesh* label = at ? at->GetComponent<Engine::TextMesh>() : nullptr;
    return label ? label->Text() : std::string();
  };
  // An item not worn that the screen offers to use (its yellow button) was
  // opened as the better one: it is put on.
  if (looks("SpriteButtonUseBackground", "buttonSlicedBigYellow"))
    if (const UIHitArea* area = TappableNamed(popup, "ButtonUse")) return {area, {}, "item: use"};
  // The green upgrade while the gold covers its price, again after each
  // upgrade: the level the screen reads names the step.
  int64_t cost = 0;
  bool digits = false;
  // The price as it reads, its thousands' separators left out.
  for (char c : text("LabelUpgradePrice"))
    if (std::isdigit(static_cast<unsigned char>(c))) {
      cost = cost * 10 + (c - '0');
      digits = true;
    }
  // Only an item opened for its upgrade: a better one whose Use is not
  // offered is left as it is.
  if (detailsOpenedBy_ == "inventory: upgradable" &&
      looks("SpriteButtonUpgradeBackground", "buttonSlicedBigGreen") && digits &&
      cost <= static_cast<int64_t>(std::floor(shared->Gold())))
    if (const UIHitArea* area = TappableNamed(popup, "ButtonUpgrade"))
      return {area, {}, "item: upgrade from " + text("LabelCurrentItemLevel")};
  return {};
}

ScriptedPlayer::Tap ScriptedPlayer::SceneTap() {
  // The heroic challenge's map asks for a hero and fights the story does not
  // need: a player who lands there goes back to the hub.
  const bool inEvent = SceneName() == "Event";
  // The holiday's scene: a found object's reward is taken, else the player
  // goes back to the hub (finding objects is not the story's business).
  const bool inHoliday = SceneName() == "ChristmasEventScene";
  for (const GameObject* object : runtime_.AllGameObjects()) {
    if (object->GetTransform()->Parent()) continue;
    if (inEvent)
      if (const UIHitArea* area = TappableNamed(*object, "ButtonBack")) return {area, {}, "Event: Back"};
    if (inHoliday) {
      if (const UIHitArea* area = TappableNamed(*object, "ButtonGiveRewards")) return {area, {}, "holiday: reward"};
      if (const UIHitArea* area = TappableNamed(*object, "ButtonBack")) return {area, {}, "holiday: Back"};
    }
    for (std::string_view name : {"ContinueButton", "ButtonContinue", "ButtonSkip", "SkipButton"})
      if (const UIHitArea* area = TappableNamed(*object, name))
        return {area, {}, SceneName() + ": " + std::string(name)};
  }
  return {};
}

void ScriptedPlayer::CheckIdleHub() {
  const VARNPopupManager* popups = VARNPopupManager::Instance();
  const ArenaMapPopupController* map = ArenaMapPopupController::Instance();
  // A PvP search holds the hub (and its back key) until it finds its fight.
  const RealTimePvPManager* pvp = RealTimePvPManager::Instance();
  const bool searching = pvp && pvp->IsSearching();
  // The modes map holds a level only while it slides in or out; shown, it
  // holds none, so a lock leaked over it is still reported.
  const ModesMapPopupController* modes = ModesMapPopupController::Instance();
  // Nor is a hub whose screen slides in or out: a route out of it holds its
  // level until the slide is over and the screen it leads to is asked for.
  const MainMenuTweens* hub = MainMenuTweens::Instance();
  const bool hubSliding = hub && Engine::Tweens::IsTweening(Engine::TweenId(hub));
  const bool idle = SceneName() == "Main_Scene" && !TopPopup() && !MentorShown() && popups && !searching &&
                    !hubSliding && !(map && map->GetGameObject()->ActiveInHierarchy()) &&
                    !(modes && modes->EntranceOrExitRunning()) &&
                    popups->Queue().empty() && !popups->IsWhileShowing() && !popups->IsWhileHiding &&
                    !popups->AnyPopupHiding();
  // Checked once the hub has stayed idle a moment: a popup's close gives its
  // locks back at the end of its last frame.
  idleHubFrames_ = idle ? idleHubFrames_ + 1 : 0;
  if (idleHubFrames_ == IdleHubFrames) {
    for (const std::string& holder : VARNBackButtonManager::ReportHeldLocks("the scripted player's idle hub"))
      Fail("Scripted player: held while the hub is idle: " + holder);
    // The wallet is counted from the first idle hub: what it held before
    // (the start's gold and diamonds, set with the save) no event reports.
    if (!walletAtStart_) {
      walletAtStart_ = WalletNow();
      // The soak compares it with the last run's, across a kill.
      if (walletAtStart_)
        Engine::Debug::Log(fmt::format("Scripted player: wallet gold {} diamonds {} rubies {} skip tokens {}",
                                       (*walletAtStart_)[0], (*walletAtStart_)[1], (*walletAtStart_)[2],
                                       (*walletAtStart_)[3]));
    } else {
      Reconcile();
    }
  }
}

void ScriptedPlayer::CheckShown(GameObject& popup) {
  if (!ShowsRewards(popup.Name())) return;
  std::vector<std::pair<std::string, std::string>> zeros;
  ListShownZeros(popup, zeros);
  for (const auto& [path, text] : zeros) Fail("Scripted player: shows nothing: " + path + " " + text);
}

bool ScriptedPlayer::Reconcile() {
  const auto now = WalletNow();
  if (!walletAtStart_ || !now) return true;
  bool whole = true;
  for (size_t i = 0; i < static_cast<size_t>(Currency::Count); ++i) {
    const int64_t change = (*now)[i] - (*walletAtStart_)[i];
    const int64_t unexplained = change - (ledger_.Explained(static_cast<Currency>(i)) - explainedAtStart_[i]);
    // Gold is held in fractions and reported whole: a unit each way is rounding.
    if (std::llabs(unexplained) <= (i == static_cast<size_t>(Currency::Gold) ? 1 : 0)) continue;
    Fail(fmt::format("Scripted player: unexplained {} {} after {} (the wallet changed by {}, the events say {})",
                     CurrencyName(static_cast<Currency>(i)), unexplained, lastRule_, change,
                     ledger_.Explained(static_cast<Currency>(i)) - explainedAtStart_[i]));
    whole = false;
  }
  // Reported once: the next check starts from here.
  if (!whole) {
    walletAtStart_ = now;
    for (size_t i = 0; i < explainedAtStart_.size(); ++i) explainedAtStart_[i] = ledger_.Explained(static_cast<Currency>(i));
  }
  return whole;
}

void ScriptedPlayer::Stuck(const std::string& why) {
  ++tally_.stuckScreens;
  std::string under;
  for (const GameObject* object : runtime_.AllGameObjects()) {
    if (TappableOn(*object)) under += "\n  " + PathOf(*object);
    else if (const Engine::TextMesh* label = object->GetComponent<Engine::TextMesh>();
             label && object->ActiveInHierarchy() && !label->Text().empty() && object->Name() != "Outline")
      under += "\n  " + PathOf(*object) + " reads '" + label->Text() + "'";
  }
  Fail(fmt::format("Scripted player: stuck on {} / {} / {} ({}, last: {}); tappable:{}", SceneName(), PopupStack(),
                   MentorStep(), why, lastRule_, under.empty() ? std::string(" none") : under));
  if (options_.screenshot && !options_.screenshotFile.empty()) options_.screenshot(options_.screenshotFile);
  End();
}

void ScriptedPlayer::Fail(const std::string& line) {
  if (!failed_ || line.find("shows nothing") == std::string::npos || !reportedShown_) Engine::Debug::LogError(line);
  if (line.find("shows nothing") != std::string::npos) reportedShown_ = true;
  failed_ = true;
}

void ScriptedPlayer::End() {
  if (stopped_) return;
  stopped_ = true;
  runtime_.Quit();
}

double ScriptedPlayer::WallSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
}

bool ScriptedPlayer::Finish() {
  Reconcile();
  const double wall = WallSeconds();
  std::string chests;
  for (const auto& [kind, count] : tally_.chestsOpened) chests += fmt::format(" {} {}", kind, count);
  auto money = [&](Currency c) {
    return fmt::format("{:>8} {:>8}", ledger_.Earned(c), ledger_.Spent(c));
  };
  Engine::Debug::Log(fmt::format(
      "Scripted player: table\n"
      "  fights won        {}\n"
      "  fights lost       {}\n"
      "  levels passed     {}\n"
      "  chests opened    {}\n"
      "  missions claimed  {}\n"
      "  upgrades bought   {}\n"
      "  earned / spent    gold {} | diamonds {}\n"
      "  stuck screens     {}\n"
      "  frames            {}\n"
      "  game time         {:.0f} s (fights {:.0f} s)\n"
      "  wall time         {:.1f} s, {:.0f}x real time, {:.0f}% outside fights",
      tally_.fightsWon, tally_.fightsLost, tally_.levelsPassed, chests.empty() ? " none" : chests,
      tally_.missionsClaimed, tally_.upgradesBought, money(Currency::Gold), money(Currency::Diamonds),
      tally_.stuckScreens, tally_.frames, tally_.gameSeconds, tally_.fightSeconds, wall,
      wall > 0 ? tally_.gameSeconds / wall : 0.0, wall > 0 ? 100 * (wall - tally_.fightWallSeconds) / wall : 0.0));
  return passed_ && !failed_;
}

}  // namespace Quenthal::Testing
