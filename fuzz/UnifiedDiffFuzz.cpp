// The unified diff between any two texts, split from one input at its first NUL: nothing crashes,
// the diff is empty exactly when the texts are equal, and it counts every line of both texts.

#include "Utils/UnifiedDiff.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::size_t lineCount(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
           (text.empty() || text.back() == '\n' ? 0 : 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string_view before = input.substr(0, split);
    const std::string_view after = input.substr(std::min(split + 1, input.size()));
    // Without context every line of either text is a removed or an added line, or not shown.
    const std::string diff = Utils::unifiedDiff(before, after, "a", "b", 0);
    if (diff.empty() != (before == after))
        std::abort();
    std::size_t removed = 0;
    std::size_t added = 0;
    std::size_t start = diff.find('\n', diff.find('\n') + 1) + 1; // after "---" and "+++"
    for (; start > 0 && start < diff.size(); start = diff.find('\n', start) + 1) {
        removed += diff[start] == '-';
        added += diff[start] == '+';
    }
    if (removed > lineCount(before) || added > lineCount(after) ||
        lineCount(before) - removed != lineCount(after) - added)
        std::abort();
    return 0;
}
