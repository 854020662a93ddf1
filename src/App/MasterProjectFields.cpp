/*
 * Describes every key of the master project file in one static table: its block and section, kind,
 * default, range, whether paths are joined onto it or it is read only when used, the member it
 * stands for, its grid row, label and tooltip, its place among the folders a block creates, and
 * the rules that propose its value from other fields. The rule functions build paths below the
 * project folder or copy another field's value, and some apply only to survey types of OBS
 * receivers. The exported functions only read the table: in file order, by grid row, by exact key,
 * by creation order, or by section in any case.
 */
#include "App/MasterProjectFields.h"

#include "App/ProjectType.h"
#include "App/SiblingNumber.h"
#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

namespace App {

namespace {

// Block 0 holds the project's details; each sibling's block is its SiblingNumber as an int, which
// lets other code cast a block back to its sibling.
constexpr int details = 0;
constexpr int quayline = static_cast<int>(SiblingNumber::Quayline);
constexpr int harrow = static_cast<int>(SiblingNumber::Harrow);
constexpr int tillard = static_cast<int>(SiblingNumber::Tillard);
constexpr int meridale = static_cast<int>(SiblingNumber::Meridale);
constexpr int larchet = static_cast<int>(SiblingNumber::Larchet);
constexpr int corrie = static_cast<int>(SiblingNumber::Corrie);
constexpr int thornet = static_cast<int>(SiblingNumber::Thornet);
constexpr int wendle = static_cast<int>(SiblingNumber::Wendle);

// The upper bound of columns, so that any positive column fits.
constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
// Texts and flags have no range.
constexpr NumberRange none{};
// Codes from 0 to projectTypeCount - 1; the check of a Type field reports these two bounds.
constexpr NumberRange types{0, projectTypeCount - 1};
// A column of a line name, counted from 1, or the length of a part of it.
constexpr NumberRange columns{1, most};
// An EPSG code of a coordinate reference system, in the range EPSG gives them, as the number
// alone or as it is usually written ("EPSG:25831"); 0 stands for none in the siblings' files
// and is what a file without one reads.
constexpr NumberRange crsCodes{1024, 32767, 0, "EPSG:"};

// These names stand for the joined-onto and read-only-when-used columns, so each line shows which
// flag it sets. noRow is the row of the Use lines, which gridFieldsOf leaves out because they have
// no label, not because of their row.
constexpr bool joined = true;
constexpr bool whenUsed = true;
constexpr int noRow = -1;

// --- What fields follow ---------------------------------------------------------------------

constexpr FieldKey projectFolder{"PROJECT", "Folder"};
// These keys name the fields that rules follow in their from lists; each one must equal a section
// and key of the table.
constexpr FieldKey projectType{"PROJECT", "Type"};
constexpr FieldKey quaylineOutput{"QUAYLINE", "OutputFolder"};
constexpr FieldKey quaylineAcousticOutput{"QUAYLINE", "AcousticOutputFolder"};
constexpr FieldKey larchetReceiverPostplot{"LARCHET", "SPSReceiverPostplotFolder"};

// A name of a folder or file, as a template argument.
template <std::size_t size> struct PathName {
    // size counts the literal's terminating NUL, so text is a complete C string that below can
    // take as a const char*.
    char text[size];
    // The constexpr constructor makes PathName a literal type, so a string literal can stand as a
    // template argument of belowProjectFolder.
    constexpr PathName(const char (&name)[size]) { std::copy_n(name, size, text); }
};

// A path below `folder`; none below a folder that is not set, so that clearing the project
// folder never makes folders at the root of the file system.
std::string below(const std::string& folder, const char* name) {
    return folder.empty() ? std::string() : Utils::joinPath(folder, name);
}

// A path below the project folder, one name after another.
template <PathName... names> std::string belowProjectFolder(const ProjectParms& p) {
    std::string path = p.details.folder;
    ((path = below(path, names.text)), ...);
    return path;
}

// Quayline's output folder, by the class of the project type.
std::string quaylineOutputOfType(const ProjectParms& p) {
    const ProjectType type = p.details.type;
    // A source type is tested first and a receiver type second; any other type writes to "P1".
    const char* output = isObsSourceType(type)     ? "SPS Source"
                         : isObsReceiverType(type) ? "SPS Pinger Positions"
                                                   : "P1";
    return below(p.details.folder, output);
}

std::string quaylineOutputFolder(const ProjectParms& p) {
    // These return another field's current value; used as a rule's text, they make one folder copy
    // another.
    return p.quayline.outputFolder;
}

std::string quaylineAcousticOutputFolder(const ProjectParms& p) {
    return p.quayline.acousticOutputFolder;
}

std::string larchetReceiverPostplotFolder(const ProjectParms& p) {
    return p.larchet.receiverPostplotSpsFolder;
}

bool isForObsReceivers(const ProjectParms& p) {
    // This is the when condition of the rules that apply only to OBS receiver surveys, and it is
    // also the rule that sets the Use flag of the larchet block.
    return isObsReceiverType(p.details.type);
}

// A rule that holds only for a survey of an OBS receiver type, when its folder or type changes.
Derivation forObsReceivers(std::string (*text)(const ProjectParms&)) {
    // The rule follows both the project folder and the type, but takes effect only when
    // isForObsReceivers answers true.
    return {.from = {projectFolder, projectType}, .text = text, .when = &isForObsReceivers};
}

// A Larchet SPS folder: proposed below the project folder whatever the type, as the other
// siblings' folders are, so that ticking Larchet needs none typed by hand; proposed again when
// the type becomes one of OBS receivers, Larchet's own surveys.
// `more`: the rules that follow.
std::vector<Derivation> larchetSpsFolder(std::string (*text)(const ProjectParms&),
                                         std::initializer_list<Derivation> more = {}) {
    std::vector<Derivation> rules{
        {.from = {projectFolder}, .text = text},
        {.from = {projectType}, .text = text, .when = &isForObsReceivers}};
    // The two rules come first and more is appended after them, in the order in which it is
    // listed.
    rules.insert(rules.end(), more);
    return rules;
}

// Quayline's output is where Harrow, Tillard and Corrie read.
std::vector<Derivation> quaylineOutputReaders() {
    // The project folder and type are listed besides the output folder, because they are the two
    // fields that the output folder's own rule follows.
    return {{.from = {projectFolder, projectType, quaylineOutput}, .text = &quaylineOutputFolder}};
}

using enum FieldKind;

// clang-format off
// A field's accessor: the member it stands for, by its path in the record.
#define MEMBER(path) [](ProjectParms& p) -> auto& { return p.path; }

// One line per key of the file, in its order. Columns: block, section, key, kind, read default,
// range, joined onto, read only when used, member, grid row, grid label, and on a line of its own
// the grid's tooltip (what the sibling does with the value), the place among the folders the
// block creates and the fields it follows.
// Built on first use, so that it is complete whenever it is read.
const auto& table() {
    // A function-local static built on the first call; std::array takes its length from the lines,
    // so adding a key needs no count. Each block's lines must stay adjacent, because
    // checkedFieldsOf expands a block only when the block number changes. Grid order comes from
    // the row column, not from the line order: the larchet acoustic folder is listed second but is
    // row 3. A creates value of 0, as on the Use lines and the station file, keeps a field out of
    // blockFolders.
    static const std::array fields = {
    MasterProjectField{details, "PROJECT", "Name", Name, 0, none, false, false, MEMBER(details.name), 0, "Project name",
        "Names every sibling's project file (characters a file name cannot hold become \"_\") and the Meridale project's folder; Quayline and Wendle take it as the project's name, Thornet names its export file after it."},
    MasterProjectField{details, "PROJECT", "Type", Type, 0, types, false, false, MEMBER(details.type), 1, "Project type",
        "The navigation or positioning system of the survey; Quayline takes its code as the acquisition system."},
    MasterProjectField{details, "PROJECT", "Folder", Folder, 0, none, joined, false, MEMBER(details.folder), 2, "Project folder",
        "The survey's own folder: the siblings' data, output and report folders are proposed below it, and Create Project Files creates it."},

    MasterProjectField{quayline, "QUAYLINE", "Use", Use, 1, none, false, false, MEMBER(quayline.use), noRow, nullptr, nullptr},
    MasterProjectField{quayline, "QUAYLINE", "P2Folder", Folder, 0, none, false, false, MEMBER(quayline.p2Folder), 0, "P2 folder",
        "Quayline imports the P2 navigation files of the lines from this folder.", 1, {{.from = {projectFolder}, .text = &belowProjectFolder<"P2">}}},
    MasterProjectField{quayline, "QUAYLINE", "DatabaseFolder", Folder, 0, none, false, false, MEMBER(quayline.databaseFolder), 1, "Database folder",
        "Quayline's data path: it keeps the processed lines' data in this folder.", 2, {{.from = {projectFolder}, .text = &belowProjectFolder<"Quayline Database">}}},
    MasterProjectField{quayline, "QUAYLINE", "OutputFolder", Folder, 0, none, false, false, MEMBER(quayline.outputFolder), 2, "Output folder",
        "Quayline's export path: the files it exports for the lines go to this folder.", 3, {{.from = {projectFolder, projectType}, .text = &quaylineOutputOfType}}},
    MasterProjectField{quayline, "QUAYLINE", "ReportsFolder", Folder, 0, none, false, false, MEMBER(quayline.reportsFolder), 3, "Reports folder",
        "Quayline writes its line reports to this folder.", 5, {{.from = {projectFolder}, .text = &belowProjectFolder<"Reports">}}},
    MasterProjectField{quayline, "QUAYLINE", "AcousticOutputFolder", Folder, 0, none, false, false, MEMBER(quayline.acousticOutputFolder), 4, "Acoustic output folder",
        "Quayline's FB path: the first break files for the acoustic processing go to this folder.", 4, {forObsReceivers(&belowProjectFolder<"Acoustic Data">)}},
    MasterProjectField{quayline, "QUAYLINE", "SPSLineNumStart", Number, 1, columns, false, false, MEMBER(quayline.spsLineNumStart), 5, "SPS line number from line name: start",
        "The character of the line name at which Quayline starts reading the SPS line number (1 is the first)."},
    MasterProjectField{quayline, "QUAYLINE", "SPSLineNumLength", Number, 10, columns, false, false, MEMBER(quayline.spsLineNumLength), 6, "SPS line number from line name: length",
        "How many characters of the line name Quayline reads as the SPS line number."},

    MasterProjectField{harrow, "HARROW", "Use", Use, 1, none, false, false, MEMBER(harrow.use), noRow, nullptr, nullptr},
    MasterProjectField{harrow, "HARROW", "ProjectFolder", Folder, 0, none, joined, false, MEMBER(harrow.projectFolder), 0, "Project folder",
        "Harrow keeps its project here, with its Harrow Database, Harrow Output and Harrow Reports folders inside.", 1, quaylineOutputReaders()},
    MasterProjectField{harrow, "HARROW", "SEQ_START", Number, 1, columns, false, false, MEMBER(harrow.seq.startColumn), 1, "Sequence no. from line name - start column",
        "The character of the line name at which Harrow starts reading the sequence number."},
    MasterProjectField{harrow, "HARROW", "SEQ_LEN", Number, 1, columns, false, false, MEMBER(harrow.seq.length), 2, "Sequence no. from line name - length",
        "How many characters of the line name Harrow reads as the sequence number."},
    MasterProjectField{harrow, "HARROW", "SEQ_FROM_RIGHT", Flag, 1, none, false, false, MEMBER(harrow.seq.fromRight), 3, "Sequence no. from line name - from right",
        "When ticked, Harrow counts the start column from the right-hand end of the line name."},

    MasterProjectField{tillard, "TILLARD", "Use", Use, 1, none, false, false, MEMBER(tillard.use), noRow, nullptr, nullptr},
    MasterProjectField{tillard, "TILLARD", "ProjectFolder", Folder, 0, none, false, false, MEMBER(tillard.projectFolder), 0, "Project folder",
        "Tillard keeps the project's data in this folder (its project path).", 1, quaylineOutputReaders()},
    MasterProjectField{tillard, "TILLARD", "SEQ_START", Number, 1, columns, false, false, MEMBER(tillard.seq.startColumn), 1, "Sequence no. from line name - start column",
        "The character of the line name at which Tillard starts reading the sequence number."},
    MasterProjectField{tillard, "TILLARD", "SEQ_LEN", Number, 1, columns, false, false, MEMBER(tillard.seq.length), 2, "Sequence no. from line name - length",
        "How many characters of the line name Tillard reads as the sequence number."},
    MasterProjectField{tillard, "TILLARD", "SEQ_FROM_RIGHT", Flag, 1, none, false, false, MEMBER(tillard.seq.fromRight), 3, "Sequence no. from line name - from right",
        "When ticked, Tillard counts the start column from the right-hand end of the line name."},

    MasterProjectField{meridale, "MERIDALE", "Use", Use, 1, none, false, false, MEMBER(meridale.use), noRow, nullptr, nullptr},
    MasterProjectField{meridale, "MERIDALE", "ProjectFolder", Folder, 0, none, joined, false, MEMBER(meridale.masterProjectFolder), 0, "Master project folder",
        "Meridale's master projects folder: the project gets a folder of its name here, holding its Meridale project file. Empty: Meridale's own default folder.", 1},

    MasterProjectField{corrie, "CORRIE", "Use", Use, 1, none, false, false, MEMBER(corrie.use), noRow, nullptr, nullptr},
    MasterProjectField{corrie, "CORRIE", "SourceFolder", Folder, 0, none, false, false, MEMBER(corrie.sourceFolder), 0, "Source file folder",
        "Corrie reads the source (shot) SPS files from this folder.", 1, quaylineOutputReaders()},
    MasterProjectField{corrie, "CORRIE", "ReceiverFolder", Folder, 0, none, false, false, MEMBER(corrie.receiverFolder), 1, "Receiver file folder",
        "Corrie reads the receiver SPS files from this folder.", 2, {{.from = {projectFolder}, .text = &belowProjectFolder<"SPS Receiver Postplot">}, {.from = {larchetReceiverPostplot}, .text = &larchetReceiverPostplotFolder}}},
    MasterProjectField{corrie, "CORRIE", "RelationalFolder", Folder, 0, none, false, false, MEMBER(corrie.relationalFolder), 2, "Relational file folder",
        "Corrie reads the relational (cross-reference) SPS files from this folder.", 3, {{.from = {projectFolder}, .text = &belowProjectFolder<"SPS Relation">}}},
    MasterProjectField{corrie, "CORRIE", "AuxiliaryFolder", Folder, 0, none, false, false, MEMBER(corrie.auxiliaryFolder), 3, "Auxiliary file folder",
        "Corrie reads its auxiliary files from this folder.", 4, {{.from = {projectFolder}, .text = &belowProjectFolder<"SPS Auxiliary">}}},
    MasterProjectField{corrie, "CORRIE", "ScanReportFile", File, 0, none, false, false, MEMBER(corrie.scanReportFile), 4, "Scan report file",
        "Corrie writes the report of its scans to this file; its folder is created, the file is left to Corrie.", 5, {{.from = {projectFolder}, .text = &belowProjectFolder<"Scan Reports", "scan_report.txt">}}},

    MasterProjectField{larchet, "LARCHET", "Use", Use, 0, none, false, false, MEMBER(larchet.use), noRow, nullptr, nullptr, 0, {{.from = {projectType}, .flag = &isForObsReceivers}}},
    MasterProjectField{larchet, "LARCHET", "SourcePingerSPSFolder", Folder, 0, none, false, whenUsed, MEMBER(larchet.sourcePingerSpsFolder), 0, "Source/pinger SPS file folder",
        "Larchet reads the source and pinger SPS files from this folder.", 1, larchetSpsFolder(&quaylineOutputFolder, {{.from = {quaylineOutput}, .text = &quaylineOutputFolder}})},
    MasterProjectField{larchet, "LARCHET", "AcousticDataFileFolder", Folder, 0, none, false, whenUsed, MEMBER(larchet.acousticDataFileFolder), 3, "Acoustic data file folder",
        "Larchet reads the acoustic data (first break) files from this folder.", 2, {forObsReceivers(&belowProjectFolder<"Acoustic Data">), {.from = {quaylineAcousticOutput}, .text = &quaylineAcousticOutputFolder}}},
    MasterProjectField{larchet, "LARCHET", "SPSReceiverPreplotFolder", Folder, 0, none, false, whenUsed, MEMBER(larchet.receiverPreplotSpsFolder), 1, "Receiver preplot SPS file folder",
        "Larchet reads the receiver preplot SPS files from this folder.", 3, larchetSpsFolder(&belowProjectFolder<"SPS Receiver Preplot">)},
    MasterProjectField{larchet, "LARCHET", "SPSReceiverPostplotFolder", Folder, 0, none, false, whenUsed, MEMBER(larchet.receiverPostplotSpsFolder), 2, "Receiver postplot SPS file folder",
        "Larchet writes the receiver postplot SPS files (its positioning results) to this folder.", 4, larchetSpsFolder(&belowProjectFolder<"SPS Receiver Postplot">)},

    MasterProjectField{thornet, "THORNET", "Use", Use, 1, none, false, false, MEMBER(thornet.use), noRow, nullptr, nullptr},
    MasterProjectField{thornet, "THORNET", "SEGYFolder", Folder, 0, none, false, false, MEMBER(thornet.segyFolder), 0, "SegY folder",
        "Thornet reads the SEG-Y files of the lines from this folder.", 1, {{.from = {projectFolder}, .text = &belowProjectFolder<"SEGY">}}},
    MasterProjectField{thornet, "THORNET", "OutputFolder", Folder, 0, none, joined, false, MEMBER(thornet.outputFolder), 1, "Output folder",
        "Thornet writes its export file, named after the project, to this folder.", 2, {{.from = {projectFolder}, .text = &belowProjectFolder<"FBPicks">}}},

    MasterProjectField{wendle, "WENDLE", "Use", Use, 1, none, false, false, MEMBER(wendle.use), noRow, nullptr, nullptr},
    MasterProjectField{wendle, "WENDLE", "WorkFolder", Folder, 0, none, false, false, MEMBER(wendle.workFolder), 0, "Work Folder",
        "Wendle keeps its working files for the project in this folder.", 1, {{.from = {projectFolder}, .text = &belowProjectFolder<"Wendle">}}},
    MasterProjectField{wendle, "WENDLE", "StationFile", File, 0, none, false, false, MEMBER(wendle.stationFile), 1, "Station File",
        "The station file Wendle reads the stations' positions from.", 0, {{.from = {projectFolder}, .text = &belowProjectFolder<"Wendle", "stations.stn">}}},
    MasterProjectField{wendle, "WENDLE", "CRSCode", Number, 0, crsCodes, false, false, MEMBER(wendle.crsCode), 2, "Default CRS (EPSG Code)",
        "The EPSG code of the coordinate reference system Wendle uses when none is given (4326 is WGS 84), as 25831 or EPSG:25831; 0 for none."},
};
    // A reference to the static is returned, so spans and pointers into the table stay valid for
    // the rest of the program.
    return fields;
}
// clang-format on

#undef MEMBER

} // namespace

std::span<const MasterProjectField> masterProjectFields() {
    // The span covers the whole table in file order, Use lines and flags included.
    return table();
}

std::vector<const MasterProjectField*> gridFieldsOf(int block) {
    std::vector<const MasterProjectField*> shown;
    for (const MasterProjectField& field : table()) {
        // Only labelled lines are shown, which leaves out the Use lines.
        if (field.block == block && field.label)
            shown.push_back(&field);
    }
    // Sorting by row puts the larchet folders in the order source/pinger, receiver preplot,
    // receiver postplot, acoustic data.
    std::ranges::sort(shown, {}, &MasterProjectField::row);
    return shown;
}

const MasterProjectField* fieldOf(FieldKey key) {
    for (const MasterProjectField& field : table()) {
        // Answers the first field whose section and key equal the key's, or nullptr when none
        // does.
        if (field.section == key.section && field.key == key.key)
            return &field;
    }
    return nullptr;
}

std::vector<std::string> blockFolders(int block, const ProjectParms& project) {
    std::vector<const MasterProjectField*> creating;
    for (const MasterProjectField& field : table()) {
        // Fields with a creates value of 0 make no folder.
        if (field.block == block && field.creates > 0)
            creating.push_back(&field);
    }
    // Sorted by creates, the quayline block yields the P2, database, output, acoustic output and
    // reports folders, in that order, whatever their places in the table.
    std::ranges::sort(creating, {}, &MasterProjectField::creates);
    std::vector<std::string> folders;
    for (const MasterProjectField* field : creating) {
        const std::string& value = field->text(project);
        // A file contributes the folder that holds it, as with the scan report's "Scan Reports"
        // folder; the file itself is not listed.
        std::string folder = field->kind == FieldKind::File ? Utils::directoryOf(value) : value;
        // Folders left empty, such as every proposal made while the project folder is not set, are
        // skipped.
        if (!folder.empty())
            folders.push_back(std::move(folder));
    }
    return folders;
}

std::vector<const MasterProjectField*> sectionFields(std::string_view section) {
    std::vector<const MasterProjectField*> found;
    for (const MasterProjectField& field : table()) {
        // Sections compare in any case, and the fields come in file order, Use lines and flags
        // included.
        if (Utils::equalsIgnoreCase(field.section, section))
            found.push_back(&field);
    }
    return found;
}

} // namespace App
