# Spoken ball calls: b1..b15, i16..i30, n31..n45, g46..g60, o61..o75 (the voice says "B 7");
# sourced by make_sounds.sh. Kept short (about a second) because balls may come every second.

make_ball_calls() {
  local work="$1" out="$2"
  local letters=(B I N G O) number letter
  for number in $(seq 1 75); do
    letter="${letters[$(( (number - 1) / 15 ))]}"
    speak "$work/call.wav" "$letter $number"
    encode "$work/call.wav" "$out/${letter,,}$number.ogg" -1.5 1
  done
}
