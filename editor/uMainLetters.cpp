/*
 * Maps typed Latin keys to Cyrillic unless the flag is cleared.
 */
#include "editor/uMainLetters.h"

bool isEngToRus = true;

TKeyMapping TypedKeyMapping() {
    return isEngToRus ? TKeyMapping::LatinToCyrillic : TKeyMapping::AsTyped;
}
