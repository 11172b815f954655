#pragma once
// The word forms that OpenCorpora's annotated corpus (news, encyclopaedia and fiction) saw: the
// keys of the lexicon's tag probabilities (p_t_given_w.intdawg, a word graph with guide whose
// keys are a form, a separator and a tag, each with a count). A form the corpus saw is a form
// of a word people write about: the fame signal of a surname or a name.
#include <string>
#include <string_view>
#include <unordered_set>

// The forms (cp1251 small letters, е for ё), each once. Throws ELexiconError for a graph that
// does not hold together.
std::unordered_set<std::string> AnnotatedCorpusForms(std::string_view intDawgBytes);
