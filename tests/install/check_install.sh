#!/usr/bin/env bash
# Installs the built tree into a scratch root, the way a user would get it, and runs it from there
# with none of the developer's environment: the game and the CLI must find their data and fonts
# without HATCHMATH_* variables and without the source or build folders.
#   check_install.sh BUILD_DIR tree   cmake --install into a scratch prefix
#   check_install.sh BUILD_DIR deb    cpack the Debian package, check its control data, dpkg-deb -x it
set -euo pipefail
build=$1
mode=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/hatchmath-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$mode" = tree ]; then
  cmake --install "$build" --prefix "$scratch/root/usr" >/dev/null
else
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >/dev/null
  deb=$(ls "$scratch"/cpack/hatchmath_*.deb)
  depends=$(dpkg-deb -f "$deb" Depends)
  for need in libsdl2-2.0-0 libsqlite3-0 fonts-motoya-l-maruberi fonts-sil-andika; do
    [[ "$depends" == *"$need"* ]] || fail "Depends lacks $need: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Package)" = hatchmath ] || fail "package name"
  dpkg-deb -x "$deb" "$scratch/root"
fi
usr=$scratch/root/usr

for f in bin/hatchmath bin/hatchmath-cli share/applications/org.hatchmath.HatchMath.desktop \
         share/metainfo/org.hatchmath.HatchMath.metainfo.xml share/man/man6/hatchmath.6.gz \
         share/man/man1/hatchmath-cli.1.gz share/doc/hatchmath/copyright \
         share/hatchmath/data/Questions/question_formats.json; do
  [ -e "$usr/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/org.hatchmath.HatchMath.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "${size}px icon is ${w}x${h}"
done
# The fonts come from their Debian packages, never from ours.
[ -z "$(find "$scratch/root" -iname '*.ttf' -o -iname '*.otf')" ] || fail "a font file is installed"

# Run from a folder that is neither the source nor the build, with a home of its own.
cd "$scratch"
run() {
  env -u HATCHMATH_DATA_DIR -u HATCHMATH_FONT -u HATCHMATH_LATIN_FONT HOME="$scratch/home" \
    XDG_DATA_HOME="$scratch/home/data" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$@"
}
version=$(run "$usr/bin/hatchmath" --version)
[[ "$version" =~ ^hatchmath\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "hatchmath --version said: $version"
version=$(run "$usr/bin/hatchmath-cli" --version)
[[ "$version" =~ ^hatchmath-cli\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "hatchmath-cli --version said: $version"

run "$usr/bin/hatchmath-cli" validate-data >/dev/null || fail "validate-data on the installed data"
run "$usr/bin/hatchmath" --quit-after 1 --screenshot "$scratch/frame.png" >/dev/null 2>&1 ||
  fail "the installed game did not run"
[ -s "$scratch/frame.png" ] || fail "the installed game wrote no screenshot"

# The data read must be the installed copy: without one of its files the CLI reports that file.
rm "$usr/share/hatchmath/data/Questions/question_formats.json"
if out=$(run "$usr/bin/hatchmath-cli" validate-data 2>&1); then fail "validate-data passed without its data"; fi
[[ "$out" == *"$usr/share/hatchmath/data"* ]] || fail "validate-data read data from elsewhere: $out"
echo "installed from $mode: ok"
