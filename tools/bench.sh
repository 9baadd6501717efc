#!/usr/bin/env bash
# Installs what is missing, builds a Release tree with the benchmarks into build-bench/ (or
# $BENCH_BUILD_DIR), runs them with repetitions so that medians are shown, and measures the
# command line's peak memory for the longest run next to the size of its report. Arguments are
# passed on to both benchmark programs (e.g. --benchmark_filter=32767).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${BENCH_BUILD_DIR:-$root/build-bench}"
repetitions="${BENCH_REPETITIONS:-5}"

bash "$root/tools/install-deps.sh"
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DWEATHERGEN_BUILD_BENCH=ON
targets=(bundled_database generate_bench weathergen-cli)
with_ui=false
if grep -q '^WEATHERGEN_BUILD_UI:BOOL=ON' "$build_dir/CMakeCache.txt"; then
  with_ui=true
  targets+=(window_bench)
fi
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]}"

bench_args=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true "$@")
echo "== Generate runs on the bundled database"
"$build_dir/bench/generate_bench" "${bench_args[@]}"
if $with_ui; then
  echo "== The window's report box, offscreen"
  "$build_dir/bench/window_bench" "${bench_args[@]}"
fi

echo "== Peak memory of weathergen-cli for 32767 days (limit: 64 MiB + 3 x report size)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The command line's default terrain (the list's fourth) and the two with rules of their own.
for terrain in "" Mountains "At Sea"; do
  for month in 1 7; do
    args=(--database "$build_dir/VRD_Wthr.mdb" --month "$month" --days 32767 --seed 1234567)
    [ -n "$terrain" ] && args+=(--terrain "$terrain")
    /usr/bin/time -v -o "$scratch/time.txt" "$build_dir/cli/weathergen-cli" "${args[@]}" \
      >"$scratch/report.txt"
    peak_kib="$(awk -F': ' '/Maximum resident set size/ {print $2}' "$scratch/time.txt")"
    report_bytes="$(stat -c %s "$scratch/report.txt")"
    limit_kib=$(( 64 * 1024 + 3 * report_bytes / 1024 ))
    verdict="within"
    [ "$peak_kib" -le "$limit_kib" ] || verdict="OVER"
    printf '%-10s month %2s: peak %7d KiB, report %9d bytes, limit %7d KiB: %s\n' \
      "${terrain:-(default)}" "$month" "$peak_kib" "$report_bytes" "$limit_kib" "$verdict"
  done
done
