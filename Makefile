# Two commands for a newcomer: `make demo` and `make test`.
# Both install the Debian packages the build needs when run as root.

PACKAGES := build-essential cmake ninja-build pkg-config \
	libfreetype-dev libharfbuzz-dev libfontconfig-dev libpng-dev \
	nlohmann-json3-dev libboost-dev libpugixml-dev zlib1g-dev librsvg2-bin librsvg2-dev \
	libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core \
	qt6-base-dev qt6-multimedia-dev libsndfile1-dev libgl-dev clang-format python3 \
	adwaita-icon-theme tango-icon-theme libwacom-common inkscape-tutorials aisleriot \
	desktop-file-utils qt6-translations-l10n poppler-utils xvfb openbox x11-utils xdotool

JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
COVERAGE_BUILD ?= build-cov
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_TIME ?= 60
FUZZ_TARGETS := svg script preferences interface
FUZZ_PACKAGES := clang libclang-rt-14-dev

.PHONY: all deps check-sources build build-asan test test-fast test-asan demo bench fuzz fuzz-coverage install format clean

all: build

deps:
	@scripts/deps.sh $(PACKAGES)

# Optimised without debug information, and the sanitizer build with line
# tables only: enough for readable reports, and much quicker to build.
$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
		-DOVRETTES_SANITIZE=ON -DOVRETTES_BENCHMARKS=OFF

build-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The layering and clang-format checks of scripts/verifie-sources.sh, before any build.
check-sources: | deps
	scripts/verifie-sources.sh

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# In this order: the source checks take a second, the builds minutes.
test: check-sources test-fast test-asan

# The demo starts from the factory settings, whatever the user's own are.
demo: build
	rm -f $(BUILD)/demo-preferences.json
	$(BUILD)/apps/ovrettes jouer examples/demo.ovr --polices /usr/share/fonts/truetype/dejavu \
		--prefs $(BUILD)/demo-preferences.json --svg demo.svg --json demo.json

# Each fuzz target for FUZZ_TIME seconds, one process, from its seeds in
# fuzz/corpus/; what it learns stays in $(FUZZ_BUILD)/corpus/, what crashes
# it in $(FUZZ_BUILD)/finding-*: such an input goes to fuzz/regressions/.
$(FUZZ_BUILD)/build.ninja: | deps
	@scripts/deps.sh $(FUZZ_PACKAGES)
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DOVRETTES_FUZZ=ON -DOVRETTES_SANITIZE=ON \
		-DOVRETTES_BENCHMARKS=OFF

fuzz: $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t && \
		$(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_TIME) -max_len=65536 \
			-dict=fuzz/dict/$$t.dict -artifact_prefix=$(FUZZ_BUILD)/finding-$$t- \
			$(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

# The lines of each reader that its fuzz corpus reaches (what `make fuzz`
# learned, the seeds and the regressions), by clang's source-based coverage.
COVERED_svg := $(wildcard platform/svg/*.cpp)
COVERED_script := platform/script/Tokenizer.cpp platform/script/Script.cpp
COVERED_preferences := platform/prefs/PreferenceStore.cpp
COVERED_interface := platform/toolkit/InterfaceFile.cpp

$(COVERAGE_BUILD)/build.ninja: | deps
	@scripts/deps.sh $(FUZZ_PACKAGES) llvm
	CC=clang CXX=clang++ cmake -S . -B $(COVERAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1" -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
		-DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" -DOVRETTES_FUZZ=ON \
		-DOVRETTES_BENCHMARKS=OFF

fuzz-coverage: $(COVERAGE_BUILD)/build.ninja
	cmake --build $(COVERAGE_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	$(foreach t,$(FUZZ_TARGETS),\
		LLVM_PROFILE_FILE=$(COVERAGE_BUILD)/$(t).profraw $(COVERAGE_BUILD)/fuzz/fuzz_$(t) -runs=0 \
			$(wildcard $(FUZZ_BUILD)/corpus/$(t) fuzz/corpus/$(t) fuzz/regressions/$(t)) \
			> $(COVERAGE_BUILD)/$(t).log 2>&1 && \
		llvm-profdata merge -sparse $(COVERAGE_BUILD)/$(t).profraw -o $(COVERAGE_BUILD)/$(t).profdata && \
		echo "fuzz_$(t):" && llvm-cov report $(COVERAGE_BUILD)/fuzz/fuzz_$(t) \
			-instr-profile=$(COVERAGE_BUILD)/$(t).profdata $(COVERED_$(t)) &&) true

# The README's table of figures, with the date and the machine.
bench: build
	python3 scripts/bancs.py $(BUILD)

# The prefix is given at install time; DESTDIR, from the environment or the
# command line, stages the installation (cmake --install reads it).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(COVERAGE_BUILD)
