#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each for a bounded time from the fixtures.
# Fails on any crash, leak, time-out or memory over the limit; prints each target's execution count.
# MARVANE_FUZZ_SECONDS sets the time per target (60), MARVANE_JOBS the build's parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${MARVANE_FUZZ_SECONDS:-60}"
jobs="${MARVANE_JOBS:-$(nproc)}"
compiler="$(command -v clang++ || command -v clang++-14 || true)"
if [ -z "$compiler" ]; then
  echo "fuzz: clang++ is missing" >&2
  exit 1
fi

cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$compiler" -DMARVANE_FUZZ=ON -DMARVANE_BENCH=OFF >/dev/null
cmake --build "$root/build-fuzz" --target marvane_fuzzers -j "$jobs"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# A small quarantine, so that the memory limit measures the targets rather than the sanitizer's own keep.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16:malloc_context_size=5"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1"
declare -A seeds=(
  [import_xml]="$root/tests/fixtures"
  [attribute_reader]="$root/tests/fixtures"
  [inifile]="$root/fuzz/seeds/inifile"
  [settings_store]="$root/fuzz/seeds/settings_store"
  [codepage]="$root/tests/fixtures"
)
failed=()
summary=()
for target in import_xml attribute_reader inifile settings_store codepage; do
  corpus="$work/$target"
  mkdir -p "$corpus" "$work/$target-crashes"
  find "${seeds[$target]}" -type f -exec cp {} "$corpus/" \;
  echo "fuzz: $target for ${seconds}s"
  status=0
  "$root/build-fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=768 \
    -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$work/$target-crashes/" \
    "$corpus" >"$work/$target.log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log" | tail -1)"
  summary+=("$(printf '%-18s %12s executions  exit %s' "$target" "${runs:-?}" "$status")")
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    echo "fuzz: $target FAILED; the end of its log:" >&2
    tail -60 "$work/$target.log" >&2
    for artifact in "$work/$target-crashes"/*; do
      [ -e "$artifact" ] && { echo "input ($artifact):"; head -c 2000 "$artifact" | od -c | head -40; } >&2
    done
  fi
done

echo "fuzz: executions per target"
printf '  %s\n' "${summary[@]}"
grep '^stat::' "$work"/*.log | sed "s#^$work/#  #; s#\.log:# #" || true
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
