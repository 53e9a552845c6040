#!/bin/sh
# Runs one Windows program under Wine for a test, on a virtual display of its
# own (started by the caller through xvfb-run), and waits for the Wine server
# and the helper processes it started, which hold the test's output open, to
# go while that display still stands.
#   wine-run.sh [--timeout SECONDS] program.exe [arguments...]
# With --timeout the program is stopped after that time and the exit status
# is timeout's (124 when it was still running).
if [ "$1" = "--timeout" ]; then
    seconds="$2"
    shift 2
    timeout "$seconds" wine "$@"
else
    wine "$@"
fi
rc=$?
wineserver -w
exit $rc
