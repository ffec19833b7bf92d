#pragma once
// A failure that ends the running handler (a file that cannot be created or
// written). The handler's caller shows it in the application's error box.

#include <stdexcept>
#include <string>

namespace kovira {

class EKoviraError : public std::runtime_error {
 public:
  explicit EKoviraError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kovira
