#!/bin/bash
# The Windows calculator, under Wine, reports what the Linux one reports: for each settings file,
# a good one, one that is refused and one that is missing, --report --json prints the same bytes
# and ends with the same status in both.
#   same_report_test.sh LINUX_PROGRAM WINDOWS_PROGRAM SETTINGS_FILE...
set -u
linux=$1
windows=$2
shift 2
source "$(dirname "$0")/../../packaging/test_helpers.sh"
wine_offline=$(cd "$(dirname "$0")/../../../scripts" && pwd)/wine-offline
if [ ! -x "$linux" ]; then
    echo "no Linux calculator at $linux: build the default preset first" >&2
    exit 77
fi

printf 'scanner type:\t9\r\n' >"$work/refused.txt"
# Relative names, so that both programs print the same ones.
cp "$@" "$work"
cd "$work" || exit 1
for file in $(for f in "$@"; do basename "$f"; done) refused.txt missing.txt; do
    "$linux" --report "$file" --json >linux.json 2>/dev/null
    linux_status=$?
    "$wine_offline" "$windows" --report "$file" --json >windows.json 2>/dev/null
    windows_status=$?
    [ "$linux_status" -eq "$windows_status" ] ||
        fail "$file: status $windows_status on Windows, $linux_status on Linux"
    cmp -s linux.json windows.json ||
        fail "$file: the JSON differs: $(diff linux.json windows.json | head -5)"
    [ -s linux.json ] || fail "$file: no report"
done
end_of_test
