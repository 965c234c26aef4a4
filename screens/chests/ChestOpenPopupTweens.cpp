// The chest screen's animations: the entrance and exit, the chest's open,
// move and hide, the icons' entries, drops and falls, the items-left card's
// flip and the camera shake. Each named one runs under its id so the flow
// can stop it and ask whether it still runs.

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "app/widgets/CameraShake.h"
#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "screens/chests/ChestObject.h"
#include "screens/chests/ChestObjectParticlesController.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/ShopPopupTweens.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Tweens = ::Engine::Tweens;
using ::Engine::Ease;
using ::Engine::Vector3;
using Label = ::Orvandel::Localization::TextMeshOutline;

// Fades any part that offers Alpha and SetAlpha, so sprites and text labels share it. The getter
// and setter hold the part through a Handle and test it on each use: if the part goes mid-fade,
// the getter gives 0 and the setter does nothing, and no dead pointer is touched.
template <class T>
::Engine::Tween AlphaTo(T* part, float alpha, float seconds) {
  ::Engine::Handle<T> held(part);
  return Tweens::To([held] { return held ? held->Alpha() : 0.0f; },
                    [held](float a) {
                      if (T* p = held.Get()) p->SetAlpha(a);
                    },
                    alpha, seconds)
      .SetEase(Ease::InOutSine);
}

// Stays silent when there is no audio manager, so callers need no check of their own.
void Sound(const char* clip) {
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(clip);
}

}  // namespace

// An empty result means the rarity has no shake, and ShakeCamera then leaves the camera alone.
// Epic, for example, turns with strength 6 and vibrato 20 for 0.4 s, and moves with strength 20
// and vibrato 25 for 0.5 s.
std::optional<CameraShakeSpec> ChestOpenPopupTweens::CameraShakeOf(EnumItemRarity rarity) {
  // rotation: 0.4 s, z strength, vibrato, randomness; position: 0.5 s, x = y strength, vibrato, randomness.
  switch (rarity) {
    case EnumItemRarity::Common: return CameraShakeSpec{0.4f, 2, 10, 30, 0.5f, 10, 15, 30, true};
    case EnumItemRarity::Rare: return CameraShakeSpec{0.4f, 4, 15, 40, 0.5f, 15, 20, 35, true};
    case EnumItemRarity::Epic: return CameraShakeSpec{0.4f, 6, 20, 45, 0.5f, 20, 25, 40, true};
    case EnumItemRarity::Legendary: return CameraShakeSpec{0.4f, 8, 25, 50, 0.5f, 25, 30, 45, true};
    // The turn is the same as Legendary's; only the movement is stronger, 27 against 25, with
    // vibrato 35 against 30.
    case EnumItemRarity::Mythic: return CameraShakeSpec{0.4f, 8, 25, 50, 0.5f, 27, 35, 45, true};
    default: return std::nullopt;
  }
}

// Closes the gaps between badges: the shown ones take the fixed heights in order, and a hidden one
// keeps its template height. With shown = {true, false, true, true}, badges 0, 2 and 3 get heights
// 0, 1 and 2 of BoostBadgeHeights, and badge 1 is left as it was.
std::array<float, 4> ChestOpenPopupTweens::BoostHeights(const std::array<bool, 4>& shown,
                                                       const std::array<float, 4>& templateHeights) {
  std::array<float, 4> heights = templateHeights;
  size_t next = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i]) continue;
    // If more badges are shown than there are fixed heights, the extra ones keep their template
    // height instead of reading past the array.
    if (next < std::size(BoostBadgeHeights)) heights[i] = BoostBadgeHeights[next];
    ++next;
  }
  return heights;
}

// Puts each part into its hidden starting pose. TweenIn must call this before it builds the
// entrance, because the tweens there name only their end values and run from wherever the parts
// stand.
void ChestOpenPopupTweens::PrepareScreen() {
  // The pulse loops without end and drives the label's scale, so left running it would overwrite
  // the 0.7 set below.
  Tweens::Kill(std::string(TapLabelPulseId));
  for (::Engine::Transform* t : {containerBanner.Get(), transformLabelTapToOpen.Get()})
    if (t) t->GetGameObject()->SetActive(false);
  for (BoostBadge& b : boosts) {
    if (::Engine::Transform* c = b.container.Get()) c->GetGameObject()->SetActive(false);
    for (::Engine::Sprite* sprite : {b.sprite.Get(), b.sprite2.Get()}) {
      if (!sprite) continue;
      // Sets the tint back to white as well as hiding the sprite. The entrance changes only the
      // alpha, so a tint left here would stay.
      sprite->SetColor(::Engine::Color::white().WithAlpha(0));
      sprite->GetTransform()->SetLocalScale({0.6f, 0.6f, 1});
    }
    if (Label* label = b.label.Get()) label->SetColor(::Engine::Color::white().WithAlpha(0));
  }
  // The master level's sprite is left out because neither the entrance nor the exit moves it
  // vertically; it only scales and fades. The loop bound relies on MasterLevel being the last
  // index.
  for (size_t i = 0; i < MasterLevel; ++i)
    if (::Engine::Sprite* sprite = boosts[i].sprite.Get()) ::Engine::SetLocalY(sprite->GetTransform(), 0);
  if (::Engine::Sprite* bg = spriteBackground.Get()) bg->SetAlpha(0);
  if (::Engine::Transform* t = containerBanner.Get()) {
    t->SetLocalPosition({0, sPosContainerBanner, 0});
    t->SetLocalScale({0.7f, 0.7f, 0.7f});
  }
  if (::Engine::Transform* t = chest.Get()) {
    t->SetLocalPosition({0, sPosContainerChest, 0});
    t->SetLocalScale({0.7f, 0.7f, 0.7f});
  }
  if (::Engine::Transform* t = transformLabelTapToOpen.Get()) {
    t->SetLocalPosition({0, sPosLabelTapToOpen, -29});
    t->SetLocalScale({0.7f, 0.7f, 0.7f});
  }
}

// Runs the entrance or the exit. Going out, the callback is passed to the woven backdrop's Hide,
// or to Play when there is no backdrop. Coming in, it runs last, after the entrance has completed,
// the locks are released and the controller has been told.
void ChestOpenPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  // Owned, so a chest destroyed mid-animation switches the input back on.
  inputOff_ = SharedManager::HoldUiInputOff("popup OpenChest: animation");
  if (direction == EnumTweenDirection::Out) {
    // A shop under the chest gets its VIP badge back; with no shop open the
    // badge stays away rather than dock on the hub.
    if (const ShopPopupController* shop = ShopPopupController::instance())
      if (const ShopPopupTweens* tweens = shop->tweensController.Get(); tweens && tweens->TouchesVipBadge())
        if (UIVipProgressMini* badge = UIVipProgressMini::Instance()) badge->ShowInShop();
    // The badges fade in sequences of their own, which the exit's callback doesn't wait for.
    TweenBoostsOut();
    // A full-screen screen under the chest that had the cleaner on keeps it.
    if (auto* cleaner = UIBackgroundCleanerController::instance(); cleaner && !cleanerWasOn_) cleaner->Disable();
    if (UIWovenBackgroundController* woven = wovenBackgroundController.Get()) {
      // The screen under the chest comes back once the backdrop has gone.
      woven->Hide(UIWovenBackgroundController::AnimationType::AlternatingRows,
                  [callback] { callback.InvokeIfSet(); }, quickChests);
      return;
    }
    Play(direction, {}, {}, callback);
    return;
  }
  // Read before TweenIn and the backdrop's Show, since both depend on it. The exit doesn't read
  // the setting again but uses the value stored here.
  quickChests = VARNSaveLoadManager::Instance().GetBoolFromCore(ChestOpenPopupController::QuickChestsKey, false);
  isTweening = true;
  TweenIn();
  // Noted before Show, whose callback switches the cleaner on. Read any later, it could record
  // this popup's own switch, and the exit would then leave the cleaner on.
  const UIBackgroundCleanerController* cleanerNow = UIBackgroundCleanerController::instance();
  cleanerWasOn_ = cleanerNow && cleanerNow->isEnabled;
  if (UIWovenBackgroundController* woven = wovenBackgroundController.Get())
    woven->Show(UIWovenBackgroundController::AnimationType::AlternatingRows, [] {
      if (auto* cleaner = UIBackgroundCleanerController::instance()) cleaner->Enable();
    }, quickChests);
  ::Engine::Handle<ChestOpenPopupTweens> self(this);
  // Attached after TweenIn, which kills the old entrance_ and puts a new sequence in its place; a
  // handler set earlier would be lost with the old one. Quick chests come through here too, with a
  // sequence that holds no steps.
  entrance_.OnComplete([self, callback] {
    if (!self) return;
    self->isTweening = false;
    // Only the levels the request held: the presenting step's, and a chained chest's.
    self->ReleaseEntranceLocks();
    // Tested again after each call that may run code outside this object, because the popup may
    // have gone in the meantime and its members must not be touched then.
    if (self) self->inputOff_.Release();
    SharedManager::EnableUiInput();
    if (!self) return;
    // Starts only now because the entrance scales the same label up to 1, and two tweens on one
    // scale would fight.
    if (!self->quickChests) self->PulseTapLabel();
    if (auto* controller = self->GetComponent<ChestOpenPopupController>()) controller->PopupInFinished();
    callback.InvokeIfSet();
  });
}

// Builds entrance_ from the controller's boosts. Needs quickChests to be set already: a quick
// chest gets its final pose at once and an empty sequence, any other gets the full timeline. The
// caller adds the completion handler afterwards.
void ChestOpenPopupTweens::TweenIn() {
  PrepareScreen();
  auto* controller = GetComponent<ChestOpenPopupController>();
  // Without a controller the badges keep the shown flags they already have.
  if (controller) {
    boosts[League].shown = controller->league.shown;
    boosts[Characters].shown = controller->characters.shown;
    boosts[Subscription].shown = controller->subscription.shown;
    boosts[MasterLevel].shown = controller->masterLevel.shown;
  }
  std::array<bool, 4> shown{};
  std::array<float, 4> heights{};
  for (size_t i = 0; i < boosts.size(); ++i) {
    // A badge with no container must not use up a height. If Characters is on but has no
    // container, the next shown badge moves into its place.
    shown[i] = boosts[i].shown && boosts[i].container;
    // The 0 is only a filler: the loop that applies the heights skips badges without a container.
    heights[i] = boosts[i].container ? boosts[i].container->LocalPosition().y : 0;
  }
  heights = BoostHeights(shown, heights);
  for (size_t i = 0; i < boosts.size(); ++i)
    if (::Engine::Transform* c = boosts[i].container.Get()) {
      ::Engine::SetLocalY(c, heights[i]);
      c->GetGameObject()->SetActive(shown[i]);
    }

  // Stops an entrance still under way, so that two don't drive the same parts.
  entrance_.Kill();
  entrance_ = Tweens::NewSequence();
  entrance_.SetUpdate(true).SetTarget(GetGameObject());
  ::Engine::Transform* c = chest.Get();
  // The banner and the tap label get no final pose here: PrepareScreen has switched them off, and
  // a quick chest leaves them off.
  if (quickChests) {
    if (c) {
      ::Engine::SetLocalY(c, ePosContainerChest);
      c->SetLocalScale({1, 1, 1});
    }
    for (BoostBadge& b : boosts) {
      if (!b.shown) continue;
      for (::Engine::Sprite* sprite : {b.sprite.Get(), b.sprite2.Get()}) {
        if (!sprite) continue;
        sprite->SetAlpha(1);
        sprite->GetTransform()->SetLocalScale({1, 1, 1});
      }
      // This loop has no index, so the badge is recognised by its address. The master level's
      // sprite keeps its own height, as in the animated entrance.
      if (&b != &boosts[MasterLevel])
        if (::Engine::Sprite* sprite = b.sprite.Get()) ::Engine::SetLocalY(sprite->GetTransform(), BoostSpriteShownY);
      if (Label* label = b.label.Get()) label->SetAlpha(1);
    }
    return;
  }
  // Each move lasts this long from its own start: the banner at 0, the chest and badges at 0.4 s,
  // the tap label at 0.6 s. If it were 0.5, the chest would start before the banner had settled,
  // and the whole entrance would take 1.1 s.
  const float in = UIConstants::tweenTimeIn;
  entrance_.InsertCallback(0, [] { Sound(SoundEffects::Chest_Move); });
  // The entrance lasts until the tap label is in, whatever parts the template has.
  entrance_.InsertCallback(0.6f + in, [] {});
  if (::Engine::Transform* banner = containerBanner.Get()) {
    ::Engine::Handle<::Engine::Transform> held(banner);
    entrance_.InsertCallback(0, [held] {
      if (held) held->GetGameObject()->SetActive(true);
    });
    entrance_.Insert(0, Tweens::LocalMoveY(banner, ePosContainerBanner, in).SetEase(Ease::OutBack));
    entrance_.Insert(0, Tweens::Scale(banner, 1.0f, in).SetEase(Ease::OutBack));
  }
  if (c) {
    entrance_.Insert(0.4f, Tweens::LocalMoveY(c, ePosContainerChest, in).SetEase(Ease::OutBack));
    entrance_.Insert(0.4f, Tweens::Scale(c, 1.0f, in).SetEase(Ease::OutBack));
  }
  for (size_t i = 0; i < boosts.size(); ++i) {
    BoostBadge& b = boosts[i];
    if (!b.shown) continue;
    for (::Engine::Sprite* sprite : {b.sprite.Get(), b.sprite2.Get()}) {
      if (!sprite) continue;
      if (i != MasterLevel)
        entrance_.Insert(0.4f, Tweens::LocalMoveY(sprite->GetTransform(), BoostSpriteShownY, in).SetEase(Ease::OutQuad));
      entrance_.Insert(0.4f, Tweens::Scale(sprite->GetTransform(), 1.0f, in).SetEase(Ease::OutBack));
      entrance_.Insert(0.4f, AlphaTo(sprite, 1, in));
    }
    if (Label* label = b.label.Get()) entrance_.Insert(0.4f, AlphaTo(label, 1, in));
  }
  if (::Engine::Transform* tap = transformLabelTapToOpen.Get()) {
    ::Engine::Handle<::Engine::Transform> held(tap);
    // Switched on only when its turn comes, so the label isn't seen waiting in its starting pose
    // for the first 0.6 s.
    entrance_.InsertCallback(0.6f, [held] {
      if (held) held->GetGameObject()->SetActive(true);
    });
    entrance_.Insert(0.6f, Tweens::LocalMoveY(tap, ePosLabelTapToOpen, in).SetEase(Ease::OutBack));
    entrance_.Insert(0.6f, Tweens::Scale(tap, 1.0f, in).SetEase(Ease::OutBack));
  }
}

// Reverses the entrance for the badges that TweenIn marked as shown, stopping their particles and
// giving each badge a sequence of its own.
void ChestOpenPopupTweens::TweenBoostsOut() {
  for (size_t i = 0; i < boosts.size(); ++i) {
    BoostBadge& b = boosts[i];
    if (!b.shown) continue;
    for (const auto& ps : b.particles) UIChestProgressMini::StopParticleWithQuickFade(ps.Get(), BoostSparksFadeSpeed);
    ::Engine::Sequence out = Tweens::NewSequence();
    out.SetUpdate(true).SetTarget(GetGameObject());
    for (::Engine::Sprite* sprite : {b.sprite.Get(), b.sprite2.Get()}) {
      if (!sprite) continue;
      ::Engine::Transform* t = sprite->GetTransform();
      if (i != MasterLevel) out.Insert(0, Tweens::LocalMoveY(t, BoostSpriteHiddenY, T(0.3f)).SetEase(Ease::OutQuad));
      out.Insert(0, Tweens::Scale(t, 0.6f, T(0.3f)).SetEase(Ease::OutQuad));
      out.Insert(0, AlphaTo(sprite, 0, T(0.3f)));
    }
    if (Label* label = b.label.Get()) out.Insert(0, AlphaTo(label, 0, T(0.4f)));
  }
}

// These two sequences are held as members and stopped directly; the named animations can be
// reached by their ids.
void ChestOpenPopupTweens::OnDestroy() {
  cameraShake_.Kill();
  entrance_.Kill();
}

// Swings the label's scale between its present value and 1.1, 1.5 s each way, so a full beat takes
// 3 s. It expects the entrance to have left the scale at 1, and runs until its id is killed.
void ChestOpenPopupTweens::PulseTapLabel() {
  ::Engine::Transform* label = transformLabelTapToOpen.Get();
  if (!label || quickChests) return;
  // Keeps a repeated call from stacking a second endless loop on the same label.
  Tweens::Kill(std::string(TapLabelPulseId));
  Tweens::Scale(label, Vector3{1.1f, 1.1f, 1}, 1.5f)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, ::Engine::LoopType::Yoyo)
      .SetUpdate(true)
      .SetId(std::string(TapLabelPulseId));
}

// The pulse has to stop first, since it drives the same scale that shrinks the label here.
void ChestOpenPopupTweens::HideBannerAndTapLabel() {
  Tweens::Kill(std::string(TapLabelPulseId));
  // A quick chest never switched the label on, so there is nothing to move away.
  if (::Engine::Transform* tap = transformLabelTapToOpen.Get(); tap && !quickChests) {
    Tweens::LocalMoveY(tap, -325, 0.3f).SetEase(Ease::OutQuad).SetUpdate(true);
    Tweens::Scale(tap, 0.7f, 0.3f).SetEase(Ease::OutQuad).SetUpdate(true);
  }
  if (::Engine::Transform* banner = containerBanner.Get()) {
    ::Engine::Handle<::Engine::Transform> held(banner);
    Tweens::LocalMoveY(banner, sPosContainerBanner, 0.3f).SetEase(Ease::OutQuad).SetUpdate(true);
    // Switched off on completion, so the banner stays visible for the whole slide, which takes the
    // same 0.3 s.
    Tweens::Scale(banner, 0.7f, 0.3f).SetEase(Ease::OutQuad).SetUpdate(true).OnComplete([held] {
      if (held) held->GetGameObject()->SetActive(false);
    });
  }
}

// A chest with a model plays its own animation and receives onOpen. Without one, the plain chest
// transform shakes and onOpen runs from the sequence; if that transform is missing too, onOpen is
// still scheduled, so the flow goes on.
void ChestOpenPopupTweens::PlayChestAnim(Step onOpen) {
  if (ChestObject* model = chestObject.Get()) {
    // Copied at each call, so the model follows the pace chosen at this popup's entrance.
    model->quickChest = quickChests;
    model->PlayChestAnim(std::move(onOpen));
    return;
  }
  ::Engine::Sequence open = Tweens::NewSequence();
  if (::Engine::Transform* c = chest.Get())
    open.Insert(0, Tweens::ShakeRotation(c, T(ChestOpenCallbackTime), 6.0f, 14, 60, true));
  open.InsertCallback(ChestOpenCallbackTime, std::move(onOpen));
  open.SetId(PlayChestAnimId).SetUpdate(true).SetTarget(GetTransform());
}

void ChestOpenPopupTweens::ShowChestOpened() {
  if (ChestObject* model = chestObject.Get()) {
    model->SetClosed(false);
    if (ChestObjectParticlesController* ps = model->particlesController.Get()) ps->PlayOpeningExplosion(quickChests);
    return;
  }
  if (auto* closed = chestClosed.Get()) closed->SetActive(false);
  if (auto* opened = chestOpened.Get()) opened->SetActive(true);
  // The opening shake turns the chest, so it is set upright in case the shake was cut short.
  if (::Engine::Transform* c = chest.Get()) c->SetLocalEulerZ(0);
}

// Brings the chest to its opened place, then runs done. The quick argument is the caller's wish to
// finish now and is separate from the quickChests setting. When it is set, or there is no chest to
// move, done runs before this method returns, so the caller must be ready for it by then.
void ChestOpenPopupTweens::MoveAndScaleChest(Step done, bool quick) {
  if (ChestObject* model = chestObject.Get()) {
    model->quickChest = quickChests;
    if (!quick) return model->MoveAndScaleChest(std::move(done));
    model->ForcedFinish();
    if (ChestObjectParticlesController* ps = model->particlesController.Get()) ps->OpenChestReduceLightShafts();
    if (done) done();
    return;
  }
  ::Engine::Transform* c = chest.Get();
  if (!c) {
    // With nothing to move, the step still counts as finished; otherwise the flow would wait for
    // good.
    if (done) done();
    return;
  }
  const float time = quick ? 0.0f : T(MoveAndScaleTime);
  // Catches a scaled time of zero as well as a quick call. The x and z positions are kept, as in
  // the animated move, which changes only y.
  if (time <= 0) {
    // Finished at once, as a skip wants it.
    c->SetLocalPosition({c->LocalPosition().x, ChestOpenedY, c->LocalPosition().z});
    c->SetLocalScale({ChestOpenedScale, ChestOpenedScale, 1});
    if (done) done();
    return;
  }
  ::Engine::Sequence move = Tweens::NewSequence();
  move.Insert(0, Tweens::LocalMoveY(c, ChestOpenedY, time).SetEase(Ease::OutCubic));
  move.Insert(0, Tweens::Scale(c, Vector3{ChestOpenedScale, ChestOpenedScale, 1}, time).SetEase(Ease::OutCubic));
  if (done) move.OnComplete(std::move(done));
  move.SetId(MoveAndScaleChestId).SetUpdate(true).SetTarget(GetTransform());
}

// Moves an icon to a spot in world space while scaling it, with three hooks: atStart at 0, atSpot
// on arrival, and end when the whole entry is over. Only end may be empty, as the other two are
// inserted without a check.
void ChestOpenPopupTweens::IconEntry(const char* id, ::Engine::Transform* icon, Vector3 spot, float spotScale,
                                     float length, Step atStart, Step atSpot, Step end) {
  const float toSpot = T(IconAtSpotTime);
  ::Engine::Sequence entry = Tweens::NewSequence();
  entry.InsertCallback(0, std::move(atStart));
  entry.Insert(0, Tweens::Move(icon, spot, toSpot).SetEase(Ease::OutBack));
  entry.Insert(0, Tweens::Scale(icon, Vector3{spotScale, spotScale, 1}, toSpot).SetEase(Ease::OutBack));
  entry.InsertCallback(toSpot, std::move(atSpot));
  // Pads the sequence so that end waits for the full length. With length 1.0 and arrival at 0.4,
  // it adds 0.6; with a length no longer than the arrival time, end follows the arrival directly.
  if (length > toSpot) entry.AppendInterval(length - toSpot);
  if (end) entry.OnComplete(std::move(end));
  entry.SetId(id).SetUpdate(true).SetTarget(GetTransform());
}

// Narrows the card to nothing, runs half, then widens it again. At that moment the card is
// edge-on, so its content can change unseen. A flip time of 0.4 would give 0.2 to each half,
// before scaling.
void ChestOpenPopupTweens::FlipItemsLeftCard(Step half, Step end) {
  ::Engine::Transform* card = itemsLeftCardBg.Get();
  const float halfTime = T(ItemsLeftFlipTime * 0.5f);
  ::Engine::Sequence flip = Tweens::NewSequence();
  if (card) {
    // A flip stopped halfway leaves the card narrowed, so each flip starts from full width.
    card->SetLocalScale({1, 1, 1});
    flip.Append(Tweens::ScaleX(card, 0, halfTime).SetEase(Ease::InSine));
  } else {
    // Without a card the same time passes, so half and end still come when the flow expects them.
    flip.AppendInterval(halfTime);
  }
  flip.AppendCallback(std::move(half));
  if (card)
    flip.Append(Tweens::ScaleX(card, 1, halfTime).SetEase(Ease::OutSine));
  else
    flip.AppendInterval(halfTime);
  if (end) flip.OnComplete(std::move(end));
  flip.SetId(DecreaseItemsLeftId).SetUpdate(true).SetTarget(GetTransform());
}

// Scaling in doesn't switch the card's object on, while scaling out ends by switching it off, so
// the caller must activate it before bringing it back.
void ChestOpenPopupTweens::ScaleItemsLeftCard(bool in) {
  ::Engine::Transform* card = itemsLeftCard.Get();
  if (!card) return;
  // A closing tween left running would fight the new scale and then switch off a card that had
  // just been brought back.
  Tweens::Kill(card);
  if (in) {
    Tweens::Scale(card, Vector3{1, 1, 1}, T(0.25f)).SetEase(Ease::OutBack).SetUpdate(true);
    return;
  }
  ::Engine::Handle<::Engine::Transform> held(card);
  Tweens::Scale(card, Vector3{0, 0, 1}, T(0.2f))
      .SetEase(Ease::InBack)
      .SetUpdate(true)
      .OnComplete([held] {
        if (held) held->GetGameObject()->SetActive(false);
      });
}

// Shrinks the chest away, then runs done. With no model and no transform, an interval of the same
// length takes the place of the shrink, so done isn't early.
void ChestOpenPopupTweens::HideChest(Step done) {
  if (ChestObject* model = chestObject.Get()) {
    model->quickChest = quickChests;
    return model->Hide(std::move(done));
  }
  ::Engine::Sequence hide = Tweens::NewSequence();
  if (::Engine::Transform* c = chest.Get())
    hide.Append(Tweens::Scale(c, Vector3{0, 0, 1}, T(HideChestTime)).SetEase(Ease::InBack));
  else
    hide.AppendInterval(T(HideChestTime));
  if (done) hide.OnComplete(std::move(done));
  hide.SetId(HideChestId).SetUpdate(true).SetTarget(GetTransform());
}

// Shifts the icon by a signed world distance: from y = 3 with by = -2 it ends at 1. The target is
// worked out at the call and not after the delay, so a move made during the delay doesn't change
// where it lands. Only a timed fall eases out; a rise or a zero-time jump is linear.
void ChestOpenPopupTweens::DropIcon(::Engine::Transform* icon, float by, float delay, float time, Step landed) {
  ::Engine::Tween drop = Tweens::MoveY(icon, icon->Position().y + by, time)
                             .SetEase(by < 0 && time > 0 ? Ease::OutCubic : Ease::Linear)
                             .SetDelay(delay)
                             .SetUpdate(true);
  if (landed) drop.OnComplete(std::move(landed));
}

// Does nothing for quick chests, for rarities without a shake, or when the controller or its
// camera is absent.
void ChestOpenPopupTweens::ShakeCamera(EnumItemRarity rarity) {
  if (quickChests) return;
  const std::optional<CameraShakeSpec> spec = CameraShakeOf(rarity);
  if (!spec) return;
  auto* controller = GetComponent<ChestOpenPopupController>();
  ::Engine::Camera* cam = controller ? controller->camera.Get() : nullptr;
  if (!cam) return;
  // Only one shake runs at a time, since two would both write to the camera's transform.
  cameraShake_.Kill();
  // Put back to no offset and no turn at the end.
  cameraShake_ = ShakeCameraThenRest(*cam, *spec, {cam->GetTransform()->LocalPosition(), 0});
  cameraShake_.SetUpdate(true);
}

}  // namespace Quenthal
