/*
 * Turns archive bytes into bundles that keep their asset data in memory, and keeps one
 * mutex-guarded list of the loaded ones. Both ways of loading take the same steps: ReadFile,
 * Parse, then Register. The asynchronous one does the first two on a worker thread and posts
 * registration and the result to the main thread. Parse checks each asset's range up front, which
 * is what lets LoadAsset cut its slice without further checks. The writer at the end produces the
 * layout that Parse reads.
 */
#include "engine/bundles/ContentBundle.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/net/MainThreadPort.h"

namespace Engine {
namespace {
constexpr char kMagic[] = "QBUNDLE1";
constexpr size_t kMagicSize = 8;

std::mutex& LoadedMutex() {
  static std::mutex m;
  return m;
}
// Hold LoadedMutex() while using this reference. The shared pointers in the list keep a registered
// bundle alive until Unload takes it off.
std::vector<std::shared_ptr<ContentBundle>>& Loaded() {
  static std::vector<std::shared_ptr<ContentBundle>> loaded;
  return loaded;
}

// Starts at the highest byte, so 02 01 00 00 gives 258. The unsigned cast keeps bytes above 0x7F
// from being sign-extended into the result. The caller makes sure four bytes exist at `at`.
uint32_t ReadLength(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return v;
}
void WriteLength(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, const std::function<void(float)>& progress,
                                    std::string& error) {
  // A directory opens as a stream on some systems and reports a size that is
  // no size at all; only a regular file is a bundle.
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) {
    error = "cannot open " + file.string() + ": there is no such file";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = file.string() + " is not a file";
    return std::nullopt;
  }
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "cannot read the size of " + file.string() + ": " + ec.message();
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::string bytes(static_cast<size_t>(size), '\0');
  constexpr size_t kChunk = 1 << 16;
  // Reading in 64 KiB pieces gives progress something to report. An empty file skips the loop and
  // comes back as an empty string, which Parse then refuses.
  for (size_t done = 0; done < bytes.size();) {
    const size_t n = std::min(kChunk, bytes.size() - done);
    if (!in.read(bytes.data() + done, static_cast<std::streamsize>(n))) {
      error = "cannot read " + file.string();
      return std::nullopt;
    }
    done += n;
    if (progress) progress(static_cast<float>(done) / static_cast<float>(bytes.size()));
  }
  return bytes;
}

// Offsets and sizes are byte counts: a fraction, a sign or a float beyond
// every integer is a damaged index, never something to round.
std::optional<uint64_t> ByteCount(const nlohmann::json& asset, const char* field) {
  const auto it = asset.find(field);
  if (it == asset.end() || !it->is_number_unsigned()) return std::nullopt;
  return it->get<uint64_t>();
}
}  // namespace

std::shared_ptr<ContentBundle> ContentBundle::Parse(std::string bytes, std::string& error) {
  // The size test comes first, so the mark and the four length bytes are known to be there before
  // they are read.
  if (bytes.size() < kMagicSize + 4 || bytes.compare(0, kMagicSize, kMagic) != 0) {
    error = "not a content bundle";
    return nullptr;
  }
  const size_t indexLength = ReadLength(bytes, kMagicSize);
  const size_t dataStart = kMagicSize + 4 + indexLength;
  if (dataStart > bytes.size()) {
    error = "the bundle's index runs past its end";
    return nullptr;
  }
  auto bundle = std::make_shared<ContentBundle>();
  // A missing name, a field of the wrong type or broken JSON throws and ends in the catch below.
  // "scenes" and "assets" may be absent and then count as empty.
  try {
    auto index = nlohmann::json::parse(bytes.begin() + kMagicSize + 4, bytes.begin() + static_cast<long>(dataStart));
    bundle->name_ = index.at("name").get<std::string>();
    for (const auto& s : index.value("scenes", nlohmann::json::array())) bundle->scenes_.push_back(s.get<std::string>());
    const uint64_t dataSize = bytes.size() - dataStart;
    for (const auto& a : index.value("assets", nlohmann::json::array())) {
      const auto name = a.at("name").get<std::string>();
      const auto offset = ByteCount(a, "offset");
      const auto size = ByteCount(a, "size");
      if (!offset || !size) {
        error = "asset '" + name + "' has an offset or size that is not a whole number of bytes";
        return nullptr;
      }
      // Subtracting instead of adding offset and size avoids wrapping round on huge values. With
      // 100 data bytes, offset 90 passes with size 10 and fails with size 11.
      if (*offset > dataSize || *size > dataSize - *offset) {
        error = "asset '" + name + "' lies outside the bundle's data";
        return nullptr;
      }
      if (!bundle->assets_.emplace(name, std::make_pair(*offset, *size)).second) {
        error = "asset '" + name + "' appears twice";
        return nullptr;
      }
    }
  } catch (const std::exception& e) {
    error = std::string("the bundle's index is damaged: ") + e.what();
    return nullptr;
  }
  if (bundle->name_.empty()) {
    error = "the bundle has no name";
    return nullptr;
  }
  // Offsets count from the end of the index, so the header is cut off here and they can be used on
  // data_ unchanged.
  bundle->data_ = bytes.substr(dataStart);
  return bundle;
}

// The name check and the insertion share one lock, so two loads of the same name cannot both
// succeed.
bool ContentBundle::Register(const std::shared_ptr<ContentBundle>& bundle, std::string& error) {
  std::lock_guard lock(LoadedMutex());
  for (const auto& b : Loaded())
    if (b->name_ == bundle->name_) {
      error = "a bundle named '" + bundle->name_ + "' is already loaded";
      return false;
    }
  bundle->loaded_ = true;
  Loaded().push_back(bundle);
  return true;
}

std::shared_ptr<ContentBundle> ContentBundle::LoadFromFile(const std::filesystem::path& file, std::string* errorOut) {
  std::string error;
  std::shared_ptr<ContentBundle> bundle;
  if (auto bytes = ReadFile(file, nullptr, error)) bundle = Parse(std::move(*bytes), error);
  if (bundle && !Register(bundle, error)) bundle.reset();
  if (!bundle) {
    Debug::LogError("Content bundle " + file.string() + " not loaded: " + error);
    if (errorOut) *errorOut = error;
  }
  return bundle;
}

// The request's fields are written only inside posted calls, never by the worker itself, so they
// carry no lock. The runtime is looked up here, before the thread starts, and the lambda copies
// what it needs because the detached thread outlives this call.
std::shared_ptr<BundleLoadRequest> ContentBundle::LoadFromFileAsync(const std::filesystem::path& file) {
  auto request = std::make_shared<BundleLoadRequest>();
  // The port drops the hand-over when the runtime is gone before the read ends.
  std::shared_ptr<MainThreadPort> port = MainThreadPort::For(Runtime::Require());
  std::thread([request, file, port] {
    std::string error;
    std::shared_ptr<ContentBundle> bundle;
    // With half the file read this shows 0.45; the last tenth comes with the final hand-over.
    // Taking the maximum keeps the value from going backwards.
    auto progress = [request, port](float p) {
      // Reading is 90% of the work; taking it into the loaded list the rest.
      port->Post([request, p] { request->progress_ = std::max(request->progress_, 0.9f * p); });
    };
    // An exception leaving a thread's function would end the process, so a failed allocation, for
    // one, becomes the request's error instead.
    try {
      if (auto bytes = ReadFile(file, progress, error)) bundle = Parse(std::move(*bytes), error);
    } catch (const std::exception& e) {
      error = e.what();
    }
    // Mutable because Register writes its reason into the captured error. The bundle and error are
    // set before done_, so whoever sees IsDone() finds the result in place.
    port->Post([request, bundle, error, file]() mutable {
      if (bundle && !Register(bundle, error)) bundle.reset();
      if (!bundle) Debug::LogError("Content bundle " + file.string() + " not loaded: " + error);
      request->bundle_ = bundle;
      request->error_ = error;
      request->progress_ = 1;
      request->done_ = true;
    });
  }).detach();
  return request;
}

std::vector<std::shared_ptr<ContentBundle>> ContentBundle::GetAllLoadedBundles() {
  std::lock_guard lock(LoadedMutex());
  return Loaded();
}

void ContentBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  // Walks a copy of the list: Unload takes the same mutex and erases from the list itself. The
  // copy also keeps each bundle alive during its own Unload.
  for (auto& b : GetAllLoadedBundles()) b->Unload(unloadAllObjects);
}

std::vector<std::string> ContentBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, _] : assets_) names.push_back(name);
  return names;
}

std::optional<std::string> ContentBundle::LoadAsset(const std::string& asset) const {
  auto it = assets_.find(asset);
  // The index survives Unload(true), so Contains still finds the name; the empty data is what
  // tells that the bytes are gone.
  if (it == assets_.end() || data_.empty()) return std::nullopt;
  return data_.substr(it->second.first, it->second.second);
}

// The caller must hold a shared pointer of its own, since the erase may drop the list's and the
// members are still touched afterwards.
void ContentBundle::Unload(bool unloadAllObjects) {
  {
    std::lock_guard lock(LoadedMutex());
    std::erase_if(Loaded(), [this](const auto& b) { return b.get() == this; });
  }
  loaded_ = false;
  if (unloadAllObjects) {
    data_.clear();
    data_.shrink_to_fit();
  }
}

std::string ContentBundleWriter::Build() const {
  nlohmann::json index;
  index["name"] = name_;
  index["scenes"] = scenes_;
  index["assets"] = nlohmann::json::array();
  std::string data;
  for (const auto& [name, bytes] : assets_) {
    // The offset is the data size before this asset is appended: assets of 3 and 5 bytes get
    // offsets 0 and 3. Names are not checked here, but Parse refuses a repeated one.
    index["assets"].push_back({{"name", name}, {"offset", data.size()}, {"size", bytes.size()}});
    data += bytes;
  }
  const std::string indexText = index.dump();
  std::string out(kMagic, kMagicSize);
  WriteLength(out, static_cast<uint32_t>(indexText.size()));
  out += indexText;
  out += data;
  return out;
}

bool ContentBundleWriter::Write(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::string bytes = Build();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace Engine
