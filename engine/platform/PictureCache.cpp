/*
 * Turns resource paths into GL textures and remembers each answer, including the misses. Find and
 * Texture keep their results per name and reach the pictures through LoadFile, which prefers a
 * picture made at run time and otherwise tries the files. Upload is the one place where pixels
 * become a texture. Textures belong to files_, runtime_, white_ and placeholder_; the per-name
 * maps only repeat those GL names, so a texture has to keep its name for as long as the cache
 * lives.
 */
#include "engine/platform/PictureCache.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/image/ImageDecoder.h"
#include "engine/platform/SdlPictures.h"
#include "engine/resources/Resources.h"
#include "engine/resources/RuntimePictures.h"

namespace Engine {
namespace {

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Expects h in 0..1 and picks one of six hue sectors by hp. With h = 0.25, s = 0.65, v = 0.95: c =
// 0.6175, hp = 1.5, x = 0.30875 and m = 0.3325, which gives r = 0.64125, g = 0.95, b = 0.3325.
Color FromHsv(float h, float s, float v) {
  const float c = v * s;
  const float hp = h * 6.0f;
  const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  if (hp < 1) r = c, g = x;
  else if (hp < 2) r = x, g = c;
  else if (hp < 3) g = c, b = x;
  else if (hp < 4) g = x, b = c;
  else if (hp < 5) r = x, b = c;
  else r = c, b = x;
  const float m = v - c;
  return {r + m, g + m, b + m, 1};
}

}  // namespace

PictureCache::PictureCache() {
  white_ = Upload(1, 1, {255, 255, 255, 255}, false);
  // A frame two pixels wide around a see-through fill.
  constexpr int kSide = 16;
  std::vector<uint8_t> box(kSide * kSide * 4, 255);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // With a side of 16, columns 0, 1, 14 and 15 are frame and 2 to 13 are fill; rows work
      // alike. Only alpha differs, as the colour bytes stay 255 for the sprite's tint to show.
      const bool frame = x < 2 || y < 2 || x >= kSide - 2 || y >= kSide - 2;
      box[static_cast<size_t>((y * kSide + x) * 4 + 3)] = frame ? 255 : 110;
    }
  placeholder_ = Upload(kSide, kSide, box, false);
}

PictureCache::~PictureCache() {
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &placeholder_);
  // A 0 in files_ records a path without a picture. textures_ and sprites_ are not walked because
  // their names are owned by the members released here.
  for (auto& [path, texture] : files_)
    if (texture) glDeleteTextures(1, &texture);
  for (auto& [path, made] : runtime_)
    if (made.second) glDeleteTextures(1, &made.second);
}

GLuint PictureCache::Upload(int width, int height, const std::vector<uint8_t>& rgba, bool smooth, GLuint into) {
  GLuint texture = into;
  if (!texture) glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // GL takes the first row in memory as the bottom one, so rows are written in reverse: with a
  // height of 3, row 0 lands in row 2. rgba must hold width * height * 4 bytes.
  std::vector<uint8_t> flipped(rgba.size());
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy(rgba.begin() + static_cast<ptrdiff_t>(y * row), rgba.begin() + static_cast<ptrdiff_t>((y + 1) * row),
              flipped.begin() + static_cast<ptrdiff_t>((height - 1 - y) * row));
  // The alignment is context state that other code may have changed; at 8, for instance, GL would
  // expect padding after the 4-byte row of a picture one pixel wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  // GL's default minifying filter needs mipmaps, and none are made here, so the texture could not
  // be sampled without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

Color PictureCache::PlaceholderColor(std::string_view name) {
  uint32_t hash = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended, so the colour is the same whether
  // char is signed or not. The unsigned product wraps by definition.
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return FromHsv(static_cast<float>(hash % 360u) / 360.0f, 0.65f, 0.95f);
}

// Visits only paths that LoadFile has already met. One that RuntimePictures no longer finds keeps
// its last texture.
void PictureCache::RefreshRuntimePictures() {
  for (auto& [path, uploaded] : runtime_)
    if (const RuntimePicture* made = RuntimePictures::Find(path)) UploadRuntime(*made, uploaded);
}

void PictureCache::UploadRuntime(const RuntimePicture& made, std::pair<uint64_t, GLuint>& uploaded) {
  // The texture is tested as well as the version, since a new map entry starts as version 0 with
  // texture 0 and must not pass for an upload that was made.
  if (uploaded.second && uploaded.first == made.version) return;
  uploaded.second = Upload(made.width, made.height, made.Rgba(), true, uploaded.second);
  uploaded.first = made.version;
  ++loads_;
}

int PictureCache::TakeLoadCount() {
  const int n = loads_;
  loads_ = 0;
  return n;
}

GLuint PictureCache::LoadFile(const std::string& resourcePath) {
  // Asked before files_, so a run-time picture wins even over a file already loaded under the same
  // path.
  if (const RuntimePicture* made = RuntimePictures::Find(resourcePath)) {
    auto& uploaded = runtime_[resourcePath];
    UploadRuntime(*made, uploaded);
    return uploaded.second;
  }
  if (auto it = files_.find(resourcePath); it != files_.end()) return it->second;
  GLuint texture = 0;
  for (const char* ext : {".png", ".svg", ".jpg"}) {
    const auto file = Resources::Locate(resourcePath + ext);
    if (!file) continue;
    // Counted before decoding, so a file that turns out to be unreadable counts too.
    ++loads_;
    DecodedImage image;
    std::string error;
    const auto bytes = ReadFile(*file);
    const bool ok = bytes && (std::string_view(ext) == ".svg" ? SdlPictures::DecodeSvg(bytes->data(), bytes->size(), image, error)
                                                              : ImageDecoder::Decode(*bytes, image, error));
    if (!ok) {
      Debug::LogWarning("Picture " + file->string() + " cannot be read: " + (bytes ? error : "no access"));
      // An unreadable file does not end the search: a broken .png still lets an .svg or .jpg of
      // the same path be used.
      continue;
    }
    texture = Upload(image.width, image.height, image.pixels, true);
    break;
  }
  // A miss is stored as 0, which spares later calls the search through the three extensions.
  files_.emplace(resourcePath, texture);
  return texture;
}

GLuint PictureCache::Texture(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  GLuint texture = name.empty() ? 0 : LoadFile("Textures/" + name);
  if (!texture) {
    texture = white_;
    Debug::LogWarning("Texture '" + name + "' has no picture in the resources (Textures/" + name + "); drawing white");
  }
  textures_.emplace(name, texture);
  return texture;
}

SpritePicture PictureCache::Find(const std::string& collection, const std::string& sprite,
                                 const std::string& sharedPicture) {
  std::string key = collection;
  key += '/';
  key += sprite;
  // The key leaves out sharedPicture, so the first answer for a collection and sprite stands for
  // all later calls.
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  SpritePicture picture;
  if (GLuint own = LoadFile("Sprites/" + (sharedPicture.empty() ? key : sharedPicture))) {
    picture.texture = own;
    picture.wholePicture = true;
  } else if (GLuint atlas = LoadFile("Sprites/" + collection)) {
    picture.texture = atlas;
  } else {
    picture.texture = placeholder_;
    picture.wholePicture = true;
    picture.placeholder = true;
    picture.tint = PlaceholderColor(key);
    Debug::LogWarning("Sprite '" + key + "' has no picture in the resources; drawing a placeholder");
  }
  sprites_.emplace(std::move(key), picture);
  return picture;
}

}  // namespace Engine
