#ifndef TALLYPORT_INI_INIDOCUMENT_H
#define TALLYPORT_INI_INIDOCUMENT_H

// The in-memory INI file behind IniSettings. Sections and keys keep the order in which they
// were first read or created; names compare without regard to ASCII case. A hash index per
// section makes a lookup O(1); it is built when the section is first looked into, so that a load
// costs nothing for the sections nobody asks about. Load and save are linear in the size of the
// text, and so is any run of removals.
//
// The document keeps the loaded text as one buffer and its names and values as spans of it,
// so that loading a large file costs one pass and no copy per line; texts written later go to
// a second buffer.

#include "Utils/FileResult.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ini {

class IniDocument {
public:
    IniDocument();
    ~IniDocument();

    // Replaces the content with the parsed text, which the document keeps: lines are trimmed,
    // blank and ';' lines and lines ahead of the first section dropped, a repeated section
    // skipped with its lines. A text too large to hold is refused and the document left as it
    // was (the result has no path: the document does not know its file).
    Utils::FileResult load(std::string text);
    // The normal form: each section as its header, its lines and one empty line. Renders into
    // `out`, whose room is used again, unless the loaded text is the normal form already;
    // the result is valid until the next change.
    std::string_view save(std::string& out, std::string_view lineEnding) const;
    // The normal form without a copy: calls `put` with its pieces in order, each piece a run of
    // the document's own text where it can be, so that a large file goes out without a second
    // buffer of its size. savedSize() is the size of the whole.
    void save(std::string_view lineEnding, const std::function<void(std::string_view)>& put) const;
    std::size_t savedSize(std::string_view lineEnding) const;
    // Counts the changes since construction, so that a caller can tell that nothing changed.
    std::size_t changeCount() const { return changes_; }

    // The value of the first key of that name in the section; valid until the next change.
    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;
    // Refused, the document unchanged, when the document would grow too large to hold.
    Utils::FileResult set(std::string_view section, std::string_view key, std::string_view value);
    void remove(std::string_view section, std::string_view key);
    bool hasSection(std::string_view section) const;
    void removeSection(std::string_view section);
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(std::string_view section) const;
    std::size_t keyCount(std::string_view section) const;
    // Calls `visit` with each key and its value, in order; the section must not change meanwhile.
    void forEachKey(std::string_view section,
                    const std::function<void(std::string_view, std::string_view)>& visit) const;

private:
    // A stretch of the document's text: offsets below the loaded text's size lie in it, the
    // others in the text added since. 32 bits keep the lines small; load refuses larger files.
    struct Text {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    enum class LineKind : std::uint8_t { Pair, Other, Removed };
    struct Line {
        Text key;   // empty for a line without "="
        Text value; // the value, or the whole text of a line without "="
        LineKind kind = LineKind::Pair;
    };

    // Positions of names in a table, found by name without regard to case: open addressing
    // over the positions and the names' hashes, the names staying where they are.
    // `nameAt(position)` gives the name at a position.
    class NameIndex {
    public:
        template <class NameAt>
        std::optional<std::uint32_t> find(std::string_view name, const NameAt& nameAt) const;
        // Adds the position unless the name is there already: the first of equal names wins.
        template <class NameAt>
        bool insert(std::string_view name, std::uint32_t position, const NameAt& nameAt);
        // Makes the name stand for the position; answers the position it stood for before.
        template <class NameAt>
        std::optional<std::uint32_t> assign(std::string_view name, std::uint32_t position,
                                            const NameAt& nameAt);
        template <class NameAt> void erase(std::string_view name, const NameAt& nameAt);
        // Empties the index and makes room for `expected` names.
        void clear(std::size_t expected = 0);

    private:
        struct Slot {
            std::uint32_t position = 0; // position + 1; 0 marks a free slot
            std::uint32_t hash = 0;
        };
        // The slot that holds the name, or the free slot that ends its probe run.
        template <class NameAt>
        std::size_t slotOf(std::string_view name, std::uint32_t hash, const NameAt& nameAt) const;
        void grow();
        std::vector<Slot> slots_;
        std::size_t count_ = 0;
    };

    struct Section {
        Text name;
        std::vector<Line> lines;
        // Built by indexKeys() on first use, which the const lookups may do too: one document
        // is never read by two threads at once.
        mutable NameIndex index;
        mutable bool indexed = false;
        std::size_t pairCount = 0;
        std::size_t removedCount = 0;
        // Only for a section in which a key occurs twice: for each line, the position + 1 of the
        // next line of the same name (0 for none), which answers for the key once this one is
        // removed. Empty for most files.
        mutable std::vector<std::uint32_t> nextOfName;
        bool removed = false; // left in place until removed sections are swept out together
    };

    // Calls put(piece, end of the piece's buffer) for each piece of the normal form in order.
    template <class Put> void render(std::string_view lineEnding, const Put& put) const;
    std::string_view text(Text stored) const;
    bool holds(std::string_view piece) const;
    Text addText(std::string_view piece);
    void replaceText(Text& stored, std::string_view piece);
    void discard(Text stored);
    void compactAddedText();
    std::optional<std::size_t> sectionPosition(std::string_view name) const;
    Section& obtainSection(std::string_view name);
    void addLine(Section& section, Line line);
    void compact(Section& section);
    // Builds the section's index unless it is built already.
    void indexKeys(const Section& section) const;
    void compactSections();

    std::string loaded_;
    std::string added_;
    std::size_t addedGarbage_ = 0; // bytes of added_ that no section refers to any more
    std::size_t changes_ = 0;
    std::vector<Section> sections_;
    std::size_t removedSections_ = 0;
    NameIndex sectionIndex_;
};

} // namespace Ini

#endif
