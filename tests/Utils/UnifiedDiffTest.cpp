#include "Utils/UnifiedDiff.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

// Applies a unified diff to `before`, checking every context and removed line against it: what
// comes out must be `after`, whatever lines the diff chose to match.
std::string applyDiff(const std::string& before, const std::string& diff) {
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < before.size();) {
        const std::size_t end = std::min(before.find('\n', pos), before.size() - 1) + 1;
        lines.push_back(before.substr(pos, end - pos));
        pos = end;
    }
    std::istringstream in(diff);
    std::string row;
    std::getline(in, row);
    EXPECT_TRUE(row.starts_with("--- ")) << row;
    std::getline(in, row);
    EXPECT_TRUE(row.starts_with("+++ ")) << row;
    std::string out;
    std::size_t next = 0; // the next line of `before` not yet copied
    std::string* last = nullptr;
    while (std::getline(in, row)) {
        if (row.starts_with("@@ -")) {
            std::size_t start = std::stoul(row.substr(4));
            const std::size_t comma = row.find(',');
            const bool empty = comma < row.find(' ', 4) && std::stoul(row.substr(comma + 1)) == 0;
            // An empty range names the line before it.
            const std::size_t index = empty ? start : start - 1;
            EXPECT_GE(index, next) << row;
            for (; next < index; ++next)
                out += lines.at(next);
            continue;
        }
        if (row == "\\ No newline at end of file") {
            EXPECT_NE(last, nullptr);
            if (last)
                last->pop_back();
            continue;
        }
        std::string text = row.substr(1) + "\n";
        if (row[0] != '+') {
            EXPECT_EQ(lines.at(next).substr(0, lines[next].find('\n')), row.substr(1)) << row;
            ++next;
        }
        if (row[0] != '-') {
            out += text;
            last = &out;
        } else {
            static std::string dropped;
            dropped = text;
            last = &dropped;
        }
    }
    for (; next < lines.size(); ++next)
        out += lines[next];
    return out;
}

struct DiffCase {
    const char* name;
    const char* before;
    const char* after;
    const char* expected; // after the two name lines
};

TEST(UnifiedDiff, PrintsTheLayoutOfDiffAndGit) {
    // Each expected text is what `diff -u` prints for the same two files.
    const DiffCase cases[] = {
        {"one value", "a\nb\nc\nd\ne\nf\ng\nh\n", "a\nb\nc\nd\nE\nf\ng\nh\n",
         "@@ -2,7 +2,7 @@\n b\n c\n d\n-e\n+E\n f\n g\n h\n"},
        {"new file", "", "x\ny\n", "@@ -0,0 +1,2 @@\n+x\n+y\n"},
        {"emptied file", "x\n", "", "@@ -1 +0,0 @@\n-x\n"},
        {"added at the end", "a\nb\n", "a\nb\nc\n", "@@ -1,2 +1,3 @@\n a\n b\n+c\n"},
        {"no final line break", "a\nb", "a\nb\n",
         "@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
        {"line endings differ", "a\r\nb\n", "a\nb\n", "@@ -1,2 +1,2 @@\n-a\r\n+a\n b\n"},
        {"two hunks", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n",
         "0\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n13\n",
         "@@ -1,4 +1,4 @@\n-1\n+0\n 2\n 3\n 4\n@@ -9,4 +9,4 @@\n 9\n 10\n 11\n-12\n+13\n"},
        {"six lines apart share a hunk", "1\n2\n3\n4\n5\n6\n7\n8\n", "0\n2\n3\n4\n5\n6\n7\n9\n",
         "@@ -1,8 +1,8 @@\n-1\n+0\n 2\n 3\n 4\n 5\n 6\n 7\n-8\n+9\n"},
        {"moved block", "[A]\nx=1\n[B]\ny=2\n[C]\nz=3\n", "[B]\ny=2\n[A]\nx=1\n[C]\nz=3\n",
         "@@ -1,6 +1,6 @@\n-[A]\n-x=1\n [B]\n y=2\n+[A]\n+x=1\n [C]\n z=3\n"},
    };
    for (const DiffCase& c : cases) {
        EXPECT_EQ(Utils::unifiedDiff(c.before, c.after, "old.prj", "new.prj"),
                  std::string("--- old.prj\n+++ new.prj\n") + c.expected)
            << c.name;
        EXPECT_EQ(applyDiff(c.before, Utils::unifiedDiff(c.before, c.after, "a", "b")), c.after)
            << c.name;
    }
    EXPECT_EQ(Utils::unifiedDiff("same\n", "same\n", "a", "b"), "");
}

// Random files of few distinct lines: repeated lines leave little to anchor on, so this drives
// the fallback search as well as the anchoring.
TEST(UnifiedDiff, AppliedToTheOldTextGivesTheNew) {
    std::mt19937 random(16);
    auto randomText = [&](std::size_t lines, int distinct) {
        std::string text;
        for (std::size_t i = 0; i < lines; ++i)
            text += "k" + std::to_string(random() % distinct) + "=v\n";
        if (random() % 4 == 0 && !text.empty())
            text.pop_back();
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        const int distinct = 2 + round % 40;
        const std::string before = randomText(random() % 60, distinct);
        std::string after = before;
        // Mostly small edits of the same text, sometimes a text of its own.
        if (round % 5 == 0) {
            after = randomText(random() % 60, distinct);
        } else {
            for (int edit = 0; edit < 3; ++edit) {
                const std::size_t at = after.empty() ? 0 : random() % after.size();
                after.insert(at, "k" + std::to_string(random() % distinct) + "=w\n");
            }
        }
        const std::string diff = Utils::unifiedDiff(before, after, "a", "b", round % 4);
        EXPECT_EQ(applyDiff(before, diff), after) << "round " << round << "\n" << diff;
    }
}

// Several megabytes with a few edits, and two large texts without a single unique line: both
// must give a correct diff (a quadratic search would not finish here).
TEST(UnifiedDiff, LargeTextsStayCorrect) {
    std::string before;
    for (int i = 0; i < 200000; ++i)
        before += "Key" + std::to_string(i) + "=" + std::to_string(i % 97) + "\n";
    std::string after = before;
    after.replace(after.find("Key100=3\n"), 9, "Key100=4\n");
    after += "Added=1\n";
    const std::string diff = Utils::unifiedDiff(before, after, "a", "b");
    EXPECT_EQ(diff, "--- a\n+++ b\n"
                    "@@ -98,7 +98,7 @@\n Key97=0\n Key98=1\n Key99=2\n-Key100=3\n+Key100=4\n"
                    " Key101=4\n Key102=5\n Key103=6\n"
                    "@@ -199998,3 +199998,4 @@\n Key199997=80\n Key199998=81\n Key199999=82\n"
                    "+Added=1\n");

    std::string repeatedA, repeatedB;
    for (int i = 0; i < 20000; ++i) {
        repeatedA += i % 3 ? "a\n" : "b\n";
        repeatedB += i % 5 ? "b\n" : "a\n";
    }
    EXPECT_EQ(applyDiff(repeatedA, Utils::unifiedDiff(repeatedA, repeatedB, "a", "b")), repeatedB);
}

} // namespace
