# Quillory's front door: `make run` starts the application, `make test` runs every test.
# Both install what is missing (Debian packages, npm packages from the lock file) and build.

SHELL := /bin/bash
BUILD := build
CMAKE_BUILD := $(BUILD)/cmake
PACK := $(BUILD)/assets.qpak
PACK_EXTRA := $(BUILD)/pack-extra
JOBS ?= 2

.PHONY: all run test bench deps npm ui pack native check unit e2e ctest clean

all: native

deps:
	@./tools/ensure-debs.sh

# npm packages exactly as the lock file says; reinstalled only when the lock file changes.
node_modules/.installed: package-lock.json | deps
	npm ci --no-audit --no-fund
	@touch $@

npm: deps node_modules/.installed

ui: npm
	npx vite build --config ui/vite.config.ts --logLevel warn

# The interface, the shared assets and the spelling dictionaries, packed for embedding.
pack: ui
	@mkdir -p $(PACK_EXTRA)/dictionaries
	@for lang in en_GB en_US; do for ext in aff dic; do \
	  cmp -s /usr/share/hunspell/$$lang.$$ext $(PACK_EXTRA)/dictionaries/$$lang.$$ext || \
	    cp /usr/share/hunspell/$$lang.$$ext $(PACK_EXTRA)/dictionaries/$$lang.$$ext; \
	done; done
	node tools/pack-assets.mjs $(PACK) $(BUILD)/ui-dist assets/icons=icons $(PACK_EXTRA)

$(CMAKE_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(CMAKE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DQUILLORY_ASSET_PACK=$(abspath $(PACK))

native: pack $(CMAKE_BUILD)/CMakeCache.txt
	cmake --build $(CMAKE_BUILD) -j$(JOBS)

run: native
	@./tools/run.sh

# Static checks. The C++ sources must be laid out as .clang-format says: `clang-format -i` on a
# file puts it right.
check: npm
	find host service -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | \
	  xargs -0 clang-format --dry-run --Werror
	npx tsc -p tsconfig.json --noEmit
	npx eslint ui e2e
	npx prettier --check ui e2e --log-level warn

unit: npm
	npx vitest run --config ui/vite.config.ts

ctest: native
	ctest --test-dir $(CMAKE_BUILD) --output-on-failure -j$(JOBS)

e2e: native
	npx vitest run --config e2e/vitest.config.ts

test: check ctest unit e2e
	@echo "All tests passed."

bench: native
	@./tools/bench.sh

clean:
	rm -rf $(BUILD)
