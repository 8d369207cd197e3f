# The lobby and round music: a calm 30 s loop of soft pad chords, a plucked arpeggio and a round bass;
# sourced by make_sounds.sh.
#
# 96 beats a minute, one chord per 4-beat bar, twelve bars ending on G so the loop falls back to C.
# The loop is rendered twice and the second pass is kept, so the reverb tail of the last bar
# already sounds under the first one and the seam cannot be heard.

MUSIC_BAR=2.5
MUSIC_EIGHTH=0.3125
# name: root-of-bass arpeggio-notes (semitones from A4)
MUSIC_BARS=(
  "-21:3 7 10 15 10 7 3 7"       # C
  "-24:0 3 7 12 7 3 0 3"         # Am
  "-28:-4 0 3 8 3 0 -4 0"        # F
  "-26:-2 2 5 10 5 2 -2 2"       # G
  "-21:3 7 10 15 19 15 10 7"     # C
  "-17:-5 -2 2 7 2 -2 -5 -2"     # Em
  "-28:-4 0 3 8 12 8 3 0"        # F
  "-26:-2 2 5 10 14 10 5 2"      # G
  "-24:0 3 7 12 15 12 7 3"       # Am
  "-28:-4 0 3 8 3 0 -4 0"        # F
  "-19:-7 -4 0 5 0 -4 -7 -4"     # Dm
  "-26:-2 2 5 10 5 2 -2 -7"      # G
)

# music_bar OUT BAR : one bar of pad, arpeggio and bass
music_bar() {
  local out="$1" bar_notes="$2"
  local bass="${bar_notes%%:*}" notes=(${bar_notes#*:})
  local parts=() i=0 n
  for n in "${notes[@]}"; do
    synth "$out.a$i.wav" 0.6 pluck "%$n" fade q 0.004 0.6 0.5
    parts+=("$out.a$i.wav:$(calc "$i * $MUSIC_EIGHTH")")
    i=$(( i + 1 ))
  done
  notes_at "$out.arp.wav" "${parts[@]}"
  sox "$out.arp.wav" -b 16 "$out.arpq.wav" gain -6 lowpass 2600 gain -n -10 trim 0 "$MUSIC_BAR"
  # pad: the chord's first three notes an octave down, slow swell, gentle shimmer
  chord "$out.pad.wav" "$MUSIC_BAR" "%$(( notes[0] - 12 ))" "%$(( notes[1] - 12 ))" "%$(( notes[2] - 12 ))" \
    -- tremolo 0.8 25 fade h 0.6 "$MUSIC_BAR" 0.8 gain -n -14
  synth "$out.bass.wav" "$(calc "$MUSIC_BAR / 2")" sine "%$bass" fade q 0.02 "$(calc "$MUSIC_BAR / 2")" 0.8 gain -n -12
  concat "$out.bass2.wav" "$out.bass.wav" "$out.bass.wav"
  mix "$out" -v 1 "$out.pad.wav" -v 1 "$out.arpq.wav" -v 1 "$out.bass2.wav"
  rm -f "$out".a*.wav "$out.pad.wav" "$out.bass.wav" "$out.bass2.wav" "$out.arpq.wav"
}

make_music() {
  local work="$1" out="$2" bars=() i=0 bar_notes
  for bar_notes in "${MUSIC_BARS[@]}"; do
    bar_notes="${bar_notes%%#*}"
    music_bar "$work/bar$i.wav" "$bar_notes"
    bars+=("$work/bar$i.wav")
    i=$(( i + 1 ))
  done
  local loop_length
  loop_length="$(calc "$MUSIC_BAR * ${#bars[@]}")"
  concat "$work/twice.wav" "${bars[@]}" "${bars[@]}"
  sox "$work/twice.wav" -b 16 "$work/music.wav" gain -6 lowpass 6000 reverb 55 50 85 trim "$loop_length"
  encode "$work/music.wav" "$out/background.ogg" -6 2
}
