// Sequential form POSTs to a loopback server over one kept-alive connection.
// Goal: under 0.2 ms per request.
//
// The requests go through HttpClient's normal asynchronous path (worker
// thread, curl multi), but completions are delivered by an inline dispatcher
// on the worker and the benchmark thread waits for each one: pumping engine
// frames would measure the frame loop, not the exchange.
//
// Its peer is a bare libcurl easy handle on the benchmark thread posting the
// same form body to the same server over a kept-alive connection of its own,
// in the same run; "ratio" is client/curl.

#include <benchmark/benchmark.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/net/HttpClient.h"

#include "bench/BareCurlPost.h"
#include "bench/PeerRatio.h"

namespace {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// A minimal keep-alive HTTP/1.1 server answering every request with a small
// JSON body, one thread per connection.
class EchoServer {
 public:
  EchoServer() : acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this] { AcceptLoop(); });
  }
  ~EchoServer() {
    // Closing the acceptor from another thread does not wake a blocking
    // accept; shutting the listening socket down does.
    ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
    thread_.join();
    for (auto& t : sessions_) t.join();
  }
  uint16_t Port() const { return port_; }
  int Connections() const { return connections_.load(); }

 private:
  void AcceptLoop() {
    for (;;) {
      beast::error_code ec;
      tcp::socket socket(io_);
      acceptor_.accept(socket, ec);
      if (ec) {
        acceptor_.close(ec);
        return;
      }
      ++connections_;
      sessions_.emplace_back([s = std::move(socket)]() mutable { Serve(std::move(s)); });
    }
  }
  static void Serve(tcp::socket socket) {
    beast::error_code ec;
    socket.set_option(tcp::no_delay(true), ec);
    beast::flat_buffer buffer;
    for (;;) {
      http::request<http::string_body> request;
      http::read(socket, buffer, request, ec);
      if (ec) return;
      http::response<http::string_body> response(http::status::ok, request.version());
      response.set(http::field::content_type, "application/json");
      response.body() = "{\"Ss\":\"true\",\"Err\":0}";
      response.keep_alive(request.keep_alive());
      response.prepare_payload();
      http::write(socket, response, ec);
      if (ec || !request.keep_alive()) return;
    }
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  uint16_t port_ = 0;
  std::atomic<int> connections_{0};
  std::thread thread_;
  std::vector<std::thread> sessions_;
};

void BM_HttpPostSequentialAgainstCurl(benchmark::State& state) {
  EchoServer server;
  Engine::HttpClient client({.caFile = {}, .dispatcher = [](std::function<void()> work) { work(); }});
  Engine::HttpForm form;
  form.AddField("sessid", "0123456789abcdef");
  form.AddField("r", "a1b2c3d4e5f6g7h8");
  form.AddField("auth", "0cc175b9c0f1b6a831c399e269772661");
  const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/api/StartSession";
  Bench::BareCurlPost bare(url, form.UrlEncoded(), {"Content-Type: application/x-www-form-urlencoded"});

  std::mutex mutex;
  std::condition_variable cv;
  int64_t failures = 0;
  auto post = [&] {
    bool done = false;
    Engine::HttpRequest request;
    request.url = url;
    request.form = form;
    client.Send(std::move(request), [&](const Engine::HttpResponse& response) {
      std::lock_guard lock(mutex);
      if (!response.Succeeded()) ++failures;
      done = true;
      cv.notify_one();
    });
    std::unique_lock lock(mutex);
    cv.wait(lock, [&] { return done; });
  };
  Bench::RunAgainstPeer(state, "client", "curl", post, [&] {
    if (!bare.Post()) ++failures;
  });
  state.counters["failures"] = static_cast<double>(failures);
  state.counters["connections"] = server.Connections();  // 2: each side reused its first connection
  state.SetLabel("goal: client_us < 200");
}
BENCHMARK(BM_HttpPostSequentialAgainstCurl)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
