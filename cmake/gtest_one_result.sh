#!/usr/bin/env bash
# One test's entry in ctest, from its program's whole run (gtest_whole_run.py): shows the test's own
# lines and fails when the test failed. Anything but one test's run goes to the program itself, as
# the listing of its tests does.
#   gtest_one_result.sh PROGRAM --gtest_filter=SUITE.TEST [more options]
program=$1
shift
case "${1:-}" in
  --gtest_filter=*) ;;
  *) exec "$program" "$@" ;;
esac
name=${1#--gtest_filter=}
# From the whole run, or from the part of it that ran the test: the newest.
file=""
for f in "$program.results/${name//\//@}" "$program.results"/*/"${name//\//@}"; do
  [ -f "$f" ] && { [ -z "$file" ] || [ "$f" -nt "$file" ]; } && file=$f
done
# No result of this build of the program (its whole run left out, say by ctest -E): the test runs
# on its own.
[ -n "$file" ] && [ "$file" -nt "$program" ] || exec "$program" "$@"
text=$(<"$file")
printf '%s\n' "$text"
# The last line is gtest's own verdict of the test.
case "${text##*$'\n'}" in
  "[  FAILED  ] "*) exit 1 ;;
esac
exit 0
