#pragma once
// JSON as the files we read from other programs write it (the lexicon's tables, ipuz
// crosswords). Text enters only through TJsonReader, which checks every byte it takes against
// the end, and a whole document is read into TJsonValue under TJsonLimits: nesting depth and
// the number of values are bounded, so a hostile file can neither exhaust the stack nor the
// memory. Every fault is an EJsonError whose text says what and at which byte.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class EJsonError : public std::runtime_error {
public:
    explicit EJsonError(const std::string& message) : std::runtime_error(message) {}
};

struct TJsonMember;

struct TJsonValue {
    enum class TKind { Null, Bool, Number, String, Array, Object };

    TKind Kind = TKind::Null;
    bool Bool = false;
    std::string Text;  // a string's UTF-8, or a number as written
    std::vector<TJsonValue> Items;
    std::vector<TJsonMember> Members;  // in file order

    bool IsNull() const { return Kind == TKind::Null; }
    bool IsString() const { return Kind == TKind::String; }
    bool IsNumber() const { return Kind == TKind::Number; }
    bool IsArray() const { return Kind == TKind::Array; }
    bool IsObject() const { return Kind == TKind::Object; }
    // The first member of that name, none when absent or when this is no object.
    const TJsonValue* Member(std::string_view name) const;
    // A number written as an integer (no fraction, no exponent) within +-10^9.
    std::optional<long> Integer() const;
};

// A named value of an object. A struct of its own, not a std::pair: a pair holding the type
// being defined is not complete inside it, which clang refuses.
struct TJsonMember {
    std::string Name;
    TJsonValue Value;
};

struct TJsonLimits {
    int MaxDepth = 64;                  // arrays and objects inside each other
    std::size_t MaxValues = 1'000'000;  // values of every kind, the document itself included
};

class TJsonReader {
public:
    explicit TJsonReader(std::string_view text) : text_(text) {}

    void SkipBlanks();
    // Takes the character after any blanks when it is c.
    bool Take(char c);
    void Expect(char c);
    bool AtEnd();
    // A string literal after any blanks, its escapes resolved (surrogate pairs joined).
    std::string String();
    // Any value after any blanks.
    TJsonValue Value(const TJsonLimits& limits);
    std::size_t Position() const { return pos_; }

private:
    [[noreturn]] void Fail(const std::string& what) const;
    char Next();
    char32_t Hex4();
    char32_t CodePoint();
    std::string NumberText();
    void Word(std::string_view word);
    TJsonValue ValueAt(const TJsonLimits& limits, int depth);
    void Count(const TJsonLimits& limits);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t values_ = 0;
};

// The document the whole text holds; nothing but blanks may follow it.
TJsonValue ParseJson(std::string_view text, const TJsonLimits& limits = {});
