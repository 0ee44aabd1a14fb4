# Everything a fresh Debian machine needs: `make run` and `make test` install
# what is missing first.
BUILD      ?= build
BUILD_ASAN ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Where `make install` puts the application: the current user's folders.
PREFIX     ?= $(HOME)/.local

.PHONY: all deps build test test-unit test-sanitized run bench images install uninstall clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test: test-unit test-sanitized

test-unit: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 300

test-sanitized: deps
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DTARVIK_SANITIZE=ON
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=detect_leaks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS) --timeout 600

run: build
	@scripts/run.sh $(BUILD) $(FILES)

bench: build
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	@scripts/bench.sh $(BUILD)

# Redraws the window images in resources/ (commit them afterwards).
images: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target images -j $(JOBS)

# The bundle into $(PREFIX)/lib, its desktop entry into
# $(PREFIX)/share/applications, so file managers offer it under "Open With".
install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	rm -rf "$(PREFIX)/lib/TarvikHUD.app" "$(PREFIX)/share/applications/TarvikHUD.desktop"
	-command -v update-desktop-database >/dev/null && update-desktop-database "$(PREFIX)/share/applications"

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
