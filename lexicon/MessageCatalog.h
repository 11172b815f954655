#pragma once
// A compiled gettext catalogue (a .mo file): the table of original texts and their
// translations that Debian's packages install under /usr/share/locale. The gazetteer's Russian
// place names come from one (libgweather's), and so could the country names of iso-codes.
//
// Layout: a 32-bit magic number, in the byte order of the whole file (0x950412de), the
// revision, the count N of texts, the offsets of the table of originals and of the table of
// translations, each N pairs (length, offset) of 32-bit numbers; every text ends with a NUL
// byte that its length leaves out. An original with a context is "context\4text"; one with a
// plural is "text\0plural", and its translation holds the forms one after the other.
#include <string>
#include <string_view>
#include <unordered_map>

class TMessageCatalog {
public:
    TMessageCatalog() = default;  // translates nothing
    // Throws ELexiconError when the data is no catalogue, or a table or a text lies (even
    // partly) past its end.
    explicit TMessageCatalog(std::string_view file);

    // The translation of text in the context (none when empty); its first form for a text with
    // a plural; "" when the catalogue has none.
    std::string Translate(std::string_view text, std::string_view context = {}) const;

    // The number of translated texts (the catalogue's header, the empty original, left out).
    std::size_t Size() const { return translations_.size(); }

private:
    std::unordered_map<std::string, std::string> translations_;
};
