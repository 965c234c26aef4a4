/*
 * Builds the highlight that tutorial steps put on a UI element, along with the registry and the
 * touch burst template that go with it. AddTutorialHighlight hangs a container of hidden pictures
 * under the element, hands them to a UITutorialElement with the positions its indicators can take,
 * and enters that in the registry if one exists. The registry holds the burst only by template
 * name, so the template has to be registered under that same name before a burst can be made from
 * it.
 */
#include "game/content/UITutorialElementContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementTouchBurst.h"
#include "screens/tutorial/UITutorialElementsManager.h"

namespace Quenthal {
namespace {

// How far the indicators stand off the element's edges, and how much wider
// than the element its glow is.
constexpr float kHandOffset = 40, kArrowOffset = 46, kGlowMargin = 36, kGlowBorder = 32;
// In front of the element; the glow just behind its face.
constexpr float kIndicatorDepth = -5, kLockDepth = -3, kGlowDepth = 0.5f;

// Unlike UIChild, which always uses the UI layer, this takes the layer from the caller, so a
// highlight can match an element on another layer.
Engine::GameObject* Part(const char* name, Engine::Transform* parent, Engine::Vector3 at, int layer) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->SetLayer(layer);
  object->GetTransform()->SetLocalPosition(at);
  return object;
}

Engine::GameObject* BuildTouchEffect() {
  Engine::GameObject* root = UIChild("TouchEffect", nullptr, {0, 0, 0});
  auto* particles = root->AddComponent<Engine::ParticleSystem>();
  particles->SetPlayOnAwake(false);
  particles->SetLoop(false);
  // At 80 particles a second, 0.1 seconds gives about 8, which is also the cap below; raise the
  // rate or duration alone and the cap holds the count back.
  particles->SetDuration(0.1f);
  particles->SetRateOverTime(80);
  particles->SetMaxParticles(8);
  particles->SetStartLifetime(0.45f);
  particles->SetStartSpeed(90);
  particles->SetStartSize(14);
  particles->SetStartColor(Engine::Color::FromBytes(255, 240, 170, 255));
  Engine::Sprite* picture = AddUISprite(UIChild("Burst", root->GetTransform(), {0, 0, 0}), kTutorialCollection,
                                        "tutorialTouchBurst");
  // Starts invisible, so the picture does not show until its alpha is raised.
  picture->SetAlpha(0);
  auto* burst = root->AddComponent<UITutorialElementTouchBurst>();
  burst->particles = particles;
  burst->picture = picture;
  return root;
}

}  // namespace

void RegisterTutorialElementTemplates() { Engine::Templates::Register(kTutorialTouchEffectTemplate, BuildTouchEffect); }

UITutorialElementsManager* BuildTutorialElementsManager(Engine::GameObject& managers) {
  // A repeated call must not add a second registry, as elements would then be split between two.
  if (auto* existing = managers.GetComponent<UITutorialElementsManager>()) return existing;
  auto* registry = managers.AddComponent<UITutorialElementsManager>();
  registry->touchEffectTemplate = kTutorialTouchEffectTemplate;
  return registry;
}

UITutorialElement* AddTutorialHighlight(Engine::GameObject* element, EnumUITutorialElements id, float width,
                                        float height) {
  // Read once at build time, so give the element its layer before this call.
  const int layer = element->Layer();
  Engine::GameObject* container = Part("TutorialElements", element->GetTransform(), {0, 0, 0}, layer);
  Engine::Transform* c = container->GetTransform();

  Engine::GameObject* glow = Part("Glow", c, {0, 0, kGlowDepth}, layer);
  // The margin is split over both sides: a face 200 wide gets a glow 236 wide, reaching 18 past
  // each edge.
  Engine::SlicedSprite* glowSprite =
      AddUISlicedSprite(glow, kTutorialCollection, "tutorialGlow", width + kGlowMargin, height + kGlowMargin, kGlowBorder);
  glow->SetActive(false);
  Engine::GameObject* hand = Part("Hand", c, {0, 0, kIndicatorDepth}, layer);
  Engine::Sprite* handSprite = AddUISprite(hand, kTutorialCollection, "tutorialHand");
  hand->SetActive(false);
  Engine::GameObject* arrow = Part("Arrow", c, {0, 0, kIndicatorDepth}, layer);
  Engine::Sprite* arrowSprite = AddUISprite(arrow, kTutorialCollection, "tutorialArrow");
  arrow->SetActive(false);
  // Set in from the top right corner: a 200 by 100 face puts the lock's centre at (82, 30).
  Engine::GameObject* lock = Part("Lock", c, {width / 2 - 18, height / 2 - 20, kLockDepth}, layer);
  AddUISprite(lock, kTutorialCollection, "tutorialLock");
  lock->SetActive(false);
  container->SetActive(false);

  auto* highlight = element->AddComponent<UITutorialElement>(id);
  highlight->colorGlow = {255, 226, 120, 255};
  highlight->containerTutorialElements = container;
  // Both glow fields point at the same sprite, so a change through one shows through the other.
  highlight->slicedSpriteGlow = glowSprite;
  highlight->spriteGlow = glowSprite;
  highlight->spriteHand = handSprite;
  highlight->spriteArrow = arrowSprite;
  highlight->spriteLock = lock;
  const float x = width / 2, y = height / 2;
  // Offsets count from the face's edges, not its centre: with a width of 200 the left hand sits at
  // -140 and the left arrow at -146.
  highlight->indicatorPositionHandLeft = {-x - kHandOffset, 0, kIndicatorDepth};
  highlight->indicatorPositionHandRight = {x + kHandOffset, 0, kIndicatorDepth};
  highlight->indicatorPositionHandTop = {0, y + kHandOffset, kIndicatorDepth};
  highlight->indicatorPositionHandBottom = {0, -y - kHandOffset, kIndicatorDepth};
  highlight->indicatorPositionArrowLeft = {-x - kArrowOffset, 0, kIndicatorDepth};
  highlight->indicatorPositionArrowRight = {x + kArrowOffset, 0, kIndicatorDepth};
  highlight->indicatorPositionArrowTop = {0, y + kArrowOffset, kIndicatorDepth};
  highlight->indicatorPositionArrowBottom = {0, -y - kArrowOffset, kIndicatorDepth};
  // An element under a hidden group wakes only when first shown; its slot is
  // filled from the start all the same.
  if (UITutorialElementsManager* registry = UITutorialElementsManager::Instance()) registry->Register(*highlight);
  return highlight;
}

}  // namespace Quenthal
