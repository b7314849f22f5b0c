# Shared by the packaging tests (bash): a work folder removed at the end, and checks that
# report every failure and set the exit status.

work=$(mktemp -d "${TMPDIR:-/tmp}/vandor_packaging.XXXXXX")
failures=0
background=()

finish() {
    local pid
    for pid in "${background[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# expect_output DESCRIPTION EXPECTED_TEXT COMMAND...: the command succeeds and prints the text.
expect_output() {
    local description=$1 expected=$2 output
    shift 2
    if ! output=$("$@" 2>&1); then
        fail "$description: '$*' failed: $output"
    elif [[ "$output" != *"$expected"* ]]; then
        fail "$description: '$*' printed no '$expected' but: $output"
    fi
}

end_of_test() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}
