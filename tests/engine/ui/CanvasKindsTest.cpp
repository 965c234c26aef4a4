#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/RuntimePictures.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UISelectable.h"
#include "tests/engine/ui/UITestScene.h"

namespace Engine {
namespace {
using Testing::UITestScene;

// Records its hooks in a log the test owns.
class RecordingSelectable final : public UISelectable {
 public:
  std::shared_ptr<std::vector<std::string>> log;
  int updates = 0;
  void OnSelect() override { Record("select"); }
  void OnDeselect() override { Record("deselect"); }
  void OnUpdateSelected() override { ++updates; }
  void OnSubmit() override { Record("submit"); }
  void OnPointerClick() override { Record("click"); }

 private:
  void Record(const char* what) {
    if (log) log->push_back(GetGameObject()->Name() + " " + what);
  }
};

class CanvasKindsTest : public ::testing::Test {
 protected:
  void Step(int n = 1) { scene.host.Step(n); }
  RecordingSelectable* MakeSelectable(const std::string& name, Vector3 at) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetLocalPosition(at);
    object->AddComponent<UIHitArea>()->SetSize({100, 50, 0});
    auto* made = object->AddComponent<RecordingSelectable>();
    made->log = log;
    return made;
  }
  void TapAt(float x, float y) {
    script.BeginTouch(0, UITestScene::ScreenOf(x, y));
    Step();
    script.EndTouch(0);
    Step();
  }

  UITestScene scene;
  InputScript& script = *scene.script;
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST_F(CanvasKindsTest, SelectableTakesTheSelectionOnAPressAndClicksOnATap) {
  RecordingSelectable* a = MakeSelectable("A", {-200, 0, 0});
  RecordingSelectable* b = MakeSelectable("B", {200, 0, 0});

  TapAt(-200, 0);
  EXPECT_TRUE(a->IsSelected());
  EXPECT_EQ(UISelectable::Selected(), a);
  TapAt(200, 0);
  EXPECT_EQ((std::vector<std::string>{"A select", "A click", "A deselect", "B select", "B click"}), *log);

  // Only the selected element is updated, once a frame.
  const int before = b->updates, aBefore = a->updates;
  EXPECT_GT(aBefore, 0);
  Step(3);
  EXPECT_EQ(b->updates - before, 3);
  EXPECT_EQ(a->updates, aBefore);

  // A press outside every element keeps the selection; submit is the keys' activation.
  TapAt(0, 300);
  EXPECT_TRUE(b->IsSelected());
  b->Submit();
  EXPECT_EQ(log->back(), "B submit");

  // Disabled, it gives the selection up and no longer reacts.
  log->clear();
  b->SetEnabled(false);
  EXPECT_EQ(UISelectable::Selected(), nullptr);
  TapAt(200, 0);
  EXPECT_EQ((std::vector<std::string>{"B deselect"}), *log);
}

TEST_F(CanvasKindsTest, SelectableIgnoresTapsWhileTheInputIsSwitchedOff) {
  RecordingSelectable* a = MakeSelectable("A", {0, 0, 0});
  {
    LockToken off = scene.manager.DisableInput("test");
    TapAt(0, 0);
    EXPECT_TRUE(log->empty());
  }
  TapAt(0, 0);
  EXPECT_TRUE(a->IsSelected());
}

TEST_F(CanvasKindsTest, RawImageDrawsItsRuntimePictureAndLetsItGo) {
  RawImage* first = GameObject::Create("First")->AddComponent<RawImage>();
  RawImage* second = GameObject::Create("Second")->AddComponent<RawImage>();
  EXPECT_NE(first->PicturePath(), second->PicturePath());
  EXPECT_EQ(first->PicturePath().rfind("Sprites/", 0), 0u);

  // Without a picture it draws nothing.
  EXPECT_FALSE(first->HasTexture());
  EXPECT_EQ(first->GetMesh()->vertices.size(), 0u);

  auto pixels = std::make_shared<const std::vector<uint8_t>>(2 * 1 * 4, uint8_t{200});
  ASSERT_TRUE(RuntimePictures::Register(first->PicturePath(), 2, 1, pixels));
  first->TextureShown();
  first->SetSize({300, 100});
  ASSERT_TRUE(first->HasTexture());
  EXPECT_EQ(first->Texture()->width, 2);
  EXPECT_EQ(first->LocalBounds().width, 300);
  EXPECT_EQ(first->LocalBounds().height, 100);
  EXPECT_EQ(first->GetMesh()->vertices.size(), 4u);

  // Handing a picture on shares its pixels.
  second->SetTexture(first->Texture());
  ASSERT_TRUE(second->HasTexture());
  EXPECT_EQ(second->Texture()->pixels, pixels);
  // An image can take its own picture again, or an empty one, which clears it.
  second->SetTexture(second->Texture());
  EXPECT_TRUE(second->HasTexture());
  second->SetTexture(nullptr);
  EXPECT_FALSE(second->HasTexture());
  EXPECT_NE(RuntimePictures::Find(second->PicturePath())->pixels, pixels) << "a clear pixel in its place";

  // Gone, it lets its pixels go and hands its path to the next image.
  const std::string path = first->PicturePath();
  Object::Destroy(first->GetGameObject());
  Step();
  ASSERT_NE(RuntimePictures::Find(path), nullptr);
  EXPECT_NE(RuntimePictures::Find(path)->pixels, pixels);
  RawImage* third = GameObject::Create("Third")->AddComponent<RawImage>();
  EXPECT_EQ(third->PicturePath(), path);
  EXPECT_FALSE(third->HasTexture());

  // So does one that was never shown (under a hidden parent it never wakes).
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  GameObject* child = GameObject::Create("Unseen", hidden->GetTransform());
  RawImage* unseen = child->AddComponent<RawImage>();
  RuntimePictures::Register(unseen->PicturePath(), 2, 1, pixels);
  unseen->TextureShown();
  ASSERT_TRUE(unseen->HasTexture());
  const std::string unseenPath = unseen->PicturePath();
  Object::Destroy(hidden);
  Step();
  ASSERT_NE(RuntimePictures::Find(unseenPath), nullptr);
  EXPECT_NE(RuntimePictures::Find(unseenPath)->pixels, pixels) << "its pixels let go";
  EXPECT_EQ(GameObject::Create("Fourth")->AddComponent<RawImage>()->PicturePath(), unseenPath);
}

TEST_F(CanvasKindsTest, FillAmountShowsTheLeftShareOfAClippedSprite) {
  auto atlas = std::make_shared<SpriteCollection>("Stars");
  atlas->Add(SpriteDefinition::Centered("star", 40, 20));
  auto* sprite = GameObject::Create("Star")->AddComponent<ClippedSprite>();
  sprite->SetSprite(atlas, "star");
  struct Case {
    float amount, shown, left;
  };
  for (const Case c : {Case{0.5f, 0.5f, -20}, Case{0.2f, 0.2f, -20}, Case{1, 1, -20}, Case{1.5f, 1, -20},
                       Case{-1, 0, -20}}) {
    sprite->SetFillAmount(c.amount);
    EXPECT_FLOAT_EQ(sprite->FillAmount(), c.shown) << c.amount;
    EXPECT_FLOAT_EQ(sprite->LocalBounds().width, 40 * c.shown) << c.amount;
    if (c.shown > 0) EXPECT_FLOAT_EQ(sprite->LocalBounds().xMin(), c.left) << c.amount;
    EXPECT_FLOAT_EQ(sprite->LocalBounds().height, c.shown > 0 ? 20 : 0) << c.amount;
  }
}

}  // namespace
}  // namespace Engine
