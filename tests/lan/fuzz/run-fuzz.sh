#!/usr/bin/env bash
# run-fuzz.sh FUZZER SEEDS WORKDIR SECONDS: fuzzes from a fresh copy of the seeds (the corpus grows in
# WORKDIR, never in the source tree); a finding is written to WORKDIR and fails the run.
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
rm -rf "$work"
mkdir -p "$work/corpus"
cp "$seeds"/* "$work/corpus/"
cd "$work"
# A small quarantine: freed blocks come back soon, so a run does not touch fresh pages at every input
# (use-after-free is still caught within the last 16 MiB freed).
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16
exec "$fuzzer" "$work/corpus" -max_total_time="$seconds" -rss_limit_mb=512 -timeout=10 \
  -artifact_prefix="$work/" -print_final_stats=1
