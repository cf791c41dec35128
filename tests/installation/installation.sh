#!/usr/bin/env bash
# The installation as a packager makes it: `cmake --install` into a staging
# folder (DESTDIR) with a prefix given at install time, then the installed
# programs run from there, finding their installed module and resources.
#
#   installation.sh BUILD_DIR VERSION FONTS_DIR
set -uo pipefail
build=$1 version=$2 fonts=$3

root=$(mktemp -d "${TMPDIR:-/tmp}/ovrettes-installation.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
unset OVRETTES_RESOURCES

faults=0
fault() {
    echo "installation: $*" >&2
    faults=$((faults + 1))
}

if ! DESTDIR=$root cmake --install "$build" --prefix /opt/ovrettes > "$root/install.log" 2>&1; then
    cat "$root/install.log" >&2
    echo "installation: cmake --install failed" >&2
    exit 1
fi
prefix=$root/opt/ovrettes
bin=$prefix/bin

for program in ovrettes ovrettes-atelier; do
    [ -x "$bin/$program" ] || fault "$program is not installed in bin/"
    shown=$("$bin/$program" --version 2>&1)
    [ "$shown" = "$program $version" ] || fault "$program --version printed \"$shown\""
done

# Each program's help names each of its options and where the scripts are described.
check_help() {
    local program=$1
    shift
    local help
    help=$("$bin/$program" --help 2>&1) || fault "$program --help failed"
    for word in "$@" --help --version docs/scripts.md; do
        grep -qF -e "$word" <<< "$help" || fault "$program --help does not name $word"
    done
}
check_help ovrettes --document --svg --json --png --resolution --pdf --prefs --polices --module --ecran
check_help ovrettes-atelier --prefs --polices --module

[ -f "$prefix/share/doc/ovrettes/scripts.md" ] || fault "docs/scripts.md is not installed"
entry=$prefix/share/applications/ovrettes-atelier.desktop
desktop-file-validate "$entry" || fault "the desktop entry does not validate"
grep -qx 'MimeType=image/svg+xml;image/svg+xml-compressed;' "$entry" ||
    fault "the desktop entry does not offer to open SVG files"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fault "no icon \"$icon\" installed"

# A label drawn by the installed command line with its installed plug-in.
cat > "$root/etiquette.ovr" << 'SCRIPT'
outil "Outil Ovrettes"
survoler 200 500
appuyer 200 500
attendre 0.2
glisser 260 560
glisser 300 600
relacher 300 600
SCRIPT
play() {
    "$bin/ovrettes" jouer "$root/etiquette.ovr" --polices "$fonts" --prefs "$root/preferences.json" \
        --svg "$root/etiquette.svg" > "$root/journal.txt" 2> "$root/erreurs.txt"
}
if play; then
    grep -q '^alerte' "$root/journal.txt" && fault "the installed plug-in alerted: $(grep '^alerte' "$root/journal.txt")"
    grep -q '<g [^>]*inkscape:label="Ovrette ' "$root/etiquette.svg" ||
        fault "the installed plug-in drew no label"
else
    cat "$root/erreurs.txt" >&2
    fault "the installed ovrettes jouer failed"
fi

# The resources it used were the installed ones: without them the plug-in
# cannot load its interface and says so.
mv "$prefix/share/ovrettes" "$prefix/share/ovrettes-ailleurs"
play
grep -q '^alerte' "$root/journal.txt" ||
    fault "the installed ovrettes played as well without its installed resources"

[ "$faults" -eq 0 ] || exit 1
echo "installation: installed in $prefix and played"
