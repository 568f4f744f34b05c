#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Whether a web address can be reached at all, asked before a browser is sent to it: offline, a
// browser opens its own error page and the user learns nothing of the help installed beside the
// program.

namespace quendal {

/// The host and port of an http or https address ("https://example.com/a.html": example.com,
/// 443); none for any other address.
struct HostAndPort {
    std::string host;
    std::string port;
};
std::optional<HostAndPort> hostOfAddress(std::string_view address);

/// Whether a TCP connection to the host of `address` opens within `limit`, name lookup included.
/// The lookup cannot be interrupted, so it runs on a thread of its own that is left behind, to
/// end unseen, when the limit passes first. False for an address hostOfAddress does not read.
bool hostAnswers(std::string_view address, std::chrono::milliseconds limit);

}  // namespace quendal
