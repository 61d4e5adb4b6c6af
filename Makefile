# Two commands set everything up on a fresh Debian machine:
#   make run    install what is missing, build, start the window
#   make test   install what is missing, build, run every test headless
BUILD ?= build
WEB_BUILD ?= build-web
JOBS ?= $(shell nproc)
# Compile results are kept outside the clone (ccache), so a fresh clone on a
# machine that built before, CI's included, compiles only what changed.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps configure build wasm web web-serve run test bench bench-web soak sanitize screenshots install package package-check clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(LAUNCHER) -DVORTAN_WEB_BUILD=$(abspath $(WEB_BUILD)) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The core in WebAssembly and its node command, build-web/cli/vortan-render.js.
# Debian's emscripten keeps its system libraries prebuilt in its own cache;
# its JS optimizer needs Debian's node modules whatever node runs it.
export NODE_PATH := $(if $(NODE_PATH),$(NODE_PATH):)/usr/share/nodejs
wasm: deps
	@emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)

# The browser edition: the page with the core module, a folder of static
# files in build-web/site for any web server (web/build.mjs); install-deps
# puts in npm's packages as the lock file names them.
WEB_PORT ?= 8000
web: wasm
	@WEB_BUILD=$(abspath $(WEB_BUILD)) node web/build.mjs

# Service workers and WebAssembly need http(s): file:// will not do.
web-serve: web
	@echo "Serving http://localhost:$(WEB_PORT)/ (Ctrl+C stops)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

run: build
	$(BUILD)/vortan

# With emscripten installed (install-deps puts it in) the WebAssembly command
# and the page are built first, so that their comparisons with the native
# program and the browser tests run too.
test: build
	@if command -v emcmake >/dev/null; then $(MAKE) --no-print-directory web; fi
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; $$b --benchmark_min_time=0.5 || exit 1; done

# The tracer's time per step in WebAssembly (node) against the native build
# (baseline x86-64, one thread), from the same source; then the page in
# headless chromium: a slider drag, the first picture, the site's size.
bench-web: configure web
	@cmake --build $(BUILD) -j $(JOBS) --target web_bench
	@echo "== native"; $(BUILD)/bench/web_bench
	@echo "== WebAssembly"; node $(WEB_BUILD)/bench/web_bench.js
	@echo "== the page"; node bench/web/page_bench.mjs $(WEB_BUILD)/site

# Memory that stays put: 10,000 random window actions in the release build,
# the resident size at the end at most 30 MB above that after the first 1,000.
soak: configure
	@cmake --build $(BUILD) -j $(JOBS) --target window_random_test
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen VORTAN_SOAK=1 VORTAN_RANDOM_STEPS=10000 tests/app/window_random_test

# The core and window tests once more under AddressSanitizer (leaks
# included) and UndefinedBehaviorSanitizer. -O1 with line tables: the
# reports name their lines and the build takes half the time of -O2 -g.
sanitize: deps
	@cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=-O1 -g1" \
	  -DVORTAN_SANITIZE=ON -DVORTAN_BUILD_BENCH=OFF $(LAUNCHER) >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen \
	  UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -L 'core|window'

screenshots: build
	scripts/screenshots

# Installs into /usr/local, or PREFIX=...; DESTDIR=... stages it.
install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

# The Debian package $(BUILD)/vortan_<version>_<arch>.deb.
package: build
	@cmake --build $(BUILD) --target package

# Validates the package, then installs, starts and removes it on this machine.
package-check: package
	BUILD=$(BUILD) scripts/package-check

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(WEB_BUILD)
