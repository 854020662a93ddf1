#include "Utils/UnifiedDiff.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Utils {

namespace {

using LineId = std::uint32_t;
using Match = std::pair<std::size_t, std::size_t>; // a line of `before` and its line in `after`

// Each line with the line break that ends it, if any.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t newline = text.find('\n', pos);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return lines;
}

// Finds the lines the two texts share, in order. Lines that occur once in each side of a range
// anchor it (their longest increasing run, found by patience sorting); the gaps between anchors
// are matched the same way. A gap without such lines falls back to Myers' search with a bound
// on its edit distance, past which the gap counts as replaced.
class LineMatcher {
public:
    LineMatcher(const std::vector<LineId>& a, const std::vector<LineId>& b, std::size_t idCount)
        : a_(a), b_(b), counts_(idCount) {}

    std::vector<Match> run() {
        std::vector<Range> pending{{0, a_.size(), 0, b_.size()}};
        while (!pending.empty()) {
            const Range range = pending.back();
            pending.pop_back();
            matchRange(range, pending);
        }
        std::sort(matches_.begin(), matches_.end());
        return std::move(matches_);
    }

private:
    struct Range {
        std::size_t aLo, aHi, bLo, bHi;
    };
    // Occurrences of a line within the range being matched; `stamp` tells which range counted.
    struct Count {
        std::uint64_t stamp = 0;
        std::size_t inA = 0, inB = 0, posA = 0, posB = 0;
    };
    // Myers' search keeps every step's diagonals to trace its path back: the bound keeps that
    // below a few megabytes.
    static constexpr std::ptrdiff_t maxEditDistance = 1000;

    void matchRange(Range r, std::vector<Range>& pending) {
        while (r.aLo < r.aHi && r.bLo < r.bHi && a_[r.aLo] == b_[r.bLo])
            matches_.emplace_back(r.aLo++, r.bLo++);
        while (r.aLo < r.aHi && r.bLo < r.bHi && a_[r.aHi - 1] == b_[r.bHi - 1])
            matches_.emplace_back(--r.aHi, --r.bHi);
        if (r.aLo == r.aHi || r.bLo == r.bHi)
            return;
        if (!matchUniqueLines(r, pending))
            matchBounded(r);
    }

    bool matchUniqueLines(const Range& r, std::vector<Range>& pending) {
        ++stamp_;
        for (std::size_t i = r.aLo; i < r.aHi; ++i) {
            Count& count = counts_[a_[i]];
            if (count.stamp != stamp_)
                count = {stamp_, 0, 0, 0, 0};
            ++count.inA;
            count.posA = i;
        }
        for (std::size_t j = r.bLo; j < r.bHi; ++j) {
            Count& count = counts_[b_[j]];
            if (count.stamp != stamp_)
                continue; // not in this range of `before`
            ++count.inB;
            count.posB = j;
        }
        std::vector<Match> unique;
        for (std::size_t i = r.aLo; i < r.aHi; ++i) {
            const Count& count = counts_[a_[i]];
            if (count.inA == 1 && count.inB == 1)
                unique.emplace_back(i, count.posB);
        }
        if (unique.empty())
            return false;

        // Patience sorting: tails[k] ends the best run of length k + 1 found so far.
        std::vector<std::size_t> tails;
        std::vector<std::size_t> previous(unique.size());
        for (std::size_t n = 0; n < unique.size(); ++n) {
            const auto at = std::lower_bound(
                tails.begin(), tails.end(), unique[n].second,
                [&](std::size_t t, std::size_t posB) { return unique[t].second < posB; });
            previous[n] = at == tails.begin() ? n : *(at - 1);
            if (at == tails.end())
                tails.push_back(n);
            else
                *at = n;
        }
        std::vector<Match> anchors;
        for (std::size_t n = tails.back();; n = previous[n]) {
            anchors.push_back(unique[n]);
            if (previous[n] == n)
                break;
        }
        std::reverse(anchors.begin(), anchors.end());

        std::size_t aFrom = r.aLo, bFrom = r.bLo;
        for (const Match& anchor : anchors) {
            pending.push_back({aFrom, anchor.first, bFrom, anchor.second});
            matches_.push_back(anchor);
            aFrom = anchor.first + 1;
            bFrom = anchor.second + 1;
        }
        pending.push_back({aFrom, r.aHi, bFrom, r.bHi});
        return true;
    }

    void matchBounded(const Range& r) {
        const auto n = static_cast<std::ptrdiff_t>(r.aHi - r.aLo);
        const auto m = static_cast<std::ptrdiff_t>(r.bHi - r.bLo);
        const std::ptrdiff_t limit = std::min(n + m, maxEditDistance);
        auto same = [&](std::ptrdiff_t x, std::ptrdiff_t y) {
            return a_[r.aLo + static_cast<std::size_t>(x)] ==
                   b_[r.bLo + static_cast<std::size_t>(y)];
        };
        // v[k + offset] is the furthest x reached on diagonal k = x - y.
        const std::ptrdiff_t offset = limit + 1;
        std::vector<std::ptrdiff_t> v(static_cast<std::size_t>(2 * offset + 1), 0);
        auto at = [&](std::ptrdiff_t k) -> std::ptrdiff_t& {
            return v[static_cast<std::size_t>(k + offset)];
        };
        // Step d keeps the diagonals -d-1 .. d+1 as they were before it: trace[d] starts at
        // d * (d + 2), the sum of the sizes of the steps before.
        std::vector<std::ptrdiff_t> trace;
        for (std::ptrdiff_t d = 0; d <= limit; ++d) {
            for (std::ptrdiff_t k = -d - 1; k <= d + 1; ++k)
                trace.push_back(at(k));
            for (std::ptrdiff_t k = -d; k <= d; k += 2) {
                std::ptrdiff_t x =
                    (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
                std::ptrdiff_t y = x - k;
                while (x < n && y < m && same(x, y)) {
                    ++x;
                    ++y;
                }
                at(k) = x;
                if (x >= n && y >= m) {
                    traceBack(r, trace, d, n, m);
                    return;
                }
            }
        }
        // Too far apart to search: the whole gap is replaced.
    }

    void traceBack(const Range& r, const std::vector<std::ptrdiff_t>& trace, std::ptrdiff_t steps,
                   std::ptrdiff_t x, std::ptrdiff_t y) {
        for (std::ptrdiff_t d = steps; d >= 0; --d) {
            const std::size_t start = static_cast<std::size_t>(d * (d + 2));
            auto before = [&](std::ptrdiff_t k) {
                return trace[start + static_cast<std::size_t>(k + d + 1)];
            };
            const std::ptrdiff_t k = x - y;
            const std::ptrdiff_t previousK =
                (k == -d || (k != d && before(k - 1) < before(k + 1))) ? k + 1 : k - 1;
            const std::ptrdiff_t previousX = d == 0 ? 0 : before(previousK);
            const std::ptrdiff_t previousY = d == 0 ? 0 : previousX - previousK;
            while (x > previousX && y > previousY) {
                --x;
                --y;
                matches_.emplace_back(r.aLo + static_cast<std::size_t>(x),
                                      r.bLo + static_cast<std::size_t>(y));
            }
            x = previousX;
            y = previousY;
        }
    }

    const std::vector<LineId>& a_;
    const std::vector<LineId>& b_;
    std::vector<Count> counts_;
    std::uint64_t stamp_ = 0;
    std::vector<Match> matches_;
};

enum class Edit : char { Same = ' ', Removed = '-', Added = '+' };

// One line of the edit script; `a` and `b` count the lines of each side before it.
struct Step {
    Edit edit;
    std::size_t a, b;
};

std::vector<Step> editScript(std::size_t aSize, std::size_t bSize,
                             const std::vector<Match>& matches) {
    std::vector<Step> steps;
    steps.reserve(aSize + bSize);
    std::size_t a = 0, b = 0;
    auto advanceTo = [&](std::size_t aEnd, std::size_t bEnd) {
        while (a < aEnd)
            steps.push_back({Edit::Removed, a++, b});
        while (b < bEnd)
            steps.push_back({Edit::Added, a, b++});
    };
    for (const auto& [i, j] : matches) {
        advanceTo(i, j);
        steps.push_back({Edit::Same, a++, b++});
    }
    advanceTo(aSize, bSize);
    return steps;
}

std::string hunkRange(std::size_t before, std::size_t count) {
    // A range without lines names the line before it, as diff does.
    const std::size_t start = count == 0 ? before : before + 1;
    return count == 1 ? std::to_string(start) : std::to_string(start) + "," + std::to_string(count);
}

void appendLine(std::string& out, char prefix, std::string_view line) {
    out += prefix;
    out += line;
    if (!line.ends_with('\n'))
        out += "\n\\ No newline at end of file\n";
}

} // namespace

std::string unifiedDiff(std::string_view before, std::string_view after,
                        std::string_view beforeName, std::string_view afterName, int context) {
    if (before == after)
        return {};
    const std::vector<std::string_view> aLines = splitLines(before);
    const std::vector<std::string_view> bLines = splitLines(after);
    std::unordered_map<std::string_view, LineId> ids;
    ids.reserve(aLines.size() + bLines.size());
    auto idsOf = [&ids](const std::vector<std::string_view>& lines) {
        std::vector<LineId> result;
        result.reserve(lines.size());
        for (std::string_view line : lines)
            result.push_back(ids.try_emplace(line, static_cast<LineId>(ids.size())).first->second);
        return result;
    };
    const std::vector<LineId> a = idsOf(aLines);
    const std::vector<LineId> b = idsOf(bLines);
    const std::vector<Step> steps =
        editScript(a.size(), b.size(), LineMatcher(a, b, ids.size()).run());

    const std::size_t around = static_cast<std::size_t>(std::max(context, 0));
    std::string out = "--- " + std::string(beforeName) + "\n+++ " + std::string(afterName) + "\n";
    std::size_t next = 0;
    while (true) {
        const auto change =
            std::find_if(steps.begin() + static_cast<std::ptrdiff_t>(next), steps.end(),
                         [](const Step& step) { return step.edit != Edit::Same; });
        if (change == steps.end())
            break;
        const std::size_t first = static_cast<std::size_t>(change - steps.begin());
        // Changes closer than twice the context share one hunk.
        std::size_t last = first;
        for (std::size_t i = first + 1; i < steps.size() && i - last <= 2 * around + 1; ++i) {
            if (steps[i].edit != Edit::Same)
                last = i;
        }
        const std::size_t from = std::max(next, first >= around ? first - around : 0);
        const std::size_t to = std::min(steps.size(), last + 1 + around);
        std::size_t aCount = 0, bCount = 0;
        for (std::size_t i = from; i < to; ++i) {
            aCount += steps[i].edit != Edit::Added;
            bCount += steps[i].edit != Edit::Removed;
        }
        out += "@@ -" + hunkRange(steps[from].a, aCount) + " +" + hunkRange(steps[from].b, bCount) +
               " @@\n";
        for (std::size_t i = from; i < to; ++i) {
            const Step& step = steps[i];
            appendLine(out, static_cast<char>(step.edit),
                       step.edit == Edit::Added ? bLines[step.b] : aLines[step.a]);
        }
        next = to;
    }
    return out;
}

} // namespace Utils
