#include "App/InputRules.h"

#include "App/ProjectEditing.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/StringUtils.h"

#include <charconv>
#include <limits>

namespace App {

namespace {

enum class FieldKind { Name, Folder, File };

// Every text field of the master project, by its place in the file and its label in the window.
struct TextField {
    int sibling; // 0 for the project itself
    const char* section;
    const char* key;
    const char* label;
    FieldKind kind;
    bool joinedOnto; // file or folder paths are made from it, so it must be set
    std::string& (*ref)(ProjectParms&);
};

constexpr int project = 0;
constexpr int quayline = static_cast<int>(SiblingNumber::Quayline);
constexpr int harrow = static_cast<int>(SiblingNumber::Harrow);
constexpr int tillard = static_cast<int>(SiblingNumber::Tillard);
constexpr int meridale = static_cast<int>(SiblingNumber::Meridale);
constexpr int larchet = static_cast<int>(SiblingNumber::Larchet);
constexpr int corrie = static_cast<int>(SiblingNumber::Corrie);
constexpr int thornet = static_cast<int>(SiblingNumber::Thornet);
constexpr int wendle = static_cast<int>(SiblingNumber::Wendle);

using P = ProjectParms;
using S = std::string;

const TextField textFields[] = {
    {project, "PROJECT", "Name", "Project name", FieldKind::Name, false,
     [](P& p) -> S& { return p.details.name; }},
    {project, "PROJECT", "Folder", "Project folder", FieldKind::Folder, true,
     [](P& p) -> S& { return p.details.folder; }},
    {quayline, "QUAYLINE", "P2Folder", "P2 folder", FieldKind::Folder, false,
     [](P& p) -> S& { return p.quayline.p2Folder; }},
    {quayline, "QUAYLINE", "DatabaseFolder", "Database folder", FieldKind::Folder, false,
     [](P& p) -> S& { return p.quayline.databaseFolder; }},
    {quayline, "QUAYLINE", "OutputFolder", "Output folder", FieldKind::Folder, false,
     [](P& p) -> S& { return p.quayline.outputFolder; }},
    {quayline, "QUAYLINE", "ReportsFolder", "Reports folder", FieldKind::Folder, false,
     [](P& p) -> S& { return p.quayline.reportsFolder; }},
    {quayline, "QUAYLINE", "AcousticOutputFolder", "Acoustic output folder", FieldKind::Folder,
     false, [](P& p) -> S& { return p.quayline.acousticOutputFolder; }},
    {harrow, "HARROW", "ProjectFolder", "Project folder", FieldKind::Folder, true,
     [](P& p) -> S& { return p.harrow.projectFolder; }},
    {tillard, "TILLARD", "ProjectFolder", "Project folder", FieldKind::Folder, false,
     [](P& p) -> S& { return p.tillard.projectFolder; }},
    {meridale, "MERIDALE", "ProjectFolder", "Master project folder", FieldKind::Folder, true,
     [](P& p) -> S& { return p.meridale.masterProjectFolder; }},
    {corrie, "CORRIE", "SourceFolder", "Source file folder", FieldKind::Folder, false,
     [](P& p) -> S& { return p.corrie.sourceFolder; }},
    {corrie, "CORRIE", "ReceiverFolder", "Receiver file folder", FieldKind::Folder, false,
     [](P& p) -> S& { return p.corrie.receiverFolder; }},
    {corrie, "CORRIE", "RelationalFolder", "Relational file folder", FieldKind::Folder, false,
     [](P& p) -> S& { return p.corrie.relationalFolder; }},
    {corrie, "CORRIE", "AuxiliaryFolder", "Auxiliary file folder", FieldKind::Folder, false,
     [](P& p) -> S& { return p.corrie.auxiliaryFolder; }},
    {corrie, "CORRIE", "ScanReportFile", "Scan report file", FieldKind::File, false,
     [](P& p) -> S& { return p.corrie.scanReportFile; }},
    {larchet, "LARCHET", "SourcePingerSPSFolder", "Source/pinger SPS file folder",
     FieldKind::Folder, false, [](P& p) -> S& { return p.larchet.sourcePingerSpsFolder; }},
    {larchet, "LARCHET", "SPSReceiverPreplotFolder", "Receiver preplot SPS file folder",
     FieldKind::Folder, false, [](P& p) -> S& { return p.larchet.receiverPreplotSpsFolder; }},
    {larchet, "LARCHET", "SPSReceiverPostplotFolder", "Receiver postplot SPS file folder",
     FieldKind::Folder, false, [](P& p) -> S& { return p.larchet.receiverPostplotSpsFolder; }},
    {larchet, "LARCHET", "AcousticDataFileFolder", "Acoustic data file folder", FieldKind::Folder,
     false, [](P& p) -> S& { return p.larchet.acousticDataFileFolder; }},
    {thornet, "THORNET", "SEGYFolder", "SegY folder", FieldKind::Folder, false,
     [](P& p) -> S& { return p.thornet.segyFolder; }},
    {thornet, "THORNET", "OutputFolder", "Output folder", FieldKind::Folder, true,
     [](P& p) -> S& { return p.thornet.outputFolder; }},
    {wendle, "WENDLE", "WorkFolder", "Work Folder", FieldKind::Folder, false,
     [](P& p) -> S& { return p.wendle.workFolder; }},
    {wendle, "WENDLE", "StationFile", "Station File", FieldKind::File, false,
     [](P& p) -> S& { return p.wendle.stationFile; }},
};

constexpr const char* mustBeSet = "must not be empty";

bool isDelimiter(char c) {
    return c == '/' || c == Utils::pathDelimiter;
}

std::string ownerOf(int sibling) {
    return sibling == project ? "Project" : siblingName(static_cast<SiblingNumber>(sibling));
}

std::string fieldRefusal(FieldKind kind, std::string& value) {
    switch (kind) {
    case FieldKind::Name:
        return projectNameRefusal(value);
    case FieldKind::Folder:
        return folderRefusal(value);
    case FieldKind::File:
        return filePathRefusal(value);
    }
    return {};
}

InputRefusal refusalOf(const TextField& field, const std::string& value, std::string reason) {
    return {ownerOf(field.sibling), field.section, field.key, field.label, value,
            std::move(reason)};
}

// Checks the trimmed text as an absolute path that the file system can hold.
std::string pathRefusal(const std::string& path) {
    if (!Utils::isValidPath(path))
        return "must not hold characters that a path cannot hold";
    if (!Utils::Platform::isAbsolutePath(path))
        return "must be an absolute path";
    return {};
}

} // namespace

std::string InputRefusal::describe() const {
    return "\"" + label + "\" " + reason + (value.empty() ? "." : ":\n\n    " + value);
}

std::string textRefusal(std::string_view text) {
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return "must not hold a line break or a NUL character";
    return {};
}

std::string projectNameRefusal(std::string& name) {
    if (std::string refusal = textRefusal(name); !refusal.empty())
        return refusal;
    name = Utils::trim(name);
    if (name.empty())
        return mustBeSet;
    if (!Utils::Platform::fitsSystemCodePage(name))
        return "must only hold characters of the system's code page";
    return {};
}

std::string folderRefusal(std::string& folder) {
    if (std::string refusal = textRefusal(folder); !refusal.empty())
        return refusal;
    std::string tidy = Utils::trim(folder);
    const size_t root =
        Utils::Platform::isAbsolutePath(tidy) ? Utils::Platform::pathRoot(tidy).size() : size_t{1};
    while (tidy.size() > root && isDelimiter(tidy.back()))
        tidy.pop_back();
    folder = tidy;
    return folder.empty() ? std::string() : pathRefusal(folder);
}

std::string filePathRefusal(std::string& path) {
    if (std::string refusal = textRefusal(path); !refusal.empty())
        return refusal;
    path = Utils::trim(path);
    if (path.empty())
        return {};
    if (std::string refusal = pathRefusal(path); !refusal.empty())
        return refusal;
    if (isDelimiter(path.back()) || Utils::fileNameOf(path).empty())
        return "must name a file";
    return {};
}

std::string numberRefusal(std::string_view text, std::int32_t& value) {
    const std::string tidy = Utils::trim(text);
    // from_chars takes a '-' but not a '+'; a '+' may only stand before the digits themselves.
    const std::string_view digits = tidy.starts_with('+') && tidy.size() > 1 && tidy[1] != '-'
                                        ? std::string_view(tidy).substr(1)
                                        : std::string_view(tidy);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return "must be a whole number from " +
               std::to_string(std::numeric_limits<std::int32_t>::min()) + " to " +
               std::to_string(std::numeric_limits<std::int32_t>::max());
    value = number;
    return {};
}

std::string projectTypeRefusal(ProjectType type) {
    return projectTypeName(type).empty() ? "must be one of the project types" : std::string();
}

InputRefusal checkProjectInput(ProjectParms& p, std::string_view section) {
    const bool all = section.empty();
    for (const TextField& field : textFields) {
        if (!all && !Utils::equalsIgnoreCase(field.section, section))
            continue;
        std::string& value = field.ref(p);
        const std::string given = value;
        if (std::string reason = fieldRefusal(field.kind, value); !reason.empty())
            return refusalOf(field, given, std::move(reason));
    }
    if (!all && !Utils::equalsIgnoreCase(section, "PROJECT"))
        return {};
    InputRefusal type{"Project",
                      "PROJECT",
                      "Type",
                      "Project type",
                      std::to_string(p.details.type),
                      projectTypeRefusal(p.details.type)};
    return type ? type : InputRefusal{};
}

InputRefusal checkCreateInput(ProjectParms& p, ProgramFolders& programFolders) {
    for (const TextField& field : textFields) {
        const auto sibling = static_cast<SiblingNumber>(field.sibling);
        if (field.sibling != project && !isSiblingActive(p, sibling))
            continue;
        std::string& value = field.ref(p);
        const std::string given = value;
        std::string reason = fieldRefusal(field.kind, value);
        if (reason.empty() && field.joinedOnto && value.empty())
            reason = mustBeSet;
        if (!reason.empty())
            return refusalOf(field, given, std::move(reason));
    }
    // Every sibling file but Meridale's lies below the sibling's program folder.
    for (SiblingNumber sibling : programFolderOrder) {
        if (sibling == SiblingNumber::Meridale || !isSiblingActive(p, sibling))
            continue;
        std::string folder = programFolders.of(sibling);
        std::string reason = folderRefusal(folder);
        if (reason.empty() && folder.empty())
            reason = mustBeSet;
        if (!reason.empty())
            return {siblingName(sibling), "PROGRAM FOLDERS",          siblingName(sibling),
                    "Program folder",     programFolders.of(sibling), std::move(reason)};
        programFolders.set(sibling, folder);
    }
    return {};
}

} // namespace App
