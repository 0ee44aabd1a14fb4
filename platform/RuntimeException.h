#pragma once

// The framework's exception classes. Use of a missing object raises a
// NilObjectException that travels to the caller like any other exception.

#include <stdexcept>
#include <string>

namespace platform {

class RuntimeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(const std::string& what = "nil object") : RuntimeException(what) {}
};

class IOException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

// Raises NilObjectException when the object is missing; gives it back otherwise.
template <typename Pointer>
Pointer& Need(Pointer& object, const char* what = "nil object") {
    if (!object)
        throw NilObjectException(what);
    return object;
}

} // namespace platform
