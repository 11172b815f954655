#pragma once
// One key for a name as the Cyrillic alphabets of Russian, Ukrainian, Belarusian, Bulgarian,
// Serbian and Macedonian write it, so that a Russian surname is found in the text of another
// of these languages: Шаляпин, Шаляпін and Шаљапин give one key, and so do Врубель and Врубел.
// The key is in small Russian letters: the letters the alphabets read alike become one
// (і ї й ы ј as и; є э ё as е; ґ ѓ as г; ў as в; љ as л; њ as н; ћ as ч; ќ as к; џ and ђ as дж;
// ѕ as дз; я as а, ю as у, which Serbian writes as а and у after its soft letters); ъ, ь and
// apostrophes are dropped, and each doubled letter is one.
#include <string>
#include <string_view>

// cp1251, small or capital letters. "" when a character is neither a Cyrillic letter nor an
// apostrophe.
std::string CyrillicSpellingKey(std::string_view cp1251);

// Whether the word (cp1251) is written as a name: a capital Cyrillic letter, then only small
// ones (and apostrophes).
bool IsCapitalisedCyrillicName(std::string_view cp1251);
