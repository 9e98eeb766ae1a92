#!/bin/sh
# The layers: game code (frontend/ eggs/ career/ minigames/) reaches the runtime layer only
# through its game-facing headers, never its internals, its test controls, SDL or OpenGL; the
# runtime layer (platform/) includes no game or tool code. Prints every offending include with
# its file and line.
#   check_layering.sh <source folder>
set -u
ROOT="${1:?usage: check_layering.sh <source folder>}"
cd "$ROOT" || exit 1

# Sources of the folders that exist, one per line.
sources() {
  for dir in "$@"; do
    [ -d "$dir" ] && find "$dir" -type f \( -name '*.cpp' -o -name '*.h' \)
  done | sort
}

GAME_FILES="$(sources frontend eggs career minigames)"
PLATFORM_FILES="$(sources platform)"
[ -n "$PLATFORM_FILES" ] || { echo "FAIL: no sources under $ROOT/platform"; exit 1; }

INCLUDE='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
GAME_FORBIDDEN="$INCLUDE"'([<"]platform/internal/|[<"]platform/testing\.h[>"]|[<"]SDL|[<"]GL|[<"]EGL/)'
PLATFORM_FORBIDDEN="$INCLUDE"'[<"](frontend|eggs|career|minigames|tools)/'

failed=0
report() {
  # report <message> <pattern> <files...>
  message="$1"
  pattern="$2"
  shift 2
  [ "$#" -gt 0 ] || return 0
  hits="$(grep -nHE "$pattern" "$@")"
  if [ -n "$hits" ]; then
    echo "$message:"
    echo "$hits" | sed 's/^/  /'
    failed=1
  fi
}

# shellcheck disable=SC2086  # one file name per word; source names hold no spaces
report "Game code includes runtime internals, test controls, SDL or OpenGL" \
  "$GAME_FORBIDDEN" $GAME_FILES
# shellcheck disable=SC2086
report "The runtime layer includes game or tool code" "$PLATFORM_FORBIDDEN" $PLATFORM_FILES

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "Layers respected: $(echo "$GAME_FILES" | grep -c .) game files," \
  "$(echo "$PLATFORM_FILES" | grep -c .) runtime files."
