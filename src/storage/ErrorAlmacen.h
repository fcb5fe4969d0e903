#pragma once
// A table or model file that cannot be read or written; the text is for the user, in Spanish.

#include <stdexcept>

namespace velunor {

class ErrorAlmacen : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace velunor
