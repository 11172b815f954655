#pragma once
// The few parts of XML that a data file such as libgweather's Locations.xml is made of: start
// and end tags with attributes, text, comments, processing instructions, a document type
// declaration and CDATA sections. Text and attribute values come with the predefined entities
// and character references replaced; the scanner checks no nesting (its reader does).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TXmlToken {
    enum class EKind { Start, End, Text };
    EKind Kind = EKind::Text;
    std::string Name;  // of a tag
    std::vector<std::pair<std::string, std::string>> Attributes;
    bool Empty = false;  // a start tag that closes itself: <timezone id="UTC" />
    std::string Text;

    // The value of the attribute, "" when the tag has none.
    std::string Attribute(std::string_view name) const;
};

class TXmlScanner {
public:
    explicit TXmlScanner(std::string_view xml) : xml_(xml) {}

    // The next tag or text; false at the end. Each call moves past at least one byte. Throws
    // ELexiconError for a tag, comment or reference that is not closed or not well formed.
    bool Next(TXmlToken& token);

private:
    void ReadTag(TXmlToken& token);
    void Skip(std::string_view end, const char* what);
    std::string Decoded(std::string_view raw) const;

    std::string_view xml_;
    std::size_t at_ = 0;
};
