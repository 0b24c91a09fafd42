# Installs the Debian packages that are missing, and builds. Read by ./play and ./check from the project's root.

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

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; building on the hope that it has the likes of: $*" >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || cannot_install "there is no sudo here" "${missing[@]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo --validate || cannot_install "sudo has refused" "${missing[@]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# cannot_install REASON PACKAGE...: says what root can do instead, and ends the run.
cannot_install() {
    local reason=$1
    shift
    echo "${0##*/}: cannot install $*: $reason. Run $0 as root, which installs what is missing, or have root run" >&2
    echo "    apt-get update && apt-get install --no-install-recommends $*" >&2
    exit 1
}

# build PRESET [OPTION...]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$@"
}
