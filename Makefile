# The newcomer's commands: make run, make test, make bench.
# Each installs what is missing, configures once and builds incrementally.

JOBS ?= $(shell scripts/jobs)
ARGS ?=

.PHONY: run test bench setup

setup:
	@scripts/setup

# The sanitizer test build compiles without optimisation: a clean build is
# then a third faster, which outweighs the slower test run. Both builds keep
# line tables only (-g1): stack traces still name file and line, and the two
# build folders take far less disk than with full debug information. The test
# build links the layers as shared libraries, once for every test program.
build/test/build.ninja: | setup
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O0" \
	  -DQUENTHAL_SANITIZE=ON -DQUENTHAL_BENCH=OFF -DQUENTHAL_SHARED_LIBS=ON

build/release/build.ninja: | setup
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DQUENTHAL_TESTS=OFF

test: setup build/test/build.ninja
	@scripts/test build/test $(JOBS)

run: setup build/release/build.ninja
	cmake --build build/release --target quenthal -j $(JOBS)
	build/release/quenthal $(ARGS)

bench: setup build/release/build.ninja
	cmake --build build/release -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b || exit 1; done
