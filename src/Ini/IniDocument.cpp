#include "Ini/IniDocument.h"

#include "Utils/StringUtils.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Ini {

namespace {

// Removed lines are swept out once they make up most of a section, keeping deletes O(1).
constexpr std::size_t compactThreshold = 64;
// Replaced texts are swept out of the added text on the same rule, once that pays for a pass.
constexpr std::size_t addedGarbageThreshold = 64 * 1024;
constexpr std::size_t maxTextSize = std::numeric_limits<std::uint32_t>::max();

// FNV-1a over the lower-case bytes, so that names equal but for case meet in one slot, then
// mixed to the last bit: the index takes the lowest bits, and names that differ in their last
// letter or digit only must not fall into neighbouring slots.
std::uint32_t hashIgnoringCase(std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(Utils::lowerAscii(c));
        hash *= 0x100000001b3u;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdu;
    hash ^= hash >> 33;
    return static_cast<std::uint32_t>(hash);
}

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// A run of pieces of text that follow one another in one source buffer: a piece joins the run
// when it continues the source where the run ends, by its place or by its bytes. A file that is
// already in normal form renders as one run of its own text.
class SourceRun {
public:
    // An empty run at `at`, in a source buffer that ends at `limit`.
    explicit SourceRun(const char* at = nullptr, const char* limit = nullptr)
        : begin_(at), end_(at), limit_(limit) {}

    // Adds the piece, which lies in a source buffer ending at `limit`, if it continues the run.
    bool extend(std::string_view piece, const char* limit) {
        const bool continues =
            (limit == limit_ && piece.data() == end_) ||
            (piece.size() <= static_cast<std::size_t>(limit_ - end_) && sameBytes(piece, end_));
        if (continues)
            end_ += piece.size();
        return continues;
    }

    std::string_view text() const { return {begin_, static_cast<std::size_t>(end_ - begin_)}; }

private:
    static bool sameBytes(std::string_view piece, const char* at) {
        // Most pieces compared by their bytes are the one-character literals between names and
        // values: a loop is cheaper than a call for those.
        if (piece.size() > 8)
            return std::equal(piece.begin(), piece.end(), at);
        for (char c : piece) {
            if (*at++ != c)
                return false;
        }
        return true;
    }

    const char* begin_;
    const char* end_;
    const char* limit_;
};

} // namespace

template <class NameAt>
std::size_t IniDocument::NameIndex::slotOf(std::string_view name, std::uint32_t hash,
                                           const NameAt& nameAt) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (
        slots_[i].position != 0 &&
        (slots_[i].hash != hash || !Utils::equalsIgnoreCase(nameAt(slots_[i].position - 1), name)))
        i = (i + 1) & mask;
    return i;
}

template <class NameAt>
std::optional<std::uint32_t> IniDocument::NameIndex::find(std::string_view name,
                                                          const NameAt& nameAt) const {
    if (count_ == 0)
        return std::nullopt;
    const Slot& slot = slots_[slotOf(name, hashIgnoringCase(name), nameAt)];
    if (slot.position == 0)
        return std::nullopt;
    return slot.position - 1;
}

template <class NameAt>
bool IniDocument::NameIndex::insert(std::string_view name, std::uint32_t position,
                                    const NameAt& nameAt) {
    // At most half full, so that a probe meets a free slot soon.
    if ((count_ + 1) * 2 > slots_.size())
        grow();
    const std::uint32_t hash = hashIgnoringCase(name);
    Slot& slot = slots_[slotOf(name, hash, nameAt)];
    if (slot.position != 0)
        return false;
    slot = {position + 1, hash};
    ++count_;
    return true;
}

template <class NameAt>
std::optional<std::uint32_t> IniDocument::NameIndex::assign(std::string_view name,
                                                            std::uint32_t position,
                                                            const NameAt& nameAt) {
    if (insert(name, position, nameAt))
        return std::nullopt;
    Slot& slot = slots_[slotOf(name, hashIgnoringCase(name), nameAt)];
    const std::uint32_t before = slot.position - 1;
    slot.position = position + 1;
    return before;
}

template <class NameAt>
void IniDocument::NameIndex::erase(std::string_view name, const NameAt& nameAt) {
    if (count_ == 0)
        return;
    std::size_t hole = slotOf(name, hashIgnoringCase(name), nameAt);
    if (slots_[hole].position == 0)
        return;
    // Move later entries of the probe run back into the hole where their home slot allows, so
    // that every name stays reachable without markers for deleted slots.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t j = (hole + 1) & mask; slots_[j].position != 0; j = (j + 1) & mask) {
        const std::size_t home = slots_[j].hash & mask;
        if (((j - home) & mask) >= ((j - hole) & mask)) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole] = {};
    --count_;
}

void IniDocument::NameIndex::clear(std::size_t expected) {
    std::size_t size = expected == 0 ? 0 : 8;
    while (size < expected * 2)
        size *= 2;
    slots_.assign(size, {});
    count_ = 0;
}

void IniDocument::NameIndex::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 8 : old.size() * 2, {});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.position == 0)
            continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].position != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

IniDocument::IniDocument() = default;
IniDocument::~IniDocument() = default;

Utils::FileResult IniDocument::load(std::string text) {
    if (text.size() > maxTextSize)
        return {{}, "The file is too large for an INI file."};
    sections_.clear();
    removedSections_ = 0;
    sectionIndex_.clear();
    added_.clear();
    addedGarbage_ = 0;
    ++changes_;
    loaded_ = std::move(text);

    const char* const begin = loaded_.data();
    const char* const end = begin + loaded_.size();
    const auto span = [begin](const char* first, const char* last) {
        return Text{static_cast<std::uint32_t>(first - begin),
                    static_cast<std::uint32_t>(last - first)};
    };
    const auto trim = [](const char*& first, const char*& last) {
        while (first < last && isBlank(*first))
            ++first;
        while (last > first && isBlank(last[-1]))
            --last;
    };
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::size_t current = none; // ahead of the first section, or in a repeated one
    // The lines of the current section gather here and move to it, indexed, once it is
    // complete: one allocation of the right size per section, and no index that grows.
    std::vector<Line> pending;
    std::size_t pendingPairs = 0;
    const auto completeSection = [&] {
        if (current == none)
            return;
        Section& section = sections_[current];
        section.lines.assign(pending.begin(), pending.end());
        section.pairCount = pendingPairs;
        pending.clear();
        pendingPairs = 0;
    };
    // The next LF and the next CR at or after the current line, each searched for again only
    // once the lines have passed it, so that any mix of line ends costs one pass.
    const char* lf = nullptr;
    const char* cr = nullptr;
    const auto nextOf = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    for (const char* next = begin; next < end;) {
        // A line ends at CR LF, LF or a lone CR.
        const char* first = next;
        if (lf < first)
            lf = nextOf(first, '\n');
        if (cr < first)
            cr = nextOf(first, '\r');
        const char* last = std::min(lf, cr);
        next = last < end ? last + 1 : end;
        if (last < end && last == cr && next == lf)
            ++next;

        trim(first, last);
        if (first == last || *first == ';')
            continue;
        if (*first == '[' && last[-1] == ']' && last - first >= 2) {
            completeSection();
            const char* nameFirst = first + 1;
            const char* nameLast = last - 1;
            trim(nameFirst, nameLast);
            const Text name = span(nameFirst, nameLast);
            const auto position = static_cast<std::uint32_t>(sections_.size());
            current = none;
            if (sectionIndex_.insert(this->text(name), position, [this](std::uint32_t i) {
                    return this->text(sections_[i].name);
                })) {
                sections_.push_back({});
                sections_.back().name = name;
                current = position;
            }
            continue;
        }
        if (current == none)
            continue;
        const auto* equals = static_cast<const char*>(std::memchr(first, '=', last - first));
        if (!equals) {
            pending.push_back({{}, span(first, last), LineKind::Other});
            continue;
        }
        const char* keyFirst = first;
        const char* keyLast = equals;
        const char* valueFirst = equals + 1;
        const char* valueLast = last;
        trim(keyFirst, keyLast);
        trim(valueFirst, valueLast);
        pending.push_back({span(keyFirst, keyLast), span(valueFirst, valueLast), LineKind::Pair});
        ++pendingPairs;
    }
    completeSection();
    return {};
}

std::size_t IniDocument::savedSize(std::string_view lineEnding) const {
    std::size_t size = 0;
    for (const Section& section : sections_) {
        if (section.removed)
            continue;
        size += section.name.size + 2 + 2 * lineEnding.size();
        for (const Line& line : section.lines) {
            if (line.kind == LineKind::Pair)
                size += line.key.size + 1;
            if (line.kind != LineKind::Removed)
                size += line.value.size + lineEnding.size();
        }
    }
    return size;
}

void IniDocument::save(std::string_view lineEnding,
                       const std::function<void(std::string_view)>& put) const {
    // The run starts in the loaded text, so that a file already in normal form, which opening
    // and saving commonly meet, comes out as one run of its own bytes.
    SourceRun run(loaded_.data(), loaded_.data() + loaded_.size());
    const auto putRun = [&run, &put] {
        if (!run.text().empty())
            put(run.text());
    };
    render(lineEnding, [&run, &putRun](std::string_view piece, const char* limit) {
        if (!run.extend(piece, limit)) {
            putRun();
            run = SourceRun(piece.data(), limit);
            run.extend(piece, limit);
        }
    });
    putRun();
}

std::string_view IniDocument::save(std::string& out, std::string_view lineEnding) const {
    std::optional<std::string_view> only;
    bool copied = false;
    save(lineEnding, [&](std::string_view run) {
        if (!copied && !only) {
            only = run;
            return;
        }
        if (!copied) {
            out.clear();
            out.reserve(savedSize(lineEnding));
            out += *only;
            copied = true;
        }
        out += run;
    });
    if (copied)
        return out;
    return only.value_or(std::string_view());
}

template <class Put> void IniDocument::render(std::string_view lineEnding, const Put& put) const {
    const auto literal = [&put](std::string_view piece) {
        put(piece, piece.data() + piece.size());
    };
    const auto stored = [this, &put](Text piece) {
        const std::string& buffer = piece.offset < loaded_.size() ? loaded_ : added_;
        put(text(piece), buffer.data() + buffer.size());
    };
    for (const Section& section : sections_) {
        if (section.removed)
            continue;
        literal("[");
        stored(section.name);
        literal("]");
        literal(lineEnding);
        for (const Line& line : section.lines) {
            if (line.kind == LineKind::Removed)
                continue;
            if (line.kind == LineKind::Pair) {
                stored(line.key);
                literal("=");
            }
            stored(line.value);
            literal(lineEnding);
        }
        literal(lineEnding);
    }
}

std::optional<std::string_view> IniDocument::find(std::string_view section,
                                                  std::string_view key) const {
    const auto s = sectionPosition(section);
    if (!s)
        return std::nullopt;
    const Section& found = sections_[*s];
    indexKeys(found);
    const auto position =
        found.index.find(key, [this, &found](std::uint32_t i) { return text(found.lines[i].key); });
    if (!position)
        return std::nullopt;
    return text(found.lines[*position].value);
}

Utils::FileResult IniDocument::set(std::string_view section, std::string_view key,
                                   std::string_view value) {
    if (holds(section) || holds(key) || holds(value)) {
        // Texts of this document move while others are stored: store copies of them.
        return set(std::string(section), std::string(key), std::string(value));
    }
    const auto full = [&] {
        return loaded_.size() + added_.size() + section.size() + key.size() + value.size() >
               maxTextSize;
    };
    if (full() || (addedGarbage_ > addedGarbageThreshold && addedGarbage_ * 2 > added_.size()))
        compactAddedText();
    // Checked before anything changes, so that a refused value leaves the document whole.
    if (full())
        return {{}, "The INI file has grown too large."};
    ++changes_;
    Section& s = obtainSection(section);
    indexKeys(s);
    const auto position =
        s.index.find(key, [this, &s](std::uint32_t i) { return text(s.lines[i].key); });
    if (position) {
        replaceText(s.lines[*position].value, value);
        return {};
    }
    const Text storedKey = addText(key);
    addLine(s, {storedKey, addText(value), LineKind::Pair});
    return {};
}

void IniDocument::remove(std::string_view section, std::string_view key) {
    const auto sectionAt = sectionPosition(section);
    if (!sectionAt)
        return;
    Section& s = sections_[*sectionAt];
    indexKeys(s);
    const auto keyAt = [this, &s](std::uint32_t i) { return text(s.lines[i].key); };
    const auto position = s.index.find(key, keyAt);
    if (!position)
        return;
    s.index.erase(key, keyAt);
    ++changes_;
    Line& line = s.lines[*position];
    line.kind = LineKind::Removed;
    discard(line.key);
    discard(line.value);
    --s.pairCount;
    ++s.removedCount;
    // A later line of the same name now answers for the key, as it will after a reload.
    if (*position < s.nextOfName.size() && s.nextOfName[*position] != 0)
        s.index.insert(key, s.nextOfName[*position] - 1, keyAt);
    if (s.removedCount > compactThreshold && s.removedCount * 2 > s.lines.size())
        compact(s);
}

bool IniDocument::hasSection(std::string_view section) const {
    return sectionPosition(section).has_value();
}

void IniDocument::removeSection(std::string_view section) {
    const auto position = sectionPosition(section);
    if (!position)
        return;
    Section& s = sections_[*position];
    sectionIndex_.erase(section, [this](std::uint32_t i) { return text(sections_[i].name); });
    discard(s.name);
    for (const Line& line : s.lines) {
        if (line.kind != LineKind::Removed) {
            discard(line.key);
            discard(line.value);
        }
    }
    // Marked and emptied rather than erased, so that removing many sections costs no shift of
    // the others each time.
    s.removed = true;
    std::vector<Line>().swap(s.lines);
    std::vector<std::uint32_t>().swap(s.nextOfName);
    s.index.clear();
    s.pairCount = 0;
    ++removedSections_;
    ++changes_;
    if (removedSections_ > compactThreshold && removedSections_ * 2 > sections_.size())
        compactSections();
}

std::vector<std::string> IniDocument::sectionNames() const {
    std::vector<std::string> names;
    names.reserve(sections_.size() - removedSections_);
    for (const Section& section : sections_) {
        if (!section.removed)
            names.emplace_back(text(section.name));
    }
    return names;
}

std::vector<std::string> IniDocument::keyNames(std::string_view section) const {
    std::vector<std::string> names;
    forEachKey(section,
               [&names](std::string_view key, std::string_view) { names.emplace_back(key); });
    return names;
}

std::size_t IniDocument::keyCount(std::string_view section) const {
    const auto position = sectionPosition(section);
    return position ? sections_[*position].pairCount : 0;
}

void IniDocument::forEachKey(
    std::string_view section,
    const std::function<void(std::string_view, std::string_view)>& visit) const {
    const auto position = sectionPosition(section);
    if (!position)
        return;
    for (const Line& line : sections_[*position].lines) {
        if (line.kind == LineKind::Pair)
            visit(text(line.key), text(line.value));
    }
}

std::string_view IniDocument::text(Text stored) const {
    if (stored.offset < loaded_.size())
        return {loaded_.data() + stored.offset, stored.size};
    return {added_.data() + (stored.offset - loaded_.size()), stored.size};
}

bool IniDocument::holds(std::string_view piece) const {
    const auto within = [piece](const std::string& buffer) {
        return !piece.empty() && std::less_equal<>()(buffer.data(), piece.data()) &&
               std::less<>()(piece.data(), buffer.data() + buffer.size());
    };
    return within(loaded_) || within(added_);
}

IniDocument::Text IniDocument::addText(std::string_view piece) {
    // set() has made sure that the piece fits.
    const std::size_t offset = loaded_.size() + added_.size();
    added_ += piece;
    return {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(piece.size())};
}

void IniDocument::replaceText(Text& stored, std::string_view piece) {
    if (piece.size() > stored.size) {
        discard(stored);
        stored = addText(piece);
        return;
    }
    // The new text fits where the old one stands: overwrite it in place.
    std::string& buffer = stored.offset < loaded_.size() ? loaded_ : added_;
    const std::size_t start =
        stored.offset < loaded_.size() ? stored.offset : stored.offset - loaded_.size();
    if (!piece.empty())
        std::memcpy(buffer.data() + start, piece.data(), piece.size());
    discard({stored.offset, static_cast<std::uint32_t>(stored.size - piece.size())});
    stored.size = static_cast<std::uint32_t>(piece.size());
}

void IniDocument::discard(Text stored) {
    if (stored.offset >= loaded_.size())
        addedGarbage_ += stored.size;
}

void IniDocument::compactAddedText() {
    std::string kept;
    kept.reserve(added_.size() - addedGarbage_);
    const auto keep = [this, &kept](Text& stored) {
        if (stored.offset < loaded_.size())
            return;
        const std::string_view old = text(stored);
        stored.offset = static_cast<std::uint32_t>(loaded_.size() + kept.size());
        kept += old;
    };
    for (Section& section : sections_) {
        if (section.removed)
            continue;
        keep(section.name);
        for (Line& line : section.lines) {
            if (line.kind != LineKind::Removed) {
                keep(line.key);
                keep(line.value);
            }
        }
    }
    added_ = std::move(kept);
    addedGarbage_ = 0;
}

std::optional<std::size_t> IniDocument::sectionPosition(std::string_view name) const {
    return sectionIndex_.find(name, [this](std::uint32_t i) { return text(sections_[i].name); });
}

IniDocument::Section& IniDocument::obtainSection(std::string_view name) {
    if (const auto position = sectionPosition(name))
        return sections_[*position];
    sections_.push_back({});
    sections_.back().name = addText(name);
    sectionIndex_.insert(name, static_cast<std::uint32_t>(sections_.size() - 1),
                         [this](std::uint32_t i) { return text(sections_[i].name); });
    return sections_.back();
}

void IniDocument::addLine(Section& section, Line line) {
    // A key repeated within a section stays in the file, but reads and writes use the first.
    const auto position = static_cast<std::uint32_t>(section.lines.size());
    section.lines.push_back(line);
    ++section.pairCount;
    section.index.insert(text(line.key), position,
                         [this, &section](std::uint32_t i) { return text(section.lines[i].key); });
}

void IniDocument::compact(Section& section) {
    std::erase_if(section.lines, [](const Line& line) { return line.kind == LineKind::Removed; });
    section.removedCount = 0;
    section.indexed = false;
    indexKeys(section);
}

void IniDocument::indexKeys(const Section& section) const {
    if (section.indexed)
        return;
    section.indexed = true;
    section.index.clear(section.pairCount);
    section.nextOfName.clear();
    const auto keyAt = [this, &section](std::uint32_t i) { return text(section.lines[i].key); };
    // From the last line up, so that the first of equal names ends in the index and each line
    // learns the next of its name on the way.
    for (std::size_t i = section.lines.size(); i-- > 0;) {
        if (section.lines[i].kind != LineKind::Pair)
            continue;
        const auto position = static_cast<std::uint32_t>(i);
        const auto next = section.index.assign(text(section.lines[i].key), position, keyAt);
        if (!next)
            continue;
        if (section.nextOfName.empty())
            section.nextOfName.resize(section.lines.size());
        section.nextOfName[i] = *next + 1;
    }
}

void IniDocument::compactSections() {
    std::erase_if(sections_, [](const Section& section) { return section.removed; });
    removedSections_ = 0;
    sectionIndex_.clear(sections_.size());
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.insert(text(sections_[i].name), static_cast<std::uint32_t>(i),
                             [this](std::uint32_t at) { return text(sections_[at].name); });
}

} // namespace Ini
