# Shared by run.sh and test.sh: install the Debian packages that are missing,
# then configure and build into build/.

RC_PACKAGES=(cmake g++ make qt6-base-dev qt6-svg-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick
             xauth clang libclang-rt-14-dev libgmp-dev xclip poppler-utils
             dbus at-spi2-core gir1.2-atspi-2.0 python3-gi
             desktop-file-utils appstream dpkg-dev file lintian
             g++-aarch64-linux-gnu qemu-user
             weston qt6-wayland qt6-gtk-platformtheme qt6-translations-l10n)

rc_missing_packages() {
    local missing=() p
    for p in "${RC_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    echo "${missing[@]}"
}

rc_setup() {
    local missing
    missing=$(rc_missing_packages)
    if [ -n "$missing" ]; then
        local sudo=()
        [ "$(id -u)" -ne 0 ] && sudo=(sudo)
        echo "Installing: $missing"
        "${sudo[@]}" apt-get update -qq
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing
    fi
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -Wno-dev >/dev/null
    cmake --build build -j"$(nproc)"
}
