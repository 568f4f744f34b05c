#pragma once

#include <functional>

namespace quendal::test {

/// Whether code can be run as the unprivileged user "nobody": only a test run by the superuser
/// can switch to it, and only where the system knows that user.
bool canRunAsNobody();

/// Runs `body` in a child process that has become "nobody" (its user, its group, no other
/// groups) and returns the child's exit status: `body`'s result, or -1 when the child could not
/// switch, threw or died. POSIX only.
int runAsNobody(const std::function<int()>& body);

/// Hands the file at `path` to "nobody" and its group.
void giveToNobody(const char* path);

}  // namespace quendal::test
