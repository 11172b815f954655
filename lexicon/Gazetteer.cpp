/*
 * Builds a flat list of places from the tokens of an XML scanner. The reader keeps a stack of open
 * elements, each with the index of the place it began, so that a name reaches the place directly
 * around it and unbalanced tags are noticed. Places() comes once, after the last token, since it
 * requires an empty stack and moves the list out.
 */
#include "lexicon/Gazetteer.h"

#include "lexicon/LexiconError.h"
#include "lexicon/XmlScanner.h"

namespace {

// The list nests region, country, state, city, name; a file nested far deeper is no such list.
constexpr std::size_t MaxDepth = 32;
constexpr std::size_t NoPlace = static_cast<std::size_t>(-1);

bool PlaceKind(const std::string& element, TGazetteerPlace::EKind& kind) {
    if (element == "country")
        kind = TGazetteerPlace::EKind::Country;
    else if (element == "state")
        kind = TGazetteerPlace::EKind::State;
    else if (element == "city")
        kind = TGazetteerPlace::EKind::City;
    else
        return false;
    return true;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

class TGazetteerReader {
public:
    void Start(const TXmlToken& tag) {
        if (open_.size() >= MaxDepth)
            throw ELexiconError("place list: elements nested deeper than " + std::to_string(MaxDepth));
        TGazetteerPlace::EKind kind = TGazetteerPlace::EKind::City;
        std::size_t place = NoPlace;
        if (PlaceKind(tag.Name, kind)) {
            // Checked before the place is stored, so the Country of every stored place is a real
            // index.
            if (kind != TGazetteerPlace::EKind::Country && country_ == NoPlace)
                throw ELexiconError("place list: a <" + tag.Name + "> outside a country");
            place = places_.size();
            // A country's own index is the list's size before the push, so it refers to itself; a
            // state or city takes the country now open.
            places_.push_back({kind, "", "", kind == TGazetteerPlace::EKind::Country ? place : country_});
            if (kind == TGazetteerPlace::EKind::Country)
                country_ = place;
        } else if (tag.Name == "_name") {
            context_ = tag.Attribute("msgctxt");
            text_.clear();
        }
        open_.push_back({tag.Name, place});
        // An element written <x/> has no closing tag, so it is closed here to keep the stack
        // balanced.
        if (tag.Empty)
            End(tag.Name);
    }

    void Text(const std::string& text) {
        // Text is gathered only directly inside a <_name>, and appended because it may come in
        // several tokens.
        if (!open_.empty() && open_.back().Element == "_name")
            text_ += text;
    }

    void End(const std::string& element) {
        if (open_.empty() || open_.back().Element != element)
            throw ELexiconError("place list: </" + element + "> closes no element of its name");
        open_.pop_back();
        // After the pop the top of the stack is the parent. A <_name> directly in a region or a
        // <location> finds NoPlace there and is dropped, so a station's name never becomes its
        // city's.
        if (element == "_name" && !open_.empty() && open_.back().Place != NoPlace) {
            TGazetteerPlace& place = places_[open_.back().Place];
            // The first name that is not blank stays; later ones are ignored.
            if (place.Name.empty()) {
                place.Name = Trimmed(text_);
                place.Context = context_;
            }
        } else if (element == "country") {
            // With no country open, a state or city that follows is an error instead of joining
            // the country just closed.
            country_ = NoPlace;
        }
    }

    std::vector<TGazetteerPlace> Places() {
        if (!open_.empty())
            throw ELexiconError("place list: <" + open_.back().Element + "> is not closed");
        return std::move(places_);
    }

private:
    struct TOpen {
        std::string Element;
        std::size_t Place;  // the place the element is, or NoPlace
    };
    std::vector<TOpen> open_;
    std::vector<TGazetteerPlace> places_;
    std::size_t country_ = NoPlace;
    std::string context_, text_;
};

}  // namespace

std::vector<TGazetteerPlace> GazetteerPlaces(std::string_view xml) {
    TXmlScanner scanner(xml);
    TGazetteerReader reader;
    TXmlToken token;
    while (scanner.Next(token)) {
        if (token.Kind == TXmlToken::EKind::Start)
            reader.Start(token);
        else if (token.Kind == TXmlToken::EKind::End)
            reader.End(token.Name);
        else
            reader.Text(token.Text);
    }
    return reader.Places();
}
