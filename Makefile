# Thin wrapper around the CMake presets, so that a fresh Debian machine needs
# only `make run` or `make test`. The program itself needs only CMake and a
# C++17 compiler; the test tools are installed by `make test` alone.

.PHONY: all release run test bench fuzz install deb deb-check clean

PREFIX ?= /usr/local
PLAY_DIR := build/release/play

all: release

release:
	@./tools/install-deps build
	cmake --preset release
	cmake --build --preset release -j 2

# Plays in a folder of the build tree that holds the example puzzle as
# somtest.txt, so pressing Enter at the prompt solves it.
run: release
	@mkdir -p $(PLAY_DIR)
	@test -e $(PLAY_DIR)/somtest.txt || cp examples/somtest.txt $(PLAY_DIR)/somtest.txt
	cd $(PLAY_DIR) && ../lettercross

test:
	@./tools/install-deps test
	cmake --preset test
	cmake --build --preset test -j 2
	ctest --preset test

bench:
	@./tools/install-deps bench
	cmake --preset bench
	cmake --build --preset bench -j 2
	./build/bench/lettercross_bench
	./build/bench/paired_runs -n 200 -d /dev/shm -p examples/somtest.txt \
		build/bench/lettercross build/bench/dialogue_io_only

# Runs every fuzzer for FUZZ_SECONDS on its seed corpus, after replaying the
# inputs that once found a fault.
FUZZ_SECONDS ?= 60
fuzz:
	@./tools/install-deps fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j 2
	./tools/run-fuzzers build/fuzz $(FUZZ_SECONDS)

install: release
	cmake --install build/release --prefix $(PREFIX)

# A Debian package of the release build (CPack), and its check: the
# contents unpacked with dpkg -x, the packaged binary run, lintian.
deb:
	@./tools/install-deps build
	cmake --preset deb
	cmake --build --preset deb -j 2
	cd build/deb && cpack -G DEB

deb-check: deb
	@./tools/install-deps deb
	./tools/check-deb build/deb/lettercross_*.deb

clean:
	rm -rf build
