/*
 * Cuts XML text into tokens, one for each call of Next. Next looks at what stands at at_, passes
 * over comments, processing instructions and declarations, and hands back a text run, a CDATA
 * section or a tag, which ReadTag reads. Ordinary text and attribute values go through Decoded,
 * and malformed input ends in Fail, which throws. The position at_ is the only state that changes
 * between calls. Tokens own their strings, but the scanner only views the XML, which must outlive
 * it.
 */
#include "lexicon/XmlScanner.h"

#include <algorithm>
#include <cstdint>

#include "basics/Cp1251.h"
#include "lexicon/LexiconError.h"

namespace {

constexpr std::string_view Blanks = " \t\r\n";
// The '/' lets a name end right before "/>", and the '=' ends an attribute's name.
constexpr std::string_view NameEnds = " \t\r\n/>=";
constexpr char32_t LastCodePoint = 0x10FFFF;

[[noreturn]] void Fail(const std::string& what) {
    throw ELexiconError("XML: " + what);
}

// A character reference must name a character before it is written out.
void AppendReferencedPoint(std::string& out, char32_t point) {
    // 0xD800 to 0xDFFF are the surrogates, which UTF-8 may not encode.
    if (point == 0 || point > LastCodePoint || (point >= 0xD800 && point <= 0xDFFF))
        Fail("a character reference to no character");
    AppendUtf8(out, point);
}

// The code point of a character reference's digits ("#233" or "#xE9" without the #).
char32_t ReferencedPoint(std::string_view digits) {
    const bool hex = !digits.empty() && digits[0] == 'x';
    if (hex)
        digits.remove_prefix(1);
    if (digits.empty())
        Fail("an empty character reference");
    char32_t point = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            Fail("a character reference with a wrong digit");
        point = point * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        // Tested after each digit, so point stays small enough for the next multiplication to fit
        // in 32 bits, however many digits follow.
        if (point > LastCodePoint)
            Fail("a character reference to no character");
    }
    return point;
}

}  // namespace

std::string TXmlToken::Attribute(std::string_view name) const {
    for (const auto& [key, value] : Attributes)
        if (key == name)
            return value;
    return "";
}

std::string TXmlScanner::Decoded(std::string_view raw) const {
    std::string out;
    out.reserve(raw.size());
    std::size_t at = 0;
    while (at < raw.size()) {
        const std::size_t amp = raw.find('&', at);
        // With no '&' left, amp is npos and substr clamps the length to the rest of the text.
        out.append(raw.substr(at, amp - at));
        if (amp == std::string_view::npos)
            break;
        const std::size_t semicolon = raw.find(';', amp);
        if (semicolon == std::string_view::npos)
            Fail("an entity reference without its ';'");
        const std::string_view entity = raw.substr(amp + 1, semicolon - amp - 1);
        if (entity == "amp")
            out += '&';
        else if (entity == "lt")
            out += '<';
        else if (entity == "gt")
            out += '>';
        else if (entity == "quot")
            out += '"';
        else if (entity == "apos")
            out += '\'';
        else if (!entity.empty() && entity[0] == '#')
            AppendReferencedPoint(out, ReferencedPoint(entity.substr(1)));
        else
            Fail("an entity the file does not declare: &" + std::string(entity) + ";");
        // Reading goes on after the reference and never over what it produced: "&amp;lt;" gives
        // the text "&lt;", not "<".
        at = semicolon + 1;
    }
    return out;
}

void TXmlScanner::Skip(std::string_view end, const char* what) {
    const std::size_t found = xml_.find(end, at_);
    if (found == std::string_view::npos)
        Fail(std::string(what) + " that is not closed");
    at_ = found + end.size();
}

void TXmlScanner::ReadTag(TXmlToken& token) {
    ++at_;  // '<'
    token.Kind = TXmlToken::EKind::Start;
    if (at_ < xml_.size() && xml_[at_] == '/') {
        token.Kind = TXmlToken::EKind::End;
        ++at_;
    }
    const std::size_t nameEnd = std::min(xml_.find_first_of(NameEnds, at_), xml_.size());
    token.Name = std::string(xml_.substr(at_, nameEnd - at_));
    if (token.Name.empty())
        Fail("a tag without a name");
    at_ = nameEnd;
    while (true) {  // each turn moves past a blank, an attribute or the tag's end
        at_ = std::min(xml_.find_first_not_of(Blanks, at_), xml_.size());
        if (at_ >= xml_.size())
            Fail("a tag that is not closed: <" + token.Name);
        if (xml_[at_] == '>') {
            ++at_;
            return;
        }
        // On an end tag "/>" is not accepted: "</a/>" goes on to the failure below.
        if (xml_.substr(at_, 2) == "/>" && token.Kind == TXmlToken::EKind::Start) {
            token.Empty = true;
            at_ += 2;
            return;
        }
        if (token.Kind == TXmlToken::EKind::End)
            Fail("an end tag with attributes: </" + token.Name);
        const std::size_t keyEnd = std::min(xml_.find_first_of(NameEnds, at_), xml_.size());
        std::string key(xml_.substr(at_, keyEnd - at_));
        at_ = std::min(xml_.find_first_not_of(Blanks, keyEnd), xml_.size());
        // The key is empty when a stray '/' or '=' stands where an attribute should begin.
        if (key.empty() || at_ >= xml_.size() || xml_[at_] != '=')
            Fail("an attribute without a value in <" + token.Name);
        at_ = std::min(xml_.find_first_not_of(Blanks, at_ + 1), xml_.size());
        const char quote = at_ < xml_.size() ? xml_[at_] : '\0';
        if (quote != '"' && quote != '\'')
            Fail("an attribute value without quotes in <" + token.Name);
        // Only the quote that opened the value closes it, so the value may hold the other quote or
        // a '>'. Decoding comes after the end is found, so a "&quot;" inside does not end it.
        const std::size_t valueEnd = xml_.find(quote, at_ + 1);
        if (valueEnd == std::string_view::npos)
            Fail("an attribute value that is not closed in <" + token.Name);
        token.Attributes.emplace_back(std::move(key), Decoded(xml_.substr(at_ + 1, valueEnd - at_ - 1)));
        at_ = valueEnd + 1;
    }
}

bool TXmlScanner::Next(TXmlToken& token) {
    // Clears what the last call left, since ReadTag only appends attributes and sets Empty only to
    // true.
    token = TXmlToken();
    while (at_ < xml_.size()) {
        // Blanks between two tags are handed out as a text token too.
        if (xml_[at_] != '<') {
            const std::size_t end = std::min(xml_.find('<', at_), xml_.size());
            token.Text = Decoded(xml_.substr(at_, end - at_));
            at_ = end;
            return true;
        }
        const std::string_view rest = xml_.substr(at_);
        if (rest.starts_with("<!--")) {
            Skip("-->", "a comment");
        } else if (rest.starts_with("<![CDATA[")) {
            // Steps over the nine characters of "<![CDATA[". The content is taken as it stands,
            // without decoding, and an empty section still gives a token.
            at_ += 9;
            const std::size_t start = at_;
            Skip("]]>", "a CDATA section");
            token.Text = std::string(xml_.substr(start, at_ - 3 - start));
            return true;
        } else if (rest.starts_with("<?")) {
            Skip("?>", "a processing instruction");
        } else if (rest.starts_with("<!")) {
            // A document type declaration, with its internal subset when it has one.
            const std::size_t close = rest.find('>');
            const std::size_t subset = rest.find('[');
            // A '[' before the first '>' means an internal subset, whose own declarations contain
            // '>', so the search is for "]>". Without a '[' subset is npos, which is never below
            // close.
            Skip(subset < close ? "]>" : ">", "a declaration");
        } else {
            ReadTag(token);
            return true;
        }
    }
    return false;
}
