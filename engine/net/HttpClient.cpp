#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace fs = std::filesystem;
using SteadyTime = std::chrono::steady_clock::time_point;

namespace detail {
namespace {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeDeleter {
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A host under the reserved ".invalid" name never resolves; asking the name
// server anyway can take its whole time-out where none answers.
std::optional<std::string> ReservedInvalidHost(const std::string& url) {
  CURLU* parsed = curl_url();
  if (!parsed) return std::nullopt;
  std::optional<std::string> found;
  char* host = nullptr;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
    std::string name = host;
    curl_free(host);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!name.empty() && name.back() == '.') name.pop_back();
    constexpr std::string_view kReserved = ".invalid";
    if (name == kReserved.substr(1) || name.ends_with(kReserved)) found = std::move(name);
  }
  curl_url_cleanup(parsed);
  return found;
}

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r' || text[e - 1] == '\n')) --e;
  return std::string(text.substr(b, e - b));
}

HttpErrorKind KindOf(CURLcode code) {
  switch (code) {
    case CURLE_OK: return HttpErrorKind::None;
    case CURLE_OPERATION_TIMEDOUT: return HttpErrorKind::Timeout;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
      return HttpErrorKind::Connect;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
      return HttpErrorKind::Tls;
    case CURLE_WRITE_ERROR: return HttpErrorKind::File;
    default: return HttpErrorKind::Other;
  }
}

std::string TempNameFor(const fs::path& destination) {
  static std::atomic<uint64_t> serial{0};
  thread_local std::mt19937_64 random{std::random_device{}()};
  char suffix[40];
  std::snprintf(suffix, sizeof suffix, ".%016llx%llu.part", static_cast<unsigned long long>(random()),
                static_cast<unsigned long long>(serial++));
  return destination.filename().string() + suffix;
}

}  // namespace

// One exchange as the worker sees it.
struct Transfer {
  std::shared_ptr<HttpOperation> op;
  HttpRequest request;
  NetDispatcher dispatcher;
  fs::path caFile;
  uint64_t cancelSerial = 0;
  bool wantsProgress = false;

  std::unique_ptr<CURL, EasyDeleter> easy;
  std::unique_ptr<curl_slist, ListDeleter> headerList;
  std::unique_ptr<curl_mime, MimeDeleter> mime;
  std::string upload;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  HttpResponse response;
  std::unique_ptr<std::FILE, FileCloser> file;
  fs::path tempPath;
  std::string fileError;
  bool bodyTooLong = false;

  SteadyTime lastActivity;
  int64_t lastDownloaded = 0, lastUploaded = 0;

  ~Transfer() { DiscardFile(); }

  void DiscardFile() {
    file.reset();
    if (!tempPath.empty()) {
      std::error_code ec;
      fs::remove(tempPath, ec);
      tempPath.clear();
    }
  }
};

class HttpClientCore : public std::enable_shared_from_this<HttpClientCore> {
 public:
  // The multi handle lives as long as the core, so any thread that holds the
  // core may wake the worker without a lock: a wake-up sent under the lock
  // made the woken worker block on it at once.
  HttpClientCore() {
    GlobalInit();
    multi_ = curl_multi_init();
  }
  ~HttpClientCore() {
    if (multi_) curl_multi_cleanup(multi_);
  }
  HttpClientCore(const HttpClientCore&) = delete;
  HttpClientCore& operator=(const HttpClientCore&) = delete;

  void Enqueue(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard lock(mutex_);
      transfer->cancelSerial = cancelSerial_;
      incoming_.push_back(std::move(transfer));
    }
    Wake();
  }
  // Any thread: curl_multi_wakeup is the one multi call made for that.
  void Wake() {
    if (multi_) curl_multi_wakeup(multi_);
  }
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    Wake();
  }
  void CancelAll() {
    {
      std::lock_guard lock(mutex_);
      ++cancelSerial_;
    }
    Wake();
  }
  // Operations the worker gave up on when it stopped.
  std::vector<std::shared_ptr<HttpOperation>> TakeAbandoned() {
    std::lock_guard lock(mutex_);
    return std::move(abandoned_);
  }

  std::atomic<size_t> active{0};

  void Run();

 private:
  bool Setup(Transfer& t);
  void Finish(std::unique_ptr<Transfer> t, CURLcode code);
  void Fail(std::unique_ptr<Transfer> t, HttpErrorKind kind, std::string message);
  void Deliver(std::unique_ptr<Transfer> t);
  void Abort(CURLM* multi, Transfer& t, HttpErrorKind kind, std::string message);
  static void PostProgress(Transfer& t);
  // Keeps a finished transfer's handle, its options cleared, for the next
  // one: a fresh handle per request costs its set-up and its buffers.
  void Recycle(std::unique_ptr<CURL, EasyDeleter> easy);

  static size_t OnWrite(char* data, size_t size, size_t count, void* user);
  static size_t OnHeader(char* data, size_t size, size_t count, void* user);
  static int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);

  CURLM* multi_ = nullptr;  // driven by the worker, woken from any thread
  std::mutex mutex_;
  bool stopping_ = false;
  uint64_t cancelSerial_ = 0;
  std::vector<std::unique_ptr<Transfer>> incoming_;
  std::vector<std::shared_ptr<HttpOperation>> abandoned_;
  // Worker thread only.
  static constexpr size_t kSpareHandles = 4;
  std::vector<std::unique_ptr<CURL, EasyDeleter>> spareHandles_;
};

void HttpClientCore::Recycle(std::unique_ptr<CURL, EasyDeleter> easy) {
  if (!easy) return;
  if (spareHandles_.size() >= kSpareHandles) return;
  // Cleared now, so a parked handle points at nothing of the transfer.
  curl_easy_reset(easy.get());
  spareHandles_.push_back(std::move(easy));
}

size_t HttpClientCore::OnWrite(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  t.lastActivity = std::chrono::steady_clock::now();
  if (!t.request.downloadPath.empty()) {
    if (!t.file) {
      // Opened at the first byte of the body, so a reply that never comes
      // leaves no file behind.
      t.tempPath = t.request.downloadPath.parent_path() / TempNameFor(t.request.downloadPath);
      t.file.reset(std::fopen(t.tempPath.c_str(), "wb"));
      if (!t.file) {
        t.fileError = "Cannot create " + t.tempPath.string() + ": " + std::strerror(errno);
        t.tempPath.clear();
        return 0;
      }
    }
    if (std::fwrite(data, 1, bytes, t.file.get()) != bytes) {
      t.fileError = "Cannot write " + t.tempPath.string() + ": " + std::strerror(errno);
      return 0;
    }
    return bytes;
  }
  if (t.response.body.size() + bytes > static_cast<uint64_t>(std::max<int64_t>(t.request.maxBodyBytes, 0))) {
    // Stopped here, on the worker: a hostile or broken server cannot make
    // the game hold, and then parse on the main thread, any size it likes.
    t.bodyTooLong = true;
    return 0;
  }
  t.response.body.append(data, bytes);
  return bytes;
}

size_t HttpClientCore::OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  t.lastActivity = std::chrono::steady_clock::now();
  std::string_view line(data, bytes);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new status line: an interim (1xx) reply came before, keep only the last.
    t.response.headers.clear();
    return bytes;
  }
  const size_t colon = line.find(':');
  if (colon != std::string_view::npos && colon > 0)
    t.response.headers.push_back(HttpHeader{Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))});
  return bytes;
}

int HttpClientCore::OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                               curl_off_t ulNow) {
  auto& t = *static_cast<Transfer*>(user);
  if (dlNow != t.lastDownloaded || ulNow != t.lastUploaded) {
    t.lastDownloaded = dlNow;
    t.lastUploaded = ulNow;
    t.lastActivity = std::chrono::steady_clock::now();
  }
  HttpOperation& op = *t.op;
  bool changed = op.downloaded_.exchange(dlNow) != dlNow;
  changed = (op.downloadTotal_.exchange(dlTotal) != dlTotal) || changed;
  changed = (op.uploaded_.exchange(ulNow) != ulNow) || changed;
  changed = (op.uploadTotal_.exchange(ulTotal) != ulTotal) || changed;
  if (changed) PostProgress(t);
  return 0;
}

void HttpClientCore::PostProgress(Transfer& t) {
  if (!t.wantsProgress) return;
  if (t.op->progressPending_.exchange(true)) return;
  t.dispatcher([op = t.op] {
    op->progressPending_.store(false);
    if (op->IsDone() || !op->clientAlive_->load() || !op->onProgress_) return;
    Guarded("HTTP progress callback", [&] { op->onProgress_(op->Progress()); });
  });
}

bool HttpClientCore::Setup(Transfer& t) {
  HttpRequest& r = t.request;
  auto invalid = [&](std::string message) {
    std::snprintf(t.errorBuffer, sizeof t.errorBuffer, "%s", message.c_str());
    return false;
  };
  if (!spareHandles_.empty()) {
    t.easy = std::move(spareHandles_.back());
    spareHandles_.pop_back();
  } else {
    t.easy.reset(curl_easy_init());
    if (!t.easy) return invalid("Cannot create a transfer");
  }
  CURL* easy = t.easy.get();
  t.lastActivity = std::chrono::steady_clock::now();
  if (r.url.empty() || HasLineBreak(r.url)) return invalid("Invalid request address");

  curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
  // Addresses can come from configuration and servers: nothing but HTTP(S).
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!t.caFile.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, t.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<int64_t>(r.connectTimeoutMs, 0)));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(r.timeoutMs, 0)));
  if (r.acceptCompressed) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");

  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClientCore::OnWrite);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpClientCore::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpClientCore::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);

  // Headers. Our servers never answer "100 Continue", and waiting for it
  // costs a second per large body, so the client never asks.
  curl_slist* list = nullptr;
  auto append = [&](const std::string& line) {
    curl_slist* next = curl_slist_append(list, line.c_str());
    if (next) list = next;
  };
  bool hasContentType = false;
  for (const auto& h : r.headers) {
    if (h.name.empty() || HasLineBreak(h.name) || HasLineBreak(h.value) || h.name.find(':') != std::string::npos) {
      t.headerList.reset(list);
      return invalid("Invalid request header \"" + h.name + "\"");
    }
    if (strcasecmp(h.name.c_str(), "Content-Type") == 0) hasContentType = true;
    append(h.value.empty() ? h.name + ";" : h.name + ": " + h.value);
  }
  append("Expect:");

  std::string method = r.method;
  const bool hasBody = r.body.has_value() || r.form.has_value();
  if (method.empty()) method = hasBody ? "POST" : "GET";
  if (HasLineBreak(method) || method.find(' ') != std::string::npos) {
    t.headerList.reset(list);
    return invalid("Invalid request method");
  }

  if (r.form && r.form->IsMultipart()) {
    t.mime.reset(curl_mime_init(easy));
    for (const auto& f : r.form->Fields()) {
      curl_mimepart* part = curl_mime_addpart(t.mime.get());
      curl_mime_name(part, f.name.c_str());
      curl_mime_data(part, f.value.data(), f.value.size());
      if (f.isFile) {
        curl_mime_filename(part, f.fileName.c_str());
        if (!f.contentType.empty()) curl_mime_type(part, f.contentType.c_str());
      }
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, t.mime.get());
  } else if (hasBody) {
    if (r.form) {
      t.upload = r.form->UrlEncoded();
      if (!hasContentType) append("Content-Type: " + std::string(HttpForm::UrlEncodedContentType));
    } else {
      t.upload = std::move(*r.body);  // the transfer's own copy; nothing reads it after
      if (!hasContentType && !r.contentType.empty()) {
        if (HasLineBreak(r.contentType)) {
          t.headerList.reset(list);
          return invalid("Invalid content type");
        }
        append("Content-Type: " + r.contentType);
      }
    }
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.upload.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.upload.size()));
  } else if (method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
  }
  if (method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (method == "GET" && !hasBody) {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (method != "POST") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
  t.headerList.reset(list);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  return true;
}

void HttpClientCore::Abort(CURLM* multi, Transfer& t, HttpErrorKind kind, std::string message) {
  curl_multi_remove_handle(multi, t.easy.get());
  long status = 0;
  curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
  t.response.statusCode = status;
  t.response.errorKind = kind;
  t.response.error = std::move(message);
  t.response.body.clear();
  t.DiscardFile();
}

void HttpClientCore::Finish(std::unique_ptr<Transfer> t, CURLcode code) {
  HttpResponse& response = t->response;
  long status = 0;
  curl_easy_getinfo(t->easy.get(), CURLINFO_RESPONSE_CODE, &status);
  response.statusCode = status;
  response.errorCode = static_cast<int>(code);
  response.errorKind = KindOf(code);
  if (code != CURLE_OK) {
    response.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
    if (code == CURLE_WRITE_ERROR && !t->fileError.empty()) response.error = t->fileError;
    if (code == CURLE_WRITE_ERROR && t->bodyTooLong) {
      response.errorKind = HttpErrorKind::Other;
      response.error = "The reply is longer than " + std::to_string(t->request.maxBodyBytes) + " bytes";
      response.body.clear();
    }
  } else if (status >= 400) {
    response.errorKind = HttpErrorKind::Http;
    response.error = "HTTP status " + std::to_string(status);
  }

  if (!t->request.downloadPath.empty()) {
    if (response.errorKind == HttpErrorKind::None) {
      if (!t->file) {
        // An empty body still makes an (empty) file.
        t->tempPath = t->request.downloadPath.parent_path() / TempNameFor(t->request.downloadPath);
        t->file.reset(std::fopen(t->tempPath.c_str(), "wb"));
        if (!t->file) {
          response.errorKind = HttpErrorKind::File;
          response.error = "Cannot create " + t->tempPath.string() + ": " + std::strerror(errno);
          t->tempPath.clear();
        }
      }
      if (t->file && std::fclose(t->file.release()) != 0) {
        response.errorKind = HttpErrorKind::File;
        response.error = "Cannot write " + t->tempPath.string();
      }
      if (response.errorKind == HttpErrorKind::None) {
        std::error_code ec;
        fs::rename(t->tempPath, t->request.downloadPath, ec);
        if (ec) {
          response.errorKind = HttpErrorKind::File;
          response.error = "Cannot move the download to " + t->request.downloadPath.string() + ": " + ec.message();
        } else {
          t->tempPath.clear();
          response.filePath = t->request.downloadPath;
        }
      }
    }
    t->DiscardFile();
  }
  Deliver(std::move(t));
}

void HttpClientCore::Fail(std::unique_ptr<Transfer> t, HttpErrorKind kind, std::string message) {
  t->response.errorKind = kind;
  t->response.error = std::move(message);
  Deliver(std::move(t));
}

void HttpClientCore::Deliver(std::unique_ptr<Transfer> t) {
  Recycle(std::move(t->easy));
  t->mime.reset();
  t->headerList.reset();
  auto op = t->op;
  // Last byte counts first, so a progress bar ends full before completion.
  PostProgress(*t);
  // A delivery the dispatcher drops (its runtime is gone) still lets go of
  // the completion: it often holds the object that holds this operation.
  struct Delivery {
    Delivery(std::shared_ptr<HttpOperation> o, HttpResponse r) : op(std::move(o)), response(std::move(r)) {}
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    ~Delivery() {
      if (!delivered) op->Complete(std::move(response), false);
    }
    std::shared_ptr<HttpOperation> op;
    HttpResponse response;
    bool delivered = false;
  };
  auto delivery = std::make_shared<Delivery>(op, std::move(t->response));
  t->dispatcher([delivery] {
    delivery->delivered = true;
    delivery->op->Complete(std::move(delivery->response), true);
  });
  // Only now: a caller that sees no transfer active must find its
  // completion already waiting for the frame loop.
  active.fetch_sub(1);
}

void HttpClientCore::Run() {
  CURLM* const multi = multi_;
  std::vector<std::unique_ptr<Transfer>> running;
  auto find = [&](CURL* easy) {
    return std::find_if(running.begin(), running.end(), [&](const auto& t) { return t->easy.get() == easy; });
  };
  for (;;) {
    std::vector<std::unique_ptr<Transfer>> fresh;
    bool stop;
    uint64_t cancelSerial;
    {
      std::lock_guard lock(mutex_);
      fresh.swap(incoming_);
      stop = stopping_;
      cancelSerial = cancelSerial_;
    }
    if (stop) {
      std::lock_guard lock(mutex_);
      for (auto& t : fresh) abandoned_.push_back(t->op);
      for (auto& t : running) {
        curl_multi_remove_handle(multi, t->easy.get());
        abandoned_.push_back(t->op);
      }
      active.store(0);
      break;
    }
    for (auto& t : fresh) {
      if (t->op->cancelRequested_.load() || t->cancelSerial < cancelSerial) {
        Fail(std::move(t), HttpErrorKind::Cancelled, "Request has been cancelled.");
        continue;
      }
      if (auto host = ReservedInvalidHost(t->request.url)) {
        t->response.errorCode = CURLE_COULDNT_RESOLVE_HOST;
        Fail(std::move(t), HttpErrorKind::Connect, "Could not resolve host: " + *host);
        continue;
      }
      if (!Setup(*t)) {
        std::string message = t->errorBuffer;
        Fail(std::move(t), HttpErrorKind::Other, std::move(message));
        continue;
      }
      curl_multi_add_handle(multi, t->easy.get());
      running.push_back(std::move(t));
    }

    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto it = find(message->easy_handle);
      if (it == running.end()) continue;
      std::unique_ptr<Transfer> t = std::move(*it);
      running.erase(it);
      curl_multi_remove_handle(multi, t->easy.get());
      Finish(std::move(t), message->data.result);
    }

    // Cancels and stalls, and how long we may sleep before the next stall check.
    const auto now = std::chrono::steady_clock::now();
    int64_t waitMs = 1000;
    for (auto it = running.begin(); it != running.end();) {
      Transfer& t = **it;
      const int64_t stall = t.request.stallTimeoutMs;
      const int64_t idle =
          std::chrono::duration_cast<std::chrono::milliseconds>(now - t.lastActivity).count();
      if (t.op->cancelRequested_.load() || t.cancelSerial < cancelSerial) {
        Abort(multi, t, HttpErrorKind::Cancelled, "Request has been cancelled.");
      } else if (stall > 0 && idle > stall) {
        Abort(multi, t, HttpErrorKind::Stalled,
              "No data moved for " + std::to_string(idle) + " ms (limit " + std::to_string(stall) + " ms)");
      } else {
        if (stall > 0) waitMs = std::min(waitMs, stall - idle + 1);
        ++it;
        continue;
      }
      std::unique_ptr<Transfer> done = std::move(*it);
      it = running.erase(it);
      Deliver(std::move(done));
    }
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::max<int64_t>(waitMs, 1)), nullptr);
  }
  running.clear();
  spareHandles_.clear();
}

}  // namespace detail

void HttpOperation::Cancel() {
  cancelRequested_.store(true);
  if (auto core = core_.lock()) core->Wake();
}

HttpProgress HttpOperation::Progress() const {
  return HttpProgress{uploaded_.load(), uploadTotal_.load(), downloaded_.load(), downloadTotal_.load()};
}

void HttpOperation::Complete(HttpResponse response, bool callBack) {
  if (done_.load()) return;
  response_ = std::move(response);
  done_.store(true, std::memory_order_release);
  auto completion = std::move(completion_);
  onProgress_ = nullptr;
  if (!callBack || !completion || !clientAlive_->load()) return;
  // A custom dispatcher may run this on the worker, which must survive it.
  Guarded("HTTP completion", [&] { completion(response_); });
}

HttpClient::HttpClient(HttpClientOptions options)
    : core_(std::make_shared<detail::HttpClientCore>()),
      alive_(std::make_shared<std::atomic<bool>>(true)),
      dispatcher_(std::move(options.dispatcher)),
      caFile_(std::move(options.caFile)) {
  worker_ = std::thread([core = core_] { Guarded("HTTP worker", [&] { core->Run(); }); });
}

HttpClient::~HttpClient() {
  alive_->store(false);
  core_->Stop();
  if (worker_.joinable()) worker_.join();
  HttpResponse cancelled;
  cancelled.errorKind = HttpErrorKind::Cancelled;
  cancelled.error = "Request has been cancelled.";
  for (auto& op : core_->TakeAbandoned()) op->Complete(cancelled, false);
}

void HttpClient::SetCaFile(std::filesystem::path caFile) {
  std::lock_guard lock(caMutex_);
  caFile_ = std::move(caFile);
}

std::filesystem::path HttpClient::CaFile() const {
  std::lock_guard lock(caMutex_);
  return caFile_;
}

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request, HttpCompletion completion) {
  auto op = std::make_shared<HttpOperation>();
  op->core_ = core_;
  op->clientAlive_ = alive_;
  op->completion_ = std::move(completion);
  op->onProgress_ = std::move(request.onProgress);
  const bool wantsProgress = static_cast<bool>(op->onProgress_);

  auto transfer = std::make_unique<detail::Transfer>();
  transfer->op = op;
  transfer->request = std::move(request);
  transfer->caFile = CaFile();
  transfer->wantsProgress = wantsProgress;
  transfer->dispatcher = dispatcher_ ? dispatcher_ : MainThreadPort::CurrentDispatcher();
  if (!dispatcher_ && !Runtime::Current())
    Debug::LogWarning("HTTP request sent with no engine running: its completion will not be delivered");
  core_->active.fetch_add(1);
  core_->Enqueue(std::move(transfer));
  return op;
}

void HttpClient::CancelAll() { core_->CancelAll(); }

size_t HttpClient::ActiveCount() const { return core_->active.load(); }

}  // namespace Engine
