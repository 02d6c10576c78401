#pragma once

#include <string>

namespace engine {

// What every text-showing node offers, so that buttons and the test kit can
// read and change a title without knowing which kind of label it is.
class LabelProtocol {
 public:
  virtual ~LabelProtocol() = default;
  virtual void setString(const std::string& text) = 0;
  virtual const std::string& getString() const = 0;
};

}  // namespace engine
