# The two commands that matter: `make run` and `make test`. Each installs the
# Debian packages that are missing, configures and builds first.
#
# Every native build is one of CMakePresets.json's presets, each in a folder of
# its own: release (build), asan (build-asan), bench (build-bench), fuzz
# (build-fuzz, clang 14) and package (build-package, which debian/rules
# configures). Our own builds treat every warning as an error; a plain
# configure (a packager's) keeps the warnings but is not stopped by them.

BUILD         := build
ASAN_BUILD    := build-asan
FUZZ_BUILD    := build-fuzz
BENCH_BUILD   := build-bench
BENCH_WIN_NATIVE := build-bench-native
PACKAGE_BUILD := build-package
WEB_BUILD     := build-web
WIN64_BUILD   := build-win64
WIN32_BUILD   := build-win32
FUZZ_SECONDS ?= 60
JOBS         ?= $(shell nproc)

.PHONY: all deps build asan test test-release test-asan run bench fuzz package check-package format \
        check-format clean examples \
        web-deps web-configure test-web-core web serve-web test-web bench-web \
        windows-deps windows windows-packages test-windows bench-windows

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# The example lessons' networks kept in data/examples, which the web edition
# copies (it has no native program to make them): made again from their
# scripts by the release build. The test examples.committed_networks fails
# until they are.
examples: build
	cp $(BUILD)/share/kovira/examples/*.kvr data/examples/

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

test-release: build
	ctest --preset release -j $(JOBS)

# The test preset sets ASAN_OPTIONS and UBSAN_OPTIONS (leaks found, every
# finding fatal).
test-asan: asan
	ctest --preset asan -j $(JOBS)

test: test-release test-asan test-web-core test-web test-windows

# The web edition, built with Debian's Emscripten: Release at -O2, warnings
# as errors, in build-web. It has no preset: emcmake is what sets that build
# up (Emscripten's toolchain file and cache, node to run what it builds),
# which a preset could only copy from one installation's paths; web-configure
# below is its configure step. Its emcc finds its node modules only on
# Debian's node path, and starts fast only with the real python; what it
# builds runs under node without node's own fetch.
WEB_ENV   := NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
NODE      := node --no-experimental-fetch
CMAKE_GEN := -G Ninja
WERROR    := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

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
	  KOVIRA_SHOT=$(CURDIR)/$(WEB_BUILD)/web-page.png bash tests/web/run_page_tests.sh $(NODE)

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

# The Windows programs, cross-built with MinGW-w64 for 64-bit and 32-bit
# Windows (cmake/mingw-w64-*.cmake): Release, statically linked, stripped,
# warnings as errors, with their tests, in build-win64 and build-win32.
windows-deps:
	@bash scripts/install-deps.sh --windows

WIN_CONFIGURE = cmake -S . $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release $(WERROR) -DCMAKE_TOOLCHAIN_FILE
windows: windows-deps
	$(WIN_CONFIGURE)=cmake/mingw-w64-x86_64.cmake -B $(WIN64_BUILD)
	cmake --build $(WIN64_BUILD) -j $(JOBS)
	$(WIN_CONFIGURE)=cmake/mingw-w64-i686.cmake -B $(WIN32_BUILD)
	cmake --build $(WIN32_BUILD) -j $(JOBS)

# The portable zip and the installer of each (packaging/windows):
# build-win64/kovira-VERSION-win64.zip and kovira-VERSION-win64-setup.exe,
# the same for win32.
windows-packages: windows
	cmake --build $(WIN64_BUILD) -j $(JOBS) --target windows_packages
	cmake --build $(WIN32_BUILD) -j $(JOBS) --target windows_packages

# Their tests under Wine (tests/win), each in a Wine prefix of its own; the
# installer's test checks the packages.
test-windows: windows-packages
	ctest --test-dir $(WIN64_BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(WIN32_BUILD) --output-on-failure -j $(JOBS)

# The Windows edition's figures under Wine (bench/win/run_bench.sh): the
# programs' sizes, start to the first window and working set against a bare
# Win32 window program, one question under Wine against native. The native
# question is built at -O2, as the Windows programs are, in a folder of its
# own. Not part of `make test`.
bench-windows: windows
	cmake -S . $(CMAKE_GEN) -B $(BENCH_WIN_NATIVE) -DCMAKE_BUILD_TYPE=Release \
	  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DKOVIRA_BENCH=ON -DBUILD_TESTING=OFF $(WERROR)
	cmake --build $(BENCH_WIN_NATIVE) -j $(JOBS) --target kovira_question_timer
	for build in $(WIN64_BUILD) $(WIN32_BUILD); do \
	  cmake --build $$build -j $(JOBS) --target bench_bare_window bench_window_start_timer \
	    kovira_question_timer || exit 1; \
	done
	bash bench/win/run_bench.sh $(WIN64_BUILD) $(WIN32_BUILD) $(BENCH_WIN_NATIVE)

# libFuzzer with clang 14, AddressSanitizer and UndefinedBehaviorSanitizer:
# each target runs FUZZ_SECONDS from its seed corpus (fuzz/run.sh). Warnings
# are not errors here: clang warns about things that g++ lets pass.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

run: build
	./$(BUILD)/src/app/kovira

# Benchmarks, optimised build (Release, -O3): one question on full networks
# (Google Benchmark), then script throughput against cat.
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./$(BENCH_BUILD)/bench/kovira_bench
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/gui/kovira_gui_bench
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/gui/kovira_layout_bench
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/gui/kovira_picture_follow_bench
	bash bench/startup.sh ./$(BENCH_BUILD)/src/app/kovira ./$(BENCH_BUILD)/bench/kovira_process_timer
	bash bench/throughput.sh ./$(BENCH_BUILD)/src/app/kovira

# The Debian package, built the Debian way (debian/rules: debhelper with
# CMake) from an optimised build (Release, -O3) without the tests, in
# $(PACKAGE_BUILD): $(PACKAGE_BUILD)/kovira_VERSION_ARCH.deb (install it with
# `apt-get install ./kovira_*.deb`). debhelper compiles and links with
# Debian's hardening flags, strips the programs, compresses the manual page
# and the changelog and adds the copyright file. Every build starts afresh.
# dpkg-buildpackage leaves the package, its .buildinfo and .changes beside the
# source folder; they are moved into $(PACKAGE_BUILD). KOVIRA_WERROR makes
# warnings errors here as in our other builds.
DEB_VERSION = $(shell dpkg-parsechangelog -S Version)
DEB_OUTPUT  = $(addprefix ../kovira_$(DEB_VERSION)_$(shell dpkg --print-architecture).,deb buildinfo changes)
package: deps
	KOVIRA_WERROR=ON dpkg-buildpackage -b -us -uc -J$(JOBS)
	mv $(DEB_OUTPUT) $(PACKAGE_BUILD)/

# Builds the package and checks its contents; installs and runs it too when
# asked (scripts/check-package.sh --install) or in CI as root.
check-package:
	bash scripts/check-package.sh $(CHECK_PACKAGE_ARGS)

# Every C++ file in the repo's .clang-format style (clang-format 14): format
# rewrites them, check-format (run in CI) fails on any that differs.
CXX_FILES = $(shell find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -not -path '*/node_modules/*')

format: deps
	clang-format-14 -i $(CXX_FILES)

check-format: deps
	@echo "clang-format-14 --dry-run --Werror: $(words $(CXX_FILES)) C++ files"
	@clang-format-14 --dry-run --Werror $(CXX_FILES)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD) $(WEB_BUILD) \
	  $(WIN64_BUILD) $(WIN32_BUILD) $(BENCH_WIN_NATIVE)
	rm -rf debian/.debhelper debian/kovira debian/files debian/*.substvars debian/*.debhelper.log \
	  debian/debhelper-build-stamp
