/*
 * Picks out, per direction, the numbers of the slots whose clue text is blank, and words the
 * result as one Russian sentence. Numbers come out in the order of the view's clue lines, since
 * nothing here sorts them.
 */
#include "puzzle/EmptyClues.h"

#include "puzzle/PlainText.h"

namespace {

std::vector<int> Numbers(const std::vector<TClueLine>& lines) {
    std::vector<int> numbers;
    for (const TClueLine& line : lines)
        if (IsBlankText(line.Text))
            numbers.push_back(line.Number);
    return numbers;
}

std::string List(const char* name, const std::vector<int>& numbers, std::size_t shown) {
    std::string out = name;
    for (std::size_t i = 0; i < numbers.size() && i < shown; ++i)
        out += (i == 0 ? " " : ", ") + std::to_string(numbers[i]);
    // Reached with more numbers than the limit: for 1, 5, 9 and a limit of 2 the loop stops after
    // 5 and the list ends as "1, 5, …".
    if (numbers.size() > shown)
        out += ", …";
    return out;
}

}  // namespace

TEmptyClues EmptyClues(const TPuzzleView& view) {
    return {Numbers(view.Across), Numbers(view.Down), view.Across.size() + view.Down.size()};
}

std::string EmptyCluesMessage(const TEmptyClues& empty, std::size_t shown) {
    if (empty.Count() == 0)
        return {};
    std::string out = "Пустых определений: " + std::to_string(empty.Count()) + " из " + std::to_string(empty.Slots);
    std::string lists;
    if (!empty.Across.empty())
        lists += List("по горизонтали:", empty.Across, shown);
    if (!empty.Down.empty())
        lists += (lists.empty() ? "" : "; ") + List("по вертикали:", empty.Down, shown);
    return out + " (" + lists + ")";
}
