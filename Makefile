# make play     builds the game and starts it; ARGS are handed to it
# make test     runs every test under the sanitizers, and the release game in a real window
# make bench    prints each budget beside its measured figure, and fails when one is missed;
#               with BASE=<commit>, times this build against that commit in turns
# make stages   deals the stages anew, into content/master
# make format   formats the source

SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp')
JOBS ?= $(shell nproc)

.PHONY: play test bench stages format lint release test-packages
.NOTPARALLEL:

play: release
	build/release/pellow $(ARGS)

test: test-packages lint release
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $(JOBS); status=$$?; scripts/why-skipped build/sanitize; exit $$status

bench: test-packages release
ifdef BASE
	cmake --build --preset release --target pellow_bench
	scripts/bench-against $(BASE)
else
	cmake --build --preset release --target bench
endif

stages: release
	cmake --build --preset release --target pellow_deal
	build/release/pellow_deal content/master --curve docs/curve.svg

release:
	@scripts/install-packages play
	cmake --preset release
	cmake --build --preset release

lint:
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/check-includes

format:
	@clang-format -i $(SOURCES)

test-packages:
	@scripts/install-packages play test
