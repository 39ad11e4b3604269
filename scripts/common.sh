# Shared by run.sh and test.sh, which source it from the project's root.

# install_packages run|test: installs whatever is missing from scripts/packages.txt.
install_packages() {
    local wanted missing=()
    if [ "$1" = test ]; then
        wanted=$(grep -v '^[#[]' scripts/packages.txt)
    else
        wanted=$(sed '/^\[test\]/,$d; /^#/d' scripts/packages.txt)
    fi
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. The build needs the equivalents of these packages:" $wanted >&2
        return
    fi
    local installed package
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $wanted; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_folder PRESET: where CMakePresets.json puts that preset's build.
build_folder() {
    if [ "$1" = release ]; then echo build; else echo "build-$1"; fi
}

# build PRESET [TARGET...]: configures when needed, then builds and bakes.
build() {
    local preset=$1 folder
    shift
    folder=$(build_folder "$preset")
    # Optional parts (tests, the Java bridge) are found at configure time, so newly installed packages need another.
    if [ ! -f "$folder/build.ninja" ] || [ /var/lib/dpkg/status -nt "$folder/build.ninja" ]; then
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
