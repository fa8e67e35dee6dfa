# Shared by ./play and ./check, which source it from the project's root.

# Installs whichever packages of packages.txt are missing. Pass "all" to include those only the tests need.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi
    local wanted missing=() package sudo=()
    wanted=$(if [ "${1:-}" = all ]; then cat packages.txt; else sed '/^# Tests only/,$d' packages.txt; fi | sed 's/#.*//')
    for package in $wanted; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing missing packages: ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing needs root: run this as root, or install these first: ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    # The tests start a chat server of their own: do not leave the package's one listening.
    if [[ " ${missing[*]} " == *" ngircd "* && -d /run/systemd/system ]]; then
        "${sudo[@]}" systemctl disable --now ngircd
    fi
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$folder" ${1:+--target "$@"}
}
