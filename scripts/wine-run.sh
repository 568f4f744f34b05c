#!/bin/sh
# Runs a Windows program under Wine for the build and ctest (the cross build's emulator). When
# it ends with a status other than 0, says so on stderr: a program Wine could not start at all
# leaves no other trace, and the status tells why (53: c0000135, a DLL not found; 66: c0000142,
# a DLL that failed to start; 1: the program's own failure).
status=0
"$@" || status=$?
[ "$status" -eq 0 ] || echo "wine-run: exit status $status: $*" >&2
exit "$status"
