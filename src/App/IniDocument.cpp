/*
 * Holds an INI text as sections of lines, each section with a lowercase-keyed hash index from a
 * key to the position of its first line, and a document-wide index from lowercase section names to
 * positions in sections_. load parses text into these structures, and save writes them back out.
 * find, set and remove go through findSection and the section's own index. Deleting a key only
 * flags its line; compact rebuilds a section's lines and index once flagged lines make up most of
 * it. removeSection rebuilds the section index because erasing shifts every later position.
 */
#include "App/IniDocument.h"

#include "Utils/StringUtils.h"

namespace App {

namespace {

// Removed lines are swept out once they make up most of a section, keeping deletes O(1).
constexpr std::size_t compactThreshold = 64;

} // namespace

IniDocument::IniDocument() = default;
IniDocument::~IniDocument() = default;

void IniDocument::load(std::string_view text) {
    // Both containers are cleared together, so no index entry outlives its section.
    sections_.clear();
    sectionIndex_.clear();
    Section* current = nullptr;
    bool skipping = true; // lines ahead of the first section, or of a repeated one
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string line = Utils::trim(text.substr(pos, end - pos));
        // A line ends at CR LF, LF or a lone CR.
        pos = end + 1;
        // Example: for "a\r\nb", end is 1 and pos becomes 2; text[2] is '\n', so pos moves to 3
        // and the pair ends one line, not two.
        if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
        if (line.empty() || line.front() == ';')
            continue;
        // A header needs both brackets after trimming; "[a" or "a]" falls through and is read as a
        // line of the current section.
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            const std::string name = Utils::trim(std::string_view(line).substr(1, line.size() - 2));
            // A name already present, in any case, includes one created earlier in this same load,
            // so "[A]" after "[a]" drops everything up to the next header.
            skipping = hasSection(name);
            current = skipping ? nullptr : &obtainSection(name);
            continue;
        }
        if (skipping || !current)
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            // A line without '=' keeps its text as its value but gets no index entry, so save
            // writes it back while find never returns it.
            current->lines.push_back({{}, line, false, false});
        } else {
            // The split is at the first '=': "path=a=b" gives key "path" and value "a=b".
            addLine(*current,
                    {Utils::trim(std::string_view(line).substr(0, equals)),
                     Utils::trim(std::string_view(line).substr(equals + 1)), true, false});
        }
    }
}

// An empty document gives the empty string; flagged lines are skipped, and a line without '=' is
// written as its text alone.
std::string IniDocument::save(std::string_view lineEnding) const {
    std::string out;
    for (const auto& section : sections_) {
        out += '[';
        out += section->name;
        out += ']';
        out += lineEnding;
        for (const Line& line : section->lines) {
            if (line.removed)
                continue;
            if (line.isPair) {
                out += line.key;
                out += '=';
            }
            out += line.value;
            out += lineEnding;
        }
        out += lineEnding;
    }
    return out;
}

// The pointer points into the section's line vector, so a later set that appends a line, or a
// remove that compacts the section, can leave it dangling.
const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    const auto it = s->index.find(Utils::lowerCase(key));
    return it == s->index.end() ? nullptr : &s->lines[it->second].value;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string value) {
    // A missing section is created at the end. An existing key keeps its spelling and place and
    // only takes the new value; a new key is appended with the spelling given.
    Section& s = obtainSection(section);
    const auto it = s.index.find(Utils::lowerCase(key));
    if (it != s.index.end()) {
        s.lines[it->second].value = std::move(value);
        return;
    }
    addLine(s, {std::string(key), std::move(value), true, false});
}

void IniDocument::remove(std::string_view section, std::string_view key) {
    Section* s = findSection(section);
    if (!s)
        return;
    const auto it = s->index.find(Utils::lowerCase(key));
    if (it == s->index.end())
        return;
    // The line is only flagged, so every other line keeps its position and the index stays valid
    // without a rebuild.
    s->lines[it->second].removed = true;
    s->index.erase(it);
    ++s->removedCount;
    // Both conditions must hold: 65 removed of 120 lines compacts (130 > 120), while 65 of 200
    // does not.
    if (s->removedCount > compactThreshold && s->removedCount * 2 > s->lines.size())
        compact(*s);
}

bool IniDocument::hasSection(std::string_view section) const {
    return findSection(section) != nullptr;
}

void IniDocument::removeSection(std::string_view section) {
    const auto it = sectionIndex_.find(Utils::lowerCase(section));
    if (it == sectionIndex_.end())
        return;
    // The erase destroys the section and shifts every later one down by one, which leaves
    // sectionIndex_ stale until it is rebuilt.
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
    reindexSections();
}

std::vector<std::string> IniDocument::sectionNames() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const auto& section : sections_)
        names.push_back(section->name);
    return names;
}

std::vector<std::string> IniDocument::keyNames(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* s = findSection(section)) {
        for (const Line& line : s->lines) {
            if (line.isPair && !line.removed)
                names.push_back(line.key);
        }
    }
    return names;
}

IniDocument::Section* IniDocument::findSection(std::string_view name) const {
    const auto it = sectionIndex_.find(Utils::lowerCase(name));
    // Sections live behind unique_ptr, so the returned pointer stays valid when sections_ grows;
    // only removeSection or load invalidates it.
    return it == sectionIndex_.end() ? nullptr : sections_[it->second].get();
}

IniDocument::Section& IniDocument::obtainSection(std::string_view name) {
    if (Section* existing = findSection(name))
        return *existing;
    sections_.push_back(std::make_unique<Section>());
    sections_.back()->name = std::string(name);
    // The name keeps its given case for save and sectionNames, while the index key is lowercased.
    sectionIndex_.emplace(Utils::lowerCase(name), sections_.size() - 1);
    return *sections_.back();
}

void IniDocument::addLine(Section& section, Line line) {
    // A key repeated within a section stays in the file, but reads and writes use the first.
    section.index.try_emplace(Utils::lowerCase(line.key), section.lines.size());
    section.lines.push_back(std::move(line));
}

void IniDocument::compact(Section& section) {
    std::vector<Line> kept;
    // removedCount is exact at this point, so the reserve matches the number of kept lines.
    kept.reserve(section.lines.size() - section.removedCount);
    for (Line& line : section.lines) {
        if (!line.removed)
            kept.push_back(std::move(line));
    }
    section.lines = std::move(kept);
    section.removedCount = 0;
    section.index.clear();
    for (std::size_t i = 0; i < section.lines.size(); ++i) {
        if (section.lines[i].isPair)
            section.index.try_emplace(Utils::lowerCase(section.lines[i].key), i);
    }
}

void IniDocument::reindexSections() {
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.emplace(Utils::lowerCase(sections_[i]->name), i);
}

} // namespace App
