#!/usr/bin/env bash
# Runs every fuzz target of a build for the given time each and prints, per target,
#   FUZZ <name> runs <N> crashes <C>
# Ends non-zero when any target found a crash. A finding is kept in
# <build>/fuzz/trouvailles/<name>/ to be turned into a regression test.
#   fuzz/lancer.sh <build folder> <seconds> [targets run at once, default 1]
set -uo pipefail
build=$1
secondes=$2
ensemble=${3:-1}
source_dir="$(cd "$(dirname "$0")" && pwd)"

# One target; its line goes into <build>/fuzz/<name>.resultat.
lancer() {
  local cible=$1 nom travail trouvailles seeds journal runs crashes
  nom=$(basename "$cible")
  nom=${nom#fuzz_}
  travail="$build/fuzz/travail/$nom"
  trouvailles="$build/fuzz/trouvailles/$nom"
  rm -rf "$trouvailles"
  mkdir -p "$travail" "$trouvailles"
  seeds=()
  [ -d "$source_dir/corpus/$nom" ] && seeds=("$source_dir/corpus/$nom")
  journal="$build/fuzz/$nom.log"
  # The corpus grown by the run stays in the build; the committed seeds are only read.
  # A smaller quarantine and no filling of new memory: the windows' targets
  # allocate much per input, and the memory pages are then reused.
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:quarantine_size_mb=16:max_malloc_fill_size=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$trouvailles/" "$travail" "${seeds[@]}" >"$journal" 2>&1
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$journal" | grep -o '[0-9]*$' | tail -n 1)
  crashes=$(find "$trouvailles" -type f \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' \) | wc -l)
  if [ -z "$runs" ]; then
    # No final statistics: the target ended before its time, on a finding.
    runs=$(grep -o '^#[0-9]*' "$journal" | tail -n 1 | tr -d '#')
    [ "$crashes" -eq 0 ] && crashes=1
  fi
  echo "FUZZ $nom runs ${runs:-0} crashes $crashes" >"$build/fuzz/$nom.resultat"
}

cibles=()
for cible in "$build"/fuzz/fuzz_*; do
  [ -f "$cible" ] && [ -x "$cible" ] && cibles+=("$cible")
done
for cible in "${cibles[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$ensemble" ]; do wait -n; done
  lancer "$cible" &
done
wait

total_crashes=0
for cible in "${cibles[@]}"; do
  nom=$(basename "$cible")
  nom=${nom#fuzz_}
  ligne=$(cat "$build/fuzz/$nom.resultat" 2>/dev/null || echo "FUZZ $nom runs 0 crashes 1")
  echo "$ligne"
  total_crashes=$((total_crashes + ${ligne##* }))
done
[ "$total_crashes" -eq 0 ]
