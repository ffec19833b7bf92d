# The two commands that matter: `make run` and `make test`. Each installs the
# Debian packages that are missing, configures and builds first.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
WEB_BUILD  ?= build-web
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja
# Our own builds treat every warning as an error; a plain configure (a
# packager's) keeps the warnings but is not stopped by them.
WERROR     := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

.PHONY: all deps build asan test test-release test-asan run bench fuzz package check-package format clean \
        web-deps web-configure test-web-core web serve-web test-web bench-web

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DKOVIRA_SANITIZE=ON $(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-release: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test: test-release test-asan test-web-core test-web

# The web edition, built with Debian's Emscripten. Its emcc finds its node
# modules only on Debian's node path, and starts fast only with the real
# python; what it builds runs under node without node's own fetch.
WEB_ENV := NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
NODE    := node --no-experimental-fetch

web-deps:
	@bash scripts/install-deps.sh --web

web-configure: web-deps
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_FLAGS_RELEASE=-O2 $(WERROR)

# The static site: build-web/site holds everything a web server needs.
web: web-configure
	cd src/web/graphviz && npm ci
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target web_site
	@echo "The web edition is in $(WEB_BUILD)/site"

# Serves the site on this machine only.
WEB_PORT ?= 8080
serve-web: web
	@echo "Kovira's web edition: http://127.0.0.1:$(WEB_PORT)/"
	cd $(WEB_BUILD)/site && python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

# The page end to end in headless Chromium (puppeteer-core, pinned by
# tests/web/package-lock.json), against the native program for the same lines.
# A screenshot of the page is kept in $(WEB_BUILD)/web-page.png.
test-web: web build
	cd tests/web && npm ci
	KOVIRA_SITE=$(CURDIR)/$(WEB_BUILD)/site KOVIRA_NATIVE=$(CURDIR)/$(BUILD)/src/app/kovira \
	  KOVIRA_SHOT=$(CURDIR)/$(WEB_BUILD)/web-page.png $(NODE) tests/web/run_tests.mjs

# The web edition's figures: page load to first answer, sizes, time of a
# question in the page against the native program (bench/web).
bench-web: web build
	cd tests/web && npm ci
	KOVIRA_SITE=$(CURDIR)/$(WEB_BUILD)/site KOVIRA_NATIVE=$(CURDIR)/$(BUILD)/src/app/kovira \
	  $(NODE) bench/web/run_bench.mjs

# The core's unit tests, built with Emscripten and run under node.
test-web-core: web-configure
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target core_tests_node
	ctest --test-dir $(WEB_BUILD) --output-on-failure

# libFuzzer with clang 14, AddressSanitizer and UndefinedBehaviorSanitizer:
# each target runs FUZZ_SECONDS from its seed corpus (fuzz/run.sh). Warnings
# are not errors here: clang warns about things that g++ lets pass.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++-14 -DKOVIRA_FUZZ=ON -DBUILD_TESTING=OFF \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_loader fuzz_typed_lines fuzz_dot_plain
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

run: build
	./$(BUILD)/src/app/kovira

# Benchmarks, optimised build (Release, -O3): one question on full networks
# (Google Benchmark), then script throughput against cat.
bench: deps
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release $(WERROR) \
	  -DKOVIRA_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./$(BENCH_BUILD)/bench/kovira_bench
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/gui/kovira_gui_bench
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/gui/kovira_layout_bench
	bash bench/startup.sh ./$(BENCH_BUILD)/src/app/kovira ./$(BENCH_BUILD)/bench/kovira_process_timer
	bash bench/throughput.sh ./$(BENCH_BUILD)/src/app/kovira

# The Debian package, from an optimised build (Release, -O3) without the tests:
# $(PACKAGE_BUILD)/kovira_VERSION_ARCH.deb (install it with
# `apt-get install ./kovira_*.deb`). Compiled and linked with Debian's
# hardening flags from dpkg-buildflags (fortified functions, stack protector,
# read-only relocations bound at start), every program position independent.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	cmake -S . -B $(PACKAGE_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release $(WERROR) \
	  -DBUILD_TESTING=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
	  "-DCMAKE_CXX_FLAGS=$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$($(DEB_FLAGS) LDFLAGS)" \
	  "-DCMAKE_SHARED_LINKER_FLAGS=$$($(DEB_FLAGS) LDFLAGS)" \
	  "-DCMAKE_MODULE_LINKER_FLAGS=$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

# Builds the package and checks its contents; installs and runs it too when
# asked (scripts/check-package.sh --install) or in CI as root.
check-package:
	bash scripts/check-package.sh $(CHECK_PACKAGE_ARGS)

format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD) $(WEB_BUILD)
