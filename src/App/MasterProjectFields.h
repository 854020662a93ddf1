#ifndef TALLYPORT_APP_MASTERPROJECTFIELDS_H
#define TALLYPORT_APP_MASTERPROJECTFIELDS_H

// Every field of the master project, once: its place in the master project file, what a file
// without it reads as, its row in the main window's options grid, the folder it creates and the
// fields it follows. Saving, loading, the command line's assignments, the grid, the input rules,
// the editing rules and the folder tree all read this table, so a field added here appears in
// each of them.

#include "App/ProjectParms.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace App {

enum class FieldKind {
    Use,    // the block's use flag: the check box of the block's node, not a row
    Flag,   // a check box row
    Number, // a whole number
    Type,   // the project type: a number, shown and given by its name too
    Name,   // the project name
    Folder,
    File
};

// The whole numbers a Number or Type field may hold, bounds included.
struct NumberRange {
    std::int32_t least = std::numeric_limits<std::int32_t>::min();
    std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // A value outside the bounds that the field holds for "none" (a CRS code of 0), if any.
    std::optional<std::int32_t> none = std::nullopt;
    // A prefix the number may be given after, in any case ("EPSG:" in "EPSG:25831"); the field
    // keeps the number alone.
    std::string_view prefix = {};

    bool contains(std::int32_t value) const {
        return (value >= least && value <= most) || value == none;
    }
};

// A field of the master project file by its section and key.
struct FieldKey {
    std::string_view section;
    std::string_view key;
};

// How a field follows others: when one of the fields `from` changes in an edit of another block
// than the field's own, and `when` (if given) holds for the project as edited, the field takes
// the value `text` or `flag` gives. Rules run in the order of the table, so a rule may read a
// field of an earlier block that a rule of the same edit has just set. Ticking a block fills its
// empty fields by the rules that follow the project folder.
struct Derivation {
    std::vector<FieldKey> from;
    std::string (*text)(const ProjectParms&) = nullptr; // of a text field
    bool (*flag)(const ProjectParms&) = nullptr;        // of a flag
    bool (*when)(const ProjectParms&) = nullptr;
};

struct MasterProjectField {
    using TextMember = std::string& (*)(ProjectParms&);
    using NumberMember = std::int32_t& (*)(ProjectParms&);
    using FlagMember = bool& (*)(ProjectParms&);

    int block; // 0 for the project's details, otherwise the sibling's SiblingNumber
    const char* section;
    const char* key;
    FieldKind kind;
    std::int32_t readDefault; // of a Use, Flag, Number or Type; texts read as empty
    NumberRange range;        // of a Number or Type; what the siblings' files can mean
    // Paths are joined onto the folder, so creating the project files needs it set.
    bool joinedOnto;
    // Read only when the block's Use, read before it, is true; otherwise the field keeps its
    // value.
    bool readOnlyWhenUsed;
    std::variant<TextMember, NumberMember, FlagMember> member;
    int row;           // its row on the block's grid page; -1 for a Use
    const char* label; // as the grid and the input rules name it; nullptr for a Use
    const char* tip;   // what the sibling does with the value, for the grid; nullptr for a Use
    // Its place among the folders its block creates, from 1 (a Folder creates itself, a File its
    // folder); 0 when it creates none.
    int creates = 0;
    std::vector<Derivation> derivedFrom = {};

    bool isText() const { return std::holds_alternative<TextMember>(member); }
    bool isFlag() const { return std::holds_alternative<FlagMember>(member); }
    std::string& text(ProjectParms& p) const { return std::get<TextMember>(member)(p); }
    std::int32_t& number(ProjectParms& p) const { return std::get<NumberMember>(member)(p); }
    bool& flag(ProjectParms& p) const { return std::get<FlagMember>(member)(p); }
    // Reading through the same accessors, which only hand out the member.
    const std::string& text(const ProjectParms& p) const {
        return text(const_cast<ProjectParms&>(p));
    }
    std::int32_t number(const ProjectParms& p) const {
        return number(const_cast<ProjectParms&>(p));
    }
    bool flag(const ProjectParms& p) const { return flag(const_cast<ProjectParms&>(p)); }
    // Whether two records hold the same value in this field, and the value carried over.
    bool same(const ProjectParms& a, const ProjectParms& b) const {
        if (isText())
            return text(a) == text(b);
        return isFlag() ? flag(a) == flag(b) : number(a) == number(b);
    }
    void copy(const ProjectParms& from, ProjectParms& to) const {
        if (isText())
            text(to) = text(from);
        else if (isFlag())
            flag(to) = flag(from);
        else
            number(to) = number(from);
    }
};

// In the order of the file: sections, and keys within each section.
std::span<const MasterProjectField> masterProjectFields();

// The fields of one block that the grid shows, in the order of its rows.
std::vector<const MasterProjectField*> gridFieldsOf(int block);

// The fields of the section named (any case), in the order of the file; none for a section
// the master project does not have.
std::vector<const MasterProjectField*> sectionFields(std::string_view section);

// The field of that section and key (exactly as the file spells them); null for none.
const MasterProjectField* fieldOf(FieldKey key);

// The folders the block's fields create, in their order; a field left empty creates none.
std::vector<std::string> blockFolders(int block, const ProjectParms& project);

} // namespace App

#endif
