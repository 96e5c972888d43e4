#!/usr/bin/env bash
# Load test of quillory-content: starts it on a free loopback port with a temporary database,
# runs wrk against a single technique read and a paged index search, prints requests/s and p99.
# Usage: service/bench/run.sh [path/to/quillory-content]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
service_dir="$(dirname "$here")"
bin="${1:-$service_dir/../build/service-dev/quillory-content}"
duration="${BENCH_DURATION:-10s}"
connections="${BENCH_CONNECTIONS:-16}"
technique_id="${BENCH_TECHNIQUE_ID:-1}"

command -v wrk >/dev/null || { echo "bench: wrk is not installed (apt-get install wrk)" >&2; exit 1; }
[ -x "$bin" ] || { echo "bench: no service binary at $bin" >&2; exit 1; }

work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

start_service() {
  local seed="$1"
  rm -f "$work"/db* "$work/out" "$work/err"
  "$bin" --port 0 --db "$work/db.sqlite" --outbox "$work/outbox" --seed "$seed" \
    --threads "$((connections + 4))" >"$work/out" 2>"$work/err" &
  pid=$!
  for _ in $(seq 1 100); do
    if grep -q "listening on" "$work/out" 2>/dev/null; then return 0; fi
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; pid=""; return 1; fi
    sleep 0.1
  done
  return 1
}

seed="$service_dir/seed"
if ! ls "$seed"/techniques/*.json >/dev/null 2>&1 || ! start_service "$seed"; then
  if [ -s "$work/err" ]; then
    echo "bench: the seed in $seed was not usable:" >&2
    sed 's/^/  /' "$work/err" >&2
  fi
  seed="$service_dir/tests/fixtures/seed"
  echo "bench: using the test fixture seed instead" >&2
  start_service "$seed" || { cat "$work/err" >&2; exit 1; }
fi
base="$(sed -n 's/^quillory-content listening on //p' "$work/out" | head -n1)"
echo "quillory-content at $base, seed $seed"

run() {
  local label="$1" path="$2"
  local out
  out="$(wrk -t2 -c"$connections" -d"$duration" --latency "$base$path")"
  local rps p99 non2xx
  rps="$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")"
  p99="$(awk '$1 == "99%" {print $2}' <<<"$out")"
  non2xx="$(awk '/Non-2xx/ {print $NF}' <<<"$out")"
  printf '%-34s %10s req/s   p99 %8s%s\n' "$label" "$rps" "$p99" \
    "${non2xx:+   (non-2xx: $non2xx)}"
}

echo "wrk: 2 threads, $connections connections, $duration each"
run "GET /api/techniques/$technique_id" "/api/techniques/$technique_id"
run "GET /api/techniques (paged search)" "/api/techniques?search=the&page=2&limit=20"
