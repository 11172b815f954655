/*
 * Parses JSON by recursive descent, with pos_ as the one cursor its reading methods share.
 * ParseJson starts it: Value enters ValueAt at depth 0, which chooses a branch by the first
 * character and calls itself for the contents of arrays and objects; AtEnd then confirms that
 * nothing follows. Faults are thrown as exceptions, so callers get no partial result. Strings are
 * stored with their escapes resolved, while numbers keep their written form until Integer converts
 * them.
 */
#include "basics/JsonReader.h"

#include "basics/Cp1251.h"

namespace {

constexpr long kMaxInteger = 1'000'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const TJsonValue* TJsonValue::Member(std::string_view name) const {
    for (const auto& [key, value] : Members)
        if (key == name)
            return &value;
    return nullptr;
}

std::optional<long> TJsonValue::Integer() const {
    if (Kind != TKind::Number)
        return std::nullopt;
    std::size_t i = Text[0] == '-' ? 1 : 0;
    long value = 0;
    for (; i < Text.size(); ++i) {
        // A '.' or an 'e' ends up here too, so 1.0 and 1e3 give nothing although their values are
        // whole.
        if (!IsDigit(Text[i]))
            return std::nullopt;
        value = value * 10 + (Text[i] - '0');
        if (value > kMaxInteger)
            return std::nullopt;
    }
    return Text[0] == '-' ? -value : value;
}

void TJsonReader::Fail(const std::string& what) const {
    throw EJsonError("JSON: " + what + " at byte " + std::to_string(pos_));
}

void TJsonReader::SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n'))
        ++pos_;
}

bool TJsonReader::Take(char c) {
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != c)
        return false;
    ++pos_;
    return true;
}

void TJsonReader::Expect(char c) {
    if (!Take(c))
        Fail(std::string("'") + c + "' expected");
}

bool TJsonReader::AtEnd() {
    SkipBlanks();
    return pos_ >= text_.size();
}

char TJsonReader::Next() {
    // Blanks are not skipped here, because inside a string they are content.
    if (pos_ >= text_.size())
        Fail("text ends inside a value");
    return text_[pos_++];
}

char32_t TJsonReader::Hex4() {
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = Next();
        int digit = -1;
        if (IsDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            Fail("bad \\u escape");
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

char32_t TJsonReader::CodePoint() {
    const char32_t first = Hex4();
    if (first >= 0xDC00 && first <= 0xDFFF)
        Fail("lone low surrogate");
    if (first < 0xD800 || first > 0xDBFF)
        return first;
    // The operands run left to right, so the backslash is taken before the 'u'.
    if (Next() != '\\' || Next() != 'u')
        Fail("lone high surrogate");
    const char32_t second = Hex4();
    if (second < 0xDC00 || second > 0xDFFF)
        Fail("lone high surrogate");
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

std::string TJsonReader::String() {
    Expect('"');
    std::string out;
    for (;;) {
        const char c = Next();
        if (c == '"')
            return out;
        // Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative, and they
        // would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            Fail("control character in a string");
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
        // CodePoint returns no surrogate and nothing above 0x10FFFF, which is what AppendUtf8
        // requires of its caller.
        case 'u': AppendUtf8(out, CodePoint()); break;
        default: Fail("unknown escape");
        }
    }
}

// The number's text as JSON's grammar allows it: -? int frac? exp?
std::string TJsonReader::NumberText() {
    // The caller must have seen '-' or a digit at pos_, since the first look at text_[pos_] is not
    // checked against the end.
    const std::size_t start = pos_;
    auto digits = [&] {
        const std::size_t from = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_]))
            ++pos_;
        if (pos_ == from)
            Fail("digit expected");
    };
    if (text_[pos_] == '-')
        ++pos_;
    // A leading zero stands alone: for 012 only "0" is taken, and the "12" left over fails in the
    // caller, which expects a comma, a closing bracket or the end.
    if (pos_ < text_.size() && text_[pos_] == '0')
        ++pos_;
    else
        digits();
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        digits();
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
            ++pos_;
        digits();
    }
    return std::string(text_.substr(start, pos_ - start));
}

void TJsonReader::Word(std::string_view word) {
    // substr stops at the end of the text, so a cut-off word compares unequal instead of being
    // read past the end.
    if (text_.substr(pos_, word.size()) != word)
        Fail("unknown word");
    pos_ += word.size();
}

void TJsonReader::Count(const TJsonLimits& limits) {
    // Counts a value before it is parsed, containers included: with MaxValues 3, [1,2] passes and
    // [1,2,3] fails. Member names are not counted.
    if (++values_ > limits.MaxValues)
        Fail("more values than " + std::to_string(limits.MaxValues));
}

TJsonValue TJsonReader::Value(const TJsonLimits& limits) { return ValueAt(limits, 0); }

TJsonValue TJsonReader::ValueAt(const TJsonLimits& limits, int depth) {
    Count(limits);
    SkipBlanks();
    if (pos_ >= text_.size())
        Fail("value expected");
    TJsonValue value;
    const char c = text_[pos_];
    if (c == '[' || c == '{') {
        // Only containers are held to the depth: with MaxDepth 1, [1] passes and [[1]] fails.
        if (depth >= limits.MaxDepth)
            Fail("nested deeper than " + std::to_string(limits.MaxDepth));
        ++pos_;
        const char close = c == '[' ? ']' : '}';
        value.Kind = c == '[' ? TJsonValue::TKind::Array : TJsonValue::TKind::Object;
        // Empty containers must be settled here, because the loop below demands an element on each
        // pass. That also refuses [1,], where a value is expected after the comma.
        if (Take(close))
            return value;
        do {
            if (c == '[') {
                value.Items.push_back(ValueAt(limits, depth + 1));
            } else {
                std::string name = String();
                Expect(':');
                value.Members.push_back({std::move(name), ValueAt(limits, depth + 1)});
            }
        } while (Take(','));
        Expect(close);
    } else if (c == '"') {
        value.Kind = TJsonValue::TKind::String;
        value.Text = String();
    } else if (c == '-' || IsDigit(c)) {
        value.Kind = TJsonValue::TKind::Number;
        value.Text = NumberText();
    } else if (c == 't' || c == 'f') {
        value.Kind = TJsonValue::TKind::Bool;
        value.Bool = c == 't';
        Word(c == 't' ? "true" : "false");
    } else if (c == 'n') {
        // Kind is already Null by default, so only the word needs checking.
        Word("null");
    } else {
        Fail("value expected");
    }
    return value;
}

TJsonValue ParseJson(std::string_view text, const TJsonLimits& limits) {
    // The reader only views the text, but the value it returns owns its strings and does not
    // depend on the text afterwards.
    TJsonReader reader(text);
    TJsonValue value = reader.Value(limits);
    if (!reader.AtEnd())
        throw EJsonError("JSON: text after the value at byte " + std::to_string(reader.Position()));
    return value;
}
