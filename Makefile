# Quick start: `make run` builds and starts the tool, `make test` builds and runs every test.
# Both first install the Debian packages that are missing.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE_DIR := build/release
TEST_DIR := build/test
RUN_DIR := run

.PHONY: run test build build-test deps clean

deps:
	@sh tools/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPANELCONFIG_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
		echo "panelconfig needs a display: run it from a desktop session, or set DISPLAY (for example DISPLAY=:0 make run)."; \
		exit 1; \
	fi
	mkdir -p $(RUN_DIR)
	cd $(RUN_DIR) && ../$(RELEASE_DIR)/bin/panelconfig

build-test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DPANELCONFIG_SANITIZE=ON -DPANELCONFIG_TESTS=ON -DPANELCONFIG_SHARED=ON
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
