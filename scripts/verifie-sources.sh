#!/usr/bin/env bash
# Checks of the tracked sources that the compiler does not make, run by
# `make test` before the builds:
#  - the layering: the plug-in (Source/, views/) reaches the host only
#    through host/, the stand-in host (platform/) never reaches into the
#    plug-in, and no header of Source/ includes views/ (views/ includes the
#    context's headers, so that would be a cycle);
#  - every C++ file is as clang-format (the project's .clang-format) leaves it.
# Prints each fault with its file and line, and exits 1 when there is any.
set -uo pipefail
cd "$(dirname "$0")/.."

faults=0
report() {
    echo "$1" >&2
    faults=$((faults + 1))
}

# Lines `FILE:LINE:#include "PREFIX…"` of the tracked files in the folders.
includes() {
    local pattern=$1
    shift
    git ls-files -- "$@" | grep -E '\.(cpp|h)$' | xargs -r grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($pattern)" || true
}

while IFS= read -r line; do
    [ -n "$line" ] && report "layering: $line: the plug-in includes the stand-in host (use host/)"
done < <(includes 'platform/' Source views)
while IFS= read -r line; do
    [ -n "$line" ] && report "layering: $line: the stand-in host includes the plug-in"
done < <(includes 'Source/|views/' platform)
while IFS= read -r line; do
    [ -n "$line" ] && report "layering: $line: a header of Source/ includes views/ (views/ includes Source/: a cycle)"
done < <(includes 'views/' 'Source/*.h')

if ! command -v clang-format > /dev/null; then
    report "format: clang-format is not installed (apt-get install clang-format)"
else
    # One warning line a misplaced token: the first one of each file is enough.
    while IFS= read -r place; do
        file=${place%%:*}
        report "format: $place: not as clang-format leaves it (run: clang-format -i $file)"
    done < <(git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run 2>&1 |
        grep -oE '^[^:]+:[0-9]+:[0-9]+: warning' | sed 's/: warning$//' | sort -t: -k1,1 -u)
fi

if [ "$faults" -gt 0 ]; then
    echo "verifie-sources: $faults fault(s)" >&2
    exit 1
fi
echo "verifie-sources: layering and formatting are clean"
