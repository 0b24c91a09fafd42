/*
 * Cuts a text at its commas, and reads numbers by converting each of those pieces.
 */
#include "data/CommaList.h"

#include "engine/files/NumberText.h"

std::vector<std::string> parseStringToStringVector(std::string_view text) {
    std::vector<std::string> pieces;
    for (std::size_t comma = text.find(','); comma != text.npos; comma = text.find(',')) {
        pieces.emplace_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    // "a,,b," gives "a", "" and "b". An empty text still gives one empty piece, so the result is
    // never empty.
    if (!text.empty() || pieces.empty()) pieces.emplace_back(text);
    return pieces;
}

std::vector<float> parseStringToFloatVector(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : parseStringToStringVector(text)) {
        numbers.push_back(engine::leadingNumber<float>(piece));
    }
    return numbers;
}
