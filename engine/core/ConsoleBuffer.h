#pragma once
// The process's standard output and standard error as the log writes them:
// lines collect in memory and reach the stream at the end of each frame
// (Debug::Flush), at once for a line that asks for it (errors), when the
// buffer is full, and at exit. A fatal signal (abort, std::terminate, a
// crash) writes out what is held before the process dies, so a crash loses
// no line. A line goes in whole under a short lock, so lines from several
// threads never interleave. Never destroyed: worker threads may still write
// at exit.

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string_view>

namespace Engine {

class ConsoleBuffer {
 public:
  static ConsoleBuffer& StandardOutput();
  static ConsoleBuffer& StandardError();
  // Writes out both streams.
  static void FlushAll();

  // Appends head, body and a line end as one line; with flushNow the line
  // (and everything before it) has reached the stream when this returns.
  void WriteLine(std::string_view head, std::string_view body, bool flushNow);
  void Flush();

  // For a fatal-signal handler: writes out both streams without a lock or an
  // allocation; at worst a line being appended at that moment is cut short.
  static void FlushAllFromSignal();

  ConsoleBuffer(const ConsoleBuffer&) = delete;
  ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

 private:
  static constexpr size_t Capacity = 64 * 1024;

  explicit ConsoleBuffer(int fd) : fd_(fd) {}
  static ConsoleBuffer& Make(int fd, unsigned char* storage);
  void FlushLocked();

  const int fd_;
  std::mutex mutex_;
  std::atomic<size_t> used_{0};
  char data_[Capacity];
};

}  // namespace Engine
