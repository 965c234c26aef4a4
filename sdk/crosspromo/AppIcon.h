#pragma once
// One application in the more-games list: a frame (the icon object's first
// child, hidden until the window shows it) with the title, the installed or
// not-installed mark ("HasApp", "DontHaveApp"), five rating stars (the
// children 5 to 9 of the frame's "Stars", clipped sprites shown by their
// fill amount) and the application's picture, asked of the picture cache
// by its tag. Many icons wait on the shared cache at once: each answers
// only its own tag. The picture stays in the cache when the icon goes.

#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "sdk/crosspromo/AppButton.h"

namespace Engine {
class GameObject;
class RawImage;
class Sprite;
class TextMesh;
}  // namespace Engine

namespace Orvandel::Assets {
class Texture2D;
}

namespace PM {

class PMMGAppInfo;

class AppIcon final : public AppButton {
 public:
  using Texture = std::shared_ptr<::Orvandel::Assets::Texture2D>;
  using IconDelegate = ::Engine::Delegate<void(AppIcon*)>;

  static constexpr int FirstStarChild = 5;
  static constexpr int StarCount = 5;

  ~AppIcon() override;

  // Set by the template.
  ::Engine::Handle<::Engine::RawImage> icon;
  ::Engine::Handle<::Engine::Sprite> shadow;
  ::Engine::Handle<::Engine::TextMesh> appName;

  // Found at creation.
  ::Engine::Handle<::Engine::GameObject> appFrame;
  ::Engine::Handle<::Engine::GameObject> HasApp;
  ::Engine::Handle<::Engine::GameObject> DontHaveApp;

  std::string _appid;
  std::string currentRequestetdResource;

  // Told when the picture has loaded (and shows on the icon) or failed:
  // filled by VelmoMoreGamesWindowManager when it creates the icon.
  IconDelegate AppIconLoaded;
  IconDelegate AppIconFailed;

  std::string appId() const override { return _appid; }
  const std::string& AppId() const { return _appid; }

  // Fills the icon from the entry and asks for its picture; nothing for a
  // null entry.
  void SetAndLoad(const PMMGAppInfo* entry);
  void SetActive(bool active);
  void SetInstalledAppGraphics();
  bool IsAppInstalled() const;
  // Reports the icon as failed (the window removes it) and destroys it.
  void AppWasInstalled(bool installed);

  void OnSelect() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void setStars(float rating);
  void RequestIconResource(const std::string& tag);
  void ResourceLoaded(Texture texture, const std::string& tag);
  void ResourceFailed(const std::string& tag);
  void Unsubscribe();
};

}  // namespace PM
