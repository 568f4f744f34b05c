#pragma once

#include <optional>
#include <string>

namespace quendal::test {

/// Sets (or, given none, clears) one variable of this process's environment, which the programs
/// a test starts inherit, and puts back what the process had when it goes out of scope.
class ScopedEnvironment {
  public:
    ScopedEnvironment(std::string name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    std::string name_;
    std::optional<std::string> saved_;
};

/// The seconds of SOURCE_DATE_EPOCH that date the charts and pages of the golden files:
/// 2027-01-03, 12:00 UTC.
inline constexpr const char* kGoldenSourceDateEpoch = "1798977600";

}  // namespace quendal::test
