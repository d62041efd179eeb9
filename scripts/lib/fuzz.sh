# Sourced after bench.sh by scripts/test and scripts/fuzz: the clang tree of
# the fuzz targets (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and one bounded run of a target.

FUZZ="$BUILD/fuzz"

build_fuzz() {
  cmake -S "$ROOT" -B "$FUZZ" -DKARVELO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null &&
    cmake --build "$FUZZ" -j"$(nproc)" >"$FUZZ-build.log" 2>&1 ||
    { tail -40 "$FUZZ-build.log"; return 1; }
}

fuzz_targets() {
  local src
  for src in "$ROOT"/tests/fuzz/*.cpp; do basename "$src" .cpp; done
}

# Runs one target with libFuzzer's options (-max_total_time=S or -runs=N)
# on its committed seeds plus a growing corpus in the build folder. Prints
# one line: inputs, seconds, inputs per second, and any crash's input file.
fuzz_one() {
  local target=$1; shift
  local work="$FUZZ/corpus/$target" log="$FUZZ/$target.log"
  mkdir -p "$work"
  local start=$SECONDS
  # The settings target writes its file through a real temp folder: keep it in memory.
  TMPDIR=/dev/shm "$FUZZ/$target" "$work" "$ROOT/tests/fuzz/corpus/$target" -timeout=10 \
    -artifact_prefix="$FUZZ/crash-$target-" -print_final_stats=1 "$@" >"$log" 2>&1
  local rc=$?
  local runs rate
  runs=$(grep -oP '^stat::number_of_executed_units: *\K[0-9]+' "$log" | tail -1)
  rate=$(grep -oP '^stat::average_exec_per_sec: *\K[0-9]+' "$log" | tail -1)
  echo "$target: ${runs:-?} inputs in $((SECONDS - start)) s, ${rate:-?} exec/s$([ $rc -ne 0 ] && echo ", FAILED (log $log)")"
  [ $rc -ne 0 ] && grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5
  return $rc
}
