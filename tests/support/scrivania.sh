#!/usr/bin/env bash
# Runs one test program on a real X server (Xvfb) with a window manager
# (openbox), on a display number that Xvfb picks free. Both are ended by
# their process ids when the program ends. Exit 77 (skipped) without them.
# With QUARVEL_SENZA_GESTORE=1 the X server runs bare, without openbox.
set -uo pipefail
programma="$1"
shift
richiesti=(Xvfb openbox)
[ "${QUARVEL_SENZA_GESTORE:-0}" = 1 ] && richiesti=(Xvfb)
for comando in "${richiesti[@]}"; do
  if ! command -v "$comando" >/dev/null; then
    echo "SKIP   : $comando is not installed"
    exit 77
  fi
done

numero=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$numero" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$numero" ] && break
  sleep 0.05
done
schermo=$(head -n1 "$numero")
rm -f "$numero"
if [ -z "$schermo" ]; then
  kill "$xvfb" 2>/dev/null
  echo "SKIP   : Xvfb did not start"
  exit 77
fi
export DISPLAY=":$schermo"
openbox=""
if [ "${QUARVEL_SENZA_GESTORE:-0}" != 1 ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  openbox=$!
  # The window manager is ready once it owns the screen's selection.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.05
  done
fi

# Qt's dialogs keep their state in the user's settings: a folder of its own.
impostazioni=$(mktemp -d)
XDG_CONFIG_HOME="$impostazioni" QT_QPA_PLATFORM=xcb "$programma" "$@"
esito=$?
[ -n "$openbox" ] && kill "$openbox" 2>/dev/null
kill "$xvfb" 2>/dev/null
wait 2>/dev/null
rm -rf "$impostazioni"
exit $esito
