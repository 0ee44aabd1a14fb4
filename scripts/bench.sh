#!/usr/bin/env bash
# Runs every benchmark; each prints its figures and `ratio NAME VALUE` lines.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
shopt -s nullglob
for benchmark in "$build"/bench/bench_*; do
  [[ -x "$benchmark" ]] || continue
  echo "== $(basename "$benchmark")"
  "$benchmark"
done
