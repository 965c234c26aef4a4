#pragma once
// Sprite pictures as GL textures, loaded from the resources once per file:
// "Sprites/<collection>/<sprite>" (or the shared picture its definition
// names) for a sprite's own picture, else the collection's atlas
// "Sprites/<collection>" (.png, .svg or .jpg). A sprite
// with neither gets the shared placeholder picture (a white framed box) and a
// colour derived from its name, with one warning per name. A material's
// texture slot names a picture "Textures/<name>"; a missing one is white,
// with one warning per name. A picture made at run time under a resource
// path (RuntimePictures) takes that file's place when made before its first
// draw; changed later, its new pixels show from the next frame on. Needs a
// current GL context.

#include "engine/platform/GlFunctions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine {

struct RuntimePicture;

struct SpritePicture {
  GLuint texture = 0;
  bool wholePicture = false;  // the sprite's own file: uv 0..1, not the definition's
  bool placeholder = false;
  Color tint = Color::white();  // the placeholder's colour; white otherwise
};

class PictureCache {
 public:
  PictureCache();
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // `sharedPicture`, when given, is the picture file the sprite draws
  // instead of its own "<collection>/<sprite>".
  SpritePicture Find(const std::string& collection, const std::string& sprite,
                     const std::string& sharedPicture = {});
  // The picture a material's texture slot names; white when there is none.
  GLuint Texture(const std::string& name);
  GLuint White() const { return white_; }
  // Pictures read from files since the last call.
  int TakeLoadCount();

  // Uploads again the pictures made at run time that changed since they
  // were drawn; once a frame, before anything is looked up.
  void RefreshRuntimePictures();

  // RGBA rows from the top, uploaded with the first row at v = 1: into a
  // new texture, or into `into` (keeping its name) when given.
  static GLuint Upload(int width, int height, const std::vector<uint8_t>& rgba, bool smooth, GLuint into = 0);
  // The colour a missing sprite's placeholder takes: the same for the same name.
  static Color PlaceholderColor(std::string_view name);

 private:
  // 0 when there is no such picture file.
  GLuint LoadFile(const std::string& resourcePath);
  // Uploads a run-time picture into its texture name (the renderer keeps
  // the name it once looked up) unless that upload is of its version.
  void UploadRuntime(const RuntimePicture& made, std::pair<uint64_t, GLuint>& uploaded);

  std::unordered_map<std::string, GLuint> files_;           // resource path -> texture (0: none)
  // Pictures made at run time: resource path -> (the version uploaded, texture).
  std::unordered_map<std::string, std::pair<uint64_t, GLuint>> runtime_;
  std::unordered_map<std::string, SpritePicture> sprites_;  // "collection/sprite"
  std::unordered_map<std::string, GLuint> textures_;        // texture name -> texture (white: none)
  GLuint white_ = 0;
  GLuint placeholder_ = 0;
  int loads_ = 0;
};

}  // namespace Engine
