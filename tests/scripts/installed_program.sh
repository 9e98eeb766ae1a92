#!/bin/sh
# Installs the build into a temporary prefix and runs the installed program and the build
# tree's program side by side on the same replay (virtual clock, fixed seed), each started from
# a folder of its own outside the build tree and without QUILLOMAR_DATA_DIR. The installed
# program must find its resource folder from where it lies, and both must show the same
# pictures.
#   installed_program.sh <cmake> <build folder> <bindir> <datadir> <build tree program>
# <bindir> and <datadir> are the install folders relative to the prefix (GNUInstallDirs).
set -u
CMAKE="$1"
BUILD="$2"
BINDIR="$3"
DATADIR="$4"
BUILT_PROGRAM="$5"

WORK="$(mktemp -d "${TMPDIR:-/tmp}/quillomar-install-XXXXXX")" || exit 1
trap 'rm -rf "$WORK"' EXIT INT TERM

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

PREFIX="$WORK/prefix"
"$CMAKE" --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
  { cat "$WORK/install.log" >&2; fail "cmake --install into $PREFIX failed"; }

INSTALLED_PROGRAM="$PREFIX/$BINDIR/quillomar"
[ -x "$INSTALLED_PROGRAM" ] || fail "no installed program at $INSTALLED_PROGRAM"
for dir in gfx sfx data; do
  [ -d "$PREFIX/$DATADIR/quillomar/$dir" ] ||
    fail "the installation has no $DATADIR/quillomar/$dir folder"
done

# A tiny script: the pointer moves once, nothing else happens.
printf '0 move 120 80\n' >"$WORK/replay.txt"

# run <name> <program>: runs it in $WORK/<name>/ and saves its standard output and error there.
# It runs in the foreground, bounded by timeout (CTest's time-out ends the whole tree); should
# this script be killed alone, what it started holds none of its output while it ends.
run() {
  mkdir -p "$WORK/$1"
  (
    cd "$WORK/$1" || exit 1
    unset QUILLOMAR_DATA_DIR
    XDG_DATA_HOME="$WORK/$1/home" SDL_VIDEODRIVER=offscreen QUILLOMAR_REPLAY="$WORK/replay.txt" QUILLOMAR_MAX_FRAMES=8 \
      QUILLOMAR_SHOTS=1:a.png,5:b.png timeout 60 "$2"
  ) >"$WORK/$1/stdout.txt" 2>"$WORK/$1/stderr.txt"
  status=$?
  [ "$status" -eq 0 ] || { cat "$WORK/$1/stderr.txt" >&2; fail "$2 exited with status $status"; }
  if grep -E "missing resource|no resource folder" "$WORK/$1/stderr.txt" >&2; then
    fail "$2 did not find its resources"
  fi
}

run installed "$INSTALLED_PROGRAM"
run built "$BUILT_PROGRAM"

for shot in a.png b.png; do
  [ -s "$WORK/installed/$shot" ] || fail "the installed program saved no $shot"
  [ -s "$WORK/built/$shot" ] || fail "the build tree's program saved no $shot"
  cmp -s "$WORK/installed/$shot" "$WORK/built/$shot" ||
    fail "$shot differs between the installed program and the build tree's program"
done
echo "The installed program found its resources and drew the same pictures as the built one."
