BUILD := build
# Parallel jobs of the build and the tests: every core of the machine unless
# given, as in `make test JOBS=4`.
JOBS ?= $(shell nproc)
# The sources in the house style: git's list (new files too), or outside a git
# checkout (an unpacked archive) every .cpp and .h of the source folders.
SOURCES := $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h' 2>/dev/null \
             || find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \))

.PHONY: run test build bench deps clean format format-check

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/ZRV

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# Runs the benchmark programs one after another and fails, naming them, when
# one misses its target. Not part of CI: timings on a shared machine say
# little.
bench: build
	cmake --build $(BUILD) --target run-benches

# Applies the house style (.clang-format) to every source file, new ones too.
format: deps
	@clang-format -i $(or $(SOURCES),$(error No source file found))

# Fails, naming the files, when a source file is not in the house style.
format-check: deps
	@clang-format --dry-run --Werror $(or $(SOURCES),$(error No source file found)) </dev/null

clean:
	rm -rf $(BUILD)
