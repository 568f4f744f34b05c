#include "text/host_answers.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <string>

namespace quendal {
namespace {

TEST(HostOfAddress, ReadsTheHostAndPortOfWebAddressesOnly) {
    const struct {
        const char* address;
        const char* host;  // none: not a web address
        const char* port;
    } cases[] = {
        {"https://www.example.com/quendal-linearization.html", "www.example.com", "443"},
        {"http://example.com", "example.com", "80"},
        {"HTTP://example.com:8080/a?b#c", "example.com", "8080"},
        {"http://user@example.com/", "example.com", "80"},
        {"http://[::1]:8000/x", "::1", "8000"},
        {"http://[::1]/x", "::1", "80"},
        {"file:///usr/share/a.html", nullptr, nullptr},
        {"mailto:help@example.com", nullptr, nullptr},
        {"http://", nullptr, nullptr},
        {"http://example.com:/", nullptr, nullptr},
        {"example.com", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const std::optional<HostAndPort> target = hostOfAddress(c.address);
        ASSERT_EQ(target.has_value(), c.host != nullptr);
        if (target) {
            EXPECT_EQ(target->host, c.host);
            EXPECT_EQ(target->port, c.port);
        }
    }
}

TEST(HostAnswers, AnAddressThatIsNoWebAddressNeverAnswers) {
    EXPECT_FALSE(hostAnswers("file:///usr/share/a.html", std::chrono::milliseconds(100)));
    EXPECT_FALSE(hostAnswers("", std::chrono::milliseconds(100)));
}

#ifndef _WIN32
// On this machine only, so that no network is asked: a port that listens answers, the same
// port closed does not.
TEST(HostAnswers, AListeningPortAnswersAndAClosedOneDoesNot) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url =
        "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/help.html";
    // A generous limit: it is an upper bound, not a wait.
    EXPECT_TRUE(hostAnswers(url, std::chrono::seconds(30)));
    close(listener);
    EXPECT_FALSE(hostAnswers(url, std::chrono::seconds(30)));
}
#endif

}  // namespace
}  // namespace quendal
