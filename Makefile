# make run   install what is missing, build the designer only, start it
# make test  install what is missing, build, run every test
# make bench install what is missing, build, run the benchmarks
# make fuzz  build the fuzz targets (clang, ASan, UBSan) and run each for FUZZ_SECONDS (default 60);
#            FUZZ_TARGETS="bmp font" runs only those (tests/fuzz/README.md)
# make check-sanitize  build everything with ASan and UBSan (clang) and run every test
BUILD_DIR ?= build
BUILD_TYPE ?= Debug
JOBS ?= $(shell nproc)

export CCACHE_DIR ?= $(HOME)/.cache/ccache
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
export CCACHE_MAXSIZE ?= 2G

FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
SANITIZE_DIR ?= build-sanitize
CLANG_CMAKE = -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPEXTA_BUILD_BENCH=OFF \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache

.PHONY: run test bench deps configure build clean fuzz check-sanitize

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The designer alone: tests and benchmarks are built by `make test` and `make bench`.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target pexta
	@$(BUILD_DIR)/designer/pexta

test: build
	@scripts/run-tests $(BUILD_DIR) $(JOBS)

bench: deps
	@cmake -S . -B $(BUILD_DIR)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
	@cmake --build $(BUILD_DIR)-bench -j $(JOBS) --target run_benchmarks

fuzz:
	@scripts/install-deps --sanitizers
	@cmake -S . -B $(FUZZ_DIR) $(CLANG_CMAKE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEXTA_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	@tests/fuzz/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

check-sanitize:
	@scripts/install-deps --sanitizers
	@cmake -S . -B $(SANITIZE_DIR) $(CLANG_CMAKE) -DCMAKE_BUILD_TYPE=Debug -DPEXTA_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  scripts/run-tests $(SANITIZE_DIR) $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(FUZZ_DIR) $(SANITIZE_DIR)
