# Shared by run.sh and test.sh: install the Debian packages that are missing,
# then configure and build into build/.

RC_PACKAGES=(cmake g++ make qt6-base-dev qt6-svg-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick
             xauth clang libclang-rt-14-dev libgmp-dev libmpfr-dev zlib1g-dev xclip poppler-utils
             dbus at-spi2-core gir1.2-atspi-2.0 python3-gi
             desktop-file-utils appstream dpkg-dev file lintian
             g++-aarch64-linux-gnu qemu-user
             weston qt6-wayland qt6-gtk-platformtheme qt6-translations-l10n
             libgif-dev libavcodec-dev libavformat-dev libswscale-dev libavutil-dev pkg-config)

rc_missing_packages() {
    local missing=() p
    for p in "${RC_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    echo "${missing[@]}"
}

# For the tests only (test.sh): the processor test builds the numeric library
# for 64-bit ARM, and it links MPFR: Debian's arm64 package, installed beside the native one (multiarch).
# libc6:arm64 must have the native libc6's version; asking for that version
# keeps the install from upgrading the native C library, where the archive
# still has it.
rc_setup_arm64_mpfr() {
    local native_arch
    native_arch=$(dpkg --print-architecture)
    [ "$native_arch" = arm64 ] && return 0
    dpkg-query -W -f='${Status}' libmpfr-dev:arm64 2>/dev/null | grep -q "install ok installed" &&
        return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: libmpfr-dev:arm64"
    dpkg --print-foreign-architectures | grep -qx arm64 || "${sudo[@]}" dpkg --add-architecture arm64
    "${sudo[@]}" apt-get update -qq
    local libc
    libc=$(dpkg-query -W -f='${Version}' "libc6:$native_arch")
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        libmpfr-dev:arm64 "libc6:arm64=$libc" ||
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
            libmpfr-dev:arm64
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
