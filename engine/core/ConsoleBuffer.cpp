#include "engine/core/ConsoleBuffer.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

namespace Engine {
namespace {

// Once the exit flush has run, lines (from static destructors, say) go
// straight out.
std::atomic<bool> writeThrough{false};

constexpr int kFatalSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction previousActions[std::size(kFatalSignals)];

// A stream that refuses (closed, broken pipe) loses the rest: there is
// nowhere else to write it.
void WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

void OnFatalSignal(int signal, siginfo_t* info, void*) {
  const int savedErrno = errno;
  ConsoleBuffer::FlushAllFromSignal();
  for (size_t i = 0; i < std::size(kFatalSignals); ++i)
    if (kFatalSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
  // Whoever had the signal before gets it now: a fault comes back when the
  // instruction runs again, a signal that was sent (abort) is sent again.
  if (!info || info->si_code <= 0) raise(signal);
  errno = savedErrno;
}

void OnExit() {
  ConsoleBuffer::FlushAll();
  writeThrough.store(true);
  ConsoleBuffer::FlushAll();
}

void InstallExitHandlers() {
  std::atexit(&OnExit);
  struct sigaction action {};
  action.sa_sigaction = &OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
    if (sigaction(kFatalSignals[i], &action, &previousActions[i]) != 0) continue;
    // A signal the process chose to ignore stays ignored.
    if (!(previousActions[i].sa_flags & SA_SIGINFO) && previousActions[i].sa_handler == SIG_IGN)
      sigaction(kFatalSignals[i], &previousActions[i], nullptr);
  }
}

}  // namespace

ConsoleBuffer& ConsoleBuffer::Make(int fd, unsigned char* storage) {
  static const bool installed = (InstallExitHandlers(), true);
  (void)installed;
  return *::new (storage) ConsoleBuffer(fd);
}

ConsoleBuffer& ConsoleBuffer::StandardOutput() {
  alignas(ConsoleBuffer) static unsigned char storage[sizeof(ConsoleBuffer)];
  static ConsoleBuffer& buffer = Make(STDOUT_FILENO, storage);
  return buffer;
}

ConsoleBuffer& ConsoleBuffer::StandardError() {
  alignas(ConsoleBuffer) static unsigned char storage[sizeof(ConsoleBuffer)];
  static ConsoleBuffer& buffer = Make(STDERR_FILENO, storage);
  return buffer;
}

void ConsoleBuffer::FlushAll() {
  StandardOutput().Flush();
  StandardError().Flush();
}

void ConsoleBuffer::FlushAllFromSignal() {
  for (ConsoleBuffer* buffer : {&StandardOutput(), &StandardError()}) {
    const size_t used = buffer->used_.load(std::memory_order_acquire);
    if (used == 0) continue;
    WriteAll(buffer->fd_, buffer->data_, used);
    buffer->used_.store(0, std::memory_order_release);
  }
}

void ConsoleBuffer::WriteLine(std::string_view head, std::string_view body, bool flushNow) {
  const size_t size = head.size() + body.size() + 1;
  std::lock_guard lock(mutex_);
  size_t used = used_.load(std::memory_order_relaxed);
  if (used + size > Capacity) {
    FlushLocked();
    used = 0;
  }
  if (size > Capacity) {
    // Too long to hold: straight out, after everything before it.
    WriteAll(fd_, head.data(), head.size());
    WriteAll(fd_, body.data(), body.size());
    WriteAll(fd_, "\n", 1);
    return;
  }
  char* out = data_ + used;
  if (!head.empty()) std::memcpy(out, head.data(), head.size());
  out += head.size();
  if (!body.empty()) std::memcpy(out, body.data(), body.size());
  out[body.size()] = '\n';
  used_.store(used + size, std::memory_order_release);
  if (flushNow || writeThrough.load(std::memory_order_relaxed)) FlushLocked();
}

void ConsoleBuffer::Flush() {
  if (used_.load(std::memory_order_relaxed) == 0) return;
  std::lock_guard lock(mutex_);
  FlushLocked();
}

void ConsoleBuffer::FlushLocked() {
  const size_t used = used_.load(std::memory_order_relaxed);
  if (used == 0) return;
  WriteAll(fd_, data_, used);
  used_.store(0, std::memory_order_release);
}

}  // namespace Engine
