#pragma once
// One key for a name written in Cyrillic and in Latin letters, so that a Russian surname is
// found in an English source: Скрябин and Scriabin, Хачатурян and Khachaturian, Толстой and
// Tolstoy, Чайковский and Tchaikovsky all give one key. The Cyrillic is first written in
// Latin letters by the common English scheme (х kh, ц ts, ч ch, ш sh, щ shch, ю iu, я ia; ъ and
// ь dropped); then both sides lose what the schemes disagree on: small letters, y and j as i,
// w as v, x as ks, c as k unless in ch, tch as ch, kh as h, ie as e, ii as i, and each doubled
// letter as one. Letters without a Latin reading (accents, other scripts) are dropped.
#include <string>
#include <string_view>

std::string LatinKey(std::string_view latin);

// cyrillic: cp1251, small or capital letters.
std::string CyrillicKey(std::string_view cyrillic);
