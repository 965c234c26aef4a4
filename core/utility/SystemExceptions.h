#pragma once
// The error kinds the framework reports (through Exceptions::Throw or by
// raising): argument, missing argument, out of range, invalid operation,
// format, cast, type load, unsupported and cancelled task errors. The text of
// an error is its message alone; the argument name travels beside it.

#include <stdexcept>
#include <string>

namespace Orvandel {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

class ArgumentException : public Exception {
 public:
  explicit ArgumentException(const std::string& message, std::string paramName = {})
      : Exception(message), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName, const std::string& message = "Value cannot be null.")
      : ArgumentException(message, std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(std::string paramName,
                                       const std::string& message = "Specified argument was out of the range of valid values.")
      : ArgumentException(message, std::move(paramName)) {}
};

class InvalidOperationException : public Exception {
 public:
  using Exception::Exception;
};

class FormatException : public Exception {
 public:
  using Exception::Exception;
};

class InvalidCastException : public Exception {
 public:
  using Exception::Exception;
};

class TypeLoadException : public Exception {
 public:
  using Exception::Exception;
};

class NotSupportedException : public Exception {
 public:
  using Exception::Exception;
};

class TaskCanceledException : public Exception {
 public:
  TaskCanceledException() : Exception("A task was canceled.") {}
  using Exception::Exception;
};

}  // namespace Orvandel
