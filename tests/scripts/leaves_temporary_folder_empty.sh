#!/bin/sh
# Runs tests of a GoogleTest executable with TMPDIR naming an empty folder of their own, and
# fails naming whatever they left in it. Death tests are the ones at risk: their child process
# runs the test again from the start and ends without running destructors.
#   leaves_temporary_folder_empty.sh <executable> <gtest filter>
set -u
EXE="${1:?usage: leaves_temporary_folder_empty.sh <executable> <gtest filter>}"
FILTER="${2:?usage: leaves_temporary_folder_empty.sh <executable> <gtest filter>}"

# The check's own folder is made where it runs (the build tree), not in the temporary folder,
# so that not even a killed check leaves anything there.
WORK="$(mktemp -d "$(pwd)/temporary-folder-check-XXXXXX")" || exit 1
trap 'rm -rf "$WORK"' EXIT
trap 'exit 1' INT TERM
mkdir "$WORK/tmp" || exit 1

# The bound only stops a hang. Each process is killed when the one that started it dies, so a
# killed check takes the bound and the executable with it.
TMPDIR="$WORK/tmp" setpriv --pdeathsig KILL timeout 300 setpriv --pdeathsig KILL \
  "$EXE" --gtest_filter="$FILTER" >"$WORK/output.txt" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  cat "$WORK/output.txt"
  echo "FAIL: $EXE --gtest_filter=$FILTER exited with status $status"
  exit 1
fi
# A filter that no longer names a test would make this check pass on nothing.
if ! grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.' "$WORK/output.txt"; then
  cat "$WORK/output.txt"
  echo "FAIL: --gtest_filter=$FILTER ran no test"
  exit 1
fi
left="$(ls -A "$WORK/tmp")"
if [ -n "$left" ]; then
  echo "$left" | sed 's/^/left in the temporary folder: /'
  echo "FAIL: $EXE --gtest_filter=$FILTER left files in the temporary folder"
  exit 1
fi
echo "$EXE --gtest_filter=$FILTER left the temporary folder empty."
