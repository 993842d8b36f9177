#!/bin/sh
# Runs the real program in a virtual X display past its loading screen, asks
# it to stop with SIGTERM and checks that it ends cleanly, having logged its
# start-up and shut-down stages in order; then ends the X server under a
# second run and checks that the program writes the end of its run, sets its
# running mark back and frees its lock, and ends, leaving the folder free for
# the next start; and that SIGTERM ends a third run whose X server has
# stopped answering. The program sits in a game folder of its own and is
# started from another folder: it must work in its own folder.
#   real_window_test.sh <path of the quillmarch program> <game folder>
set -u
program="$1"
game_dir="$2"

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed, so no window can be opened here"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quillmarch_window_XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Data"
[ -f "$game_dir/Quillmarch.fx" ] && cp "$game_dir/Quillmarch.fx" "$work/"
[ -d "$game_dir/Data/Wav" ] && ln -s "$game_dir/Data/Wav" "$work/Data/Wav"
ln "$program" "$work/quillmarch" 2>/dev/null || cp "$program" "$work/quillmarch" || exit 1
program="$work/quillmarch"
mkdir -p "$work/elsewhere"

cd "$work/elsewhere" || exit 1
log="$work/Data/Save/SaveS0.txt"

# Each wait below is for what the program does (a file it writes, a line it
# prints, its process gone) and ends as soon as that is there. Its bound is
# what a sanitized build on a machine loaded far past its cores may take, so
# it costs nothing where the program is quick; a wait that runs out fails,
# naming what never came.
starting=180   # seconds: a program or an X server started, the loading screen over
               # (some 13 s on two busy cores; more than three times that loaded far
               # past its cores)
answering=120  # the game's answer to what was done to it (F6, SIGTERM, its display gone)
ending=120     # its process gone after it has written its end: the rest of an exit
               # (the sanitizers' own work, the memory handed back) on a busy machine

# waits_for SECONDS COMMAND...: true once COMMAND succeeds (tried every 0.1 s),
# false when it has not within SECONDS.
waits_for() {
    until_time=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -ge "$until_time" ] && return 1
        sleep 0.1
    done
}
said() { grep -q "$1" "$2" 2>/dev/null; }
gone() { ! kill -0 "$1" 2>/dev/null; }
# The game's loading screen is over (its trace line), or the program ended.
loaded_or_gone() { said "Kiddo Ok" "$log" || gone "$1"; }
# The game's own end of a run: the shut-down's trace lines and the running
# mark set back to stopped.
run_ended() {
    said "^ 99 Z    \[04\] OnDestroyDevice" "$log" && said "^ 11 K    DXUTMainLoop" "$log" &&
        said "^1=on 2=off 2 " "$work/Data/Save/SaveS1.txt"
}

# expect_gone PID WHAT ANSWER...: after WHAT, the game answers (the command
# ANSWER succeeds) within $answering s and its process is gone within
# $ending s after that; else fails, naming which did not come. Leaves the
# process's exit status in $status when it is the shell's child.
expect_gone() {
    gone_pid=$1
    gone_what=$2
    shift 2
    if ! waits_for $answering "$@"; then
        echo "FAIL: the game did not answer $gone_what within $answering s: $(ps -o stat=,pcpu= -p "$gone_pid")"
        echo "its running mark: $(head -n 1 "$work/Data/Save/SaveS1.txt" 2>/dev/null)"
        lock_is_free || echo "its running lock is held"
        echo "the end of its trace log:"
        tail -n 5 "$log" 2>/dev/null
        stop_everything "$gone_pid"
        exit 1
    fi
    if ! waits_for $ending gone "$gone_pid"; then
        echo "FAIL: the program answered $gone_what but was still running $ending s later: $(ps -o stat=,pcpu= -p "$gone_pid")"
        stop_everything "$gone_pid"
        exit 1
    fi
    wait "$gone_pid" 2>/dev/null
    status=$?
}
stop_everything() {
    kill -KILL "$1" 2>/dev/null
    [ -n "${server:-}" ] && kill -CONT "$server" 2>/dev/null && kill "$server" 2>/dev/null
}
# In a sanitizer build the display's GL driver and the desktop bus library
# leave allocations behind at exit that are not the game's; the headless tests
# check the game's own memory. Memory errors still fail the run.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
# xvfb-run forwards no signal to its child: signal the program itself. The
# shell in between writes its own process id and then becomes the program.
xvfb-run -a -s "-screen 0 1280x1024x24" \
    sh -c 'echo "$DISPLAY $XAUTHORITY" > "$3"; echo $$ > "$1"; exec "$2"' sh "$work/pid" "$program" "$work/display" \
    >"$work/stdout.txt" 2>"$work/stderr.txt" &
runner=$!
if ! waits_for $starting test -s "$work/pid"; then
    echo "FAIL: the program did not start within $starting s"
    cat "$work/stderr.txt"
    exit 1
fi
pid=$(cat "$work/pid")

# Its start-up, the loading screen and frames after it.
if ! waits_for $starting loaded_or_gone "$pid"; then
    echo "FAIL: the loading screen was not over within $starting s of the start"
    kill -KILL "$pid"
    exit 1
fi
if gone "$pid"; then
    echo "FAIL: the program ended on its own before it was asked to"
    cat "$work/stderr.txt"
    exit 1
fi

# A bare X server has no window manager to make the window full screen: F6
# must leave it a window, say so once, and the game run on.
if command -v xdotool >/dev/null 2>&1 && [ -s "$work/display" ]; then
    read -r display xauthority < "$work/display"
    DISPLAY="$display" XAUTHORITY="$xauthority" xdotool key F6 >/dev/null 2>&1
    if ! waits_for $answering said "The full screen could not be set" "$work/stderr.txt"; then
        echo "FAIL: F6 on a desktop that cannot make the window full screen went unreported within $answering s"
        cat "$work/stderr.txt"
        kill -KILL "$pid"
        exit 1
    fi
    # Frames after the switch's answer: an end it brought would come here.
    sleep 1
    if gone "$pid"; then
        echo "FAIL: the program ended after F6"
        cat "$work/stderr.txt"
        exit 1
    fi
fi
kill -TERM "$pid"

# It leaves through its normal quit path: its trace lines, then its process.
expect_gone "$pid" "SIGTERM" run_ended
wait "$runner"
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: exit status $status"
    cat "$work/stderr.txt"
    exit 1
fi

if [ ! -f "$log" ]; then
    echo "FAIL: no trace log was written in the program's folder"
    exit 1
fi
if [ -e "$work/elsewhere/Data" ]; then
    echo "FAIL: the program wrote into the folder it was started from"
    exit 1
fi
# The stages, in the order they must appear.
previous=0
for label in "  1 A    App(" "  4 D    GcLoad(" "  5 E    \[01\] Font" "  6 F    \[02\] Sprite" \
             "  7 G    \[08\] OnFrameMove" " 98 Y    \[03\] OnLostDevice" " 99 Z    \[04\] OnDestroyDevice" \
             " 11 K    DXUTMainLoop"; do
    line=$(grep -n "^$label" "$log" | head -n 1 | cut -d: -f1)
    if [ -z "$line" ]; then
        echo "FAIL: the trace log lacks the line '$label'"
        cat "$log"
        exit 1
    fi
    if [ "$line" -le "$previous" ]; then
        echo "FAIL: '$label' is out of order in the trace log"
        cat "$log"
        exit 1
    fi
    previous=$line
done
if ! grep -q "^Direct3D Shutdown Code   0  It performed normally. " "$log"; then
    echo "FAIL: the shut-down code line is missing or not normal"
    cat "$log"
    exit 1
fi
if ! grep -q "^1=on 2=off 2 " "$work/Data/Save/SaveS1.txt"; then
    echo "FAIL: the running mark was not set back to stopped"
    exit 1
fi

# The display goes away under the game (a log-out, a dropped remote session):
# the program must end within seconds, leave its running mark stopped and
# its lock free, and the next start in the folder must run. Then a display
# that stops answering: SIGTERM must still end the program within seconds.
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "PASS: started, ran, stopped on SIGTERM and logged every stage in order (no Xvfb: the lost display is not tried)"
    exit 0
fi

# Starts an X server of our own (its process id in $server) and the program
# on it (in $game), and waits until the game's loading screen has finished.
# $1 names the files the program's output goes to.
start_on_own_server() {
    # The trace log of the run before goes, so that its lines are not taken for this run's.
    rm -f "$log"
    : > "$work/displayfd"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/displayfd" >/dev/null 2>&1 &
    server=$!
    if ! waits_for $starting test -s "$work/displayfd"; then
        echo "FAIL: an X server of our own could not be started within $starting s"
        kill "$server" 2>/dev/null
        exit 1
    fi
    DISPLAY=":$(cat "$work/displayfd")" XAUTHORITY=/dev/null "$program" >"$work/$1_stdout.txt" 2>"$work/$1_stderr.txt" &
    game=$!
    if ! waits_for $starting loaded_or_gone "$game"; then
        echo "FAIL: the loading screen was not over within $starting s of the start ($1)"
        stop_everything "$game"
        exit 1
    fi
    sleep 1
    if gone "$game"; then
        echo "FAIL: the program ended on its own ($1)"
        cat "$work/$1_stderr.txt"
        kill "$server"
        exit 1
    fi
}

lock_is_free() {
    ! command -v flock >/dev/null 2>&1 || flock -n "$work/Data/Save/SaveS1.lock" true
}

# Seen gone: it says so, writes the end of its run and sets its running mark
# back to stopped, handing back its lock, before it leaves.
lost_answered() { said "The display went away" "$work/lost_stderr.txt" && run_ended && lock_is_free; }
start_on_own_server lost
kill -TERM "$server"
expect_gone "$game" "its display going away" lost_answered
if [ "$status" -gt 128 ]; then
    echo "FAIL: the program died of signal $((status - 128)) when its display went away"
    cat "$work/lost_stderr.txt"
    exit 1
fi
if ! grep -q "^1=on 2=off 2 " "$work/Data/Save/SaveS1.txt"; then
    echo "FAIL: the running mark was not set back to stopped when the display went away"
    exit 1
fi
if ! grep -q "^ 99 Z    \[04\] OnDestroyDevice" "$log"; then
    echo "FAIL: the trace log does not tell the end of the run whose display went away"
    cat "$log"
    exit 1
fi
if ! lock_is_free; then
    echo "FAIL: the running lock is still held after the display went away"
    exit 1
fi

# The next start runs (start_on_own_server fails when it ends on its own, as
# a start refused as a second copy would). Its display stops answering, so
# its frame loop waits on it: SIGTERM ends it all the same.
# Its answer: the quit path's trace lines, or (the frame loop held up by the
# display) the word that it ends where it is, once its grace is over.
quit_anyway() { run_ended || said "it ends now" "$work/next_stderr.txt"; }
start_on_own_server next
kill -STOP "$server"
kill -TERM "$game"
expect_gone "$game" "SIGTERM, its display not answering" quit_anyway
kill -CONT "$server"
kill "$server"
if ! lock_is_free; then
    echo "FAIL: the running lock is still held after SIGTERM"
    exit 1
fi
echo "PASS: started, ran, stopped on SIGTERM and logged every stage in order; ended when its display went away; the next start ran and ended on SIGTERM while its display did not answer"
exit 0
