#pragma once
// A sprite showing a picture made at run time (a downloaded icon, a banner)
// rather than one from the resources. Each image has a sprite collection of
// its own with one centred unit quad, "picture", and the window draws what
// is registered under its PicturePath; the quad is stretched to the image's
// size. Without a picture the image draws nothing (a clear pixel). The
// picture's pixels are shared, not copied, and released when the image
// goes; its path then passes to the next image made. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/resources/RuntimePictures.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class RawImage final : public Sprite {
 public:
  RawImage();
  ~RawImage() override;

  // "Sprites/<own collection>/picture": where a picture for this image is
  // registered (a texture's ShowAs takes it); call TextureShown after.
  const std::string& PicturePath() const { return picturePath_; }
  void TextureShown();

  // Shows the picture (a null or empty one clears it).
  void SetTexture(const RuntimePicture* picture);
  void ClearTexture();
  // The picture shown, or null.
  const RuntimePicture* Texture() const;
  bool HasTexture() const { return Texture() != nullptr; }

  // Width and height in local units; the quad is drawn over them.
  Vector2 Size() const { return {Scale().x, Scale().y}; }
  void SetSize(Vector2 size);

 protected:
  void OnDestroy() override;
  void BuildMesh(Mesh& mesh) const override;

 private:
  void HandOnPath();

  std::string collectionName_;
  std::string picturePath_;
  bool shown_ = false;
};

}  // namespace Engine
