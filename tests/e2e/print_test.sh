#!/usr/bin/env bash
# Printing read back from the PDF printer (CUPS with cups-pdf, which the test
# command sets up): "/p" on the default printer and "/pt" on the named one
# each give one page whose picture has the program's colours, is s x s printer
# dots and sits at the top-left corner of the printable area; a printer that
# cannot be reached gives "Could not start print job."; the print dialog,
# confirmed, prints the page, and cancelled, prints nothing.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/screen.sh"
kv_e2e_init "$@"
client=$2

printer=${KESTOVAR_PDF_PRINTER:-PDF}
out=${KESTOVAR_PDF_DIR:-}
[ -n "$out" ] && [ -d "$out" ] || { echo "no PDF printer output folder (KESTOVAR_PDF_DIR): the test command sets it up"; exit 1; }
lpstat -p "$printer" >/dev/null 2>&1 || { echo "CUPS has no printer $printer"; exit 1; }
ppd=$(find /usr/share/ppd -name 'CUPS-PDF_noopt.ppd' 2>/dev/null | head -n 1)
[ -n "$ppd" ] || { echo "no CUPS-PDF_noopt.ppd"; exit 1; }
dpi=$(sed -n 's/^\*DefaultResolution: *\([0-9]*\)dpi.*/\1/p' "$ppd")

# Wine knows the CUPS printer: its device entry names the driver and the port.
device=$(wine reg query 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Devices' /v "$printer" 2>/dev/null |
  tr -d '\r' | sed -n "s/^ *$printer *REG_SZ *//p")
check "Wine lists the printer $printer" "$([ -n "$device" ] && echo yes)" yes
driver=${device%%,*} port=${device#*,}

yellow=FFFF00 empty=000060 white=FFFFFF
zoom=4 s=2048
res=$((dpi / 2))  # the rendering's pixels per inch: one cell of 4 dots is 2 pixels

# cups-pdf names each file after the job, the world's title: a name of this run's own.
job=kvprint$$
world=$work/$job.kvr
kv_world "$world" "$zoom" 32 1
# Still 2 x 2 blocks near the top-left (rows 509-510, columns 1-2) and the bottom-right corner.
for rc in "509 1" "509 2" "510 1" "510 2" "1 509" "1 510" "2 509" "2 510"; do
  kv_cell "$world" ${rc% *} ${rc#* } 32
done
winworld=$(winepath -w "$world")
# A second world of another name, printed after a step that must print nothing.
after=kvafter$$
cp "$world" "$work/$after.kvr"
trap 'rm -f "$out/$job"*.pdf "$out/$after"*.pdf; kv_e2e_cleanup' EXIT

# new_pdfs [NAME]: this run's PDFs of the job (of the world NAME) written since the marker file.
new_pdfs() { find "$out" -maxdepth 1 -name "${1:-$job}*.pdf" -newer "$work/marker" 2>/dev/null; }
# mark: the marker file, a second after the files before it (file times may have a second's grain).
mark() { sleep 1; touch "$work/marker"; }
# wait_pdf [NAME]: waits for one of them, prints its name.
wait_pdf() {
  kv_wait_pdf 120 "$out" -maxdepth 1 -name "${1:-$job}*.pdf" -newer "$work/marker"
}

# printed_before_after COMMAND...: prints the second world with the command
# and waits for its PDF; then the number of the job's PDFs since the marker.
# Jobs leave the printer in the order they came, and the program takes its
# requests in order, so a job of the step before is there by then.
printed_before_after() {
  "$@" >>"$work/after.log" 2>&1 || { echo "the second world did not print"; return; }
  wait_pdf "$after" >/dev/null || { echo "no PDF of the second world"; return; }
  new_pdfs | wc -l
}

# near FILE X Y RRGGBB: yes when the pixel is within 8 of the colour in every channel.
near() {
  local got want=$4 i d
  got=$(kv_pixel "$1" "$2" "$3")
  [ ${#got} -eq 6 ] || { echo "no"; return; }
  for i in 0 2 4; do
    d=$((16#${got:i:2} - 16#${want:i:2}))
    [ "${d#-}" -le 8 ] || { echo "no ($got)"; return; }
  done
  echo yes
}

# check_page NAME PDF: one page with the picture at the printable area's top-left.
check_page() {
  local name=$1 pdf=$2 png=$work/$1.png pages size pw ph pname area llx ury x0 y0 side w h x y
  pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
  check "$name: one page" "$pages" 1
  size=$(pdfinfo "$pdf" | sed -n 's/^Page size: *//p')
  read -r pw ph <<<"$(echo "$size" | sed 's/^\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/')"
  pname=$(echo "$size" | sed -n 's/.*(\(.*\)).*/\1/p')
  # The printable area of that paper, in points from the bottom-left corner.
  area=$(sed -n "s|^\*ImageableArea $pname/[^:]*: *\"\(.*\)\"|\1|p" "$ppd")
  [ -n "$area" ] || area="0 0 $pw $ph"
  read -r llx _ _ ury <<<"$area"
  pdftoppm -r "$res" -aa no -aaVector no -png -singlefile "$pdf" "${png%.png}"
  x0=$(awk "BEGIN { printf \"%d\", $llx * $res / 72 + 0.5 }")
  y0=$(awk "BEGIN { printf \"%d\", ($ph - $ury) * $res / 72 + 0.5 }")
  side=$((s * res / dpi))
  # The picture: every pixel not white, around the printable area's top-left corner.
  read -r w h x y <<<"$(convert "$png" -fuzz 3% -fill white -opaque "#$white" -fill black +opaque "#$white" \
    -bordercolor white -border 1 -format '%@' info: | sed 's/[x+]/ /g')"
  x=$((x - 1)) y=$((y - 1))
  echo "$name: page ${pw}x$ph pt ($pname), picture ${w}x$h at $x,$y pixels; expected ${side}x$side at $x0,$y0"
  check "$name: picture is $s dots wide" "$(((w - side) * (w - side) <= 4))" 1
  check "$name: picture is $s dots high" "$(((h - side) * (h - side) <= 4))" 1
  check "$name: picture at the printable area's left" "$(((x - x0) * (x - x0) <= 4))" 1
  check "$name: picture at the printable area's top" "$(((y - y0) * (y - y0) <= 4))" 1
  # Cells are 2 pixels: the top-left block covers pixels 2 to 5, the bottom-right one 1018 to 1021.
  check "$name: top-left block yellow" "$(near "$png" $((x + 3)) $((y + 3)) $yellow)" yes
  check "$name: empty cells dark blue" "$(near "$png" $((x + 8)) $((y + 8)) $empty)" yes
  check "$name: corner cell dark blue" "$(near "$png" $((x + 0)) $((y + 0)) $empty)" yes
  check "$name: bottom-right block yellow" "$(near "$png" $((x + 1020)) $((y + 1020)) $yellow)" yes
  check "$name: row 0 at the bottom, empty" "$(near "$png" $((x + 500)) $((y + 1022)) $empty)" yes
  # All yellow lies in the two blocks: from the top-left one's corner to the bottom-right one's.
  local yw yh yx yy
  read -r yw yh yx yy <<<"$(convert "$png" -fuzz 20% -fill red -opaque "#$yellow" -fuzz 0 -fill black +opaque red \
    -bordercolor black -border 1 -format '%@' info: | sed 's/[x+]/ /g')"
  echo "$name: yellow ${yw}x$yh at $((yx - 1)),$((yy - 1)) from the picture's corner $x,$y"
  check "$name: yellow from the top-left block" "$(((yx - 1 - x - 2) ** 2 <= 4 && (yy - 1 - y - 2) ** 2 <= 4))" 1
  check "$name: yellow to the bottom-right block" "$(((yw - 1020) ** 2 <= 4 && (yh - 1020) ** 2 <= 4))" 1
  check "$name: paper right of the picture" "$(near "$png" $((x + side + 20)) $((y + 100)) $white)" yes
  check "$name: paper below the picture" "$(near "$png" $((x + 100)) $((y + side + 20)) $white)" yes
}

# run_print ARGS...: the program with a print switch; it must end by itself.
run_print() {
  timeout 120 wine "$exe" "$@" >"$work/program.log" 2>&1
}

# 1. "/p": the default printer, no dialog, no window.
mark
run_print /p "$winworld"
check "/p ends normally" "$?" 0
if pdf=$(wait_pdf); then
  check_page p "$pdf"
else
  check "/p produced a PDF" none one
fi

# 2. "/pt" on the printer Wine names, with its driver and port.
mark
run_print /pt "$winworld" "$printer" "$driver" "$port"
check "/pt ends normally" "$?" 0
if pdf=$(wait_pdf); then
  check_page pt "$pdf"
else
  check "/pt produced a PDF" none one
fi

# 3. A printer that cannot be reached: the message, answered; nothing printed.
mark
wine "$exe" /pt "$winworld" "NoSuchPrinter" "winspool" "nowhere" >"$work/program.log" 2>&1 &
kv_pid=$!
check "unreachable printer: the message box says" "$(kv_wait_box Kestovar 120)" "Could not start print job."
kv_shot "$work/unreachable.png"
check "unreachable printer: the program ends after the message" "$(kv_answer_until_end)" yes
kv_pid=
# Printed after the program has ended: a job it left is on the printer first.
check "unreachable printer: nothing printed" \
  "$(printed_before_after run_print /p "$(winepath -w "$work/$after.kvr")")" 0

# 4. The print dialog: confirmed it prints the page, cancelled it prints nothing.
kv_start "$winworld" || exit 1
# Scrolled down: the page still shows the picture from its top-left corner.
kv_shot "$work/unscrolled.png"
# Within the picture (the tool bar's buttons have yellow of their own).
read -r vw vh vx vy <<<"$(kv_bbox "$work/unscrolled.png" "$empty")"
yellow_before=$(kv_count "$work/unscrolled.png" "$yellow" "$vw" "$vh" "$vx" "$vy")
# scrolled: the top-left block (the only yellow within the screen) has gone out of sight.
scrolled() {
  kv_shot "$work/scrolled.png"
  [ "$(kv_count "$work/scrolled.png" "$yellow" "$vw" "$vh" "$vx" "$vy")" = 0 ]
}
for attempt in 1 2 3; do
  xdotool mousemove $((vx + vw / 2)) $((vy + vh / 2)) click 5 click 5 click 5 click 5 click 5
  kv_until 10 scrolled && break
done
check "the view shows the top-left block before scrolling" "$((yellow_before > 0))" 1
check "the view is scrolled down before printing" "$(scrolled && echo yes)" yes
mark
check "Ctrl+P shows the print dialog" "$(kv_press_until ctrl+p kv_active Print && echo yes)" yes
kv_shot "$work/dialog.png"
check "Enter confirms the print dialog" "$(kv_press_until Return kv_gone Print && echo yes)" yes
if pdf=$(wait_pdf); then
  check_page dialog "$pdf"
else
  check "the confirmed print dialog produced a PDF" none one
fi
mark
check "the print dialog again" "$(kv_press_until ctrl+p kv_active Print && echo yes)" yes
check "Escape closes the print dialog" "$(kv_press_until Escape kv_gone Print && echo yes)" yes
# The program's next request, a print of the second world, comes after whatever the cancel did.
check "cancelled print dialog: nothing printed" \
  "$(printed_before_after wine "$client" Kestovar system "[print(\"$(winepath -w "$work/$after.kvr")\")]")" 0
check "cancelled print dialog: the program runs on" "$(kill -0 "$kv_pid" 2>/dev/null && echo running)" running
kv_stop

[ "$failures" -eq 0 ] && echo "print test passed" || { echo "$failures checks failed"; exit 1; }
