#!/usr/bin/env bash
# Benchmarks: prints figures for each part of the system; asserts nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== Desktop host =="
npx vite-node e2e/bench/startup.bench.ts

echo
echo "== Planner with a long project =="
npx vite-node e2e/bench/planner.bench.ts

echo
echo "== Working storage with a long project =="
npx vite-node e2e/bench/persistence.bench.ts

echo
echo "== Opening a long document =="
npx vite-node e2e/bench/opening.bench.ts

echo
echo "== Project model =="
npx vite-node ui/planner/model/bench/model.bench.ts

echo
echo "== Stack Mode drops =="
npx vite-node ui/planner/board/logic/bench/drop.bench.ts

echo
echo "== Stack Mode in the application =="
npx vite-node e2e/bench/stack.bench.ts

echo
echo "== Probe search =="
npx vite-node ui/planner/board/probe/bench/probe.bench.ts

echo
echo "== Technique library in the application =="
npx vite-node e2e/bench/library.bench.ts

if [ -x service/bench/run.sh ] && [ -x build/cmake/service/quillory-content ]; then
  echo
  echo "== Content service =="
  service/bench/run.sh build/cmake/service/quillory-content
fi
