#!/usr/bin/env bash
# Starts the content service (when built) and the application; under a virtual display when
# there is no display to show it on.
set -euo pipefail
cd "$(dirname "$0")/.."

APP=build/cmake/quillory
SERVICE=build/cmake/service/quillory-content
IDENTIFIER=app.quillory.desktop
DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}
PORT=${QUILLORY_CONTENT_PORT:-8787}

pids=()
cleanup() {
  for pid in "${pids[@]+"${pids[@]}"}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  for n in $(seq 99 -1 50); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  echo "No display found: started a virtual display (Xvfb) on $DISPLAY."
  echo "Take a screenshot with:  DISPLAY=$DISPLAY import -window root quillory.png"
fi

if [ -x "$SERVICE" ]; then
  if curl -fsS "http://127.0.0.1:$PORT/api/version" >/dev/null 2>&1; then
    echo "The content service is already answering on 127.0.0.1:$PORT."
  else
    mkdir -p "$DATA_HOME/$IDENTIFIER"
    "$SERVICE" --host 127.0.0.1 --port "$PORT" \
      --db "$DATA_HOME/$IDENTIFIER/content.sqlite" \
      --outbox "$DATA_HOME/$IDENTIFIER/outbox" --seed service/seed &
    pids+=($!)
    for _ in $(seq 50); do
      curl -fsS "http://127.0.0.1:$PORT/api/version" >/dev/null 2>&1 && break
      sleep 0.1
    done
    echo "Content service: http://127.0.0.1:$PORT (mail goes to $DATA_HOME/$IDENTIFIER/outbox)"
  fi
fi

QUILLORY_CONTENT_URL="http://127.0.0.1:$PORT" "$APP" "$@"
