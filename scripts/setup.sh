# Installs the Debian packages that are missing, and builds. Read by ./play and ./check from the project's root.

typed="$0${*:+ $*}"

game_packages=(
    g++ cmake ninja-build pkg-config ccache openjdk-17-jdk-headless
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libgles-dev libegl-dev libegl-mesa0 libglx-mesa0 libgl1-mesa-dri
    libfontconfig-dev libsqlite3-dev libpugixml-dev zlib1g-dev rapidjson-dev libgtest-dev libgmock-dev
    python3 python3-numpy python3-pil librsvg2-bin vorbis-tools fontconfig fonts-roboto-unhinted fonts-noto-cjk-extra
    libharfbuzz-bin
)
test_packages=(xvfb xauth xdotool x11-utils)
lint_packages=(clang-format clang-tidy)

missing_packages() {
    local installed package
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || echo "$package"
    done
}

# install_packages PACKAGE...: installs what this command needs. Where it cannot, it names in one line what all three
# commands need, so that root is asked once; root in another user's checkout installs that and builds nothing there.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; building on the hope that it has the likes of: $*" >&2
        return
    fi
    local user owner missing
    user=$(id -u)
    owner=$(stat --format %u .)
    if ((user == 0 && owner != 0)); then
        mapfile -t missing < <(missing_packages "${game_packages[@]}" "${test_packages[@]}" "${lint_packages[@]}")
        ((${#missing[@]} == 0)) || apt_install "${missing[@]}"
        local name
        name=$(stat --format %U .)
        echo "${0##*/}: this checkout is $name's, so root builds nothing in it: run $typed again as $name" >&2
        exit 1
    fi

    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} > 0)) || return 0
    if ((user == 0)); then
        apt_install "${missing[@]}"
        return
    fi
    command -v sudo >/dev/null || cannot_install "there is no sudo here"
    # Unlike --validate, a command is let through by a rule that needs no password.
    sudo true || cannot_install "sudo has refused"
    apt_install "${missing[@]}"
}

# apt_install PACKAGE...: as root, or through sudo once it has agreed.
apt_install() {
    local as_root=()
    (($(id -u) == 0)) || as_root=(sudo)
    echo "Installing $*"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "$@"
}

# cannot_install REASON: says what root can run for all three commands, and ends the run.
cannot_install() {
    local game test lint
    mapfile -t game < <(missing_packages "${game_packages[@]}")
    mapfile -t test < <(missing_packages "${test_packages[@]}")
    mapfile -t lint < <(missing_packages "${lint_packages[@]}")
    echo "${0##*/}: cannot install the packages that are missing: $1. Have root run" >&2
    local all=("${game[@]}" "${test[@]}" "${lint[@]}")
    echo "    apt-get update && apt-get install --no-install-recommends ${all[*]}" >&2
    echo "which is all that ./play, ./check and ./check --full need:" >&2
    ((${#game[@]} == 0)) || echo "    ./play, ./check and ./check --full: ${game[*]}" >&2
    ((${#test[@]} == 0)) || echo "    ./check and ./check --full: ${test[*]}" >&2
    ((${#lint[@]} == 0)) || echo "    ./check --full: ${lint[*]}" >&2
    exit 1
}

# build PRESET [OPTION...]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$@"
}
