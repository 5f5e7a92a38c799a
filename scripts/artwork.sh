#!/usr/bin/env bash
# Draws the program's pictures into resources/ (ImageMagick, DejaVu fonts).
# The pictures are committed; run this only to redraw them.
set -euo pipefail
cd "$(dirname "$0")/../resources"
F=DejaVu-Sans-Bold
FR=DejaVu-Sans

tile() { # name colour1 colour2 drawing
  convert -size 311x185 gradient:"$2"-"$3" \
    -fill white -stroke white -strokewidth 3 -draw "$4" "tile_$1.png"
}
bar() { # name caption
  convert -size 308x38 xc:'#1f3b63' -font $F -pointsize 17 -fill white \
    -gravity center -annotate +0+0 "$2" "bar_$1.png"
}

tile clienti '#5b8fd1' '#2c5a94' "circle 120,70 120,42 circle 195,70 195,42 roundrectangle 80,105 160,165 18,18 roundrectangle 155,105 235,165 18,18"
tile fornitori '#62b38a' '#2f7a55' "rectangle 60,70 190,140 polygon 190,90 235,90 255,115 255,140 190,140 fill #2f7a55 circle 95,145 95,128 circle 220,145 220,128"
tile magazzino '#e0a04a' '#a8671b' "rectangle 70,105 150,165 rectangle 160,105 240,165 rectangle 115,40 195,100"
tile riepilogo '#9a7fd1' '#5e4699' "roundrectangle 105,25 205,165 8,8 stroke #5e4699 line 122,60 188,60 line 122,85 188,85 line 122,110 188,110 line 122,135 170,135"
tile carico '#4fb0c6' '#1f7286' "rectangle 95,95 215,165 polygon 155,20 200,70 175,70 175,90 135,90 135,70 110,70"
tile scarico '#d96c6c' '#983434' "rectangle 95,25 215,95 polygon 155,170 200,120 175,120 175,100 135,100 135,120 110,120"

bar clienti "ANAGRAFICA CLIENTI"
bar fornitori "ARCHIVIO FORNITORI"
bar magazzino "MAGAZZINO PRODOTTI"
bar riepilogo "INVENTARIO MERCE"
bar carico "RIEPILOGO CARICO"
bar scarico "RIEPILOGO SCARICO"

convert -size 48x48 xc:none -fill '#2c5a94' -draw "circle 24,24 24,2" -font $F -pointsize 30 \
  -fill white -gravity center -annotate +0+0 "?" guida.png
convert -size 48x48 xc:none -fill '#5e4699' -draw "circle 24,24 24,2" -font $F -pointsize 28 \
  -fill white -gravity center -annotate +0+1 "i" copyright.png
convert -size 48x48 xc:none -fill '#983434' -draw "circle 24,24 24,2" -stroke white -strokewidth 5 \
  -draw "line 15,15 33,33 line 33,15 15,33" esci.png
convert -size 64x64 xc:none -fill '#e0a04a' -draw "roundrectangle 2,2 62,62 12,12" -fill white \
  -draw "rectangle 12,34 30,54 rectangle 34,34 52,54 rectangle 23,12 41,30" icona.png
convert -size 420x70 xc:none -font $F -pointsize 54 -fill '#1f3b63' -gravity west \
  -annotate +0+0 "Quarvel" titolo.png
convert -size 70x70 xc:none -fill '#d96c6c' -draw "circle 35,35 35,2" -font $F -pointsize 24 \
  -fill white -gravity center -annotate +0+0 "2.0" versione.png
convert -size 961x22 xc:'#e8eef6' -font $FR -pointsize 13 -fill '#1f3b63' -gravity center \
  -annotate +0+0 "Carichi e scarichi di magazzino, inventario della merce giacente, archivio clienti e fornitori" \
  sottotitolo.png
convert -size 961x22 xc:'#1f3b63' -font $FR -pointsize 13 -fill white -gravity center \
  -annotate +0+0 "Realizzato da Tarnwick Software   ·   https://www.quarvel.it" sito.png
convert -size 625x380 gradient:'#ffffff'-'#dfe8f4' \
  -fill '#e0a04a' -draw "roundrectangle 40,60 160,180 20,20" -fill white \
  -draw "rectangle 60,120 95,165 rectangle 105,120 140,165 rectangle 82,75 118,112" \
  -font $F -pointsize 64 -fill '#1f3b63' -annotate +190+145 "Quarvel 2.0" \
  -font $FR -pointsize 17 -fill '#1f3b63' -annotate +195+190 "Gestione del magazzino per la piccola impresa" \
  -pointsize 16 -annotate +40+290 "Realizzato da Tarnwick Software" \
  -annotate +40+320 "https://www.quarvel.it" logo.png
convert -size 32x32 xc:none -fill '#2c5a94' -draw "circle 16,16 16,1" -stroke white -strokewidth 2 \
  -fill none -draw "ellipse 16,16 6,15 0,360 line 1,16 31,16 line 4,9 28,9 line 4,23 28,23" web.png
convert -size 64x64 xc:none -fill white -stroke '#2c5a94' -strokewidth 3 \
  -draw "polygon 14,4 42,4 56,18 56,60 14,60" -fill '#dfe8f4' -draw "polygon 42,4 42,18 56,18" \
  -stroke '#8fa9cc' -strokewidth 2 -draw "line 24,30 48,30 line 24,38 48,38 line 24,46 42,46" \
  -fill none -stroke '#d98a1f' -strokewidth 2.5 \
  -draw "path 'M 13,22 L 13,50 A 5,5 0 0 1 3,50 L 3,14 A 7,7 0 0 1 17,14 L 17,44'" allega.png
convert -size 22x22 xc:none -fill '#d94a4a' -draw "circle 11,11 11,1" -stroke white -strokewidth 2.5 \
  -draw "line 7,7 15,15 line 15,7 7,15" cancella.png

# Check windows: VAT number, fiscal code, payment card, IBAN.
convert -size 48x48 xc:none -fill '#2c5a94' -draw "circle 24,24 24,2" -font $F -pointsize 26 \
  -fill white -gravity center -annotate +0+1 "%" val_iva.png
convert -size 48x48 xc:none -fill '#2f7a55' -draw "circle 24,24 24,2" -fill white \
  -draw "roundrectangle 9,14 39,34 3,3" -fill '#2f7a55' -draw "circle 17,22 17,19" \
  -draw "rectangle 13,26 21,30 rectangle 24,18 35,20 rectangle 24,23 35,25 rectangle 24,28 32,30" \
  val_codfisc.png
convert -size 48x48 xc:none -fill '#a8671b' -draw "circle 24,24 24,2" -fill white \
  -draw "roundrectangle 8,14 40,34 3,3" -fill '#1f3b63' -draw "rectangle 8,18 40,22" \
  -fill '#e0a04a' -draw "rectangle 12,26 19,30" val_carta.png
convert -size 48x48 xc:none -fill '#5e4699' -draw "circle 24,24 24,2" -fill white \
  -draw "polygon 24,9 39,17 9,17 rectangle 11,33 37,37" \
  -draw "rectangle 13,20 16,31 rectangle 20,20 23,31 rectangle 25,20 28,31 rectangle 32,20 35,31" \
  val_iban.png

# Export windows: wide logo, the hand pointing at the export command, the export command.
convert -size 480x60 xc:none -fill '#2f7a55' -draw "roundrectangle 2,2 57,57 9,9" \
  -fill white -draw "rectangle 12,13 47,47" -stroke '#2f7a55' -strokewidth 2 \
  -draw "line 12,24 47,24 line 12,36 47,36 line 24,13 24,47 line 36,13 36,47" -stroke none \
  -font $F -pointsize 25 -fill '#1f3b63' -annotate +72+30 "Esportazione archivio" \
  -font $FR -pointsize 14 -fill '#5a6a80' -annotate +73+52 "Foglio di calcolo per Microsoft Excel (.xls)" \
  logo_esporta.png
convert -size 48x48 xc:none -font $FR -pointsize 46 -fill '#e0a04a' -stroke '#a8671b' \
  -strokewidth 1 -gravity center -annotate +0+0 "☛" mano.png
convert -size 48x48 xc:none -fill '#2f7a55' -draw "circle 24,24 24,2" -fill white \
  -draw "rectangle 12,10 34,28" -stroke '#2f7a55' -strokewidth 2 \
  -draw "line 12,16 34,16 line 12,22 34,22 line 20,10 20,28" -stroke white -strokewidth 3 \
  -draw "line 14,36 33,36 line 28,31 33,36 line 28,41 33,36" esporta.png

N='#1f3b63'
# Product card: command pictures (64x64, shown at 32x32).
pagina() { # the outline of a page with a folded corner, drawn at x offset
  echo "fill white stroke $N stroke-width 3 polygon $(( $1 + 8 )),4 $(( $1 + 34 )),4 $(( $1 + 46 )),16 $(( $1 + 46 )),60 $(( $1 + 8 )),60 fill none polyline $(( $1 + 34 )),4 $(( $1 + 34 )),16 $(( $1 + 46 )),16"
}
convert -size 64x64 xc:none -draw "$(pagina 4)" -stroke none -fill '#2f7a55' -draw "circle 46,46 46,30" \
  -stroke white -strokewidth 5 -draw "line 46,37 46,55 line 37,46 55,46" cmd_nuovo.png
foglio() { # x y: a 30x40 page with a folded corner
  echo "fill white stroke $N stroke-width 3 polygon $1,$2 $(( $1 + 20 )),$2 $(( $1 + 30 )),$(( $2 + 10 )) $(( $1 + 30 )),$(( $2 + 40 )) $1,$(( $2 + 40 )) fill none polyline $(( $1 + 20 )),$2 $(( $1 + 20 )),$(( $2 + 10 )) $(( $1 + 30 )),$(( $2 + 10 ))"
}
convert -size 64x64 xc:none -draw "$(foglio 6 4)" -draw "$(foglio 26 20)" cmd_duplica.png
convert -size 64x64 xc:none -fill none -stroke '#5e4699' -strokewidth 5 \
  -draw "roundrectangle 14,6 40,58 13,13" -draw "roundrectangle 23,16 33,46 5,5" \
  -draw "roundrectangle 20,12 36,52 8,8" -distort SRT 30 cmd_file.png
convert -size 64x64 xc:none -fill $N -draw "roundrectangle 6,6 58,58 6,6" -fill white \
  -draw "rectangle 16,6 48,26" -fill $N -draw "rectangle 38,10 44,22" -fill '#dfe8f4' \
  -draw "rectangle 14,36 50,58" -stroke $N -strokewidth 2 -draw "line 20,44 44,44 line 20,51 44,51" cmd_salva.png
convert -size 64x64 xc:none -fill '#dfe8f4' -stroke $N -strokewidth 6 -draw "circle 26,26 26,8" \
  -strokewidth 10 -draw "line 40,40 56,56" cmd_trova.png
convert -size 64x64 xc:none -fill white -stroke $N -strokewidth 3 -draw "rectangle 16,4 48,24" \
  -fill $N -draw "roundrectangle 4,20 60,46 6,6" -fill white -draw "rectangle 16,38 48,60" \
  -stroke '#8fa9cc' -strokewidth 2 -draw "line 22,46 42,46 line 22,53 42,53" \
  -stroke none -fill '#62b38a' -draw "circle 51,28 51,25" cmd_stampa.png
convert -size 64x64 xc:none -draw "$(pagina 4)" -stroke none -fill '#c62828' -draw "rectangle 2,30 50,50" \
  -font $F -pointsize 16 -fill white -annotate +6+46 "PDF" cmd_pdf.png
convert -size 64x64 xc:none -fill '#2c5a94' -draw "circle 32,32 32,3" -stroke white -strokewidth 3 \
  -fill none -draw "ellipse 32,32 12,29 0,360 line 3,32 61,32 line 8,18 56,18 line 8,46 56,46" cmd_web.png
convert -size 64x64 xc:none -fill '#e0a04a' -stroke '#a8671b' -strokewidth 2 \
  -draw "rectangle 4,22 44,60" -stroke white -draw "line 4,34 44,34" -stroke none -fill '#c62828' \
  -draw "polygon 46,4 62,32 30,32" -fill white -draw "rectangle 44,12 48,23 rectangle 44,26 48,29" cmd_sottoscorta.png
convert -size 64x64 xc:none -fill white -stroke '#2f7a55' -strokewidth 3 -draw "rectangle 4,6 46,58" \
  -strokewidth 2 -draw "line 4,20 46,20 line 4,33 46,33 line 4,46 46,46 line 20,6 20,58" \
  -stroke none -fill '#2f7a55' -draw "polygon 40,26 54,26 54,18 63,32 54,46 54,38 40,38" cmd_esporta.png
convert -size 64x64 xc:none -fill '#2c5a94' -draw "circle 32,32 32,3" -font $F -pointsize 38 \
  -fill white -gravity center -annotate +0+1 "?" cmd_guida.png
convert -size 64x64 xc:none -fill '#983434' -draw "circle 32,32 32,3" -stroke white -strokewidth 7 \
  -draw "line 20,20 44,44 line 44,20 20,44" cmd_esci.png
# Navigation (48x48, shown at 24x24).
nav() { # name drawing
  convert -size 48x48 xc:none -fill $N -draw "circle 24,24 24,2" -fill white -draw "$2" "nav_$1.png"
}
nav primo "rectangle 12,13 16,35 polygon 34,13 34,35 18,24"
nav indietro "polygon 30,13 30,35 15,24"
nav avanti "polygon 18,13 18,35 33,24"
nav ultimo "rectangle 32,13 36,35 polygon 14,13 14,35 30,24"
# Supplier pick beside the contact box (40x40, shown at 20x20).
convert -size 40x40 xc:none -fill '#2f7a55' -draw "roundrectangle 1,1 39,39 7,7" -fill white \
  -draw "circle 20,13 20,6 roundrectangle 8,21 32,34 6,6" imp_fornitore.png
# Section pictures (128x128, shown at 64x64).
sezione() { # name colour drawing
  convert -size 128x128 xc:none -fill "$2" -draw "roundrectangle 2,2 126,126 22,22" \
    -fill white -stroke white "${@:3}" "sez_$1.png"
}
sezione articolo '#e0a04a' -draw "rectangle 22,68 60,106 rectangle 68,68 106,106 rectangle 45,22 83,60"
sezione fornitore '#62b38a' -draw "rectangle 14,40 82,88 polygon 82,54 104,54 116,70 116,88 82,88" \
  -fill '#62b38a' -strokewidth 4 -draw "circle 34,92 34,82 circle 98,92 98,82"
sezione prezzi '#9a7fd1' -stroke none -font $F -pointsize 84 -gravity center -annotate +0+4 "€"
sezione collocazione '#4fb0c6' -draw "rectangle 16,14 24,114 rectangle 104,14 112,114 rectangle 16,50 112,56 rectangle 16,92 112,98" \
  -draw "rectangle 32,26 56,50 rectangle 62,32 82,50 rectangle 40,68 70,92 rectangle 76,74 96,92"

# Customer card: folder and instalments-due commands (64x64), mail picture beside the
# e-mail box and the province boxes' arrow.
convert -size 64x64 xc:none -fill '#e0a04a' -stroke '#a8671b' -strokewidth 2 \
  -draw "polygon 4,14 24,14 30,20 58,20 58,56 4,56" -fill '#f2c46d' \
  -draw "polygon 4,26 60,26 56,56 4,56" cmd_cartella.png
convert -size 64x64 xc:none -fill white -stroke $N -strokewidth 3 -draw "roundrectangle 6,10 50,54 4,4" \
  -fill $N -draw "rectangle 6,10 50,22" -stroke none -fill '#8fa9cc' \
  -draw "rectangle 12,28 20,34 rectangle 24,28 32,34 rectangle 36,28 44,34 rectangle 12,40 20,46 rectangle 24,40 32,46" \
  -fill '#c62828' -draw "circle 48,46 48,32" -fill white -draw "rectangle 46,37 50,48 rectangle 46,51 50,55" \
  cmd_scaduti.png
convert -size 20x20 xc:none -fill $N -draw "polygon 4,7 16,7 10,14" freccia_giu.png
# Customer card sections (128x128, shown at 44x44).
sezione cliente '#5b8fd1' -draw "circle 64,44 64,20 roundrectangle 26,74 102,112 24,24"
sezione contatti '#4fb0c6' -draw "roundrectangle 38,14 90,114 10,10" -fill '#4fb0c6' \
  -draw "rectangle 46,28 82,92" -fill white -draw "circle 64,104 64,99"
sezione banca '#2f7a55' -draw "polygon 64,14 112,40 16,40 rectangle 20,98 108,110" \
  -draw "rectangle 28,48 38,92 rectangle 52,48 62,92 rectangle 66,48 76,92 rectangle 90,48 100,92"
sezione documento '#9a7fd1' -draw "roundrectangle 12,28 116,100 10,10" -fill '#9a7fd1' \
  -draw "circle 42,56 42,46 roundrectangle 24,70 60,88 8,8 rectangle 70,46 104,52 rectangle 70,62 104,68 rectangle 70,78 94,84"
sezione codice '#e0a04a' -draw "polygon 20,20 70,20 112,62 66,108 20,62" -fill '#e0a04a' -draw "circle 44,44 44,36"
sezione rate '#d96c6c' -draw "roundrectangle 18,22 110,110 8,8" -fill '#d96c6c' \
  -draw "rectangle 18,22 110,44" -stroke none -font $F -pointsize 48 -annotate +44+98 "€"
# Customer folder window: the folder beside "Apri cartella".
convert -size 128x128 xc:none -fill '#e0a04a' -stroke '#a8671b' -strokewidth 3 \
  -draw "polygon 8,26 48,26 60,38 118,38 118,112 8,112" -fill '#f2c46d' \
  -draw "polygon 8,52 122,52 114,112 8,112" cartella.png
# Supplier card: mail picture (48x48, shown at 22x22), preview and call-back
# commands (64x64), section pictures (128x128).
convert -size 48x48 xc:none -fill '#2c5a94' -draw "circle 24,24 24,2" -fill white \
  -draw "rectangle 11,15 37,33" -fill none -stroke '#2c5a94' -strokewidth 2 \
  -draw "polyline 11,15 24,26 37,15" email.png
convert -size 64x64 xc:none -draw "$(pagina 0)" -stroke '#8fa9cc' -strokewidth 2 \
  -draw "line 16,20 30,20 line 16,28 30,28" -fill '#dfe8f4' -stroke $N -strokewidth 4 \
  -draw "circle 36,38 36,26" -strokewidth 7 -draw "line 45,47 58,60" cmd_anteprima.png
convert -size 64x64 xc:none -fill '#2f7a55' -stroke none \
  -draw "roundrectangle 4,22 44,60 8,8" -fill white -draw "roundrectangle 10,30 38,52 4,4" \
  -fill '#2f7a55' -draw "circle 17,37 17,35 circle 24,37 24,35 circle 31,37 31,35 circle 17,45 17,43 circle 24,45 24,43 circle 31,45 31,43" \
  -fill '#c0392b' -draw "circle 48,16 48,2" -fill white -font $F -pointsize 20 -annotate +44+23 "!" cmd_ricontatta.png
sezione recapiti '#2c5a94' -draw "roundrectangle 40,14 88,114 10,10" -fill '#2c5a94' -stroke '#2c5a94' \
  -draw "rectangle 48,28 80,86" -fill white -draw "circle 64,100 64,94"
sezione fiscale '#a8671b' -draw "roundrectangle 14,28 114,100 8,8" -fill '#a8671b' -stroke '#a8671b' \
  -draw "circle 42,56 42,46 roundrectangle 26,68 58,88 6,6 rectangle 66,46 102,52 rectangle 66,62 102,68 rectangle 66,78 92,84"
sezione forniture '#e0a04a' -draw "rectangle 14,66 54,106 rectangle 60,66 100,106 rectangle 37,24 77,64" \
  -fill '#e0a04a' -stroke '#e0a04a' -draw "polygon 98,20 118,40 98,60"
convert -size 20x12 xc:none -fill $N -draw "polygon 2,2 18,2 10,10" freccia.png
sezione questioni '#c0392b' -stroke none -font $F -pointsize 92 -gravity center -annotate +0+4 "!"
# Movement summaries and inventory: the magnifier of the find row, the calendar of the period.
convert -size 36x36 xc:none -stroke '#1f3b63' -strokewidth 5 -draw "line 22,22 32,32" \
  -strokewidth 3 -fill '#dfe8f4' -draw "circle 14,14 14,4" lente.png
convert -size 64x64 xc:none -fill white -stroke '#2c5a94' -strokewidth 3 \
  -draw "roundrectangle 4,8 60,60 6,6" -fill '#2c5a94' -draw "rectangle 4,8 60,22" \
  -stroke none -fill white -draw "circle 17,15 17,12 circle 47,15 47,12" -fill '#8fa9cc' \
  -draw "rectangle 12,28 20,35 rectangle 28,28 36,35 rectangle 44,28 52,35 rectangle 12,42 20,49 rectangle 28,42 36,49" \
  -fill '#d96c6c' -draw "rectangle 44,42 52,49" calendario.png
