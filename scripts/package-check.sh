#!/usr/bin/env bash
# Builds the Debian package from a built build folder and checks what a teacher gets:
#   scripts/package-check.sh [build folder]
# The package holds exactly the seven programs, their menu entries and icons (and the
# browser edition's site, where it was built before packaging), and depends on Debian's
# Qt, Qt translation and font packages; installed into a scratch root, every entry
# validates, names an installed program and icon, and each command of an entry starts.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
programs=(lumora tesvik orbanel vintra nodrel flokat zitbel)
prefix=krivky-

fail() { echo "package-check: $*" >&2; exit 1; }

rm -f "$build"/krivky_*.deb
log=$(cd "$build" && cpack -G DEB 2>&1) || fail "cpack failed:
$log"
debs=("$build"/krivky_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no package"
deb=${debs[0]}

# The site the install rules take, as the build was configured.
site=$(sed -n 's/^PLANE_WEB_SITE:PATH=//p' "$build/CMakeCache.txt")
web=/usr/share/krivky/web
expected=$( (for p in "${programs[@]}"; do
  echo "/usr/bin/$prefix$p"
  echo "/usr/share/applications/$prefix$p.desktop"
  echo "/usr/share/icons/hicolor/scalable/apps/$prefix$p.svg"
done
if [ -n "$site" ] && [ -d "$site" ]; then
  (cd "$site" && find . -type f | sed "s|^\.|$web|")
fi) | sort)
packed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)
[ "$packed" = "$expected" ] || fail "the package holds other files than expected:
$(diff <(echo "$expected") <(echo "$packed") || true)"
if grep -q "^$web/" <<<"$packed"; then
  for f in index.html kit.js kit.css $(for p in "${programs[@]}"; do echo "$p.html $p.js $p.wasm"; done); do
    grep -qx "$web/$f" <<<"$packed" || fail "the packaged site has no $f"
  done
fi

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation fonts-dejavu-core qt6-translations-l10n; do
  [[ ", $depends," == *", $d "* || ", $depends," == *", $d,"* ]] || fail "the package does not depend on $d: $depends"
done

root=$PWD/$build/install-root
rm -rf "$root"
DESTDIR=$root cmake --install "$build" --prefix /usr --strip >/dev/null
installed=$(cd "$root" && find . -type f | sed 's/^\.//' | sort)
[ "$installed" = "$packed" ] || fail "cmake --install and the package differ"

# Every command of every entry, as the menu would run it: the program must be the
# installed one, found on the PATH, and still running after a moment.
commands=()
for p in "${programs[@]}"; do
  entry=$root/usr/share/applications/$prefix$p.desktop
  desktop-file-validate "$entry" || fail "$entry does not validate"
  for key in 'Name\[cs\]' 'Comment\[cs\]' 'Categories=Education;Math;'; do
    grep -q "^$key" "$entry" || fail "$entry has no $key"
  done
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$entry: no icon $icon"
  /usr/bin/python3 -c 'import sys, xml.etree.ElementTree as e; e.parse(sys.argv[1])' \
    "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" || fail "$icon.svg is not well-formed"
  while IFS= read -r command; do
    program=${command%% *}
    [ -x "$root/usr/bin/$program" ] || fail "$entry: Exec=$command names no installed program"
    commands+=("$command")
  done < <(sed -n 's/^Exec=//p' "$entry")
done

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
pids=()
for command in "${commands[@]}"; do
  # shellcheck disable=SC2086  # an entry's command is words, as the menu splits it
  PATH=$root/usr/bin:$PATH QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime \
    timeout -k 2 3 $command >/dev/null 2>&1 &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  [ "$status" -eq 124 ] || fail "'${commands[$i]}' ended by itself (exit $status) instead of running"
done

site_note=""
grep -q "^$web/index.html$" <<<"$packed" && site_note=", the web site"
echo "package-check: $deb ($(stat -c %s "$deb") bytes): ${#programs[@]} programs$site_note, ${#commands[@]} menu commands checked"
