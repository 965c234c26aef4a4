/*
 * Runs the pre-fight boosts screen from its hidden start pose to its exit animation. Awake places
 * the badge and the boosts holder, then Start reads the lists, clears the previous boost and hands
 * each boost button its price and value. From there the potion button and the used-potion badge
 * take turns: potionUsed decides which of them may open, come in or leave. Their sequences share
 * the id from TweensId, so starting one usually means killing the one before; the two way-out
 * methods leave that kill to their caller.
 */
#include "screens/fight_entry/BoostsPopupController.h"

#include <functional>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/SpriteTweens.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/AvatarsController.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/StoryManager.h"
#include "config/EnumCause.h"
#include "config/EnumLocation.h"
#include "config/EnumNames.h"
#include "config/EnumVideoAction.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/ShopTunables.h"
#include "config/tuning/TuningReads.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/TransformAxes.h"
#include "engine/core/Delegate.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/fight_entry/UIBoostController.h"
#include "state/SharedManager.h"
#include "state/VideoVariants.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Orvandel::Localization::TextMeshOutline;
using Handler = ::Engine::Delegate<void()>;

constexpr float kButtonPreparedBgScale = 0.7f, kButtonPreparedIconScale = 1.5f, kButtonOutScale = 0.8f;
constexpr float kBadgeStepTime = 0.25f, kBadgeOutTime = 0.2f;

using ::Engine::SetLocalY;

// A missing widget is skipped, so callers can pass the result of Get() unchecked.
void SetScale(::Engine::Component* widget, float scale) {
  if (widget) widget->GetTransform()->SetLocalScale({scale, scale, 1});
}

// One element of the used-potion badge: a sprite or a label, with its
// resting height.
struct BadgePiece {
  ::Engine::Component* widget;
  // The two functions hide whether the piece is a sprite or a label, so the badge animations can
  // treat both alike. The raw widget pointer is meant for immediate use: BadgePieces builds a new
  // list at each call and none is stored.
  float restingY;
  std::function<void(float)> setAlpha;
  std::function<::Engine::Tween(float, float)> fade;
};

BadgePiece Piece(const ::Engine::Handle<::Engine::Sprite>& sprite, float restingY) {
  return {sprite.Get(), restingY,
          [sprite](float alpha) {
            if (sprite) sprite->SetAlpha(alpha);
          },
          [sprite](float alpha, float duration) { return SpriteAlphaTween(sprite, alpha, duration); }};
}

BadgePiece Piece(const ::Engine::Handle<TextMeshOutline>& label, float restingY) {
  return {label.Get(), restingY,
          [label](float alpha) {
            if (label) label->SetAlpha(alpha);
          },
          [label](float alpha, float duration) { return LabelAlphaTween(label, alpha, duration); }};
}

// In the order they come in.
std::vector<BadgePiece> BadgePieces(const BoostsPopupController& screen) {
  using C = BoostsPopupController;
  // The order is tied to startTimes in TweenInUsedPotion; a piece added here needs a start time
  // there.
  return {Piece(screen.labelTextUsedPotions, C::UsedPotionsLabelY),
          Piece(screen.spriteUsedPotion, C::UsedPotionSpriteY), Piece(screen.labelPotionName, C::PotionNameY),
          Piece(screen.labelPotionEffect, C::PotionEffectY)};
}

// Yields exactly three entries on either path, which Start counts on when it indexes 0 to 2.
std::vector<int32_t> ListOrDefault(const std::string& key, const std::string& text,
                                   const std::vector<int32_t>& defaults) {
  if (auto list = BoostsPopupController::ParseBoostList(text)) return *std::move(list);
  // A broken remote list must not leave the player without a screen to start the fight from.
  ::Orvandel::Log::Error("BoostsPopupController: \"" + key + "\" is \"" + text +
                         "\", not three whole numbers separated by \";\"; the built-in list is used.");
  return defaults;
}

}  // namespace

const std::vector<int32_t>& BoostsPopupController::DefaultPrices() {
  // Parsed on the first call and kept. The built-in text has to hold three whole numbers, because
  // the result is dereferenced without a check.
  static const std::vector<int32_t> prices =
      *ParseBoostList(std::string(PMBindings::Tuning::Shop::BOOSTS_PRICES.defaultValue));
  return prices;
}

const std::vector<int32_t>& BoostsPopupController::DefaultValues() {
  static const std::vector<int32_t> values =
      *ParseBoostList(std::string(PMBindings::Tuning::Shop::BOOSTS_VALUES.defaultValue));
  return values;
}

std::optional<std::vector<int32_t>> BoostsPopupController::ParseBoostList(const std::string& text) {
  std::vector<int32_t> entries;
  const std::string_view view(text);
  // Stops at three entries or at the end of the text. "5;10;20;x" gives 5, 10, 20 and never looks
  // at the "x"; "5;10" breaks out after two entries and fails the size check below.
  for (size_t start = 0; entries.size() < 3;) {
    const size_t end = view.find(';', start);
    const auto entry = PMBindings::Tuning::WholeNumber(
        view.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (!entry) return std::nullopt;
    entries.push_back(*entry);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (entries.size() < 3) return std::nullopt;
  return entries;
}

std::string BoostsPopupController::PotionEffectText(float activeBonus) {
  const float percent = activeBonus * 100.0f;
  // The format follows the bonus, not the percentage: 0.125 gives "+12.5%", 1.5 gives "+150%".
  return "+" + ::Engine::FormatSingle(percent, activeBonus < 1.0f ? "F1" : "F0") + "%";
}

void BoostsPopupController::ReportAdView(EnumVideoAction action, int32_t amount) {
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnAdView(action, EnumLocation::boost_popup, EnumCause::boost, amount, SharedManager::videoProvider,
                        "reward video");
}

void BoostsPopupController::RefreshBoostParticles() {
  GameManager* fight = GameManager::Instance();
  if (!fight) return;
  for (const auto& hud : {fight->HUDPlayerController, fight->HUDEnemyController})
    if (HUDController* controller = hud.Get())
      if (AvatarsController* avatars = controller->avatars.Get()) avatars->RefreshBoostParticles();
}

std::string BoostsPopupController::TweensId() const {
  // The instance id keeps a new screen's kills away from the tweens of an older one that is still
  // leaving.
  return "BoostsPopupController" + std::to_string(GetInstanceID());
}

// ---- Creation and first frame --------------------------------------------------------

void BoostsPopupController::Awake() {
  if (auto* container = containerUsedPotion.Get()) container->SetActive(false);
  for (const BadgePiece& piece : BadgePieces(*this)) {
    // Each piece waits below its resting height by the offset: with 30, the top label starts at 22
    // and rises to 52. TweenInUsedPotion moves it from here without setting a start pose of its
    // own.
    if (piece.widget) SetLocalY(piece.widget->GetTransform(), piece.restingY - usedPotionElementsStartingOffset);
    piece.setAlpha(0);
  }

  // The comparison is strict: with an unlock level of 10, a last passed level of 10 keeps the
  // potion button hidden and 11 shows it.
  const bool valleyOpen =
      StoryManager::LastPassedLevelMain_ForRewards() > PMBindings::PM_RemoteParameters::HEROVALLEY_UNLOCK_AT_LEVEL();
  if (!valleyOpen)
    if (auto* button = buttonCreatedPotions.Get()) button->GetGameObject()->SetActive(false);
  if (auto* container = containerBoosts.Get()) SetLocalY(container->GetTransform(), valleyOpen ? BoostsWithPotionsY : BoostsAloneY);
}

void BoostsPopupController::Start() {
  using PMBindings::PM_RemoteParameters;
  const std::vector<int32_t> prices =
      ListOrDefault(PMBindings::Tuning::Shop::BOOSTS_PRICES.key, PM_RemoteParameters::BOOSTS_PRICES(), DefaultPrices());
  const std::vector<int32_t> values =
      ListOrDefault(PMBindings::Tuning::Shop::BOOSTS_VALUES.key, PM_RemoteParameters::BOOSTS_VALUES(), DefaultValues());

  const bool adLimited = SharedManager::IsAdLimited();
  // With ads limited, availability is not even asked for and neither a request nor a fill is
  // reported; otherwise a request is always reported and a fill only when a video is ready.
  isVideoAdAvailable = !adLimited && SharedManager::IsVideoAvailable(VIDEO_VARIANTS::MENU);
  if (!adLimited) {
    ReportAdView(EnumVideoAction::request, 1);
    if (isVideoAdAvailable) ReportAdView(EnumVideoAction::fill, 1);
  }

  // A boost bought before lasted for its own fight only.
  if (GameManager* fight = GameManager::Instance())
    if (CharacterBase* hero = fight->Player.Get()) hero->Boost_Increased_Damage_Percent = 1;
  // Cleared before the refresh, so the portraits are redrawn for no boost instead of the last
  // fight's.
  GameManager::currentBoost = 0;
  RefreshBoostParticles();

  if (auto* label = labelCurrentDiamondsAmount.Get()) {
    const SharedManager* shared = SharedManager::Instance();
    label->SetTextDirectly(::Engine::FormatInt32(shared ? shared->Diamonds() : 0, "N0"));
  }

  // The first boost is paid for with a video, the other two with currency.
  const BoostPriceType types[] = {BoostPriceType::VideoAd, BoostPriceType::VirtualCurrency,
                                  BoostPriceType::VirtualCurrency};
  const ::Engine::Handle<UIBoostController> boosts[] = {boost1, boost2, boost3};
  // Boost numbers start at 1 while the lists start at 0: with prices "5;10;20", boost2 is set up
  // as number 2 with price 10.
  for (int32_t i = 0; i < 3; ++i)
    if (UIBoostController* boost = boosts[i].Get())
      boost->Setup(i + 1, types[i], values[static_cast<size_t>(i)], prices[static_cast<size_t>(i)], isVideoAdAvailable);
}

void BoostsPopupController::OnEnable() {
  if (auto* button = buttonCreatedPotions.Get())
    button->OnClick += Handler::Bind(this, &BoostsPopupController::ShowCreatedPotions);
}

void BoostsPopupController::OnDisable() {
  if (auto* button = buttonCreatedPotions.Get())
    button->OnClick -= Handler::Bind(this, &BoostsPopupController::ShowCreatedPotions);
}

void BoostsPopupController::OnDestroy() {
  ::Engine::Tweens::Kill(TweensId());
  ReleaseInstance();
}

// ---- Operations ----------------------------------------------------------------------

void BoostsPopupController::Hide() {
  if (auto* popup = ReferencedPopup.Get()) popup->HideClick();
}

void BoostsPopupController::ShowCreatedPotions() {
  // Covers the time between the choice of a potion and TweenInUsedPotion, which takes the button
  // away.
  if (potionUsed) return;
  if (auto* popups = VARNPopupManager::Instance()) popups->ShowPotionsCollectedPopup();
}

// ---- Animations ----------------------------------------------------------------------

void BoostsPopupController::PrepareScreen() {
  ::Engine::Tweens::Kill(TweensId());
  // Background and icon start on opposite sides of their full size, so one grows from 0.7 while
  // the other shrinks from 1.5 in TweenInButtonCreatedPotions. The kill comes first because a
  // running sequence would write over this pose.
  SetScale(spriteButtonCreatedPotionsBg.Get(), kButtonPreparedBgScale);
  SetScale(spriteButtonCreatedPotionsIcon.Get(), kButtonPreparedIconScale);
  if (auto* bg = spriteButtonCreatedPotionsBg.Get()) bg->SetAlpha(0);
  if (auto* icon = spriteButtonCreatedPotionsIcon.Get()) icon->SetAlpha(0);
  if (auto* label = labelButtonCreatedPotions.Get()) label->SetAlpha(0);
}

void BoostsPopupController::TweenInButtonCreatedPotions() {
  ::Engine::Tweens::Kill(TweensId());
  // The parts overlap: background from 0 to 0.4 s, icon from 0.2 to 0.5 s, label from 0.35 to 0.6
  // s. A part that is missing is left out without shifting the others.
  auto sequence = ::Engine::Tweens::NewSequence();
  if (auto* bg = spriteButtonCreatedPotionsBg.Get()) {
    sequence.Insert(0, SpriteAlphaTween(spriteButtonCreatedPotionsBg, 1, 0.4f).SetEase(Ease::InOutSine));
    sequence.Insert(0, ::Engine::Tweens::Scale(bg->GetTransform(), 1.0f, 0.4f).SetEase(Ease::OutBack));
  }
  if (auto* icon = spriteButtonCreatedPotionsIcon.Get()) {
    sequence.Insert(0.2f, SpriteAlphaTween(spriteButtonCreatedPotionsIcon, 1, 0.3f).SetEase(Ease::InOutSine));
    sequence.Insert(0.2f, ::Engine::Tweens::Scale(icon->GetTransform(), 1.0f, 0.3f).SetEase(Ease::OutBack));
  }
  if (labelButtonCreatedPotions)
    sequence.Insert(0.35f, LabelAlphaTween(labelButtonCreatedPotions, 1, 0.25f).SetEase(Ease::InOutSine));
  sequence.SetId(TweensId()).SetTarget(this).SetUpdate(true);
}

// Kills nothing itself, so a way in that may still be running has to be stopped by the caller, as
// HandleExitTweens does.
void BoostsPopupController::TweenOutButtonCreatedPotions() {
  auto sequence = ::Engine::Tweens::NewSequence();
  if (labelButtonCreatedPotions)
    sequence.Insert(0, LabelAlphaTween(labelButtonCreatedPotions, 0, 0.2f).SetEase(Ease::InOutSine));
  for (const auto& sprite : {spriteButtonCreatedPotionsBg, spriteButtonCreatedPotionsIcon}) {
    if (!sprite) continue;
    sequence.Insert(0, SpriteAlphaTween(sprite, 0, 0.2f).SetEase(Ease::InOutSine));
    sequence.Insert(0, ::Engine::Tweens::Scale(sprite->GetTransform(), kButtonOutScale, 0.3f).SetEase(Ease::OutQuart));
  }
  ::Engine::Handle<::Engine::UIItem> button = buttonCreatedPotions;
  // Appended after the inserts so that it lands at the end of the longest one, at 0.3 s when a
  // sprite is scaled; appended first, it would hide the button at once.
  sequence.AppendCallback([button] {
    if (button) button->GetGameObject()->SetActive(false);
  });
  sequence.SetId(TweensId()).SetTarget(this).SetUpdate(true);
}

// Expects potionUsed to be filled and the pieces to be in the pose Awake gave them. The button is
// switched off directly rather than left to TweenOutButtonCreatedPotions, because the kill that
// follows also stops that sequence if it is still running, and its closing callback with it.
void BoostsPopupController::TweenInUsedPotion() {
  if (!potionUsed) {
    ::Orvandel::Log::Warning("BoostsPopupController: no potion was drunk; there is no badge to show.");
    return;
  }
  // A reference into potionUsed, good only while that optional keeps its value; the texts and the
  // sprite are set from it before anything animates.
  const ConsumableItem& potion = *potionUsed;
  if (auto* sprite = spriteUsedPotion.Get()) sprite->SetSprite("potion" + std::string(EnumName(potion.type)));
  if (auto* name = labelPotionName.Get()) name->SetText(potion.nameID);
  if (auto* effect = labelPotionEffect.Get()) effect->SetText(potion.descriptionID, PotionEffectText(potion.activeBonus));
  if (auto* container = containerUsedPotion.Get()) container->SetActive(true);
  // One potion a fight: the list is not offered again.
  if (auto* button = buttonCreatedPotions.Get()) button->GetGameObject()->SetActive(false);

  ::Engine::Tweens::Kill(TweensId());
  auto sequence = ::Engine::Tweens::NewSequence();
  const float startTimes[] = {0, 0.1f, 0.15f, 0.25f};
  size_t index = 0;
  for (const BadgePiece& piece : BadgePieces(*this)) {
    // The index moves on before the widget test, so a missing piece uses up its own start time and
    // the rest keep theirs. The last piece starts at 0.25 s and the badge is complete at 0.5 s.
    const float at = startTimes[index++];
    if (!piece.widget) continue;
    sequence.Insert(at, ::Engine::Tweens::LocalMoveY(piece.widget->GetTransform(), piece.restingY, kBadgeStepTime)
                            .SetEase(Ease::OutCubic));
    sequence.Insert(at, piece.fade(1, kBadgeStepTime).SetEase(Ease::InOutSine));
  }
  sequence.SetId(TweensId()).SetTarget(this).SetUpdate(true);
}

void BoostsPopupController::TweenOutUsedPotion() {
  auto sequence = ::Engine::Tweens::NewSequence();
  for (const BadgePiece& piece : BadgePieces(*this)) {
    if (!piece.widget) continue;
    // Leaves upwards, continuing the way in: with an offset of 30 the top label goes from 52 to
    // 82. All pieces go together.
    sequence.Insert(0, ::Engine::Tweens::LocalMoveY(piece.widget->GetTransform(),
                                                    piece.restingY + usedPotionElementsStartingOffset, kBadgeOutTime)
                           .SetEase(Ease::OutExpo));
    sequence.Insert(0, piece.fade(0, kBadgeOutTime).SetEase(Ease::InOutSine));
  }
  ::Engine::Handle<::Engine::GameObject> container = containerUsedPotion;
  // Runs after the 0.2 s fade. It holds a copy of the handle and tests it, as the container may be
  // gone by then.
  sequence.AppendCallback([container] {
    if (container) container->SetActive(false);
  });
  sequence.SetId(TweensId()).SetTarget(this).SetUpdate(true);
}

// The kill stops a way in that is still running, which would otherwise pull the same heights and
// alphas the other way. The choice rests on potionUsed alone, not on which of the two is visible.
void BoostsPopupController::HandleExitTweens() {
  ::Engine::Tweens::Kill(TweensId());
  if (potionUsed)
    TweenOutUsedPotion();
  else
    TweenOutButtonCreatedPotions();
}

}  // namespace Quenthal
