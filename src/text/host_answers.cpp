/*
 * Tells whether a TCP connection to the host of an http or https address opens within a time
 * limit; no request is sent. The address is first cut into host and port, which go to a detached
 * thread. That thread looks the name up, tries the addresses found until one connects, and reports
 * through a shared Attempt. The caller waits for the report no longer than the limit, since a name
 * lookup cannot be given one; the thread may outlast it.
 */
#include "text/host_answers.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "text/ascii_case.h"

namespace quendal {
namespace {

#ifdef _WIN32
using Socket = SOCKET;
constexpr Socket kNoSocket = INVALID_SOCKET;

void closeSocket(Socket socket) {
    closesocket(socket);
}

bool startNetworking() {
    // A static local, so WSAStartup runs once, even with several threads calling, and its outcome
    // is kept.
    static const bool started = [] {
        WSADATA data{};
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

bool setNonBlocking(Socket socket) {
    u_long on = 1;
    return ioctlsocket(socket, FIONBIO, &on) == 0;
}

bool connectStarted(int result) {
    // A non-blocking connect normally returns before the connection stands; this error means it is
    // under way, and polling tells how it ends.
    return result == 0 || WSAGetLastError() == WSAEWOULDBLOCK;
}

int pollOne(WSAPOLLFD& descriptor, int milliseconds) {
    return WSAPoll(&descriptor, 1, milliseconds);
}
using PollDescriptor = WSAPOLLFD;
#else
using Socket = int;
constexpr Socket kNoSocket = -1;

void closeSocket(Socket socket) {
    close(socket);
}

bool startNetworking() {
    return true;
}

bool setNonBlocking(Socket socket) {
    const int flags = fcntl(socket, F_GETFL, 0);
    return flags >= 0 && fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool connectStarted(int result) {
    return result == 0 || errno == EINPROGRESS;
}

int pollOne(pollfd& descriptor, int milliseconds) {
    return poll(&descriptor, 1, milliseconds);
}
using PollDescriptor = pollfd;
#endif

// One connection attempt to one address found for the host, within `milliseconds`.
bool connects(const addrinfo& address, int milliseconds) {
    const Socket socket = ::socket(address.ai_family, address.ai_socktype, address.ai_protocol);
    if (socket == kNoSocket) {
        return false;
    }
    bool open = false;
    // Must come before connect, which would otherwise block for as long as the system likes,
    // whatever `milliseconds` says.
    if (setNonBlocking(socket) &&
        connectStarted(::connect(socket, address.ai_addr, static_cast<int>(address.ai_addrlen)))) {
        PollDescriptor descriptor{};
        descriptor.fd = socket;
        descriptor.events = POLLOUT;
        if (pollOne(descriptor, milliseconds) == 1 && (descriptor.revents & POLLOUT) != 0) {
            // Writable only means the attempt has ended; a refused connection can show up so too.
            // SO_ERROR holds the outcome, 0 for success.
            int error = 0;
            socklen_t length = sizeof error;
            open = getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error),
                              &length) == 0 &&
                   error == 0;
        }
    }
    closeSocket(socket);
    return open;
}

// What the thread doing the lookup and connection hands back, kept alive by whichever of it and
// its caller ends last.
struct Attempt {
    // Guards both flags below.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool answered = false;
};

// The limit holds for each address, not for the whole: three silent addresses at 2000 ms take 6
// seconds. The lock is taken only to report, so a caller whose wait runs out is not held up by the
// lookup.
void attempt(const HostAndPort& target, int milliseconds, const std::shared_ptr<Attempt>& into) {
    bool answered = false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(target.host.c_str(), target.port.c_str(), &hints, &found) == 0) {
        for (const addrinfo* each = found; each != nullptr && !answered; each = each->ai_next) {
            answered = connects(*each, milliseconds);
        }
        freeaddrinfo(found);
    }
    const std::lock_guard lock(into->mutex);
    into->finished = true;
    into->answered = answered;
    into->done.notify_all();
}

}  // namespace

std::optional<HostAndPort> hostOfAddress(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = address.substr(0, scheme);
    const bool secure = sameLetters(name, "https");
    if (!secure && !sameLetters(name, "http")) {
        return std::nullopt;
    }
    std::string_view rest = address.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // Drops a user name and password before the host; the last '@' ends them.
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        rest.remove_prefix(at + 1);
    }
    HostAndPort target{std::string(rest), secure ? "443" : "80"};
    const std::size_t colon = rest.rfind(':');
    const bool bracketed = !rest.empty() && rest.front() == '[';
    // A colon inside brackets belongs to an IPv6 address. In "[::1]:8080" the last colon follows
    // the ']' and starts the port; in "[::1]" it precedes it, so the scheme's port stays.
    if (colon != std::string_view::npos && (!bracketed || rest.find(']') < colon)) {
        target.host = std::string(rest.substr(0, colon));
        target.port = std::string(rest.substr(colon + 1));
    }
    // The lookup takes an IPv6 address without its brackets.
    if (target.host.size() > 2 && target.host.front() == '[' && target.host.back() == ']') {
        target.host = target.host.substr(1, target.host.size() - 2);
    }
    if (target.host.empty() || target.port.empty()) {
        return std::nullopt;
    }
    return target;
}

bool hostAnswers(std::string_view address, std::chrono::milliseconds limit) {
    const std::optional<HostAndPort> target = hostOfAddress(address);
    if (!target || !startNetworking()) {
        return false;
    }
    auto shared = std::make_shared<Attempt>();
    try {
        // The thread gets its own copies of the target and the shared pointer, so neither dies
        // with this call.
        std::thread(attempt, *target, static_cast<int>(limit.count()), shared).detach();
    } catch (const std::system_error&) {
        return false;  // no thread to ask with: as good as no answer
    }
    std::unique_lock lock(shared->mutex);
    // The flag is tested before waiting, so a report made before this line is not missed, and a
    // spurious wake-up does not end the wait.
    shared->done.wait_for(lock, limit, [&] { return shared->finished; });
    return shared->finished && shared->answered;
}

}  // namespace quendal
