#!/usr/bin/env bash
# Load test of quillory-content: starts it on a free loopback port with a temporary database, runs
# wrk against a single technique read and a paged index search at 16, 64 and 256 connections, then
# the read again while 200 slow clients trickle their headers a byte a second. Prints requests/s,
# p99 latency and errors (socket errors, time-outs and non-2xx answers).
# Usage: service/bench/run.sh [path/to/quillory-content]
#   BENCH_DURATION (10s), BENCH_CONNECTIONS ("16 64 256"), BENCH_SLOW (200),
#   BENCH_THREADS (the service's own default), BENCH_TECHNIQUE_ID (1)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
service_dir="$(dirname "$here")"
bin="${1:-$service_dir/../build/service-dev/quillory-content}"
duration="${BENCH_DURATION:-10s}"
connection_counts="${BENCH_CONNECTIONS:-16 64 256}"
slow_clients="${BENCH_SLOW:-200}"
technique_id="${BENCH_TECHNIQUE_ID:-1}"

command -v wrk >/dev/null || { echo "bench: wrk is not installed (apt-get install wrk)" >&2; exit 1; }
[ -x "$bin" ] || { echo "bench: no service binary at $bin" >&2; exit 1; }

work="$(mktemp -d)"
pid=""
slow_pid=""
cleanup() {
  if [ -n "$slow_pid" ]; then kill "$slow_pid" 2>/dev/null || true; wait "$slow_pid" 2>/dev/null || true; fi
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

start_service() {
  local seed="$1"
  local threads=()
  [ -n "${BENCH_THREADS:-}" ] && threads=(--threads "$BENCH_THREADS")
  rm -f "$work"/db* "$work/out" "$work/err"
  "$bin" --port 0 --db "$work/db.sqlite" --outbox "$work/outbox" --seed "$seed" \
    "${threads[@]+"${threads[@]}"}" >"$work/out" 2>"$work/err" &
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
hostport="${base#http://}"
echo "quillory-content at $base, seed $seed"

run() {
  local label="$1" connections="$2" path="$3"
  local out rps p99 non2xx socket errors
  out="$(wrk -t2 -c"$connections" -d"$duration" --latency "$base$path")"
  rps="$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")"
  p99="$(awk '$1 == "99%" {print $2}' <<<"$out")"
  non2xx="$(awk '/Non-2xx/ {print $NF}' <<<"$out")"
  socket="$(sed -n 's/^ *Socket errors: //p' <<<"$out")"
  errors="${socket:-none}${non2xx:+; non-2xx $non2xx}"
  printf '%-36s %4s conn %10s req/s   p99 %8s   errors: %s\n' "$label" "$connections" "$rps" \
    "$p99" "$errors"
}

# Slow clients: each connection sends a request header a byte a second and is replaced by a fresh
# one every 8 s, so about $slow_clients stay open however the service treats them.
slow_clients_loop() {
  trap '' PIPE
  local header=$'GET /api/version HTTP/1.1\r\nHost: bench\r\n'
  while true; do
    local fds=()
    for _ in $(seq 1 "$slow_clients"); do
      local fd
      if exec {fd}<>"/dev/tcp/${hostport%:*}/${hostport##*:}" 2>/dev/null; then fds+=("$fd"); fi
    done
    for i in $(seq 0 7); do
      for fd in "${fds[@]}"; do printf '%s' "${header:$i:1}" >&"$fd" 2>/dev/null || true; done
      sleep 1
    done
    for fd in "${fds[@]}"; do exec {fd}>&- 2>/dev/null || true; done
  done
}

echo "wrk: 2 threads, $duration each"
for c in $connection_counts; do
  run "GET /api/techniques/$technique_id" "$c" "/api/techniques/$technique_id"
  run "GET /api/techniques (paged search)" "$c" "/api/techniques?search=the&page=2&limit=20"
done

if [ "$slow_clients" -gt 0 ]; then
  slow_clients_loop &
  slow_pid=$!
  sleep 2
  run "read with $slow_clients slow clients open" 16 "/api/techniques/$technique_id"
  kill "$slow_pid" 2>/dev/null || true
  wait "$slow_pid" 2>/dev/null || true
  slow_pid=""
fi
