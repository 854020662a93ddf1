#ifndef TALLYPORT_APP_INIDOCUMENT_H
#define TALLYPORT_APP_INIDOCUMENT_H

// The in-memory INI file behind IniSettings. Sections and keys keep the order in which they
// were first read or created; names compare without regard to ASCII case. A hash index per
// section makes a lookup O(1); load and save are linear in the size of the text.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace App {

class IniDocument {
public:
    IniDocument();
    ~IniDocument();

    // Replaces the content with the parsed text: lines are trimmed, blank and ';' lines and
    // lines ahead of the first section dropped, a repeated section skipped with its lines.
    void load(std::string_view text);
    // The normal form: each section as its header, its lines and one empty line.
    std::string save(std::string_view lineEnding) const;

    const std::string* find(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string value);
    void remove(std::string_view section, std::string_view key);
    bool hasSection(std::string_view section) const;
    void removeSection(std::string_view section);
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(std::string_view section) const;

private:
    struct Line {
        std::string key;   // empty for a line without "="
        std::string value; // the value, or the whole text of a line without "="
        bool isPair = true;
        bool removed = false;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
        std::unordered_map<std::string, std::size_t> index;
        std::size_t removedCount = 0;
    };

    Section* findSection(std::string_view name) const;
    Section& obtainSection(std::string_view name);
    static void addLine(Section& section, Line line);
    static void compact(Section& section);
    void reindexSections();

    std::vector<std::unique_ptr<Section>> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_;
};

} // namespace App

#endif
