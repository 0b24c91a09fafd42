# Installs the Debian packages that are missing, and builds. Read by ./play and ./check from the project's root.

# The command as typed, quoted so that it can be typed again as it stands.
typed=$(printf '%q ' "$0" "$@")
typed=${typed% }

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
# commands need, so that root is asked once.
install_packages() {
    leave_to_owner
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; building on the hope that it has the likes of: $*" >&2
        return
    fi
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} > 0)) || return 0
    if (($(id -u) != 0)); then
        command -v sudo >/dev/null || cannot_install "there is no sudo here"
        ask_sudo
    fi
    apt_install "${missing[@]}"
}

# leave_to_owner: returns unless root is in a checkout that another user owns. Root then installs what all three
# commands need, builds nothing there, and leaves the command to that user.
leave_to_owner() {
    (($(id -u) == 0 && $(stat --format %u .) != 0)) || return 0
    if command -v dpkg-query >/dev/null; then
        local missing
        mapfile -t missing < <(missing_packages "${game_packages[@]}" "${test_packages[@]}" "${lint_packages[@]}")
        ((${#missing[@]} == 0)) || apt_install "${missing[@]}"
    fi
    local name
    name=$(stat --format %U .)
    echo "${0##*/}: this checkout is $name's, so root builds nothing in it: run $typed again as $name" >&2
    exit 1
}

# ask_sudo: returns once sudo lets this user install; otherwise says why not, and ends the run.
ask_sudo() {
    # Unlike --validate, a command is let through by a rule that needs no password.
    sudo -n true 2>/dev/null && return
    # sudo asks on the terminal, whatever standard input is.
    { : </dev/tty; } 2>/dev/null ||
        cannot_install "without a terminal, sudo cannot ask for your password: run $typed on one"
    echo "${0##*/}: sudo is to install the packages that are missing, and may ask for your password" >&2
    sudo true || cannot_install "sudo has refused"
}

# apt_install PACKAGE...: as root, or through sudo once it has agreed.
apt_install() {
    local as_root=()
    (($(id -u) == 0)) || as_root=(sudo)
    echo "Installing $*"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "$@"
}

# cannot_install REASON: says how root can install what all three commands need, and which needs what, and ends the
# run. The line to run comes whole; beside it, only the few packages that not every command needs are named.
cannot_install() {
    local game test lint
    mapfile -t game < <(missing_packages "${game_packages[@]}")
    mapfile -t test < <(missing_packages "${test_packages[@]}")
    mapfile -t lint < <(missing_packages "${lint_packages[@]}")
    local all=("${game[@]}" "${test[@]}" "${lint[@]}")
    {
        echo "${0##*/}: cannot install the packages that are missing: $1."
        echo "As root (su - makes you root), run this for ./play, ./check and ./check --full:"
        echo "    apt-get update && apt-get install --no-install-recommends ${all[*]}"
        if ((${#test[@]} > 0)); then
            echo "Only ./check and ./check --full need ${test[*]}${lint[*]:+, and only ./check --full ${lint[*]}}."
        elif ((${#lint[@]} > 0)); then
            echo "Only ./check --full needs ${lint[*]}."
        fi
    } >&2
    exit 1
}

# build PRESET [OPTION...]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$@"
}
