#include "support/other_user.h"

#ifndef _WIN32

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace quendal::test {
namespace {

const passwd* nobody() {
    return ::getpwnam("nobody");
}

}  // namespace

bool canRunAsNobody() {
    return ::geteuid() == 0 && nobody() != nullptr;
}

int runAsNobody(const std::function<int()>& body) {
    const passwd* user = nobody();
    if (user == nullptr) {
        return -1;
    }
    const uid_t uid = user->pw_uid;
    const gid_t gid = user->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        int status = -1;
        if (::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0) {
            try {
                status = body();
            } catch (...) {
                status = -1;
            }
        }
        ::_exit(status < 0 ? 255 : status);
    }
    int raw = 0;
    if (child < 0 || ::waitpid(child, &raw, 0) != child || !WIFEXITED(raw) ||
        WEXITSTATUS(raw) == 255) {
        return -1;
    }
    return WEXITSTATUS(raw);
}

void giveToNobody(const char* path) {
    const passwd* user = nobody();
    if (user == nullptr || ::chown(path, user->pw_uid, user->pw_gid) != 0) {
        throw std::runtime_error(std::string("cannot give to nobody: ") + path);
    }
}

}  // namespace quendal::test

#endif
