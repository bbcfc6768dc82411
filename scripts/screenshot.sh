#!/usr/bin/env bash
# Takes screenshots of the real program under a private X server:
#   form.png              the form, filled in (the link "What is sent?" and the size line beside Submit)
#   details.png           the dialog "What is sent?" of that form, with what the logs hold that may be private
#   details-masked.png    the same with "Mask them in the sent copy" ticked
#   editor.png            the editor that hides parts of a screenshot, one area blacked out
#   capture.png           the capture overlay while a selection is drawn (magnifier)
#   capture-selected.png  the overlay with a finished selection and its buttons
#   success.png           the page after a delivery to a local SMTP server, with its reference
#   size-limit.png        the size line when the ticked database files are too large to send
#   sending.png           a large report on its way to a slow server: step, progress, Cancel
#   failure.png           the page when the SMTP server cannot be reached (report kept)
#   failure-other.png     the page when the server refuses the login (report kept)
#   form-Arabic.png       the form in Arabic (mirrored), with the comment typed
#   failure-Arabic.png    the network failure page in Arabic
#   form-Chinese.png      the same in Simplified Chinese
#   failure-Chinese.png
#   draft.png             the form of a later start, with the draft of a closed window restored
# Usage: scripts/screenshot.sh [output folder]   (default build/screenshots)
# FEEDBACK_PROGRAM names the program to run (default build/feedback).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/screenshots}"
program="${FEEDBACK_PROGRAM:-$root/build/feedback}"
python=/usr/bin/python3

for tool in Xvfb xdotool import convert openssl "$python"; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
[ -x "$program" ] || { echo "program not built: $program (run scripts/build.sh)" >&2; exit 1; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The program runs from a folder of its own, beside a copy of the skin.
app="$work/app"
mkdir -p "$app/Log"
cp "$program" "$app/feedback"
cp -r "$root/FeedbackRes" "$app/"
# The compiled translations lie beside the program.
if [ -d "$(dirname "$program")/FeedbackRes/QM" ]; then
    cp -r "$(dirname "$program")/FeedbackRes/QM" "$app/FeedbackRes/"
fi
cat >"$app/productinfo.xml" <<'EOF'
<info><PZ_APP_NAME>Photo Tool</PZ_APP_NAME><PZ_BRANDNAME>Acme</PZ_BRANDNAME><PZ_PID>1001</PZ_PID></info>
EOF

# A private X server on a free display, without a window manager.
display=""
for n in $(seq 91 160); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 1 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
# A plain desktop picture, so that screenshots of the screen show something.
convert -size 1920x1080 gradient:'#2f5f8f-#a9cbe8' "$work/desktop.png"
display -window root "$work/desktop.png" 2>/dev/null || true # sets the root, then reports 1

export XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_HOME="$work/data" # outbox and drafts
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
export FEEDBACK_ANALYTICS_BASE="http://127.0.0.1:1/collect?v=1&t=event&tid=UA-10000000-1"
export FEEDBACK_SMTP_HOST=127.0.0.1

# Starts a peer and sets peer_port once it listens. Not called inside $(...):
# its PID has to reach this shell's pids, or the cleanup misses it.
start_peer() {
    local log="$1"; shift
    "$python" -u "$@" >"$log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 150); do
        if grep -q '^LISTENING ' "$log" 2>/dev/null; then
            peer_port="$(sed -n 's/^LISTENING \([0-9]*\).*/\1/p' "$log" | head -1)"
            return 0
        fi
        sleep 0.1
    done
    echo "peer did not start: $*" >&2
    cat "$log" >&2
    return 1
}

free_port() {
    "$python" -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 2 \
    -subj /CN=localhost >/dev/null 2>&1
mkdir -p "$work/mail" "$work/www/files/public"
start_peer "$work/smtp.log" "$root/tests/peers/smtp_server.py" --mode tls \
    --cert "$work/cert.pem" --key "$work/key.pem" --user sender@example.net --password secret \
    --save-dir "$work/mail"
smtp_port="$peer_port"
start_peer "$work/web.log" "$root/tests/peers/http_server.py" --root "$work/www"
web_port="$peer_port"
export FEEDBACK_DOWNLOAD_BASE="http://127.0.0.1:$web_port"

# Mail settings for product 1001: which SMTP port and password the program uses.
settings() {
    "$python" "$root/demo/make_emailinfo.py" --product-id 1001 --host 127.0.0.1 --port "$1" \
        --connect-type 1 --sender sender@example.net --password "$2" --receiver support@example.net \
        -o "$work/www/files/public/emailinfo.xml"
}

window=""
geometry_of() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
# Crops the screen to the feedback window (or to the window given, or takes
# the whole screen).
shoot() {
    import -window root "$work/screen.png"
    if [ "${2:-}" = "screen" ]; then
        cp "$work/screen.png" "$out/$1"
    else
        geometry_of "${2:-$window}"
        convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1"
    fi
    echo "wrote $out/$1"
}
click() { geometry_of "$window"; xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }

start_program() {
    (cd "$app" && exec ./feedback "" "C:/Apps/Photo Tool/PhotoTool.exe" "user@example.com" \
        start@example.net start 1) >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    window="$(xdotool search --sync --onlyvisible --pid "$program_pid" | head -1)"
    sleep 1
}

stop_program() {
    click "${1:-560}" 22 # the title bar's close button (at the left in Arabic)
    for _ in $(seq 1 50); do kill -0 "$program_pid" 2>/dev/null || return 0; sleep 0.1; done
    kill "$program_pid" 2>/dev/null || true
}

log_lines() {
    if [ -f "$app/Log/feedback.log" ]; then wc -l <"$app/Log/feedback.log"; else echo 0; fi
}
# Waits until the delivery has written its final log entry.
wait_for_result() {
    local before="$1"
    for _ in $(seq 1 600); do
        [ "$(log_lines)" -ge $((before + 2)) ] && { sleep 1; return 0; }
        sleep 0.1
    done
    echo "no delivery result" >&2
    return 1
}

type_comment() {
    click 295 250
    sleep 0.2
    xdotool type --delay 15 "The export button does nothing when the library holds more than 500 photos."
    sleep 0.3
}

# Form, capture overlay and success page. The host product's log holds an
# address, a token and a home folder, which "What is sent?" counts.
cat >"$app/Log/app.log" <<LOG
2026-12-09 09:14:02.118 [info] Photo Tool 4.2.1 started, library /home/ann/Pictures/Library
2026-12-09 09:14:05.540 [info] signed in as ann.lee@example.com
2026-12-09 09:14:05.811 [debug] sync POST /v2/albums Authorization: Bearer 9f86d081884c7d659a2feaa0c55ad015
2026-12-09 09:15:40.003 [warn] export of 512 photos failed: out of memory
LOG
settings "$smtp_port" secret
start_program
type_comment
sleep 0.5 # the size line is worked out off the window's thread
shoot form.png

click 165 602 # "What is sent?"
details="$(xdotool search --sync --onlyvisible --name "What is sent" | head -1)"
sleep 2
shoot details.png "$details"
geometry_of "$details"
xdotool mousemove $((X + 36)) $((Y + 478)) click 1 # "Mask them in the sent copy"
sleep 1.5
shoot details-masked.png "$details"
xdotool mousemove $((X + 36)) $((Y + 478)) click 1 # back to sending the logs as they are
sleep 0.3
xdotool mousemove $((X + 85)) $((Y + 556)) click 1 # the screenshot's thumbnail
sleep 0.3
xdotool mousemove $((X + 466)) $((Y + 506)) click 1 # "Hide parts..."
editor="$(xdotool search --sync --onlyvisible --name "Hide parts" | head -1)"
sleep 1
geometry_of "$editor"
xdotool mousemove $((X + 120)) $((Y + 120)) mousedown 1
sleep 0.2
xdotool mousemove $((X + 330)) $((Y + 210))
sleep 0.2
xdotool mouseup 1
sleep 0.5
shoot editor.png "$editor"
xdotool mousemove $((X + WIDTH - 215)) $((Y + HEIGHT - 37)) click 1 # Cancel: the screenshot stays as it is
sleep 0.5
geometry_of "$details"
xdotool mousemove $((X + 460)) $((Y + 643)) click 1 # its Close button
sleep 0.5

click 168 392 # the capture button
sleep 1.5
xdotool mousemove 620 260 mousedown 1
sleep 0.2
xdotool mousemove 900 420
sleep 0.2
xdotool mousemove 1180 560
sleep 0.5
shoot capture.png screen
xdotool mouseup 1
sleep 0.5
shoot capture-selected.png screen
xdotool key Escape
sleep 1

lines="$(log_lines)"
click 295 602 # Submit
wait_for_result "$lines"
shoot success.png
stop_program
sleep 0.5

# Network failure: nobody listens on the SMTP port of the settings.
settings "$(free_port)" secret
start_program
type_comment
lines="$(log_lines)"
click 295 602
wait_for_result "$lines"
shoot failure.png
stop_program
sleep 0.5

# Other failure: the server refuses the login.
settings "$smtp_port" wrong-password
start_program
lines="$(log_lines)"
click 295 602
wait_for_result "$lines"
shoot failure-other.png
stop_program
sleep 0.5

# Database files far over the size limit: the size line says so as soon as the box is ticked.
mkdir -p "$app/parvane_db"
head -c 41000000 /dev/urandom >"$app/parvane_db/main.db"
start_program
click 199 492 # the database check box
sleep 2
shoot size-limit.png
click 199 492
stop_program
rm -rf "$app/parvane_db"
sleep 0.5

# A large log on its way to a server that reads 1 MB a second.
start_peer "$work/slow.log" "$root/tests/peers/smtp_server.py" --mode tls \
    --cert "$work/cert.pem" --key "$work/key.pem" --user sender@example.net --password secret \
    --throttle 1000000
slow_port="$peer_port"
settings "$slow_port" secret
head -c 14000000 /dev/urandom >"$app/Log/big.log"
start_program
lines="$(log_lines)"
click 295 602
sleep 4
shoot sending.png
wait_for_result "$lines"
stop_program
rm -f "$app/Log/big.log"
sleep 0.5

# The form and a failure page in Arabic (mirrored) and in Chinese.
settings "$(free_port)" secret
for language in Arabic Chinese; do
    mkdir -p "$app/Language"
    printf '%s' "$language" >"$app/Language/language"
    start_program
    type_comment
    sleep 0.5
    shoot "form-$language.png"
    lines="$(log_lines)"
    click 295 602 # Submit, in the middle either way
    wait_for_result "$lines"
    shoot "failure-$language.png"
    if [ "$language" = Arabic ]; then stop_program 30; else stop_program; fi
    sleep 0.5
done
rm -f "$app/Language/language"
settings "$smtp_port" secret

# A comment typed and the window closed without sending: the next start restores it.
start_program
type_comment
stop_program
sleep 0.5
start_program
shoot draft.png
stop_program

echo "mails received: $(ls "$work/mail" | wc -l)"
