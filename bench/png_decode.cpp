// Decoding pictures on the asset path: a 512 x 512 picture the game could
// ship, and a damaged 138-byte PNG whose IDAT chunk claims almost 2 GB. The
// goal: any picture is accepted or refused within 100 ms; the damaged one
// in well under a millisecond.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"

namespace {

std::vector<uint8_t> FromHex(const std::string& hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

void DamagedPngIsRefused(benchmark::State& state) {
  const std::vector<uint8_t> png = FromHex(
      "89504e470d0a1a0a0000000d4948445200000021000000070806000000861124447400000049444154289105c151481b671c"
      "00f099ef7fde1c1736217928f7854cee0b52b83c0ce2c3f042190006431f06fae44919668c816500eb539531eaded68d82c2"
      "9c11d992766d55d8c040d57332bc6c3862b78e649bbdafb5e3be5b90eaa87a1993ef1fb2df8f");
  for (auto _ : state) {
    Engine::DecodedImage image;
    std::string error;
    if (Engine::ImageDecoder::Decode(png, image, error)) state.SkipWithError("the damaged picture was accepted");
    benchmark::DoNotOptimize(error);
  }
  state.SetLabel("goal: well under 1 ms");
}
BENCHMARK(DamagedPngIsRefused)->Unit(benchmark::kMicrosecond);

void PictureIsDecoded(benchmark::State& state) {
  std::vector<uint8_t> pixels(512 * 512 * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 7) ^ (i >> 9));
  const std::vector<uint8_t> png = *Engine::ImageEncoder::EncodePng(512, 512, pixels);
  for (auto _ : state) {
    Engine::DecodedImage image;
    std::string error;
    if (!Engine::ImageDecoder::Decode(png, image, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(image.pixels.data());
  }
  state.SetLabel("goal: < 100 ms");
}
BENCHMARK(PictureIsDecoded)->Unit(benchmark::kMillisecond);

}  // namespace
