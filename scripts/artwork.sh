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

# Movement summaries and inventory: the magnifier of the find row, the calendar of the period.
convert -size 36x36 xc:none -stroke '#1f3b63' -strokewidth 5 -draw "line 22,22 32,32" \
  -strokewidth 3 -fill '#dfe8f4' -draw "circle 14,14 14,4" lente.png
convert -size 64x64 xc:none -fill white -stroke '#2c5a94' -strokewidth 3 \
  -draw "roundrectangle 4,8 60,60 6,6" -fill '#2c5a94' -draw "rectangle 4,8 60,22" \
  -stroke none -fill white -draw "circle 17,15 17,12 circle 47,15 47,12" -fill '#8fa9cc' \
  -draw "rectangle 12,28 20,35 rectangle 28,28 36,35 rectangle 44,28 52,35 rectangle 12,42 20,49 rectangle 28,42 36,49" \
  -fill '#d96c6c' -draw "rectangle 44,42 52,49" calendario.png
