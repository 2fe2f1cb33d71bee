#!/usr/bin/env bash
# Print preview as a user works it, with the keyboard, on the default PDF
# printer (which the test command sets up): File > Print Preview shows the
# page with the picture s x s printer dots at the printable area's top-left,
# drawn to the paper's scale; "Two Page" makes room for two pages, Escape and
# the system menu's Close go back to the running world, and the choice of one
# or two pages is written to the profile at exit and used by the next run.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/screen.sh"
kv_e2e_init "$@"

printer=${KESTOVAR_PDF_PRINTER:-PDF}
lpstat -p "$printer" >/dev/null 2>&1 || { echo "CUPS has no printer $printer"; exit 1; }
ppd=$(find /usr/share/ppd -name 'CUPS-PDF_noopt.ppd' 2>/dev/null | head -n 1)
[ -n "$ppd" ] || { echo "no CUPS-PDF_noopt.ppd"; exit 1; }
dpi=$(sed -n 's/^\*DefaultResolution: *\([0-9]*\)dpi.*/\1/p' "$ppd")
pname=$(sed -n 's/^\*DefaultPageSize: *\([^ ]*\).*/\1/p' "$ppd" | tr -d '\r')
read -r pw ph <<<"$(sed -n "s|^\*PaperDimension $pname/[^:]*: *\"\(.*\)\"|\1|p" "$ppd")"
read -r llx _ _ ury <<<"$(sed -n "s|^\*ImageableArea $pname/[^:]*: *\"\(.*\)\"|\1|p" "$ppd")"
echo "paper $pname ${pw}x$ph pt, printable from $llx,$((ph - ${ury%.*})) pt, $dpi dpi"

empty=000060 white=FFFFFF
zoom=2
world=$work/preview.kvr
kv_world "$world" "$zoom" 32 1
winworld=$(winepath -w "$world")
key=$'HKCU\\Software\\Local AppWizard-Generated Applications\\Kestovar\\Settings'
wine reg delete "$key" /v PreviewPages /f >/dev/null 2>&1

# paper_run SHOT ROW|COLUMN AT FROM: the first and the last position of the
# run of paper (white, or the picture on it) along the row or column AT that
# holds position FROM.
paper_run() {
  local shot=$1 along=$2 at=$3 from=$4 crop
  if [ "$along" = ROW ]; then crop="4000x1+0+$at"; else crop="1x4000+$at+0"; fi
  convert "$shot" -crop "$crop" +repage -depth 8 txt:- | awk -v from="$from" -v along="$along" -F'[,: ]+' '
    /^#/ { next }
    { i = (along == "ROW") ? $1 : $2; c = toupper($0); paper[i] = (c ~ /#FFFFFF/ || c ~ /#000060/) }
    END {
      a = from; while ((a - 1) in paper && paper[a - 1]) a--
      b = from; while ((b + 1) in paper && paper[b + 1]) b++
      print a, b
    }'
}

# preview_page SHOT: "W H X Y PX PY PW PH" of the picture and of the paper
# inside its edge, read along the row and the column through the picture's middle.
preview_page() {
  local shot=$1 w h x y left right top bottom
  read -r w h x y <<<"$(kv_bbox "$shot" "$empty")"
  read -r left right <<<"$(paper_run "$shot" ROW $((y + h / 2)) $((x + w / 2)))"
  read -r top bottom <<<"$(paper_run "$shot" COLUMN $((x + w / 2)) $((y + h / 2)))"
  echo "$w $h $x $y $left $top $((right - left + 1)) $((bottom - top + 1))"
}

# picture_width FILE: a screenshot to FILE and the width of the picture on it.
picture_width() {
  kv_shot "$1"
  kv_bbox "$1" "$empty" | cut -d' ' -f1
}
# The picture in the window: 512 cells at the magnification, or as much of
# it as the screen's width leaves room for.
world_w=$((512 * zoom < kv_screen_w ? 512 * zoom : kv_screen_w))
# shows_preview FILE: the preview is up: the picture is the small one on the page.
shows_preview() {
  local w
  w=$(picture_width "$1")
  [ "${w:-0}" -gt 0 ] && [ "$w" -lt $((world_w / 2)) ]
}
# shows_world FILE: the world runs in the window at its magnification.
shows_world() {
  local w
  w=$(picture_width "$1")
  [ "${w:-0}" -ge $((world_w * 3 / 4)) ]
}
# page_in_left_half FILE: a screenshot to FILE on which the page lies in the
# window's left half, where two pages put the first one.
page_in_left_half() {
  local w left paperw
  kv_shot "$1"
  read -r w _ _ _ left _ paperw _ <<<"$(preview_page "$1")"
  [ "${w:-0}" -gt 0 ] && [ $((left + paperw)) -lt $((kv_screen_w / 2)) ]
}
# page_as FILE LEFT WIDTH: a screenshot to FILE on which the page starts at
# LEFT and the picture is WIDTH wide, give or take a pixel.
page_as() {
  local w left
  kv_shot "$1"
  read -r w _ _ _ left _ _ _ <<<"$(preview_page "$1")"
  [ -n "$w" ] && [ $(((w - $3) * (w - $3) + (left - $2) * (left - $2))) -le 2 ]
}

# File > Print Preview from the keyboard.
kv_start "$winworld"
kv_press_until "alt+f v" shows_preview "$work/one.png"
kv_settled "$work/one.png"
read -r w h x y px py paperw paperh <<<"$(preview_page "$work/one.png")"
echo "one page: picture ${w}x$h at $x,$y; paper ${paperw}x$paperh at $px,$py inside its edge"
side=$(awk "BEGIN { printf \"%d\", $paperw * (512 * $zoom / $dpi * 72) / $pw + 0.5 }")
check "one page: the paper has the printer's proportions" \
  "$(awk "BEGIN { d = $paperh / $paperw - $ph / $pw; print (d < 0.01 && d > -0.01) }")" 1
check "one page: the paper fills the window's height" "$((paperh > kv_screen_h * 3 / 4))" 1
check "one page: the picture is square" "$(((w - h) * (w - h) <= 1))" 1
check "one page: the picture is $((512 * zoom)) printer dots wide on the paper's scale" \
  "$(((w - side) * (w - side) <= 4))" 1
ox=$(awk "BEGIN { printf \"%d\", $paperw * $llx / $pw + 0.5 }")
oy=$(awk "BEGIN { printf \"%d\", $paperh * ($ph - $ury) / $ph + 0.5 }")
check "one page: the picture at the printable area's left" "$(((x - px - ox) * (x - px - ox) <= 4))" 1
check "one page: the picture at the printable area's top" "$(((y - py - oy) * (y - py - oy) <= 4))" 1
check "one page: the paper's edge" "$(kv_pixel "$work/one.png" $((px - 1)) $((y + h / 2)))" 000000
check "one page: white paper right of the picture" "$(kv_pixel "$work/one.png" $((x + w + 5)) $((y + h / 2)))" $white
check "one page: the preview replaced the running picture" "$((w < world_w / 2))" 1

# T: the Two Page button's letter.
kv_press_until t page_in_left_half "$work/two.png"
kv_settled "$work/two.png"
read -r w2 h2 x2 y2 px2 _ paperw2 _ <<<"$(preview_page "$work/two.png")"
echo "two pages: picture ${w2}x$h2 at $x2,$y2; paper $paperw2 wide at $px2"
check "two pages: the page in the left half" "$((px2 + paperw2 < kv_screen_w / 2))" 1
check "two pages: the page no larger than one" "$((w2 <= w && paperw2 <= paperw))" 1
check "two pages: room for two pages side by side" "$((2 * paperw2 < kv_screen_w))" 1

check "Escape: the world runs in the window again" \
  "$(kv_press_until Escape shows_world "$work/back.png" && echo yes)" yes
kv_stop
got=$(wine reg query "$key" /v PreviewPages 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_DWORD *//p')
check "two pages written to the profile at exit" "$got" 0x2

# The next run starts with two pages; the system menu's Close leaves the preview.
kv_start "$winworld"
kv_press_until "alt+f v" shows_preview "$work/again.png"
kv_settled "$work/again.png"
read -r w3 _ _ _ px3 _ _ _ <<<"$(preview_page "$work/again.png")"
check "next run: two pages again" "$(((w3 - w2) * (w3 - w2) + (px3 - px2) * (px3 - px2) <= 2))" 1
# O: One Page.
check "One Page: the page as large and where it was before" \
  "$(kv_press_until o page_as "$work/one-again.png" "$px" "$w" && echo yes)" yes
closed=$(kv_press_until "alt+space c" shows_world "$work/closed.png" && echo yes)
check "system menu Close: the program still runs" "$(kill -0 "$kv_pid" 2>/dev/null && echo yes)" yes
check "system menu Close: back to the running world" "$closed" yes
kv_stop
got=$(wine reg query "$key" /v PreviewPages 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_DWORD *//p')
check "one page written to the profile at exit" "$got" 0x1

[ "$failures" -eq 0 ]
