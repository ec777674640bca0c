#!/usr/bin/env bash
# Checks what a player installs: the install tree's files, the desktop entry
# and AppStream metainfo by their validators, the man pages, the installed
# game's --version and --help, the Debian package's contents and
# dependencies, and the README's screenshot tool. Takes the Release build
# folder (default build/), which must be built.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
here=tests/package
app_id=org.zumbrel.Zumbrel
# The packages the programs cannot run without: what they link, found by
# dpkg-shlibdeps, and the font the window's text is set in.
required_depends=(libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-open-sans)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[[ -n $version ]] || fail "no package version in $build/CPackConfig.cmake"

echo "-- install tree"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr > /dev/null
(cd "$work/root" && find . -not -type d | sed 's#^\./#/#' | sort) > "$work/installed.txt"
diff -u "$here/install-files.txt" "$work/installed.txt" || fail "the install tree's files differ from $here/install-files.txt"
share=$work/root/usr/share
for icon in "$share"/icons/hicolor/*/apps/$app_id.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  file -b "$icon" | grep -q "^PNG image data, ${size/x/ x }," || fail "$icon is not a $size PNG: $(file -b "$icon")"
done

echo "-- desktop entry and AppStream metainfo"
desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"
newest_release=$(grep -o -m1 '<release version="[^"]*"' "$share/metainfo/$app_id.metainfo.xml" | cut -d'"' -f2)
[[ $newest_release == "$version" ]] || fail "the newest release note is for $newest_release, the game is $version"

echo "-- man pages"
for page in "$share"/man/man*/*.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 > /dev/null)
  [[ -z $warnings ]] || fail "$page: $warnings"
done

echo "-- the installed game's command line"
game=$work/root/usr/bin/zumbrel
# Neither needs a display.
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" --version) == "zumbrel $version" ]] \
  || fail "zumbrel --version does not say zumbrel $version"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" --help | grep -q -- '--edit' || fail "zumbrel --help"
status=0
"$game" --no-such-option 2> /dev/null || status=$?
[[ $status == 2 ]] || fail "an unknown option exits with $status, not 2"

echo "-- Debian package"
rm -f "$build"/zumbrel_*.deb
(cd "$build" && cpack -G DEB > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$build/zumbrel_${version}_amd64.deb
[[ -f $deb ]] || fail "no $deb"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}' | sort > "$work/packaged.txt"
diff -u "$here/install-files.txt" "$work/packaged.txt" || fail "the package's files differ from the install tree's"
[[ $(dpkg-deb -f "$deb" Package Version Section | tr '\n' ' ') == "Package: zumbrel Version: $version Section: games " ]] \
  || fail "package fields: $(dpkg-deb -f "$deb" Package Version Section)"
depends=$(dpkg-deb -f "$deb" Depends)
depends_names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<< "$depends")
for package in "${required_depends[@]}"; do
  grep -Fxq "$package" <<< "$depends_names" || fail "Depends lacks $package: $depends"
done
dpkg-deb -x "$deb" "$work/unpacked"
[[ $("$work/unpacked/usr/bin/zumbrel" --version) == "zumbrel $version" ]] || fail "the packaged zumbrel --version"
echo "Depends: $depends"

echo "-- README screenshots"
QT_QPA_PLATFORM=offscreen "$build/zumbrel-screenshots" . "$work/screenshots" > /dev/null
for shot in grid play editor; do
  file -b "$work/screenshots/$shot.png" | grep -q '^PNG image data, 708 x 522,' || fail "$shot.png"
done

echo "install tree, desktop files and package checked"
