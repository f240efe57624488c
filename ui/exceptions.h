#pragma once
// The framework's run-time errors. They travel as C++ exceptions; whatever escapes an event
// handler reaches the default report (_UnhandledException), and the program goes on.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace ui {

class RuntimeException : public std::runtime_error {
 public:
  // A fault of the program, described for its developers.
  explicit RuntimeException(const std::string& message = {}) : std::runtime_error(message) {}
  // A failure that the person at the machine can act on, in their words: what failed ("The
  // job could not be printed") and why, with the reason the system gave ("the printer could
  // not write it (No space left on device)"). The default report leads with them.
  RuntimeException(const std::string& failure, const std::string& reason)
      : std::runtime_error(reason.empty() ? failure : failure + ": " + reason),
        failure_(failure),
        reason_(reason) {}
  // The class name that the default report gives as a detail.
  virtual std::string ClassName() const { return "RuntimeException"; }
  // What failed and why, for the user; empty for a fault of the program.
  const std::string& Failure() const { return failure_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string failure_;
  std::string reason_;
};

class NilObjectException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  std::string ClassName() const override { return "NilObjectException"; }
};

class IllegalCastException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  std::string ClassName() const override { return "IllegalCastException"; }
};

class ThreadAccessingUIException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  std::string ClassName() const override { return "ThreadAccessingUIException"; }
};

// A layout table names a property that its target does not have, or gives a value of the
// wrong type: a fault in the program's data, raised while a window is built.
class InvalidArgumentException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  std::string ClassName() const override { return "InvalidArgumentException"; }
};

// The readable name of a C++ type, for the messages of failed type tests.
std::string TypeName(const std::type_info& type);

// Raises ThreadAccessingUIException unless called on the thread that started the program.
// Every user-interface operation calls it first.
void CheckMainThread();

// Using nil raises NilObjectException.
template <class T>
T& NotNil(const std::shared_ptr<T>& object, std::string_view what = {}) {
  if (!object) throw NilObjectException(std::string(what));
  return *object;
}
template <class T>
T& NotNil(T* object, std::string_view what = {}) {
  if (!object) throw NilObjectException(std::string(what));
  return *object;
}

// The type test of a conversion: nil stays nil, an object of another class raises
// IllegalCastException.
template <class To, class From>
std::shared_ptr<To> Cast(const std::shared_ptr<From>& object) {
  if (!object) return nullptr;
  auto converted = std::dynamic_pointer_cast<To>(object);
  if (!converted)
    throw IllegalCastException(TypeName(typeid(*object)) + " is not a " + TypeName(typeid(To)));
  return converted;
}

}  // namespace ui
