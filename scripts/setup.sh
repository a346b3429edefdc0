# shellcheck shell=bash
# Shared by run.sh and test.sh: install the Debian packages that are missing,
# then configure and build into build/ (the presets "program" and "default"
# of CMakePresets.json).

# What building and running the program needs, and no more: run.sh installs
# only these. dpkg-dev gives dpkg-buildflags, so the program is built with the
# distribution's hardening as Debian would build it; qt6-wayland lets it open
# its windows on a Wayland desktop without going through X; qt6-tools-dev
# and qt6-l10n-tools build the translations (lrelease, and CMake's commands
# for it).
RC_RUN_PACKAGES=(cmake g++ make pkg-config dpkg-dev
                 qt6-base-dev qt6-svg-dev qt6-wayland qt6-tools-dev qt6-l10n-tools
                 libgmp-dev libmpfr-dev zlib1g-dev libpng-dev
                 libgif-dev libavcodec-dev libavformat-dev libswscale-dev libavutil-dev)

# The rest, for the tests, the benchmarks and the package checks (test.sh).
RC_TEST_PACKAGES=(libbenchmark-dev xvfb xdotool x11-utils imagemagick xauth xclip poppler-utils
                  clang libclang-rt-14-dev
                  dbus at-spi2-core gir1.2-atspi-2.0 python3-gi
                  desktop-file-utils appstream file lintian
                  g++-aarch64-linux-gnu qemu-user
                  weston qt6-gtk-platformtheme qt6-translations-l10n
                  clang-format shellcheck time)

# The page (scripts/web.sh): the compiler for the browser, and dpkg-dev, which
# unpacks Debian's sources of GMP and MPFR to build them for it. Its test
# drives Debian's chromium headless.
RC_WEB_PACKAGES=(emscripten cmake make dpkg-dev)
RC_TEST_PACKAGES+=(chromium chromium-driver python3-selenium)

rc_setup_web_packages() {
    rc_install_packages "${RC_WEB_PACKAGES[@]}"
}

# The packages of the arguments that are not installed for this machine's own
# architecture (or for all): a foreign one alone, such as libmpfr-dev:arm64
# for the processor test, does not count.
rc_missing_packages() {
    local missing=() p native
    native=$(dpkg --print-architecture)
    for p in "$@"; do
        dpkg-query -W -f='${Architecture} ${Status}\n' "$p" 2>/dev/null |
            grep -Eq "^($native|all) install ok installed$" ||
            missing+=("$p")
    done
    echo "${missing[@]}"
}

rc_install_packages() {
    local missing
    missing=$(rc_missing_packages "$@")
    [ -n "$missing" ] || return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: $missing"
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing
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

# run.sh: the program alone. A build folder made here leaves the tests and
# the benchmarks out; one that test.sh made keeps them configured, but only
# the program is built.
rc_configure_program() {
    local build=$1
    if [ -f "$build/CMakeCache.txt" ]; then
        cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -Wno-dev >/dev/null
    else
        cmake --preset program -B "$build" >/dev/null
    fi
}

rc_setup_program() {
    rc_install_packages "${RC_RUN_PACKAGES[@]}"
    rc_configure_program build
    cmake --build build -j"$(nproc)" --target rc_program
}

# test.sh: everything, tests and benchmarks included.
rc_setup() {
    rc_install_packages "${RC_RUN_PACKAGES[@]}" "${RC_TEST_PACKAGES[@]}"
    cmake --preset default >/dev/null
    cmake --build --preset default -j"$(nproc)"
}
