# Short synthesised effects, one function per sound name; sourced by make_sounds.sh.
# Each fx_<name> writes $W/<name>.wav; make_effects encodes them all. Notes: %0 = A4, %3 = C5.

# bell OUT DURATION %NOTE : a struck metal tone (fundamental plus a quiet inharmonic partial 2.76x up)
bell() {
  local out="$1" dur="$2" note="$3"
  local partial="%$(calc "${note#%} + 17.57")"
  synth "$out.a.wav" "$dur" sine "$note" fade l 0.002 "$dur" "$dur"
  synth "$out.b.wav" "$dur" sine "$partial" fade l 0.002 "$(calc "$dur * 0.6")" "$(calc "$dur * 0.6")"
  mix "$out" -v 1 "$out.a.wav" -v 0.3 "$out.b.wav"
  rm -f "$out.a.wav" "$out.b.wav"
}

# pluck_note OUT DURATION NOTE : a soft plucked string
pluck_note() {
  synth "$1" "$2" pluck "$3" fade q 0.002 "$2" "$(calc "$2 * 0.8")"
}

# notes_at OUT TAKE:START... : places takes on one timeline and mixes them
notes_at() {
  local out="$1" parts=() i=0 take start
  shift
  for piece in "$@"; do
    take="${piece%%:*}" start="${piece##*:}"
    delayed "$out.$i.wav" "$take" "$start"
    parts+=("$out.$i.wav")
    i=$(( i + 1 ))
  done
  mix "$out" "${parts[@]}"
  rm -f "${parts[@]}"
}

fx_click() {
  synth "$W/c1.wav" 0.06 sine 2300:1100 fade q 0.001 0.06 0.05
  synth "$W/c2.wav" 0.015 whitenoise gain -6 highpass 3000 fade q 0 0.015 0.012
  mix "$W/click.wav" -v 1 "$W/c1.wav" -v 0.4 "$W/c2.wav"
}

fx_close_menu() {
  synth "$W/m1.wav" 0.2 sine 1100:320 fade q 0.003 0.2 0.12
  synth "$W/m2.wav" 0.2 pinknoise gain -6 sinc 800-3000 fade q 0.05 0.2 0.15
  mix "$W/close_menu.wav" -v 1 "$W/m1.wav" -v 0.25 "$W/m2.wav"
}

fx_daub() {
  synth "$W/d1.wav" 0.13 sine 460:170 fade q 0.002 0.13 0.11
  synth "$W/d2.wav" 0.05 sine 1000:600 fade q 0.001 0.05 0.045
  synth "$W/d3.wav" 0.04 brownnoise gain -6 lowpass 700 fade q 0 0.04 0.035
  mix "$W/daub.wav" -v 1 "$W/d1.wav" -v 0.35 "$W/d2.wav" -v 0.6 "$W/d3.wav"
}

fx_daub_coin() {
  bell "$W/k1.wav" 0.09 %26
  bell "$W/k2.wav" 0.5 %31
  fx_daub
  notes_at "$W/daub_coin.raw.wav" "$W/daub.wav:0" "$W/k1.wav:0.02" "$W/k2.wav:0.09"
  roomy "$W/daub_coin.wav" "$W/daub_coin.raw.wav" reverb 20 50 40
}

fx_daub_xp() {
  synth "$W/x1.wav" 0.32 sine 900/2600 tremolo 22 50 fade q 0.01 0.32 0.12
  bell "$W/x2.wav" 0.3 %19
  bell "$W/x3.wav" 0.3 %22
  bell "$W/x4.wav" 0.4 %27
  notes_at "$W/daub_xp.raw.wav" "$W/x1.wav:0" "$W/x2.wav:0.12" "$W/x3.wav:0.19" "$W/x4.wav:0.26"
  roomy "$W/daub_xp.wav" "$W/daub_xp.raw.wav" reverb 35 50 60
}

fx_daub_chest() {
  synth "$W/h1.wav" 0.1 sine 190:85 fade q 0.002 0.1 0.09
  synth "$W/h2.wav" 0.06 brownnoise gain -6 lowpass 900 fade q 0 0.06 0.05
  bell "$W/h3.wav" 0.35 %27
  bell "$W/h4.wav" 0.4 %31
  notes_at "$W/daub_chest.raw.wav" "$W/h1.wav:0" "$W/h2.wav:0" "$W/h1.wav:0.09" "$W/h3.wav:0.16" "$W/h4.wav:0.22"
  roomy "$W/daub_chest.wav" "$W/daub_chest.raw.wav" reverb 25 50 50
}

fx_daub_wrong() {
  synth "$W/w1.wav" 0.13 square 196 gain -6 lowpass 1400 fade q 0.005 0.13 0.04
  synth "$W/w2.wav" 0.2 square 147 gain -6 lowpass 1200 fade q 0.005 0.2 0.08
  notes_at "$W/daub_wrong.wav" "$W/w1.wav:0" "$W/w2.wav:0.15"
}

fx_open_chest() {
  synth "$W/o1.wav" 0.28 sawtooth 140:260 gain -6 lowpass 900 tremolo 28 70 fade q 0.02 0.28 0.08
  for n in 15 19 22 27; do pluck_note "$W/op$n.wav" 0.6 "%$n"; done
  synth "$W/o2.wav" 0.7 whitenoise gain -6 highpass 6000 tremolo 14 90 fade q 0.1 0.7 0.5
  notes_at "$W/open_chest.raw.wav" "$W/o1.wav:0" "$W/op15.wav:0.26" "$W/op19.wav:0.34" "$W/op22.wav:0.42" \
    "$W/op27.wav:0.5" "$W/o2.wav:0.3"
  roomy "$W/open_chest.wav" "$W/open_chest.raw.wav" reverb 40 50 70
}

fx_powerup_change() {
  synth "$W/p1.wav" 0.07 sine %7 fade q 0.003 0.07 0.04
  synth "$W/p2.wav" 0.07 sine %12 fade q 0.003 0.07 0.04
  synth "$W/p3.wav" 0.12 sine %19 fade q 0.003 0.12 0.08
  synth "$W/p4.wav" 0.3 pinknoise gain -6 sinc 1500-6000 fade q 0.1 0.3 0.18
  notes_at "$W/powerup_change.raw.wav" "$W/p1.wav:0" "$W/p2.wav:0.08" "$W/p3.wav:0.16" "$W/p4.wav:0"
  roomy "$W/powerup_change.wav" "$W/powerup_change.raw.wav" reverb 20 50 40
}

fx_powerup_use() {
  synth "$W/u1.wav" 0.32 sawtooth 220/1800 gain -6 lowpass 3000 fade q 0.01 0.32 0.1
  synth "$W/u2.wav" 0.32 sine 330/2700 fade q 0.01 0.32 0.1
  bell "$W/u3.wav" 0.45 %22
  bell "$W/u4.wav" 0.5 %27
  notes_at "$W/powerup_use.raw.wav" "$W/u1.wav:0" "$W/u2.wav:0" "$W/u3.wav:0.28" "$W/u4.wav:0.34"
  roomy "$W/powerup_use.wav" "$W/powerup_use.raw.wav" flanger 0 2 reverb 30 50 50
}

fx_card_flip() {
  synth "$W/f1.wav" 0.16 whitenoise gain -6 sinc 1200-5000 fade q 0.04 0.16 0.1
  synth "$W/f2.wav" 0.02 sine 1800:900 fade q 0.001 0.02 0.015
  notes_at "$W/card_flip.wav" "$W/f1.wav:0" "$W/f2.wav:0.14"
}

fx_collect_now() {
  for n in 3 7 10 15 19; do pluck_note "$W/cn$n.wav" 0.7 "%$n"; done
  bell "$W/cb.wav" 0.6 %31
  notes_at "$W/collect_now.raw.wav" "$W/cn3.wav:0" "$W/cn7.wav:0.07" "$W/cn10.wav:0.14" "$W/cn15.wav:0.21" \
    "$W/cn19.wav:0.28" "$W/cb.wav:0.36"
  roomy "$W/collect_now.wav" "$W/collect_now.raw.wav" reverb 35 50 60
}

fx_add_balls() {
  synth "$W/a1.wav" 0.12 sine 280:720 fade q 0.003 0.12 0.06
  synth "$W/a2.wav" 0.12 sine 360:920 fade q 0.003 0.12 0.06
  bell "$W/a3.wav" 0.5 %22
  notes_at "$W/add_balls.raw.wav" "$W/a1.wav:0" "$W/a2.wav:0.15" "$W/a3.wav:0.3"
  roomy "$W/add_balls.wav" "$W/add_balls.raw.wav" reverb 25 50 50
}

fx_rocket() {
  synth "$W/r1.wav" 2.0 brownnoise gain -6 lowpass 1400 fade q 0.3 2.0 0.9
  synth "$W/r2.wav" 2.0 sine 70/240 tremolo 9 40 fade q 0.3 2.0 0.9
  synth "$W/r3.wav" 2.0 pinknoise gain -6 sinc 3000-8000 fade q 0.8 2.0 0.9
  mix "$W/rocket.wav" -v 1 "$W/r1.wav" -v 0.6 "$W/r2.wav" -v 0.2 "$W/r3.wav"
}

fx_round_over() {
  for n in 10 7 3; do pluck_note "$W/ro$n.wav" 0.5 "%$n"; done
  chord "$W/roc.wav" 1.2 %3 %7 %10 -- tremolo 5 20 fade q 0.03 1.2 0.9
  notes_at "$W/round_over.raw.wav" "$W/ro10.wav:0" "$W/ro7.wav:0.16" "$W/ro3.wav:0.32" "$W/roc.wav:0.48"
  roomy "$W/round_over.wav" "$W/round_over.raw.wav" reverb 40 50 70
}

# fanfare OUT STEP NOTE... : a quick rising run of bright notes ending on a held chord of the last three
fanfare() {
  local out="$1" step="$2" parts=() i=0 n
  shift 2
  for n in "$@"; do
    synth "$out.n$i.wav" 0.18 triangle "%$n" fade q 0.005 0.18 0.1
    parts+=("$out.n$i.wav:$(calc "$i * $step")")
    i=$(( i + 1 ))
  done
  local last=("${@: -3}")
  chord "$out.hold.wav" 0.9 "%${last[0]}" "%${last[1]}" "%${last[2]}" -- tremolo 6 25 fade q 0.02 0.9 0.7
  parts+=("$out.hold.wav:$(calc "$i * $step")")
  notes_at "$out" "${parts[@]}"
  rm -f "$out".n*.wav "$out.hold.wav"
}

fx_level_up() {
  fanfare "$W/lu.wav" 0.11 3 7 10 15 19 22
  bell "$W/lb.wav" 0.6 %34
  notes_at "$W/level_up.raw.wav" "$W/lu.wav:0" "$W/lb.wav:0.66"
  roomy "$W/level_up.wav" "$W/level_up.raw.wav" reverb 40 50 70
}

fx_achieve() {
  synth "$W/ac1.wav" 0.35 sine 600/2400 fade q 0.02 0.35 0.15
  bell "$W/ac2.wav" 0.9 %19
  bell "$W/ac3.wav" 0.9 %22
  bell "$W/ac4.wav" 1.0 %27
  synth "$W/ac5.wav" 1.0 whitenoise gain -6 highpass 7000 tremolo 16 90 fade q 0.1 1.0 0.7
  notes_at "$W/achieve.raw.wav" "$W/ac1.wav:0" "$W/ac2.wav:0.25" "$W/ac3.wav:0.3" "$W/ac4.wav:0.35" \
    "$W/ac5.wav:0.3"
  roomy "$W/achieve.wav" "$W/achieve.raw.wav" reverb 50 50 80
}

# bingo_call NAME TEXT NOTE... : a fanfare with the caller shouting over it
bingo_call() {
  local name="$1" text="$2"
  shift 2
  fanfare "$W/$name.fan.wav" 0.08 "$@"
  roomy "$W/$name.fanr.wav" "$W/$name.fan.wav" reverb 40 50 60
  sox "$W/$name.fanr.wav" -b 16 "$W/$name.fanq.wav" gain -9
  speak "$W/$name.voice.wav" "$text" -s 150 -p 70
  notes_at "$W/$name.wav" "$W/$name.fanq.wav:0" "$W/$name.voice.wav:0.12"
}

fx_bingo() { bingo_call bingo "Bingo!" 10 15 19 22; }
fx_bingo2() { bingo_call bingo2 "Double bingo!" 7 10 15 19 22; }
fx_bingo3() { bingo_call bingo3 "Triple bingo!" 3 7 10 15 19 22; }
fx_bingo4() { bingo_call bingo4 "Super bingo!" 3 7 10 15 19 22 27; }

fx_321go() {
  speak "$W/v3.wav" "Three" -s 150
  speak "$W/v2.wav" "Two" -s 150
  speak "$W/v1.wav" "One" -s 150
  speak "$W/vgo.wav" "Go!" -s 140 -p 75
  synth "$W/beep.wav" 0.15 sine %12 fade q 0.005 0.15 0.08
  chord "$W/beepgo.wav" 0.5 %24 %28 %31 -- fade q 0.005 0.5 0.35
  sox "$W/beep.wav" -b 16 "$W/beepq.wav" gain -8
  sox "$W/beepgo.wav" -b 16 "$W/beepgoq.wav" gain -8
  notes_at "$W/321go.wav" "$W/beepq.wav:0" "$W/v3.wav:0.05" "$W/beepq.wav:1" "$W/v2.wav:1.05" \
    "$W/beepq.wav:2" "$W/v1.wav:2.05" "$W/beepgoq.wav:3" "$W/vgo.wav:3.02"
}

fx_ready_go() {
  speak "$W/vready.wav" "Ready?" -s 150 -p 65
  speak "$W/vgo2.wav" "Go!" -s 140 -p 75
  synth "$W/rise.wav" 0.5 sine 400/900 fade q 0.05 0.5 0.2
  chord "$W/gochord.wav" 0.6 %15 %19 %22 -- fade q 0.005 0.6 0.45
  sox "$W/rise.wav" -b 16 "$W/riseq.wav" gain -10
  sox "$W/gochord.wav" -b 16 "$W/gochordq.wav" gain -8
  notes_at "$W/ready_go.wav" "$W/riseq.wav:0" "$W/vready.wav:0.02" "$W/gochordq.wav:0.8" "$W/vgo2.wav:0.82"
}

EFFECTS=(click close_menu 321go add_balls bingo bingo2 bingo3 bingo4 card_flip collect_now daub daub_coin
  daub_xp daub_chest daub_wrong open_chest powerup_change powerup_use ready_go rocket round_over level_up
  achieve)

# Peak level of each effect in dBFS: steady tones sound louder than short plucks and bells, so
# they are set lower to keep every effect about equally loud.
declare -A EFFECT_PEAK=([click]=-6 [close_menu]=-7 [daub]=-4 [daub_wrong]=-10 [powerup_change]=-5
  [card_flip]=-3 [rocket]=-3)

make_effects() {
  W="$1"
  local out="$2" name
  for name in "${EFFECTS[@]}"; do
    "fx_$name"
    encode "$W/$name.wav" "$out/$name.ogg" "${EFFECT_PEAK[$name]:--1.5}" 3
  done
}
