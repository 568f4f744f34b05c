#!/bin/sh
# Runs a Windows program under Wine for the build and ctest (the cross build's emulator).
#
# Without address randomization: Debian's 64-bit Wine has no preloader to keep Windows's fixed
# addresses free, so now and then a library lands on one and the program cannot start ("failed
# to map the shared user data", exit status 1, nothing else said), a few starts in a thousand on
# a busy machine. The programs it starts inherit this.
#
# When the program ends with a status other than 0, says so on stderr: a program Wine could
# not start leaves no other trace.
status=0
setarch "$(uname -m)" -R "$@" || status=$?
[ "$status" -eq 0 ] || echo "wine-run: exit status $status: $*" >&2
exit "$status"
