# The two commands of the README: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
.PHONY: setup run test bench fuzz build-dev build-release package clean web serve web-bench
FUZZ_SECONDS ?= 60

setup:
	@bash scripts/setup-deps

build-release: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

build-dev: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)

run: build-release
	@if [ -x build/release/hatchmath ]; then build/release/hatchmath; \
	else build/release/hatchmath-cli course --types AdditionLessThan5,SubtractionLessThan5 --seed 1 | head -n 10; fi

test: build-dev web
	@ASAN_OPTIONS=$${ASAN_OPTIONS:-detect_leaks=1} ctest --preset dev -j $(JOBS)

bench: build-release
	@build/release/bench/hatchmath_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# The browser build in build/web (its icons are drawn by the dev build's hatchmath-cli), and a
# server for it on localhost (PORT, default 8080).
PORT ?= 8080
web: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) --target hatchmath-cli
	@NODE_PATH=/usr/share/nodejs cmake --preset web >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build --preset web -j $(JOBS)

serve: web
	@node web/serve.mjs build/web $(PORT)

# The browser build's figures: bundle size, first frame cold and warm, a busy play's frame time.
web-bench: web
	@node web/bench.mjs

# Every loader's fuzz target for FUZZ_SECONDS each, from its corpus and the shipped data; fails on
# any finding (written to build/fuzz/findings/).
fuzz: setup
	@CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHATCHMATH_FUZZ=ON \
		-DHATCHMATH_SANITIZE=ON -DHATCHMATH_BUILD_TESTS=OFF -DHATCHMATH_BUILD_BENCH=OFF >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target hatchmath_fuzz
	@bash scripts/run-fuzz build/fuzz $(FUZZ_SECONDS)

# The Debian package, build/package/hatchmath_VERSION_ARCH.deb, checked by lintian.
package: setup
	@cmake --preset package >/dev/null
	@cmake --build --preset package -j $(JOBS)
	@cd build/package && cpack -G DEB
	@lintian --fail-on error build/package/hatchmath_*.deb

clean:
	@rm -rf build
