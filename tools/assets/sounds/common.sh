# Helpers shared by the sound scripts; sourced, not run.
# Notes are semitone offsets from A4 written as sox does it: %0 = A4 (440 Hz), %3 = C5, %-9 = C4.

# Repeatable noise and no dither on the 16-bit working takes (dither would clip full-scale tones).
export SOX_OPTS="-R -D"

SAMPLE_RATE=44100
OUT_RATE=22050

require_tools() {
  local missing=0
  for tool in sox espeak-ng; do
    if ! command -v "$tool" >/dev/null; then
      echo "missing $tool: apt-get install -y espeak-ng sox libsox-fmt-all" >&2
      missing=1
    fi
  done
  if ! sox -h 2>/dev/null | grep -q "vorbis"; then
    echo "sox cannot write OGG Vorbis: apt-get install -y libsox-fmt-all" >&2
    missing=1
  fi
  return "$missing"
}

# calc EXPRESSION : floating-point arithmetic for timings and pitches
calc() {
  awk "BEGIN { print $1 }"
}

# synth OUT DURATION SYNTH-ARGS... : one mono 16-bit take made by sox's synth (repeatable noise)
synth() {
  local out="$1" dur="$2"
  shift 2
  sox -r "$SAMPLE_RATE" -c 1 -n -b 16 "$out" synth "$dur" "$@"
}

# chord OUT DURATION NOTE... [-- EFFECTS...] : several sine voices mixed into one channel
chord() {
  local out="$1" dur="$2"
  shift 2
  local voices=() effects=()
  while [[ $# -gt 0 && "$1" != "--" ]]; do
    voices+=(sine "$1")
    shift
  done
  [[ "${1:-}" == "--" ]] && shift && effects=("$@")
  sox -r "$SAMPLE_RATE" -c "$(( ${#voices[@]} / 2 ))" -n -b 16 "$out" synth "$dur" "${voices[@]}" \
    remix - "${effects[@]}"
}

# roomy OUT IN EFFECTS... : runs effects that can raise the peak (reverb, flanger) with headroom,
# lets their tail ring out for half a second, then brings the peak back to -1 dBFS
roomy() {
  local out="$1" in="$2"
  shift 2
  sox "$in" -b 16 "$out" gain -6 pad 0 0.5 "$@" gain -n -1 reverse fade q 0.15 reverse
}

# mix OUT [-v WEIGHT] IN... : sums takes that start together (shorter ones are padded); each weight
# is divided by the number of takes so the sum cannot clip, then the peak goes back to -1 dBFS
mix() {
  local out="$1"
  shift
  local takes=() weights=() weight=1
  while [[ $# -gt 0 ]]; do
    if [[ "$1" == "-v" ]]; then
      weight="$2"
      shift 2
    else
      takes+=("$1")
      weights+=("$weight")
      weight=1
      shift
    fi
  done
  if [[ ${#takes[@]} -eq 1 ]]; then
    cp "${takes[0]}" "$out"
    return
  fi
  local args=() i
  for i in "${!takes[@]}"; do
    args+=(-v "$(calc "${weights[$i]} / ${#takes[@]}")" "${takes[$i]}")
  done
  sox -m "${args[@]}" -b 16 "$out" gain -n -1
}

# delayed OUT IN SECONDS : the take, starting later
delayed() {
  sox "$2" -b 16 "$1" pad "$3" 0
}

# concat OUT IN... : plays takes one after another
concat() {
  local out="$1"
  shift
  sox "$@" -b 16 "$out"
}

# speak OUT TEXT [ESPEAK-ARGS...] : cheerful announcer voice, trimmed of leading and trailing silence
speak() {
  local out="$1" text="$2"
  shift 2
  local raw="${out%.wav}.raw.wav"
  espeak-ng -v en-us+f3 -s 170 -p 62 -a 180 "$@" -w "$raw" "$text"
  sox "$raw" -r "$SAMPLE_RATE" -b 16 "$out" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
    gain -10 pad 0 0.2 highpass 90 treble +4 3500 reverb 18 50 45 gain -n -1 reverse fade q 0.08 reverse
  rm -f "$raw"
}

# encode IN OUT.ogg [PEAK_DB] [QUALITY] : mono OGG Vorbis at 22050 Hz, peak normalised to PEAK_DB dBFS
encode() {
  local in="$1" out="$2" peak="${3:--1.5}" quality="${4:-3}"
  sox "$in" -r "$OUT_RATE" -c 1 -C "$quality" "$out" gain -n "$peak"
}
