#pragma once
// The platform's exception classes: every failure platform code detects is an Exception.

#include <exception>
#include <initializer_list>
#include <string>

#include "platform/text/text.h"

namespace platform {

// Base of every platform failure; carries a UTF-16 message, what() gives it in UTF-8.
class Exception : public std::exception {
public:
  explicit Exception(String message);
  // A message made from a pattern whose "%s" markers take the arguments in order.
  [[nodiscard]] static Exception CreateFmt(StringView pattern, std::initializer_list<StringView> args);

  [[nodiscard]] const String& Message() const noexcept { return FMessage; }
  [[nodiscard]] const char* what() const noexcept override { return FWhat.c_str(); }

private:
  String FMessage;
  std::string FWhat;
};

// Text that does not convert to the wanted type.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// A property or type used in a way its type information does not allow.
class EPropertyError : public Exception {
public:
  using Exception::Exception;
};

// A variant that cannot be converted or operated on.
class EVariantError : public Exception {
public:
  using Exception::Exception;
};

// A value outside the range its type or container admits.
class ERangeError : public Exception {
public:
  using Exception::Exception;
};

// Replaces each "%s" of the pattern by the next argument; "%%" is one "%".
[[nodiscard]] String Format(StringView pattern, std::initializer_list<StringView> args);

} // namespace platform
