#!/bin/sh
# The layers, lowest first: platform/ (the runtime layer), common/ (services every subsystem
# uses), eggs/, minigames/, career/, frontend/ (the menu screens), app/ (start-up and the main
# menu's loop). A folder includes only its own headers and those of the folders below it, so no
# two folders include each other. Above platform/, code reaches the runtime layer only through
# its game-facing headers, never its internals or its test controls; SDL, OpenGL, libcurl and
# the password database (<pwd.h>) are included only in platform/. app/ may also include the
# files the asset generator compiles into the program (tools/assetgen/embedded_assets.h).
# Prints every offending include with its file and line.
#   check_layering.sh <source folder>
set -u
ROOT="${1:?usage: check_layering.sh <source folder>}"
cd "$ROOT" || exit 1

LAYERS="platform common eggs minigames career frontend app"

# Sources of the folder, one per line.
sources() {
  [ -d "$1" ] && find "$1" -type f \( -name '*.cpp' -o -name '*.h' \) | sort
}

# The folders a file in folder $1 may include: itself and every folder below it.
allowed() {
  for layer in $LAYERS; do
    echo "$layer"
    [ "$layer" = "$1" ] && return 0
  done
}

INCLUDE='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
SYSTEM_ONLY_IN_PLATFORM="$INCLUDE"'[<"](SDL|GL|EGL/|curl/|pwd\.h[>"])'

failed=0
checked=0
for dir in $LAYERS; do
  files="$(sources "$dir")"
  [ -n "$files" ] || { echo "FAIL: no sources under $ROOT/$dir"; failed=1; continue; }
  checked=$((checked + $(echo "$files" | grep -c .)))
  below="$(allowed "$dir")"
  # shellcheck disable=SC2086  # one file name per word; source names hold no spaces
  hits="$(grep -nHE "$INCLUDE\"[^\"]+/[^\"]+\"" $files | awk -v dir="$dir" -v below="$below" '
    BEGIN { n = split(below, layers, "\n"); for (i = 1; i <= n; i++) ok[layers[i]] = 1 }
    {
      path = $0
      sub(/^[^"]*"/, "", path)
      sub(/".*$/, "", path)
      top = path
      sub(/\/.*$/, "", top)
      allowed = (top in ok)
      if (dir != "platform" && (path ~ /^platform\/internal\// || path == "platform/testing.h"))
        allowed = 0
      if (dir == "app" && path == "tools/assetgen/embedded_assets.h") allowed = 1
      if (!allowed) print "  " $0
    }')"
  if [ -n "$hits" ]; then
    echo "$dir/ includes what it may not (it may include: $(echo $below)):"
    echo "$hits"
    failed=1
  fi
  if [ "$dir" != platform ]; then
    # shellcheck disable=SC2086
    hits="$(grep -nHE "$SYSTEM_ONLY_IN_PLATFORM" $files)"
    if [ -n "$hits" ]; then
      echo "$dir/ includes SDL, OpenGL, libcurl or <pwd.h>, which only platform/ may:"
      echo "$hits" | sed 's/^/  /'
      failed=1
    fi
  fi
done

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "Layers respected: $checked files in $(echo "$LAYERS" | wc -w) folders."
