# The two commands of the README: `make demo` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build demo disc install system-root test test-asan fuzz bench windows test-windows demo-windows clean

deps:
	@scripts/install-deps

PREFIX ?= /usr/local
# WERROR=ON turns compiler warnings into errors, as CI builds.
WERROR ?= OFF
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMENDRIX_WERROR=$(WERROR)

$(BUILD)/CMakeCache.txt:
	$(CONFIGURE)

# The program alone; `make test` builds the test suite too.
build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target mendrix

demo: build
	@scripts/run-demo $(BUILD)/mendrix demo/mendrix.ini

disc: build
	@scripts/make-disc -p $(BUILD)/mendrix demo $(BUILD)/mendrix-demo.iso

# The program is configured for the prefix it is installed to: the About
# box's links point at the README installed there.
install: deps
	$(CONFIGURE) -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(BUILD) -j $(JOBS) --target mendrix mendrix_manual
	cmake --install $(BUILD)

# The bare Debian system the disc image is tried on, built once per machine
# (as root; without root its test is skipped).
system-root: deps
	@if [ "$$(id -u)" -eq 0 ]; then tests/support/minimal-root path >/dev/null || echo "warning: no bare system for the disc image test" >&2; fi

test: deps $(BUILD)/CMakeCache.txt system-root
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE wine

# build-win32/mendrix.exe (i686) and build-win64/mendrix.exe (x86_64),
# cross-built with mingw-w64 and statically linked.
windows: deps
	JOBS=$(JOBS) scripts/build-windows mendrix

# The ring-1 unit tests built for Windows and the end-to-end tests of
# mendrix.exe, all under Wine on a prefix of their own.
test-windows: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target mendrix test_wine
	JOBS=$(JOBS) scripts/build-windows all
	scripts/with-wine scripts/run-windows-tests $(BUILD) $(JOBS)

# A screenshot of the demo disc's menu under Wine, saved as demo-windows.png.
demo-windows: windows
	scripts/with-wine scripts/shoot-demo-windows build-win32/mendrix.exe demo/mendrix.ini demo-windows.png

test-asan: deps system-root
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DMENDRIX_SANITIZE=ON -DMENDRIX_WERROR=$(WERROR)
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -LE wine

fuzz: deps
	JOBS=$(JOBS) scripts/run-fuzz $(or $(SECONDS_PER_TARGET),60)

# Start-up, hover and memory of the menu against minimal programs, on a warm
# page cache, from slow media and for growing discs; ROUNDS=n, BENCH_ARGS=...
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMENDRIX_BENCH=ON -DMENDRIX_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	build-bench/bench/mendrix-bench --rounds $(or $(ROUNDS),7) $(BENCH_ARGS)

clean:
	rm -rf $(BUILD) $(BUILD)-asan build-fuzz build-bench build-win32 build-win64 build-deps
