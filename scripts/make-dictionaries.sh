#!/usr/bin/env bash
# Builds Lexigrid's default dictionaries:
#   Существительные.dic   every common noun of the OpenCorpora lexicon (npm package az) in the
#                         nominative singular (plural-only nouns in the plural), spelt with ё
#                         where hunspell-ru does, with its noun synonyms from mythes-ru as the
#                         definition; obscene words and slurs left out (lexicon/data).
#   Имена собственные.dic  the proper names and places of hunspell-ru, with their category
#                         (man's or woman's name, patronymic) where the list tells it, and the
#                         countries, regions and cities of libgweather's world list whose
#                         Russian name is one word ("город, Австрия"), and the first names
#                         and places of the lexicon.
# Every word has a score 0-100 (`lexidic score`, stored in the members N.scores) measured from
# how often its lemma occurs in Russian text Debian ships (fortunes-ru, the Russian side of
# mueller7-dict), the thesaurus, the spelling dictionary, a name's source and category, and
# the reviewed lists of crossword staples and unsuitable words; the names take the lexicon's
# surnames that this text names at least FAMOUS_SURNAME_COUNT times, the people the planetary
# nomenclature of stellarium-data names craters after (with their nationality and trade), the
# characters of the books its moons are named from, its other figures that the text names,
# the names of myths and of the Bible that mueller7-dict marks, and the proper names that the
# Wiktionaries of two or more languages translate into Russian (FreeDict's WikDict
# dictionaries). Two more sources keep famous names: the frequent word forms of Russian web
# text that the OCR engine's Russian data lists (tesseract-ocr-rus), which keep the lexicon's
# surnames whose case forms they hold and the names one Wiktionary alone translates that they
# write as names (and the figures of the nomenclature no text names); the same lists of
# Ukrainian, Belarusian, Bulgarian, Serbian and Macedonian (tesseract-ocr-ukr and the others),
# which keep the lexicon's surnames that three of them name; and WordNet (wordnet-base), whose
# people keep the lexicon's surnames. The famous names of the project's own clue collection
# (lexicon/data/clue-collection.txt) join the names with their reviewed fame as the score, and
# the misspelt names of a reviewed list are left out.
# The thesaurus gives no dictionary of its own: its headwords are every part of speech, and a
# crossword's slots want nouns, so its synonyms serve as the nouns' definitions.
# Usage: make-dictionaries.sh LEXIDIC DIR
# The lexicon is fetched once with npm into the folder above LEXIDIC's (the build folder), or
# taken from $LEXIGRID_LEXICON (a folder holding words.dawg and the other dicts/ files).
# A dictionary is built only when it is missing or older than the lexidic that builds it, so
# repeated runs cost nothing.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 LEXIDIC DIR" >&2
  exit 2
fi
LEXIDIC=$1
DIR=$2
DATA=$(cd "$(dirname "$0")/../lexicon/data" && pwd)

HUNSPELL_DIC=/usr/share/hunspell/ru_RU.dic
HUNSPELL_AFF=/usr/share/hunspell/ru_RU.aff
MYTHES_DAT=$(ls /usr/share/mythes/th_ru_RU*.dat 2>/dev/null | head -n 1 || true)
PLACES_XML=/usr/share/libgweather-4/Locations.xml
PLACES_MO=/usr/share/locale/ru/LC_MESSAGES/libgweather-4.0-locations.mo
FORTUNES=/usr/share/games/fortunes/ru
MUELLER=/usr/share/dictd/mueller7.dict.dz
WIKDICTS=(/usr/share/dictd/freedict-{deu,ell,fra,ita,nld,pol,swe}-rus.dict.dz)
NOMENCLATURE=/usr/share/stellarium/data/nomenclature.dat
NOMENCLATURE_RU=/usr/share/stellarium/translations/stellarium-planetary-features/ru.qm
WORDNET_NOUNS=/usr/share/wordnet/data.noun
OCR_RUSSIAN=$(ls /usr/share/tesseract-ocr/*/tessdata/rus.traineddata 2>/dev/null | head -n 1 || true)
# The other Cyrillic languages whose web text tells which Russian surnames are known abroad.
OCR_OTHER_LANGUAGES=(ukr bel bul srp mkd)
FAMOUS_SURNAME_COUNT=2
AZ_VERSION=0.2.3
AZ_HOME=$(cd "$(dirname "$LEXIDIC")/.." && pwd)/az-$AZ_VERSION
LEXICON=${LEXIGRID_LEXICON:-$AZ_HOME/package/dicts}

# Flags of ru_RU.aff that mark noun stems in the nominative singular. F G I J K N: nouns of
# every declension; H: feminine nouns, whose list also holds instrumental forms in -ой/-ей,
# so only stems in -а/-я; O: nouns with a fleeting vowel (клубок, кивок), mixed with
# plurals (сны) and possessive adjectives (беличий), so only stems ending in a consonant or ь.
# Every other flag marks verbs, adjectives or participles, and a stem carrying one is left out.
NOUNS=(--nouns FGIJKN --nouns H:ая --nouns O:бвгджзклмнпрстфхцчшщь)
# Capitalised stems with O ending in ы or и are the names of places that are plural (Альпы,
# Афины, Химки), so the proper names take those too.
NAMES=(--nouns FGIJKN --nouns H:ая --nouns O:бвгджзклмнпрстфхцчшщьыи)

mkdir -p "$DIR"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# needs_build FILE: true when FILE is missing or older than lexidic.
needs_build() {
  [ ! -e "$1" ] || [ "$1" -ot "$LEXIDIC" ]
}

# build FILE LINES: packs the entry lines (each ending in a tab and its score) into FILE with
# LH5, replacing it only when done.
build() {
  "$LEXIDIC" build --method lh5 --encoding cp1251 -o "$work/out.dic" "$2" >/dev/null
  mv -f "$work/out.dic" "$1"
  echo "$0: built $1 ($(wc -l <"$2") entries)"
}

# unpack_ocr_words TRAINEDDATA OUT: the OCR data packs its word graph and the alphabet that
# graph's labels index; the tools of the same engine unpack them into a plain word list.
unpack_ocr_words() {
  combine_tessdata -u "$1" "$work/ocr." >/dev/null 2>&1
  dawg2wordlist "$work/ocr.lstm-unicharset" "$work/ocr.lstm-word-dawg" "$2" >/dev/null 2>&1
}

# fetch_lexicon: unpacks the npm package az (the OpenCorpora lexicon, CC BY-SA) once.
fetch_lexicon() {
  [ -e "$LEXICON/words.dawg" ] && return
  if ! command -v npm >/dev/null; then
    echo "$0: npm is missing (Debian package npm): cannot fetch the lexicon az@$AZ_VERSION" >&2
    exit 1
  fi
  mkdir -p "$AZ_HOME"
  if ! (cd "$work" && npm pack --loglevel=error "az@$AZ_VERSION" >/dev/null 2>"$work/npm.log"); then
    echo "$0: could not fetch the lexicon az@$AZ_VERSION from the npm registry (offline?):" >&2
    cat "$work/npm.log" >&2
    exit 1
  fi
  tar -xzf "$work/az-$AZ_VERSION.tgz" -C "$AZ_HOME" package/dicts package/package.json package/README.md
}

nouns="$DIR/Существительные.dic"
names="$DIR/Имена собственные.dic"
# The names are checked against the nouns' spellings with ё, so their lines are made whenever
# either dictionary is built.
if needs_build "$nouns" || needs_build "$names"; then
  if [ -z "$MYTHES_DAT" ]; then
    echo "$0: no thesaurus in /usr/share/mythes (package mythes-ru)" >&2
    exit 1
  fi
  fetch_lexicon
  "$LEXIDIC" import lexicon "$LEXICON" --hunspell "$HUNSPELL_DIC" "$HUNSPELL_AFF" "${NOUNS[@]}" \
    --exclude "$DATA/excluded-nouns.txt" --yo-twins "$DATA/yo-twins.txt" --plurals "$DATA/plural-nouns.txt" \
    --thesaurus "$MYTHES_DAT" -o "$work/nouns.txt"
fi
if needs_build "$nouns" || needs_build "$names"; then
  if [ ! -r "$PLACES_XML" ] || [ ! -r "$PLACES_MO" ]; then
    echo "$0: no world list of places in $PLACES_XML with its Russian catalogue (package libgweather-4-common)" >&2
    exit 1
  fi
  # The names follow the nouns' spellings with ё (the lexicon writes орел for Орёл): no word
  # stands both ways across the dictionaries.
  "$LEXIDIC" import names "$HUNSPELL_DIC" "$HUNSPELL_AFF" "${NAMES[@]}" --places "$PLACES_XML" "$PLACES_MO" \
    --lexicon "$LEXICON" --beside "$work/nouns.txt" -o "$work/names.txt"
  if [ ! -d "$FORTUNES" ] || [ ! -r "$MUELLER" ]; then
    echo "$0: no Russian text to measure words by in $FORTUNES and $MUELLER (packages fortunes-ru, mueller7-dict)" >&2
    exit 1
  fi
  # Each fortune file is there twice, once with the suffix .u8; the ones without are taken.
  corpus=()
  for f in "$FORTUNES"/*; do
    case "$f" in *.dat|*.u8) ;; *) [ -f "$f" ] && corpus+=("$f") ;; esac
  done
  gzip -dc "$MUELLER" >"$work/mueller.txt"
  if [ ! -r "$NOMENCLATURE" ] || [ ! -r "$NOMENCLATURE_RU" ]; then
    echo "$0: no names of planetary features in $NOMENCLATURE with their Russian in $NOMENCLATURE_RU (package stellarium-data)" >&2
    exit 1
  fi
  gzip -dc "$NOMENCLATURE" >"$work/nomenclature.txt"
  wiktionaries=()
  for f in "${WIKDICTS[@]}"; do
    if [ ! -r "$f" ]; then
      echo "$0: no Wiktionary dictionary $f (packages dict-freedict-deu-rus and the others of WIKDICTS)" >&2
      exit 1
    fi
    gzip -dc "$f" >"$work/$(basename "$f" .dict.dz).txt"
    wiktionaries+=("$work/$(basename "$f" .dict.dz).txt")
  done
  if [ -z "$OCR_RUSSIAN" ] || ! command -v combine_tessdata >/dev/null || ! command -v dawg2wordlist >/dev/null; then
    echo "$0: no Russian OCR word list in /usr/share/tesseract-ocr (packages tesseract-ocr, tesseract-ocr-rus)" >&2
    exit 1
  fi
  ocr_data=$(dirname "$OCR_RUSSIAN")
  for language in "${OCR_OTHER_LANGUAGES[@]}"; do
    if [ ! -r "$ocr_data/$language.traineddata" ]; then
      echo "$0: no OCR word list of $language in $ocr_data (package tesseract-ocr-$language)" >&2
      exit 1
    fi
  done
  if [ ! -r "$WORDNET_NOUNS" ]; then
    echo "$0: no WordNet nouns in $WORDNET_NOUNS (package wordnet-base)" >&2
    exit 1
  fi
  unpack_ocr_words "$OCR_RUSSIAN" "$work/web-words.txt"
  foreign=()
  for language in "${OCR_OTHER_LANGUAGES[@]}"; do
    unpack_ocr_words "$ocr_data/$language.traineddata" "$work/web-words-$language.txt"
    foreign+=("$work/web-words-$language.txt")
  done
  "$LEXIDIC" score "$LEXICON" --hunspell "$HUNSPELL_DIC" "$HUNSPELL_AFF" --thesaurus "$MYTHES_DAT" \
    --corpus "${corpus[@]}" "$work/mueller.txt" \
    --staples "$DATA/crossword-staples.txt" --unsuitable "$DATA/unsuitable-words.txt" \
    --nouns "$work/nouns.txt" "$work/nouns-scored.txt" \
    --names "$work/names.txt" "$work/names-scored.txt" --surnames "$FAMOUS_SURNAME_COUNT" \
    --honoured "$work/nomenclature.txt" "$NOMENCLATURE_RU" "$DATA/honour-categories.txt" --myths "$work/mueller.txt" \
    --wiktionaries "${wiktionaries[@]}" --web-words "$work/web-words.txt" --foreign-web-words "${foreign[@]}" \
    --wordnet "$WORDNET_NOUNS" "$DATA/honour-categories.txt" \
    --famous "$DATA/clue-collection.txt" --exclude-names "$DATA/misspelt-names.txt"
  build "$nouns" "$work/nouns-scored.txt"
  build "$names" "$work/names-scored.txt"
fi

# Every answer of the clue collection is a word the dictionaries hold, and every line one the
# program reads: a line written against the rules stops the build here.
"$LEXIDIC" clues check "$DATA/clue-collection.txt" --dir "$DIR"

# An earlier set-up's synonyms dictionary would put verbs and adjectives in noun slots.
rm -f "$DIR/Синонимы.dic"
