# Sourced by scripts/test and scripts/run: the build trees, the private Wine
# prefix and a virtual display, each stopped by its own process id.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD="${KARVELO_BUILD_DIR:-$ROOT/build}"  # one tree per developer working side by side
# The shipped program is the i686 build. These machines' kernels refuse
# 32-bit processes, so 32-bit Wine cannot start here: the tests run the
# x86_64 build of the same tree under 64-bit Wine.
export WINEPREFIX="$BUILD/wineprefix"
export WINEARCH=win64
export KARVELO_WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
BENCH_PIDS=()

build_trees() {
  cmake -S "$ROOT" -B "$BUILD/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$BUILD/native" -j"$(nproc)" >"$BUILD/native-build.log" 2>&1 ||
    { tail -40 "$BUILD/native-build.log"; return 1; }
  local arch
  for arch in i686 x86_64; do
    cmake -S "$ROOT" -B "$BUILD/win-$arch" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-$arch.cmake" \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$BUILD/win-$arch" -j"$(nproc)" >"$BUILD/win-$arch-build.log" 2>&1 ||
      { tail -40 "$BUILD/win-$arch-build.log"; return 1; }
  done
}

# A 32-bit prefix with the fonts that title bars and dialogs need.
make_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    "$KARVELO_WINE" wineboot -i >/dev/null 2>&1
    "$WINESERVER" -w
  fi
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  for f in marlett.ttf tahoma.ttf tahomabd.ttf ms_sans_serif.ttf small_fonts.ttf; do
    [ -f "$fonts/$f" ] || cp "/usr/share/wine/fonts/$f" "$fonts/" 2>/dev/null || true
  done
}

# Starts Xvfb and openbox on the first free display number.
start_display() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  BENCH_PIDS+=($!)
  export DISPLAY=":$n"
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  BENCH_PIDS+=($!)
  sleep 0.5
}

# Stops the Wine server of our prefix, then what start_display started.
stop_bench() {
  "$WINESERVER" -k >/dev/null 2>&1 || true
  local pid
  for pid in "${BENCH_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${BENCH_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  BENCH_PIDS=()
}
