#!/usr/bin/env bash
# The whole run of a test program and each test's entry from it (gtest_whole_run.py,
# gtest_one_result.sh), on stand-in programs that print as GoogleTest does: each test's verdict
# comes out as its own run's would, a failure names itself, and a program ended in a way no failing
# test accounts for fails the whole run.
#   gtest_whole_run_test.sh CMAKE_DIR
set -uo pipefail
dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bad=0

# A stand-in program: prints its lines, then ends with the given status.
program() {
  local name=$1 status=$2 lines=$3
  printf '#!/usr/bin/env bash\ncat <<'"'"'OUT'"'"'\n%s\nOUT\nexit %s\n' "$lines" "$status" >"$work/$name"
  chmod +x "$work/$name"
}

program mixed 1 '[==========] Running 4 tests from 2 test suites.
[ RUN      ] Suite.Passes
a line the test printed
[       OK ] Suite.Passes (0 ms)
[ RUN      ] Suite.Fails
here.cpp:3: Failure
Expected equality of these values
[  FAILED  ] Suite.Fails (1 ms)
[ RUN      ] Suite.Skips
[  SKIPPED ] Suite.Skips (0 ms)
[ RUN      ] Inst/Param.Case/0
[  FAILED  ] Inst/Param.Case/0, where GetParam() = "x" (0 ms)
[==========] 4 tests from 2 test suites ran. (1 ms total)
[  PASSED  ] 1 test.
[  FAILED  ] 2 tests, listed below:
[  FAILED  ] Suite.Fails
[  FAILED  ] Inst/Param.Case/0, where GetParam() = "x"'
program crashed 134 '[ RUN      ] Suite.Passes
[       OK ] Suite.Passes (0 ms)
[ RUN      ] Suite.Crashes
AddressSanitizer: heap-use-after-free'
program leaked 23 '[ RUN      ] Suite.Passes
[       OK ] Suite.Passes (0 ms)
[==========] 1 test from 1 test suite ran. (0 ms total)
[  PASSED  ] 1 test.
LeakSanitizer: detected memory leaks'
program clean 0 '[ RUN      ] Suite.Passes
[       OK ] Suite.Passes (0 ms)
[==========] 1 test from 1 test suite ran. (0 ms total)
[  PASSED  ] 1 test.'

# program | status of its whole run | test | status of the test's entry | a line the entry shows
cases=(
  "mixed|0|Suite.Passes|0|a line the test printed"
  "mixed|0|Suite.Fails|1|here.cpp:3: Failure"
  "mixed|0|Suite.Skips|0|[  SKIPPED ] Suite.Skips (0 ms)"
  "mixed|0|Inst/Param.Case/0|1|[  FAILED  ] Inst/Param.Case/0, where GetParam() = \"x\" (0 ms)"
  "crashed|1|||"
  "leaked|1|||"
  "clean|0|Suite.Passes|0|[       OK ] Suite.Passes (0 ms)"
)
for c in "${cases[@]}"; do
  IFS='|' read -r prog want_run test want_status want_line <<<"$c"
  python3 "$dir/gtest_whole_run.py" "$work/$prog" >"$work/run.out" 2>&1
  st=$?
  [ "$st" = "$want_run" ] || { echo "$prog: the whole run ended $st, wanted $want_run"; cat "$work/run.out"; bad=1; }
  [ -n "$test" ] || continue
  out=$("$dir/gtest_one_result.sh" "$work/$prog" "--gtest_filter=$test" --gtest_also_run_disabled_tests)
  st=$?
  [ "$st" = "$want_status" ] || { echo "$prog $test: ended $st, wanted $want_status"; bad=1; }
  grep -qxF -- "$want_line" <<<"$out" || { echo "$prog $test: no line '$want_line' in:"; echo "$out"; bad=1; }
  [ "$(grep -c '^\[ RUN      \]' <<<"$out")" = 1 ] || { echo "$prog $test: not its own lines alone:"; echo "$out"; bad=1; }
done

# A program rebuilt after its whole run: the test runs on its own, not from the old results.
python3 "$dir/gtest_whole_run.py" "$work/mixed" >/dev/null
program mixed 0 'run alone'
touch -d '+1 second' "$work/mixed"
out=$("$dir/gtest_one_result.sh" "$work/mixed" --gtest_filter=Suite.Fails)
st=$?
[ "$st" = 0 ] && [ "$out" = "run alone" ] || { echo "a rebuilt program's test was read from the old results: $out"; bad=1; }
# A program run in parts side by side (PART PARTS): each part's tests keep their entries, a test of
# a part that crashed runs on its own, and a part past the count is refused.
# parted NAME SECOND: prints its part of two tests as GoogleTest shares them out, the second test's
# lines being SECOND; run alone (no part asked) it says so.
parted() {
  cat >"$work/$1" <<OUT
#!/usr/bin/env bash
[ "\${GTEST_TOTAL_SHARDS:-}" = 2 ] || { echo "run alone"; exit 0; }
if [ "\$GTEST_SHARD_INDEX" = 0 ]; then
  printf '%s\n' '[ RUN      ] Suite.First' 'the first part' '[       OK ] Suite.First (0 ms)' '[  PASSED  ] 1 test.'
  exit 0
fi
$2
OUT
  chmod +x "$work/$1"
}
parted halves "printf '%s\\n' '[ RUN      ] Suite.Second' 'there.cpp:9: Failure' '[  FAILED  ] Suite.Second (0 ms)' '[  FAILED  ] 1 test.'; exit 1"
parted halfcrash "printf '%s\\n' '[ RUN      ] Suite.Second' 'AddressSanitizer: SEGV'; exit 134"
# program | part | status of the part's run | test | status of the test's entry | the entry's first line
parts=(
  "halves|1|0|Suite.First|0|[ RUN      ] Suite.First"
  "halves|2|0|Suite.Second|1|[ RUN      ] Suite.Second"
  "halves|2|0|Suite.First|0|[ RUN      ] Suite.First"
  "halfcrash|1|0|Suite.First|0|[ RUN      ] Suite.First"
  "halfcrash|2|1|Suite.Second|0|run alone"
)
for c in "${parts[@]}"; do
  IFS='|' read -r prog part want_run test want_status want_line <<<"$c"
  python3 "$dir/gtest_whole_run.py" "$work/$prog" "$part" 2 >"$work/run.out" 2>&1
  st=$?
  [ "$st" = "$want_run" ] || { echo "$prog part $part: the run ended $st, wanted $want_run"; cat "$work/run.out"; bad=1; }
  out=$("$dir/gtest_one_result.sh" "$work/$prog" "--gtest_filter=$test")
  st=$?
  [ "$st" = "$want_status" ] || { echo "$prog part $part, $test: ended $st, wanted $want_status"; bad=1; }
  [ "${out%%$'\n'*}" = "$want_line" ] || { echo "$prog part $part, $test: not from its part:"; echo "$out"; bad=1; }
done
python3 "$dir/gtest_whole_run.py" "$work/halves" 3 2 >/dev/null 2>&1
[ $? = 2 ] || { echo "a part past the count was not refused"; bad=1; }
exit $bad
