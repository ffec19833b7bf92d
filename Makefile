# The two commands that matter: `make run` and `make test`. Each installs the
# Debian packages that are missing, configures and builds first.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: all deps build asan test test-release test-asan run bench fuzz package check-package format clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DKOVIRA_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-release: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test: test-release test-asan

# libFuzzer with clang 14, AddressSanitizer and UndefinedBehaviorSanitizer:
# each target runs FUZZ_SECONDS from its seed corpus (fuzz/run.sh).
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++-14 -DKOVIRA_FUZZ=ON -DKOVIRA_TESTS=OFF -DKOVIRA_WERROR=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_loader fuzz_typed_lines fuzz_dot_plain
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

run: build
	./$(BUILD)/src/app/kovira

# Benchmarks, optimised build: one question on full networks (Google
# Benchmark), then script throughput against cat. (-O2: g++ 12 at -O3 gives
# false -Wrestrict warnings inside std::string.)
bench: deps
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DKOVIRA_BENCH=ON -DKOVIRA_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./$(BENCH_BUILD)/bench/kovira_bench
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/gui/kovira_gui_bench
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/gui/kovira_layout_bench
	bash bench/startup.sh ./$(BENCH_BUILD)/src/app/kovira ./$(BENCH_BUILD)/bench/kovira_process_timer
	bash bench/throughput.sh ./$(BENCH_BUILD)/src/app/kovira

# The Debian package, from an optimised build without the tests:
# $(PACKAGE_BUILD)/kovira_VERSION_ARCH.deb (install it with
# `apt-get install ./kovira_*.deb`). -O2 as for bench.
package: deps
	cmake -S . -B $(PACKAGE_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DKOVIRA_TESTS=OFF
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

# Builds the package and checks its contents; installs and runs it too when
# asked (scripts/check-package.sh --install) or in CI as root.
check-package:
	bash scripts/check-package.sh $(CHECK_PACKAGE_ARGS)

format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD)
