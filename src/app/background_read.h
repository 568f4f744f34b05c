#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/platform.h"

namespace quendal {

/// What `read` returns, run through Platform::runInBackground; what it throws is thrown here,
/// on the window's thread. Nothing when the window was closed before the read ended. `read`
/// must own what it uses (capture by value): it may outlive the caller.
template <typename T>
std::optional<T> readInBackground(Platform& platform, std::function<T()> read) {
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
    };
    auto outcome = std::make_shared<Outcome>();
    const bool finished = platform.runInBackground([outcome, read = std::move(read)] {
        try {
            outcome->value.emplace(read());
        } catch (...) {
            outcome->error = std::current_exception();
        }
    });
    if (!finished) {
        return std::nullopt;
    }
    if (outcome->error) {
        std::rethrow_exception(outcome->error);
    }
    return std::move(outcome->value);
}

}  // namespace quendal
