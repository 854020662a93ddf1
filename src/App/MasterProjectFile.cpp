#include "App/MasterProjectFile.h"

#include "App/MasterProjectFields.h"
#include "App/ProgramLocations.h"
#include "Ini/IniSettings.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/StringUtils.h"
#include "Utils/TextCodec.h"

#include <algorithm>
#include <filesystem>

namespace App {

namespace {

void writeMasterProjectKeys(Ini::IniSettings& ini, const ProjectParms& p) {
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.isText())
            ini.writeString(field.section, field.key, field.text(p));
        else if (field.isFlag())
            ini.writeBool(field.section, field.key, field.flag(p));
        else
            ini.writeInteger(field.section, field.key, field.number(p));
    }
}

// A real master project is a few kilobytes.
constexpr std::uintmax_t masterProjectSizeLimit = 1024 * 1024;

const std::string notAMasterProject = "The file is not a master project file.";

// Text holds no control characters but tabs and line ends (a NUL marks a binary file).
bool isText(std::string_view bytes) {
    const Utils::DecodedText decoded = Utils::decodeText(std::string(bytes));
    return std::none_of(decoded.text.begin(), decoded.text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
    });
}

// A master project has its [PROJECT] section, and that section is the master project's: it
// names the type, or the file holds a sibling's block, or every key is one of its own (a
// sibling's project file may have a [PROJECT] section of its own, with other keys).
bool isMasterProject(const Ini::IniSettings& ini) {
    if (!ini.sectionExists("PROJECT"))
        return false;
    const std::vector<const MasterProjectField*> details = sectionFields("PROJECT");
    bool hasType = false;
    bool onlyOwnKeys = true;
    for (const std::string& key : ini.keyNames("PROJECT")) {
        const auto own = std::find_if(details.begin(), details.end(), [&](const auto* field) {
            return Utils::equalsIgnoreCase(field->key, key);
        });
        onlyOwnKeys = onlyOwnKeys && own != details.end();
        hasType = hasType || (own != details.end() && (*own)->kind == FieldKind::Type);
    }
    const bool hasBlock =
        std::any_of(masterProjectFields().begin(), masterProjectFields().end(),
                    [&](const MasterProjectField& field) {
                        return field.block != 0 && ini.sectionExists(field.section);
                    });
    return hasType || hasBlock || onlyOwnKeys;
}

} // namespace

std::string masterProjectFileName(const std::string& name) {
    return Utils::safeFileName(name, "_");
}

std::string masterProjectFilePath(const std::string& name) {
    return Utils::joinPath(Utils::joinPath(programDataFolder(), "Project"),
                           masterProjectFileName(name) + ".prj");
}

std::vector<std::string> projectsWithFolder(const std::string& folder) {
    std::vector<std::string> names;
    if (folder.empty())
        return names;
    std::error_code code;
    std::filesystem::directory_iterator entry(
        Utils::Platform::toPath(Utils::directoryOf(masterProjectFilePath({}))), code);
    for (; !code && entry != std::filesystem::directory_iterator(); entry.increment(code)) {
        std::error_code typeCode;
        if (!entry->is_regular_file(typeCode) || entry->path().extension() != ".prj")
            continue;
        ProjectParms project;
        std::optional<std::string> bytes;
        if (readMasterProject(Utils::Platform::fromPath(entry->path()), project, bytes).ok() &&
            bytes && !project.details.folder.empty() &&
            Utils::isSamePath(project.details.folder, folder))
            names.push_back(project.details.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Saves the record under the file's lock; with `expected`, only when the file still holds it.
MasterProjectSave saveMasterProject(const ProjectParms& project,
                                    const std::optional<std::string>* expected,
                                    const std::string& backup = {}) {
    MasterProjectSave save;
    const std::string path = masterProjectFilePath(project.details.name);
    save.result.path = path;
    Ini::IniSettings ini(path, Ini::Access::Update);
    if (!ini.result().ok()) {
        save.result.error = ini.result().error;
        return save;
    }
    if (expected) {
        // Read again inside the lock: what the store loaded is what the file holds now.
        if (Utils::FileResult read = Ini::readStoreFile(path, save.onDisk); !read.ok()) {
            save.result = read;
            return save;
        }
        if (save.onDisk != *expected)
            return save;
        // Inside the lock, so that a lock that cannot be had leaves no backup behind either.
        if (save.onDisk && !backup.empty()) {
            if (Utils::FileResult copied = Utils::copyFileOver(path, backup); !copied.ok()) {
                save.result = copied;
                return save;
            }
        }
    }
    writeMasterProjectKeys(ini, project);
    save.onDisk = ini.text();
    if (!ini.close()) {
        save.result.error = ini.result().error;
        return save;
    }
    save.saved = true;
    return save;
}

} // namespace

Utils::FileResult writeMasterProject(const ProjectParms& project) {
    return saveMasterProject(project, nullptr).result;
}

MasterProjectSave saveMasterProjectOver(const ProjectParms& project,
                                        const std::optional<std::string>& expected,
                                        const std::string& backup) {
    return saveMasterProject(project, &expected, backup);
}

namespace {

// Runs `change` on the file at `path` while its lock is held, with what the file holds then.
template <typename Change>
MasterProjectSave changeLockedFile(const std::string& path, Change change) {
    MasterProjectSave outcome;
    outcome.result.path = path;
    // A store opened to update takes the file's lock; it changes nothing itself, so it writes
    // nothing when it closes.
    const Ini::IniSettings lock(path, Ini::Access::Update);
    if (const Utils::FileResult locked = lock.result(); !locked.ok()) {
        outcome.result.error = locked.error;
        return outcome;
    }
    if (Utils::FileResult read = Ini::readStoreFile(path, outcome.onDisk); !read.ok()) {
        outcome.result = read;
        return outcome;
    }
    change(outcome);
    return outcome;
}

} // namespace

MasterProjectSave createMasterProjectFile(const std::string& path, std::string_view bytes) {
    return changeLockedFile(path, [&](MasterProjectSave& outcome) {
        if (outcome.onDisk)
            return;
        outcome.result = Ini::saveStoreFile(path, bytes);
        if (outcome.result.ok()) {
            outcome.onDisk = std::string(bytes);
            outcome.saved = true;
        }
    });
}

MasterProjectSave removeMasterProjectFile(const std::string& path,
                                          const std::optional<std::string>& expected) {
    return changeLockedFile(path, [&](MasterProjectSave& outcome) {
        if (!outcome.onDisk || outcome.onDisk != expected)
            return;
        std::error_code code;
        // A link is removed, never what it points to.
        std::filesystem::remove(Utils::Platform::toPath(path), code);
        if (code) {
            outcome.result.error = code.message();
            return;
        }
        outcome.onDisk.reset();
        outcome.saved = true;
    });
}

std::string renderMasterProject(const ProjectParms& project, std::string_view bytes) {
    Ini::IniSettings ini(Ini::IniSettings::FileBytes{bytes});
    writeMasterProjectKeys(ini, project);
    return ini.text();
}

Utils::FileResult masterProjectText(const ProjectParms& project, std::string& text) {
    // Render over the current file's bytes, so that keys it already holds keep their places
    // exactly as a save would leave them.
    const std::string path = masterProjectFilePath(project.details.name);
    std::optional<std::string> bytes;
    if (Utils::FileResult read = Ini::readStoreFile(path, bytes); !read.ok())
        return read;
    text = renderMasterProject(project, bytes ? *bytes : std::string());
    return {path, {}};
}

std::string masterProjectNameOf(const std::string& fileName) {
    ProjectParms project;
    std::optional<std::string> bytes;
    if (!readMasterProject(masterProjectFilePath(fileName), project, bytes).ok() || !bytes ||
        project.details.name.empty())
        return fileName;
    return project.details.name;
}

Utils::FileResult readMasterProject(const std::string& path, ProjectParms& project,
                                    std::optional<std::string>& bytes) {
    bytes.reset();
    std::error_code code;
    const std::filesystem::path file = Utils::Platform::toPath(path);
    // Refused before it is read: a file this large is something else, and reading it whole
    // would only cost memory.
    if (std::filesystem::is_regular_file(file, code) &&
        std::filesystem::file_size(file, code) > masterProjectSizeLimit && !code)
        return {path, notAMasterProject + " It is larger than any master project (" +
                          std::to_string(masterProjectSizeLimit / 1024) + " KB)."};
    if (Utils::FileResult read = Ini::readStoreFile(path, bytes); !read.ok())
        return read;
    return parseMasterProject(path, bytes ? std::string_view(*bytes) : std::string_view(), project);
}

Utils::FileResult parseMasterProject(const std::string& path, std::string_view text,
                                     ProjectParms& project) {
    // Every field starts from the record's own value, so that nothing of the project open
    // before reaches this one.
    ProjectParms opened;
    if (text.size() > masterProjectSizeLimit || !isText(text))
        return {path, notAMasterProject + " It does not hold text."};
    Ini::IniSettings ini(Ini::IniSettings::FileBytes{text});
    // No file, or one without content, is a new project; any other text must be a master
    // project's.
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (!blank && !isMasterProject(ini))
        return {path, notAMasterProject + " It has no [PROJECT] section of a master project."};

    bool blockUsed = true;
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.readOnlyWhenUsed && !blockUsed)
            continue;
        if (field.isText())
            field.text(opened) = ini.readString(field.section, field.key);
        else if (field.isFlag())
            field.flag(opened) = ini.readBool(field.section, field.key, field.readDefault != 0);
        else
            field.number(opened) = ini.readInteger(field.section, field.key, field.readDefault);
        if (field.kind == FieldKind::Use)
            blockUsed = field.flag(opened);
    }
    // A new project is named after its file, which a save then writes.
    if (blank)
        opened.details.name = Utils::fileNameWithoutExtension(path);
    project = std::move(opened);
    return {path, {}};
}

} // namespace App
