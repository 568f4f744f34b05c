#pragma once

#include <stdexcept>

namespace quendal {

/// A measurement file that cannot be imported; what() is the reason in the user's terms (which
/// ink, patch or field, or what the parser said), for the details of the error box.
class MeasurementFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace quendal
