#pragma once
// The framework's run-time errors. They travel as C++ exceptions; whatever escapes an event
// handler reaches the default report (UnhandledException), and the program goes on.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace ui {

class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& message = {}) : std::runtime_error(message) {}
  // The class name that the default report shows.
  virtual std::string ClassName() const { return "RuntimeException"; }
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
