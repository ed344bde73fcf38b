#!/bin/bash
# Prints the calls to Excel, the time and the memory of each operation at several sizes.
# Arguments go to Google Benchmark, such as --benchmark_filter=DrawLine.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

install_missing
build release tarvelo_bench
exec "$root/build/release/bench/tarvelo_bench" --benchmark_counters_tabular=true "$@"
