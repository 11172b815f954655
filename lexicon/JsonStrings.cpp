#include "lexicon/JsonStrings.h"

#include "basics/Cp1251.h"
#include "lexicon/LexiconError.h"

namespace {

class TJsonReader {
public:
    explicit TJsonReader(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n'))
            ++pos_;
    }

    bool Take(char c) {
        SkipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }

    void Expect(char c) {
        if (!Take(c))
            throw ELexiconError(std::string("JSON: '") + c + "' expected at byte " + std::to_string(pos_));
    }

    bool AtEnd() {
        SkipBlanks();
        return pos_ >= text_.size();
    }

    std::vector<std::string> StringArray() {
        std::vector<std::string> strings;
        Expect('[');
        if (Take(']'))
            return strings;
        do
            strings.push_back(String());
        while (Take(','));
        Expect(']');
        return strings;
    }

    std::string String() {
        Expect('"');
        std::string out;
        for (;;) {
            const char c = Next();
            if (c == '"')
                return out;
            if (static_cast<unsigned char>(c) < 0x20)
                throw ELexiconError("JSON: control character in a string");
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            const char e = Next();
            switch (e) {
            case '"': case '\\': case '/': out.push_back(e); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': AppendUtf8(out, CodePoint()); break;
            default: throw ELexiconError("JSON: unknown escape");
            }
        }
    }

private:
    char Next() {
        if (pos_ >= text_.size())
            throw ELexiconError("JSON: text ends inside a string");
        return text_[pos_++];
    }

    char32_t Hex4() {
        char32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Next();
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                throw ELexiconError("JSON: bad \\u escape");
            value = value * 16 + static_cast<char32_t>(digit);
        }
        return value;
    }

    // The code point of a \u escape, joining a surrogate pair.
    char32_t CodePoint() {
        const char32_t first = Hex4();
        if (first >= 0xDC00 && first <= 0xDFFF)
            throw ELexiconError("JSON: lone low surrogate");
        if (first < 0xD800 || first > 0xDBFF)
            return first;
        if (Next() != '\\' || Next() != 'u')
            throw ELexiconError("JSON: lone high surrogate");
        const char32_t second = Hex4();
        if (second < 0xDC00 || second > 0xDFFF)
            throw ELexiconError("JSON: lone high surrogate");
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::string> JsonStringArray(std::string_view json) {
    TJsonReader reader(json);
    std::vector<std::string> strings = reader.StringArray();
    if (!reader.AtEnd())
        throw ELexiconError("JSON: text after the array");
    return strings;
}

std::vector<std::string> JsonNamedStringArray(std::string_view json, std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    const std::size_t at = json.find(quoted);
    if (at == std::string_view::npos)
        throw ELexiconError("JSON: no value named " + std::string(name));
    TJsonReader reader(json.substr(at + quoted.size()));
    if (!reader.Take(':'))
        reader.Expect(',');
    return reader.StringArray();
}
