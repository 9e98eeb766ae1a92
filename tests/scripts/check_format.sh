#!/bin/sh
# Every C++ file of the project follows the style recorded in .clang-format. Lists the files
# that differ and fails; scripts/format rewrites them.
ROOT="${1:?usage: check_format.sh <source root>}"
cd "$ROOT" || exit 2
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is not installed (scripts/setup installs it)"
  exit 1
fi
out="$(find . -path ./.git -prune -o -path './build*' -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -type f -print |
  xargs clang-format --dry-run --Werror 2>&1 | grep -- '-Wclang-format-violations' |
  cut -d: -f1 | sort -u)"
if [ -n "$out" ]; then
  echo "$out" | sed 's/^/not formatted: /'
  echo "run scripts/format to apply the style"
  exit 1
fi
