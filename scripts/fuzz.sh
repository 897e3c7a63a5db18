#!/bin/sh
# Builds the fuzz preset and runs every libFuzzer target (or the ones named)
# for SECONDS each, all at once, then prints one line per target: runs, runs a
# second, coverage, corpus size, findings (a crash, a sanitizer report, a broken
# property, a leak, a timeout or running out of memory) and slow inputs (over
# 10 s, kept but not a failure). Exits 1 when a target found something (inputs in
# build/fuzz/findings/<target>/). See docs/fuzzing.md.
#   scripts/fuzz.sh [SECONDS] [TARGET...]        default: 60 seconds, every target
set -eu
cd "$(dirname "$0")/.."

seconds=60
case "${1:-}" in
    ''|*[!0-9]*) ;;
    *) seconds="$1"; shift ;;
esac
targets="$*"
[ -n "$targets" ] || targets="fuzz_tables fuzz_boot_table fuzz_save_data fuzz_map_file fuzz_map_play
    fuzz_input_script fuzz_stage_compiler fuzz_settings_json fuzz_text_format fuzz_command_line
    fuzz_content_manifest fuzz_package_names fuzz_cloud_files"

dict_of() {
    case "$1" in
        fuzz_tables|fuzz_boot_table) echo tables ;;
        fuzz_save_data) echo save_data ;;
        fuzz_map_file) echo map_file ;;
        fuzz_map_play) echo map_play ;;
        fuzz_input_script) echo input_script ;;
        fuzz_stage_compiler) echo stage_source ;;
        fuzz_settings_json|fuzz_content_manifest) echo json ;;
        fuzz_package_names) echo package_names ;;
        fuzz_text_format) echo text_format ;;
        fuzz_command_line) echo command_line ;;
    esac
}

if [ "${LINECLAIM_FUZZ_NO_BUILD:-0}" != 1 ]; then
    cmake --preset fuzz >/dev/null
    # shellcheck disable=SC2086
    cmake --build --preset fuzz --target fuzz_seeds $targets
fi

build=build/fuzz
mkdir -p "$build/logs"
for t in $targets; do
    mkdir -p "$build/findings/$t" "$build/corpus-found/$t"
    # New inputs go to corpus-found; the seeds stay as the build wrote them.
    # A target without a dictionary of its own fuzzes without one.
    dict=""
    [ -z "$(dict_of "$t")" ] || dict="-dict=fuzz/dict/$(dict_of "$t").dict"
    # shellcheck disable=SC2086
    timeout -k 10 $((seconds + 120)) "$build/fuzz/$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
        -close_fd_mask=3 -print_final_stats=1 $dict \
        -artifact_prefix="$build/findings/$t/" "$build/corpus-found/$t" "$build/fuzz/corpus/$t" \
        >"$build/logs/$t.log" 2>&1 &
done
wait || true

found=0
printf '%-20s %12s %9s %8s %8s %8s %9s %s\n' target runs exec/s cov ft corpus findings slow
for t in $targets; do
    log="$build/logs/$t.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+' "$log" | tail -1)
    cov=$(echo "$last" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
    ft=$(echo "$last" | sed -n 's/.*ft: \([0-9]*\).*/\1/p')
    corpus=$(echo "$last" | sed -n 's/.*corp: \([0-9]*\).*/\1/p')
    findings=$(find "$build/findings/$t" -type f ! -name 'slow-unit-*' | wc -l)
    slow=$(find "$build/findings/$t" -type f -name 'slow-unit-*' | wc -l)
    [ "$findings" -eq 0 ] || found=1
    printf '%-20s %12s %9s %8s %8s %8s %9s %s\n' "$t" "${runs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "${corpus:-?}" \
        "$findings" "$slow"
done
[ "$found" -eq 0 ] || echo "findings in $build/findings/ (logs in $build/logs/)"
exit "$found"
