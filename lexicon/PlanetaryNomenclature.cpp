/*
 * Turns the list's text into features in one pass, carrying the latest translators' note from its
 * line to the next. A line that splits into seven fields takes the waiting note; any other line
 * that is not a note drops it. The pieces are views into the caller's text until they are stored
 * in a feature's strings.
 */
#include "lexicon/PlanetaryNomenclature.h"

#include "basics/Blanks.h"
#include "lexicon/LexiconError.h"
#include "search/core/LineCutter.h"

namespace {

constexpr std::string_view NoteStart = "# TRANSLATORS:";
constexpr std::size_t FeatureFields = 7;

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    // Stops at seven pieces, so a line with more tabs still counts as a feature and its surplus is
    // ignored.
    while (fields.size() < FeatureFields) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    return fields;
}

// _("Name","type"): the name and the type.
void ReadNameField(std::string_view field, TPlanetaryFeature& feature) {
    constexpr std::string_view Open = "_(\"";
    constexpr std::string_view Middle = "\",\"";
    constexpr std::string_view Close = "\")";
    const std::size_t middle = field.find(Middle, Open.size());
    // The length test must come before the test of the closing characters, or the subtraction
    // would wrap round on a short field.
    if (field.substr(0, Open.size()) != Open || field.size() < Open.size() + Close.size() ||
        field.substr(field.size() - Close.size()) != Close || middle == std::string_view::npos)
        throw ELexiconError("planetary nomenclature: a feature's name is not _(\"Name\",\"type\")");
    feature.Name = field.substr(Open.size(), middle - Open.size());
    const std::size_t typeStart = middle + Middle.size();
    // Middle and Close can share a quote: in _("Name",") the type would start at 10 but Close at
    // 9, and the length below would wrap round.
    if (typeStart > field.size() - Close.size())
        throw ELexiconError("planetary nomenclature: a feature's name is not _(\"Name\",\"type\")");
    feature.Type = field.substr(typeStart, field.size() - Close.size() - typeStart);
}

// "(Body); who it honours" without the body.
std::string_view NoteText(std::string_view note) {
    note = WithoutOuterBlanks(note);
    if (!note.empty() && note.front() == '(') {
        const std::size_t close = note.find(");");
        if (close != std::string_view::npos)
            note.remove_prefix(close + 2);
    }
    return WithoutOuterBlanks(note);
}

}  // namespace

std::vector<TPlanetaryFeature> PlanetaryFeatures(std::string_view text) {
    std::vector<TPlanetaryFeature> features;
    std::string_view note;
    TLineCutter cutter(text);
    std::string_view line;
    while (cutter.Next(line)) {
        if (line.substr(0, NoteStart.size()) == NoteStart) {
            note = NoteText(line.substr(NoteStart.size()));
            continue;
        }
        const std::vector<std::string_view> fields = Fields(line);
        if (line.empty() || line.front() == '#' || fields.size() != FeatureFields) {
            // A note counts only for the line directly after it; a blank line between them leaves
            // the feature's note empty.
            note = {};
            continue;
        }
        if (features.size() == kMaxPlanetaryFeatures)
            throw ELexiconError("planetary nomenclature: more features than a list of them can hold");
        TPlanetaryFeature feature;
        feature.Body = WithoutOuterBlanks(fields[0]);
        ReadNameField(fields[2], feature);
        feature.Note = note;
        features.push_back(std::move(feature));
        note = {};
    }
    return features;
}
