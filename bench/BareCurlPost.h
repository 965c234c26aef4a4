#pragma once
// The peer of our HTTP paths in the benchmarks: a bare libcurl easy handle
// posting one ready-made body, reused from post to post so that its
// connection stays open, on the calling thread.

#include <curl/curl.h>

#include <string>
#include <vector>

namespace Bench {

class BareCurlPost {
 public:
  BareCurlPost(const std::string& url, std::string body, const std::vector<std::string>& headers)
      : body_(std::move(body)) {
    curl_ = curl_easy_init();
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body_.data());
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    for (const std::string& header : headers) headers_ = curl_slist_append(headers_, header.c_str());
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &BareCurlPost::Collect);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &reply_);
  }
  ~BareCurlPost() {
    curl_easy_cleanup(curl_);
    curl_slist_free_all(headers_);
  }
  BareCurlPost(const BareCurlPost&) = delete;
  BareCurlPost& operator=(const BareCurlPost&) = delete;

  // True when the server answered 200 with a body.
  bool Post() {
    reply_.clear();
    long status = 0;
    const bool sent = curl_easy_perform(curl_) == CURLE_OK;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
    return sent && status == 200 && !reply_.empty();
  }
  // The last reply's body as received.
  const std::string& Reply() const { return reply_; }

 private:
  static size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
  }

  std::string body_;
  std::string reply_;
  CURL* curl_ = nullptr;
  curl_slist* headers_ = nullptr;
};

}  // namespace Bench
