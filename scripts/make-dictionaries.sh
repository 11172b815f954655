#!/usr/bin/env bash
# Builds Lexigrid's default dictionaries from Debian's Russian word lists:
#   Существительные.dic  common nouns in the nominative singular (hunspell-ru), no definitions;
#   Синонимы.dic         the headwords of the thesaurus (mythes-ru), their synonyms as definition.
# Usage: make-dictionaries.sh LEXIDIC DIR
# A dictionary is built only when it is missing or older than the lexidic that builds it, so
# repeated runs cost nothing.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 LEXIDIC DIR" >&2
  exit 2
fi
LEXIDIC=$1
DIR=$2

HUNSPELL_DIC=/usr/share/hunspell/ru_RU.dic
HUNSPELL_AFF=/usr/share/hunspell/ru_RU.aff
MYTHES_DAT=$(ls /usr/share/mythes/th_ru_RU*.dat 2>/dev/null | head -n 1 || true)

# Flags of ru_RU.aff that mark noun stems in the nominative singular. F G I J K N: nouns of
# every declension; H: feminine nouns, whose list also holds instrumental forms in -ой/-ей,
# so only stems in -а/-я; O: nouns with a fleeting vowel (клубок, кивок), mixed with
# plurals (сны) and possessive adjectives (беличий), so only stems ending in a consonant or ь.
# Every other flag marks verbs, adjectives or participles, and a stem carrying one is left out.
NOUNS=(--nouns FGIJKN --nouns H:ая --nouns O:бвгджзклмнпрстфхцчшщь)

mkdir -p "$DIR"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# needs_build FILE: true when FILE is missing or older than lexidic.
needs_build() {
  [ ! -e "$1" ] || [ "$1" -ot "$LEXIDIC" ]
}

# build FILE LINES: packs the entry lines into FILE with LH5, replacing it only when done.
build() {
  "$LEXIDIC" build --method lh5 --encoding cp1251 -o "$work/out.dic" "$2" >/dev/null
  mv -f "$work/out.dic" "$1"
  echo "$0: built $1 ($(wc -l <"$2") entries)"
}

nouns="$DIR/Существительные.dic"
if needs_build "$nouns"; then
  "$LEXIDIC" import hunspell "$HUNSPELL_DIC" "$HUNSPELL_AFF" "${NOUNS[@]}" -o "$work/nouns.txt"
  build "$nouns" "$work/nouns.txt"
fi

synonyms="$DIR/Синонимы.dic"
if needs_build "$synonyms"; then
  if [ -z "$MYTHES_DAT" ]; then
    echo "$0: no thesaurus in /usr/share/mythes (package mythes-ru)" >&2
    exit 1
  fi
  "$LEXIDIC" import mythes "$MYTHES_DAT" -o "$work/synonyms.txt"
  build "$synonyms" "$work/synonyms.txt"
fi
