#!/usr/bin/env bash
# Cuts the Noto faces the game's texts need down to the characters those texts use, for the web page, which
# carries its own fonts: every country's texts (from the native game's --dump-texts), the printable ASCII and
# Latin-1 a player may type, and the digits and signs of amounts. With fonttools' subsetter (Debian's
# fonttools); the shaping tables are kept, so Arabic joins and Indic clusters draw as on the desktop.
#
#   tools/web_fonts.sh path/to/native/coral OUT_DIR
#
# Writes OUT_DIR/<Family>-Regular.ttf and -Bold.ttf (spaces taken out of the family's name), the names the
# page's font look-up expects, and OUT_DIR/characters.txt.
set -euo pipefail
coral="${1:?usage: web_fonts.sh path/to/coral OUT_DIR}"
out="${2:?usage: web_fonts.sh path/to/coral OUT_DIR}"
here="$(cd "$(dirname "$0")/.." && pwd)"
command -v pyftsubset >/dev/null || { echo "web_fonts: pyftsubset is missing (apt-get install fonttools)" >&2; exit 1; }
command -v fc-match >/dev/null || { echo "web_fonts: fc-match is missing (apt-get install fontconfig)" >&2; exit 1; }
mkdir -p "$out"

# The country keys, as the country table spells them.
mapfile -t keys < <(grep -o '{"[A-Za-z]*", [0-9]*, "' "$here/i18n/countries.cpp" | cut -d'"' -f2)
((${#keys[@]} == 36)) || { echo "web_fonts: expected the 36 country keys in i18n/countries.cpp, found ${#keys[@]}" >&2; exit 1; }
texts="$out/texts.jsonl"
: > "$texts"
for key in "${keys[@]}"; do
  "$coral" --dump-texts "$key" >> "$texts" 2>/dev/null || { echo "web_fonts: $coral --dump-texts $key failed" >&2; exit 1; }
done
python3 - "$texts" "$out/characters.txt" <<'PY'
import json, sys
chars = set()
for line in open(sys.argv[1], encoding="utf-8"):
    line = line.strip()
    if not line:
        continue
    def walk(v):
        if isinstance(v, str):
            chars.update(v)
        elif isinstance(v, dict):
            for x in v.values():
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
    walk(json.loads(line))
# What a player may type in the payout form, and the signs of amounts in any currency.
chars.update(chr(c) for c in range(0x20, 0x7F))
chars.update(chr(c) for c in range(0xA0, 0x100))
chars.update("€£¥₹₱₦₩₫₺₽฿₵₴₪…–—‘’“”•·×÷")
chars.discard("\n")
open(sys.argv[2], "w", encoding="utf-8").write("".join(sorted(chars)))
print(f"web_fonts: {len(chars)} characters", file=sys.stderr)
PY
rm -f "$texts"

families=("Noto Sans" "Noto Sans Arabic" "Noto Sans Devanagari" "Noto Sans Bengali" "Noto Sans Thai"
          "Noto Sans Ethiopic" "Noto Sans Armenian" "Noto Sans Georgian" "Noto Sans Hebrew"
          "Noto Sans CJK JP" "Noto Sans CJK KR")
pids=()
for family in "${families[@]}"; do
  for weight in Regular Bold; do
    fcweight=80
    [ "$weight" = Bold ] && fcweight=200
    match="$(fc-match -f '%{family}|%{file}|%{index}' "$family:weight=$fcweight")"
    IFS='|' read -r found file index <<< "$match"
    # fontconfig answers with some other face when the family is not installed: that one is not shipped.
    case ",$found," in *",$family,"*) ;; *) echo "web_fonts: $family is not installed (fonts-noto-core, fonts-noto-cjk); skipped" >&2; continue ;; esac
    name="${family// /}-$weight.ttf"
    pyftsubset "$file" --font-number="$index" --text-file="$out/characters.txt" --layout-features='*' \
      --output-file="$out/$name" 2>/dev/null &
    pids+=($!)
  done
done
for p in "${pids[@]}"; do wait "$p"; done
ls "$out"/*.ttf >/dev/null
