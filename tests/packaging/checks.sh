#!/usr/bin/env bash
# Checks of the installed program and of its Debian package, one CTest test
# per check:
#   checks.sh CHECK BUILD_DIR WORK_DIR WITH_APP [SOUND_PROBE | FACE_PROBE]
#   checks.sh hardening BUILD_DIR WORK_DIR WITH_APP FORTIFY BINARY...
# WITH_APP is 1 once the window program is in the build. "install"
# installs into WORK_DIR/root with the prefix /usr below it and writes the
# list of installed files; the other checks read that install.
set -euo pipefail

check="$1"
build="$2"
work="$3"
with_app="$4"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$work/root"
prefix="$root/usr"
installed_list="$work/installed-files.txt"
skip=77 # CTest's SKIP_RETURN_CODE for these tests

export LC_ALL=C.UTF-8

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# The files an install must hold, sorted, below the root.
expected_files()
{
    sed -e 's/#.*//' "$here/expected-install.txt" | while read -r kind path; do
        case "$kind" in
        all) echo "$path" ;;
        app) if [ "$with_app" = 1 ]; then echo "$path"; fi ;;
        "") ;;
        *) fail "expected-install.txt: unknown kind '$kind'" ;;
        esac
    done | sort
}

# A fresh, empty working folder far from the build and the install, removed
# when the check ends however it ends.
cwd=""
trap 'if [ -n "$cwd" ]; then rm -rf "$cwd"; fi' EXIT
enter_fresh_folder()
{
    cwd="$(mktemp -d "${TMPDIR:-/tmp}/tarcza-cwd.XXXXXX")"
    cd "$cwd"
}

# Fails when an installed executable would load anything from the build
# tree or cannot find a library.
check_executable()
{
    local exe="$1"
    [ -x "$exe" ] || fail "$exe is missing or not executable"
    if readelf -d "$exe" | grep -E '\((RPATH|RUNPATH)\)'; then
        fail "$exe carries a library search path; an installed program must use the system's"
    fi
    if ldd "$exe" | grep 'not found'; then
        fail "$exe needs a library that is not installed"
    fi
}

install_tree()
{
    rm -rf "$root"
    mkdir -p "$root"
    cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }
    (cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$installed_list"
    expected_files >"$work/expected-files.txt"
    if ! diff -u "$work/expected-files.txt" "$installed_list"; then
        fail "the install holds other files than expected (- expected, + installed)"
    fi
    # Programs are executable, everything else is not.
    while read -r path; do
        case "$path" in
        usr/bin/*) check_executable "$root/$path" ;;
        *) [ ! -x "$root/$path" ] || fail "$path is executable" ;;
        esac
    done <"$installed_list"
    # Every PNG of the icon theme has the size its folder names.
    grep '^usr/share/icons/hicolor/[0-9]*x[0-9]*/' "$installed_list" | while read -r path; do
        size="${path#usr/share/icons/hicolor/}"
        size="${size%%/*}"
        description="$(file -b "$root/$path")"
        case "$description" in
        "PNG image data, ${size%x*} x ${size#*x},"*) ;;
        *) fail "$path is not a ${size} PNG: $description" ;;
        esac
    done
    echo "installed $(wc -l <"$installed_list") files as expected"
}

desktop_entry()
{
    local entry="$prefix/share/applications/rysownik-tarcz.desktop"
    local report
    report="$(desktop-file-validate "$entry" 2>&1)" || { echo "$report"; fail "desktop-file-validate refuses $entry"; }
    echo "$report"
    # Hints are advice (two main categories are wanted here); warnings are not.
    if grep -E ': (warning|error):' <<<"$report"; then
        fail "desktop-file-validate warns about $entry"
    fi
    local icon exe
    icon="$(sed -n 's/^Icon=//p' "$entry")"
    # The entry's own Exec, not its actions'.
    exe="$(sed -n '/^\[Desktop Entry\]/,/^\[Desktop Action/{s/^Exec=//p}' "$entry")"
    exe="${exe%% *}"
    # The action that opens the sheet window alone.
    grep -qx 'Actions=sheets;' "$entry" || fail "the entry does not offer the action 'sheets'"
    [ "$(sed -n '/^\[Desktop Action sheets\]/,/^\[/{s/^Exec=//p}' "$entry")" = "$exe --sheets" ] ||
        fail "the action 'sheets' does not run '$exe --sheets'"
    [ "$(sed -n '/^\[Desktop Action sheets\]/,/^\[/{s/^Name=//p}' "$entry")" = "Arkusz tarcz" ] ||
        fail "the action 'sheets' is not named 'Arkusz tarcz'"
    [ -n "$icon" ] && [ "${icon#/}" = "$icon" ] || fail "Icon must name a theme icon, not a file: '$icon'"
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon '$icon' is installed"
    [ -n "$exe" ] && [ "${exe#*/}" = "$exe" ] || fail "Exec must name the program without a folder: '$exe'"
    if [ "$with_app" = 1 ]; then
        check_executable "$prefix/bin/$exe"
    fi
}

metainfo()
{
    local files=("$prefix"/share/metainfo/*.metainfo.xml)
    [ ${#files[@]} -eq 1 ] && [ -f "${files[0]}" ] || fail "expected one metainfo file, found: ${files[*]}"
    appstreamcli validate --no-net --explain "${files[0]}" || fail "appstreamcli refuses ${files[0]}"
    # The tree check also looks for the desktop entry the launchable names.
    appstreamcli validate-tree --no-net --explain "$root" || fail "appstreamcli refuses the installed tree"
    local stock icon
    stock="$(sed -n 's|.*<icon type="stock">\(.*\)</icon>.*|\1|p' "${files[0]}")"
    icon="$(sed -n 's/^Icon=//p' "$prefix/share/applications/rysownik-tarcz.desktop")"
    [ "$stock" = "$icon" ] || fail "the metainfo's icon '$stock' is not the desktop entry's '$icon'"
    # English texts, translated into Polish, and both languages named.
    local lang
    for lang in summary description caption; do
        grep -q "<$lang>" "${files[0]}" || grep -q "<$lang>$" "${files[0]}" || fail "the metainfo has no English $lang"
    done
    [ "$(grep -c 'xml:lang="pl"' "${files[0]}")" -ge 3 ] || fail "the metainfo's texts are not translated into Polish"
    grep -q '<lang>en</lang>' "${files[0]}" && grep -q '<lang>pl</lang>' "${files[0]}" ||
        fail "the metainfo does not name both languages"
}

# The option names ("-o", "--side", ...) of the lines that begin with the
# given indentation and a dash.
option_names()
{
    grep -E "^$1-" | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u
}

manual()
{
    local page errors
    # English pages, and their Polish translation where man looks under a
    # Polish locale: the same pages in both.
    [ "$(cd "$prefix/share/man/man1" && ls)" = "$(cd "$prefix/share/man/pl/man1" && ls)" ] ||
        fail "the Polish manual pages are not the English ones' translations"
    for page in "$prefix"/share/man/man1/*.1.gz "$prefix"/share/man/pl/man1/*.1.gz; do
        errors="$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)" || fail "man cannot show $page"
        [ -z "$errors" ] || { echo "$errors"; fail "groff warns about $page"; }
    done
    # man finds the English page by default and the Polish one for Polish
    # (-L: the machine need not have the Polish locale itself).
    local shown
    shown="$(LC_ALL=C.UTF-8 MANPATH="$prefix/share/man" MANWIDTH=80 man -E UTF-8 tarcza | col -bx)"
    grep -q '^NAME' <<<"$shown" || fail "man tarcza under C.UTF-8 is not the English page"
    shown="$(LC_ALL=C.UTF-8 MANPATH="$prefix/share/man" MANWIDTH=80 man -L pl -E UTF-8 tarcza | col -bx)"
    grep -q '^NAZWA' <<<"$shown" || fail "man -L pl tarcza is not the Polish page"
    # Each manual of tarcza describes exactly the options its --help lists
    # in the page's language.
    local language heading manual
    for language in en pl; do
        if [ "$language" = en ]; then
            heading=OPTIONS manual="$prefix/share/man/man1/tarcza.1.gz"
            LC_ALL=en_US.UTF-8 "$prefix/bin/tarcza" --help | option_names '  ' >"$work/help-options.txt"
        else
            heading=OPCJE manual="$prefix/share/man/pl/man1/tarcza.1.gz"
            LC_ALL=C.UTF-8 "$prefix/bin/tarcza" --help | option_names '  ' >"$work/help-options.txt"
        fi
        MANWIDTH=80 man -E UTF-8 -l "$manual" | col -bx |
            sed -n "/^$heading/,/^[^ ]/p" | option_names '       ' >"$work/manual-options.txt"
        [ -s "$work/help-options.txt" ] || fail "tarcza --help lists no options ($language)"
        if ! diff -u "$work/help-options.txt" "$work/manual-options.txt"; then
            fail "the $language manual's options differ from tarcza --help (- help, + manual)"
        fi
    done
}

cli()
{
    local exe="$prefix/bin/tarcza"
    enter_fresh_folder
    # No display and no platform chosen: the renderer must get by alone.
    env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$exe" --side 300 -o tarcza.png || fail "tarcza failed"
    case "$(file -b tarcza.png)" in
    "PNG image data, 300 x 300,"*) ;;
    *) fail "tarcza did not write a 300 x 300 PNG: $(file -b tarcza.png)" ;;
    esac
    env -u QT_QPA_PLATFORM "$exe" --side 200 -o tarcza.pdf || fail "tarcza failed to write a PDF"
    case "$(file -b tarcza.pdf)" in
    "PDF document"*) ;;
    *) fail "tarcza did not write a PDF: $(file -b tarcza.pdf)" ;;
    esac
    [ "$("$exe" --help | head -n 1)" = "Użycie: tarcza [OPCJE]" ] || fail "tarcza --help does not begin with its usage line"
    # The installed translation is found: English under an English locale.
    [ "$(LC_ALL=en_US.UTF-8 "$exe" --help | head -n 1)" = "Usage: tarcza [OPTIONS]" ] ||
        fail "tarcza --help under en_US.UTF-8 is not English"
    # The installed program finds its painting module (the PNG above) and
    # does without Qt Gui itself, so that the vector sheets start quickly.
    env -u QT_QPA_PLATFORM "$exe" --face issf-10m-air-rifle -o face.svg || fail "tarcza failed to write a sheet as SVG"
    if readelf -d "$exe" | grep -q 'libQt6Gui'; then
        fail "tarcza links Qt Gui itself; only its painting module should"
    fi
    local status=0
    "$exe" --no-such-option 2>/dev/null || status=$?
    [ "$status" -eq 2 ] || fail "a bad option ends with $status, not 2"
}

sounds()
{
    if [ "$with_app" != 1 ]; then
        echo "the window program is not in the build yet"
        exit "$skip"
    fi
    local probe="$5" other="$work/sounds-root" name file
    # An install of its own, so that the probe beside the program does not
    # change the install the other checks read.
    rm -rf "$other"
    cmake --install "$build" --prefix "$other/usr" >/dev/null || fail "cmake --install failed"
    check_executable "$other/usr/bin/rysownik-tarcz"
    cp "$probe" "$other/usr/bin/"
    enter_fresh_folder
    "$other/usr/bin/$(basename "$probe")" >found.txt || fail "the sound probe failed"
    cat found.txt
    for name in load0.wav load1.wav shoot0.wav shoot1.wav; do
        file="$(awk -F '\t' -v n="$name" '$1 == n { print $2 }' found.txt)"
        [ -n "$file" ] || fail "$name is not found from $other/usr/bin"
        [ "$(realpath "$file")" = "$(realpath "$other/usr/share/rysownik-tarcz/$name")" ] ||
            fail "$name is found at $file, not in the installed data folder"
    done
}

faces()
{
    local probe="$5" other="$work/faces-root" name
    # An install of its own, as for the sounds.
    rm -rf "$other"
    cmake --install "$build" --prefix "$other/usr" >/dev/null || fail "cmake --install failed"
    cp "$probe" "$other/usr/bin/"
    enter_fresh_folder
    "$other/usr/bin/$(basename "$probe")" >found.txt || fail "the installed program does not find its faces"
    cat found.txt
    for name in dsb-50m-running-target issf-10m-air-pistol issf-10m-air-rifle issf-25m-precision issf-25m-rapid issf-300m-rifle issf-50m-pistol issf-50m-rifle nra-a50 nra-a51 nra-b6 nra-b8 nra-lr nra-mr63 nra-sr wa-122 wa-40 wa-60 wa-80 wa-80-6ring; do
        cut -f1 found.txt | grep -qx "$name" || fail "the face $name is not found from $other/usr/bin"
    done
}

deb()
{
    local out="$work/deb" debs deb fortified="${5:-1}"
    rm -rf "$out"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
    debs=("$out"/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $out, found: ${debs[*]}"
    deb="${debs[0]}"
    dpkg-deb -c "$deb" >"$work/deb-contents.txt"
    # The same files as the install, every entry root's, with the usual modes.
    awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/deb-contents.txt" | sort >"$work/deb-files.txt"
    if ! diff -u "$installed_list" "$work/deb-files.txt"; then
        fail "the package holds other files than the install (- installed, + package)"
    fi
    awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' "$work/deb-contents.txt" ||
        fail "the package has entries not owned by root"
    awk '{ mode = $1; path = $6 }
         mode ~ /^d/ { ok = (mode == "drwxr-xr-x") }
         mode !~ /^d/ { ok = (path ~ /^\.\/usr\/bin\// ? mode == "-rwxr-xr-x" : mode == "-rw-r--r--") }
         !ok { print; bad = 1 } END { exit bad }' "$work/deb-contents.txt" ||
        fail "the package has entries with unusual modes"

    [ "$(dpkg-deb -f "$deb" Package)" = rysownik-tarcz ] || fail "the package is not named rysownik-tarcz"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "the package is for another architecture"
    local depends required p
    depends="$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g')"
    echo "Depends: $(dpkg-deb -f "$deb" Depends)"
    required=(libqt6core6 libqt6gui6 zlib1g libcanberra-pulse sound-theme-freedesktop fonts-dejavu-core)
    if [ "$with_app" = 1 ]; then
        required+=(libqt6widgets6 libcups2 libcanberra0 fonts-liberation2 qt6-translations-l10n)
    fi
    for p in "${required[@]}"; do
        grep -qx "$p" <<<"$depends" || fail "the package does not depend on $p"
    done

    # Nothing to run at install or removal: the package has no library that
    # ldconfig would have to know about, nor anything else to set up.
    local control
    control="$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')"
    [ "$control" = "control md5sums " ] || fail "the package's control files are $control, not only control and md5sums"

    # Debian's own checks, the informational and pedantic ones too (an
    # unneeded .comment section is only "info"). The first change log
    # entry of a package made outside Debian closes no bug report.
    command -v lintian >/dev/null || fail "lintian is not installed (scripts/deps installs it)"
    local report status=0 suppressed=initial-upload-closes-no-bugs
    [ "$fortified" = 1 ] || suppressed+=",hardening-no-fortify-functions"
    report="$(lintian --pedantic --display-info --tag-display-limit 0 --suppress-tags "$suppressed" \
        --fail-on error,warning,info,pedantic "$deb" 2>"$work/lintian.log")" || status=$?
    if [ "$status" -ne 0 ] || [ -n "$report" ]; then
        echo "$report"
        cat "$work/lintian.log"
        fail "lintian reports on the package"
    fi
    echo "lintian --pedantic: nothing to report"
}

# The hardening that Debian gives its packages' binaries, as the built
# binaries carry it: bound at start with a read-only relocation table
# (-z relro -z now), the stack protector's failure handler imported
# (-fstack-protector-strong), executables position independent, and when
# FORTIFY is 1 the fortified libc calls (-D_FORTIFY_SOURCE=2), judged as
# lintian judges them: a binary that imports a libc function with a
# fortified variant (__NAME_chk in libc) must import some fortified one;
# memcpy, memmove, memset and their wide forms do not count, since the
# compiler checks most of those calls in place. Some binary must import one.
hardening()
{
    local fortify="$5" exe dynamic imported checked fortifiable="" libc any_fortified=0
    shift 5
    [ $# -gt 0 ] || fail "no binary to check"
    for exe in "$@"; do
        [ -f "$exe" ] || fail "$exe is missing"
        dynamic="$(readelf -dW "$exe")"
        grep -qE '\(FLAGS\).*\<BIND_NOW\>' <<<"$dynamic" || fail "$exe is bound lazily (no BIND_NOW): linked without -z now"
        readelf -lW "$exe" | grep -q '^ *GNU_RELRO ' || fail "$exe has no read-only relocation segment (GNU_RELRO)"
        imported="$(readelf --dyn-syms -W "$exe" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' | sort -u)"
        grep -qx '__stack_chk_fail' <<<"$imported" || fail "$exe does not import __stack_chk_fail: built without the stack protector"
        checked="relro, now, stack protector"
        if readelf -lW "$exe" | grep -q '^ *INTERP '; then
            readelf -hW "$exe" | grep -qE '^ *Type: +DYN ' || fail "$exe is not a position independent executable"
            grep -qE '\(FLAGS_1\).*\<PIE\>' <<<"$dynamic" || fail "$exe is not marked as a position independent executable"
            checked+=", PIE"
        fi
        if [ "$fortify" = 1 ]; then
            if [ -z "$fortifiable" ]; then
                libc="$(ldd "$exe" | awk '$1 == "libc.so.6" { print $3 }')"
                [ -f "$libc" ] || fail "cannot find the libc of $exe"
                fortifiable="$(readelf --dyn-syms -W "$libc" | awk '{ sub(/@.*/, "", $8) } $8 ~ /^__[a-z0-9_]+_chk$/ { print substr($8, 3, length($8) - 6) }' |
                    grep -vxE '(w?mem(cpy|move|set)|stack)' | sort -u)"
                [ -n "$fortifiable" ] || fail "$libc has no fortified functions"
            fi
            local fortified plain
            fortified="$(grep -E '^__[a-z0-9_]+_chk$' <<<"$imported" | grep -vx '__stack_chk_fail' | paste -sd ' ' || true)"
            plain="$(grep -xF "$fortifiable" <<<"$imported" | paste -sd ' ' || true)"
            if [ -n "$plain" ] && [ -z "$fortified" ]; then
                fail "$exe imports $plain but no fortified call: built without _FORTIFY_SOURCE"
            fi
            [ -z "$fortified" ] || any_fortified=1
            checked+=", fortified: ${fortified:-none needed}"
        fi
        echo "$exe: $checked"
    done
    if [ "$fortify" = 1 ] && [ "$any_fortified" = 0 ]; then
        fail "no binary imports a fortified call: built without _FORTIFY_SOURCE"
    fi
}

case "$check" in
install) install_tree ;;
desktop) desktop_entry ;;
metainfo) metainfo ;;
manual) manual ;;
cli) cli ;;
sounds) sounds "$@" ;;
faces) faces "$@" ;;
deb) deb "$@" ;;
hardening) hardening "$@" ;;
*) fail "unknown check '$check'" ;;
esac
