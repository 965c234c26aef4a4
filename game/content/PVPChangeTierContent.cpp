/*
 * Builds the league result popup's contents in code and hands each animated piece to the tweens
 * component. ChangeTierPopupFrame describes the panel, and ChangeTierScreenParts returns
 * FinishChangeTier, which fills in a template's root. That function first gets the controller and
 * its tweens in place, because BadgeAndCaptions, RankMeter and RecordBoxes write their sprites,
 * labels and effects straight into the tweens' fields. Nothing here plays an effect or picks the
 * result: effects are left stopped, the captions overlap, and the tap target stays off until other
 * code turns it on.
 */
#include "game/content/PVPChangeTierContent.h"

#include <array>
#include <iterator>
#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIItem.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPChangeTierPopupTweens.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Screen = PVPChangeTierPopupController;
using Motion = PVPChangeTierPopupTweens;

// Badge pictures come from the first collection; every other picture named below comes from the
// second.
constexpr const char* kL = "League";
constexpr const char* kT = "PVPChangeTier";

// The result colours: the captions, the ring's fill and the meter's texts.
const Color kStay = Color::FromBytes(255, 222, 140, 255);
const Color kPromotion = Color::FromBytes(126, 236, 104, 255);
const Color kRelegation = Color::FromBytes(246, 98, 80, 255);

// One ring colour per tier, after the badges: wood, bronze, silver, gold,
// platinum, diamond, champion.
const std::array<Color, Motion::Tiers> kTierRing = {
    Color::FromBytes(214, 150, 86, 255),  Color::FromBytes(236, 132, 60, 255),  Color::FromBytes(206, 220, 240, 255),
    Color::FromBytes(255, 206, 64, 255),  Color::FromBytes(112, 236, 214, 255), Color::FromBytes(104, 170, 255, 255),
    Color::FromBytes(226, 112, 255, 255)};

// Both large badges use this size, while the small ones in the record boxes are 44 by 48.
constexpr float kBadgeWidth = 136, kBadgeHeight = 150;

// Makes a ring picture and scales each axis by wanted size over picture size, so a 300-unit-wide
// picture asked for at 150 gets a scale of 0.5. If the collection or the sprite isn't found, the
// scale is left alone and the component is still returned.
Engine::RadialFillSprite* Radial(const char* name, Transform* parent, Vector3 at, const char* sprite, float size) {
  auto* radial = UIChild(name, parent, at)->AddComponent<Engine::RadialFillSprite>();
  if (auto atlas = Engine::SpriteCollection::Get(kT)) {
    radial->SetSprite(atlas, sprite);
    if (const auto* definition = radial->CurrentSprite())
      radial->SetScale({size / definition->bounds.width, size / definition->bounds.height, 1});
  }
  // Starts as a complete ring, whatever the rank; the meter's real value has to be set afterwards.
  radial->SetFillAmount(1);
  return radial;
}

// An effect that waits for the animation to play it.
struct EffectLook {
  // The tables below fill these fields by position: {true, 2, 2.5f, 0, 260, 0.35f} is a looping
  // effect with rate 2, lifetime 2.5, speed 0, size 260 and alpha 0.35.
  bool loop;
  float rate, lifetime, speed, size;
  // Given to the effect's colour on its own, so one tier colour can serve both faint glows and
  // solid sparks.
  float alpha;
};

Engine::ParticleSystem* Effect(const std::string& name, Transform* parent, Vector3 at, const EffectLook& look,
                               Color colour) {
  auto* ps = UIChild(name.c_str(), parent, at)->AddComponent<Engine::ParticleSystem>();
  // Otherwise the effect would start as soon as its object wakes, ahead of the animation.
  ps->SetPlayOnAwake(false);
  ps->SetLoop(look.loop);
  // For a one-shot this length also sets the particle count: a rate of 200 over 0.6 seconds gives
  // about 120.
  ps->SetDuration(look.loop ? 2.0f : 0.6f);
  ps->SetRateOverTime(look.rate);
  ps->SetStartLifetime(look.lifetime);
  ps->SetStartSpeed(look.speed);
  ps->SetStartSize(look.size);
  ps->SetStartColor(colour.WithAlpha(look.alpha));
  // Keeps the effects moving while the game's time scale is slowed or zero.
  ps->SetUseUnscaledTime(true);
  ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  return ps;
}

// A tier's idle set loops round the badge; its promotion set bursts once.
void TierEffects(Motion& motion, Transform* badge) {
  // Names and looks pair up by index, and that index is also the effect's slot in psTierIdle, so
  // an entry must be moved in both arrays together.
  static constexpr const char* idle[] = {"IdleShineBelow",          "IdleRipplesBelow", "IdleSparksBelow",
                                         "IdleSparksCircularAbove", "IdleShineAbove",   "IdlePointSparksAbove"};
  static constexpr EffectLook idleLooks[] = {{true, 2, 2.5f, 0, 260, 0.35f},  {true, 1.5f, 2, 60, 200, 0.4f},
                                             {true, 14, 1.6f, 70, 8, 1},      {true, 20, 1.2f, 90, 6, 1},
                                             {true, 2, 2.5f, 0, 180, 0.5f},   {true, 6, 1.8f, 20, 10, 1}};
  static constexpr const char* promotion[] = {"PromotionGlowTopAbove",          "PromotionGlowBottomAbove",
                                              "PromotionInsideRaysBelow",       "PromotionExplodeLightGlowAbove",
                                              "PromotionExplodeSparksAbove",    "PromotionExplodeSparksOutsideAbove"};
  // Only the last three are one-shots; the two glows and the rays loop until something stops them.
  static constexpr EffectLook promotionLooks[] = {{true, 3, 1.5f, 0, 220, 0.6f},  {true, 3, 1.5f, 0, 220, 0.6f},
                                                  {true, 4, 2, 0, 320, 0.45f},    {false, 60, 0.5f, 0, 400, 0.8f},
                                                  {false, 200, 0.9f, 320, 10, 1}, {false, 240, 1.2f, 520, 8, 1}};
  // Seven tiers make 42 idle and 36 promotion systems, all children of the one badge, so they
  // follow it when it moves.
  for (size_t tier = 0; tier < Motion::Tiers; ++tier) {
    // Names count tiers from one and the arrays from zero: tier 0 gives "psTier1IdleShineBelow".
    const std::string n = "psTier" + std::to_string(tier + 1);
    for (size_t e = 0; e < std::size(idle); ++e) {
      // Larger z lies further back. The badge is at 0 and its ring glow at 0.2, so the first three
      // effects fall behind both and the others in front.
      const float z = e < 3 ? 0.3f : -0.3f;
      motion.psTierIdle[tier][e] = Effect(n + idle[e], badge, {0, 0, z}, idleLooks[e], kTierRing[tier]);
    }
    // No one can be promoted into the lowest tier, so the slots of psTierPromotion[0] stay unset
    // and readers must not expect effects there.
    if (tier == 0) continue;
    for (size_t e = 0; e < std::size(promotion); ++e) {
      // The two glows sit 70 above and 70 below the badge's centre; the others stay on it. Only
      // the rays, index 2, go behind.
      const float y = e == 0 ? 70 : e == 1 ? -70 : 0;
      const float z = e == 2 ? 0.3f : -0.3f;
      motion.psTierPromotion[tier][e] =
          Effect(n + promotion[e], badge, {0, y, z}, promotionLooks[e], kTierRing[tier]);
    }
  }
}

// Everything here hangs from one parent at y 175, so the offsets are relative to the badge: the
// captions at 115 end up at 290. All three captions share that spot, so only one should be visible
// at a time.
void BadgeAndCaptions(Motion& motion, Transform* root) {
  Transform* b = UIChild("LeagueBadge", root, {0, 175, -2})->GetTransform();
  // The glow pulses out from behind the badge, two mirrored halves of one ring.
  Transform* ring = UIChild("RingGlow", b, {0, 0, 0.2f})->GetTransform();
  motion.tContainerRingGlow = ring;
  // Each half is 90 wide and centred 45 from the middle, so they meet at x 0 and form a ring 180
  // across.
  motion.spriteRingGlowLeft = AddUISprite(UIChild("GlowLeft", ring, {-45, 0, 0}), kT, "tierRingGlow", 90, 180);
  Engine::Sprite* right = AddUISprite(UIChild("GlowRight", ring, {45, 0, 0}), kT, "tierRingGlow", 90, 180);
  // Both halves use the same picture; unflipped, the right one would repeat the left.
  right->SetFlipX(true);
  motion.spriteRingGlowRight = right;
  motion.spriteLeagueBadge = AddUISprite(UIChild("Badge", b, {0, 0, 0}), kL, "badge1", kBadgeWidth, kBadgeHeight);
  // Hangs 70 below the main badge; at 150 high, the two overlap by 80 until one is moved.
  motion.spriteRelegationLeagueBadge =
      AddUISprite(UIChild("BadgeBelow", b, {0, -70, 0}), kL, "badge1", kBadgeWidth, kBadgeHeight);
  TierEffects(motion, b);

  auto caption = [b](const char* name, const char* key, Color colour) {
    Motion::Label* label = LabelAt(name, b, {0, 115, -0.5f}, 46, 760, 56);
    label->SetText(key);
    label->SetColor(colour);
    return label;
  };
  motion.labelTextPromotion = caption("CaptionPromotion", "ID_LEAGUE_PROMOTION", kPromotion);
  motion.labelTextRelegation = caption("CaptionRelegation", "ID_LEAGUE_RELEGATION", kRelegation);
  motion.labelTextStayInLeague = caption("CaptionStay", "ID_LEAGUE_STAY", kStay);
}

// Stacks the decoration, the progress ring and the texts at falling z, so the numbers draw over
// the ring. The meter sits inside an anchor, at y 50 - 95 = -45 from the root, and the animation
// receives the inner transform.
void RankMeter(Motion& motion, Transform* root) {
  Transform* anchor = UIChild("RankMeterAnchor", root, {0, 50, -2})->GetTransform();
  Transform* m = UIChild("RankMeter", anchor, {0, -95, 0})->GetTransform();
  motion.tContainerRankMeter = m;
  motion.spriteRadialDecoration = Radial("Decoration", m, {0, 0, 0.2f}, "tierRadialDecoration", 150);
  motion.spriteRadialPositionProgress = Radial("Progress", m, {0, 0, 0.1f}, "tierRadialFill", 150);
  motion.labelTextPosition = LabelAt("Caption", m, {0, 27, -0.1f}, 16, 80, 22);
  motion.labelTextPosition->SetText("ID_LEAGUE_POSITION");
  motion.labelCurrentPosition = LabelAt("Position", m, {0, 0, -0.1f}, 42, 90, 48);
  motion.labelPlayersInLeague = LabelAt("Players", m, {0, -29, -0.1f}, 20, 80, 26);
  // The old and the new league name share one place, 17 above the ring's top edge at 75, so one
  // can take over from the other.
  motion.labelCurrentLeagueName = LabelAt("LeagueName", m, {0, 92, -0.1f}, 30, 420, 38);
  motion.labelResultLeagueName = LabelAt("LeagueNameResult", m, {0, 92, -0.1f}, 30, 420, 38);
}

// Holds references to the tweens' own fields, which lets RecordBox fill either box. Callers list
// them by position, and several neighbours share a type, so a swapped pair would still compile and
// wire the wrong part.
struct RecordBoxParts {
  Engine::Handle<Transform>& box;
  Engine::Handle<Engine::SlicedSprite>& background;
  Engine::Handle<Motion::Label>& title;
  Engine::Handle<Engine::Sprite>& badge;
  Engine::Handle<Motion::Label>& value;
  Engine::Handle<Motion::Label>& mark;
  Motion::Effect& glow;
  Motion::Effect& sparks1;
  Motion::Effect& sparks2;
  Motion::Effect& pointSparks;
};

// A record: its value over the title band, the record's league badge left of
// it, and the new-best mark that rises onto the box's top edge.
Transform* RecordBox(const char* name, Transform* parent, float x, const char* titleKey, const RecordBoxParts& p) {
  // Boxes are 300 wide at x -190 and 190, spanning -340 to -40 and 40 to 340, which leaves an
  // 80-unit gap for the separator.
  Transform* b = UIChild(name, parent, {x, 0, 0})->GetTransform();
  p.box = b;
  p.background = AddUISlicedSprite(UIChild("Background", b, {0, 30, 0.2f}), kT, "tierRecordBox", 300, 100, 28);
  p.title = LabelAt("Title", b, {0, -6, -0.1f}, 18, 270, 24);
  p.title.Get()->SetText(titleKey);
  // The dark title reads on the light band without the usual dark outline.
  p.title.Get()->SetOutlineColor(Color::FromBytes(241, 226, 189, 255));
  p.badge = AddUISprite(UIChild("Badge", b, {-36, 36.5f, -0.1f}), kL, "badge1", 44, 48);
  p.value = LabelAt("Value", b, {0, 36.5f, -0.1f}, 40, 160, 46);
  // Over the box's top right corner, clear of the value and its suffix.
  p.mark = LabelAt("NewBest", b, {85, 50, -0.3f}, 22, 160, 28);
  p.mark.Get()->SetText("ID_NEW_BEST");
  p.mark.Get()->SetOutlineColor(Color::FromBytes(150, 24, 12, 255));
  const Color spark = Color::FromBytes(255, 226, 130, 255);
  // These three bursts fire at the new-best mark's corner; the point sparks further down loop
  // around the value instead.
  p.glow = Effect(std::string(name) + "NewBestExplodeGlow", b, {85, 60, -0.4f}, {false, 40, 0.5f, 0, 160, 0.7f}, spark);
  p.sparks1 = Effect(std::string(name) + "NewBestExplodeSparks1", b, {85, 60, -0.4f}, {false, 160, 0.7f, 260, 8, 1},
                     spark);
  p.sparks2 = Effect(std::string(name) + "NewBestExplodeSparks2", b, {85, 60, -0.4f}, {false, 90, 1, 160, 12, 1},
                     Color::white());
  p.pointSparks = Effect(std::string(name) + "PointSparksAbove", b, {0, 36.5f, -0.4f}, {true, 5, 1.5f, 18, 8, 1}, spark);
  return b;
}

void RecordBoxes(Motion& motion, Transform* root) {
  Transform* r = UIChild("RecordBoxes", root, {0, -235, -2})->GetTransform();
  motion.spriteSeparator = AddUISprite(UIChild("Separator", r, {0, 30, 0}), kT, "tierSeparator", 8, 110);
  // The returned transform is kept because this box alone has an ordinal suffix to attach.
  Transform* best = RecordBox("HighestPosition", r, -190, "ID_BEST_POSITION",
                              {motion.tContainerHighestPosition, motion.spriteHighestPositionBackground,
                               motion.labelHighestPositionTitle, motion.spriteHighestPositionLeagueBadge,
                               motion.labelHighestPosition, motion.labelHighestPositionNewBest,
                               motion.psHighestPositionNewBestExplodeGlow, motion.psHighestPositionNewBestExplodeSparks1,
                               motion.psHighestPositionNewBestExplodeSparks2, motion.psHighestPositionPointSparksAbove});
  // The ordinal suffix reads on from the number's right edge.
  motion.labelHighestPositionOrdinalIndicator = LeftLabel("OrdinalIndicator", best, {16, 41.5f, -0.1f}, 22, 60, 28);
  RecordBox("MostWins", r, 190, "ID_MOST_WINS",
            {motion.tContianerMostWins, motion.spriteMostWinsBackground, motion.labelMostWinsTitle,
             motion.spriteMostWinsLeagueBadge, motion.labelMostWins, motion.labelMostWinsNewBest,
             motion.psMostWinsNewBestExplodeGlow, motion.psMostWinsNewBestExplodeSparks1,
             motion.psMostWinsNewBestExplodeSparks2, motion.psMostWinsPointSparksAbove});
}

void FinishChangeTier(GameObject& root) {
  // Has to come first: the controller and its tweens are both fetched from the root just below.
  ScreenPair<Screen, Motion>()(root);
  auto* screen = root.GetComponent<Screen>();
  Motion& motion = *screen->tweensController.Get();
  // The controller already holds the tweens; this gives the tweens the way back.
  motion.pvpChangeTierPopupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  HandMotionToScreen(popup);
  Transform* r = root.GetTransform();
  motion.wovenBackgroundController = AddWovenScreenBackdrop(popup, r);

  motion.colorUiStay = kStay;
  motion.colorUiPromotion = kPromotion;
  motion.colorUiRelegation = kRelegation;
  // Gathers the seven separate colour fields so one loop can fill them. If Motion::Tiers grows,
  // add an entry here and in kTierRing, or the loop would write through a null pointer.
  Color* rings[Motion::Tiers] = {&motion.colorTier1RingGlow, &motion.colorTier2RingGlow, &motion.colorTier3RingGlow,
                                 &motion.colorTier4RingGlow, &motion.colorTier5RingGlow, &motion.colorTier6RingGlow,
                                 &motion.colorTier7RingGlow};
  for (size_t n = 0; n < Motion::Tiers; ++n) *rings[n] = kTierRing[n];

  BadgeAndCaptions(motion, r);
  RankMeter(motion, r);
  RecordBoxes(motion, r);

  GameObject* tapLabel = UIChild("LabelTapToContinue", r, {0, -295, -3});
  motion.labelTapToContinue = tapLabel->GetTransform();
  LabelAt("Label", tapLabel->GetTransform(), {0, 0, 0}, 28, 500, 36)->SetText("ID_TAP_TO_CONTINUE");
  // A tap anywhere continues, once the result has been shown.
  GameObject* tap = UIChild("TapToContinue", r, {0, 0, -5});
  // At z -5 it lies in front of everything else added here, so once active it receives the tap
  // wherever it lands.
  screen->buttonHidePopup = AddTapArea(tap, 1280, 720);
  tap->SetActive(false);
}

}  // namespace

PopupFrameSpec ChangeTierPopupFrame() {
  // The same size as the tap area above; change the two together.
  PopupFrameSpec frame = TitledPanel("ID_LEAGUE_RESULT", 1280, 720);
  // The tap target does the closing, so the panel needs no button of its own.
  frame.closeButton = false;
  return frame;
}

PopupFinish ChangeTierScreenParts() { return &FinishChangeTier; }

}  // namespace Quenthal
