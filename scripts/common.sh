# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# Sourced, not run.

MARVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# wine, wine64, wine64-tools: the automation helper for DVD Profiler under Wine (built with winegcc).
MARVANE_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
                  libgtest-dev libbenchmark-dev fonts-liberation qt6-translations-l10n
                  wine wine64 wine64-tools)

marvane_install_missing() {
  local missing=() p
  for p in "${MARVANE_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# marvane_build DIR [cmake options...]
marvane_build() {
  local dir="$1"; shift
  cmake -S "$MARVANE_ROOT" -B "$MARVANE_ROOT/$dir" -G Ninja "$@"
  cmake --build "$MARVANE_ROOT/$dir" -j "$(nproc)"
}
