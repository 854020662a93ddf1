#include "App/MasterProjectFile.h"

#include "App/IniSettings.h"
#include "App/MasterProjectFields.h"
#include "App/ProgramLocations.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace App {

namespace {

void writeMasterProjectKeys(IniSettings& ini, const ProjectParms& p) {
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.isText())
            ini.writeString(field.section, field.key, field.text(p));
        else if (field.isFlag())
            ini.writeBool(field.section, field.key, field.flag(p));
        else
            ini.writeInteger(field.section, field.key, field.number(p));
    }
}

} // namespace

std::string masterProjectFileName(const std::string& name) {
    return Utils::safeFileName(name, "_");
}

std::string masterProjectFilePath(const std::string& name) {
    return Utils::joinPath(Utils::joinPath(programDataFolder(), "Project"),
                           masterProjectFileName(name) + ".prj");
}

FileResult writeMasterProject(const ProjectParms& project) {
    const std::string path = masterProjectFilePath(project.details.name);
    IniSettings ini(path);
    if (!ini.isOk())
        return {path, ini.errorText()};
    writeMasterProjectKeys(ini, project);
    if (!ini.close())
        return {path, ini.errorText()};
    return {path, {}};
}

FileResult masterProjectText(const ProjectParms& project, std::string& text) {
    // Render over the current file's bytes, so that keys it already holds keep their places
    // exactly as a save would leave them.
    const std::string path = masterProjectFilePath(project.details.name);
    const std::filesystem::path file = Utils::Platform::toPath(path);
    std::string bytes;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream stream(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        // A save could not read it either: what it would write is unknown.
        if (!Utils::fileExists(path) || !stream.is_open() || stream.bad())
            return {path, "Cannot read file \"" + path + "\"."};
    }
    IniSettings ini(IniSettings::FileBytes{bytes});
    writeMasterProjectKeys(ini, project);
    text = ini.text();
    return {path, {}};
}

FileResult readMasterProject(const std::string& path, ProjectParms& p) {
    IniSettings ini(path);
    if (!ini.isOk())
        return {path, ini.errorText()};

    bool blockUsed = true;
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.readOnlyWhenUsed && !blockUsed)
            continue;
        if (field.isText())
            field.text(p) = ini.readString(field.section, field.key);
        else if (field.isFlag())
            field.flag(p) = ini.readBool(field.section, field.key, field.readDefault != 0);
        else
            field.number(p) = ini.readInteger(field.section, field.key, field.readDefault);
        if (field.kind == FieldKind::Use)
            blockUsed = field.flag(p);
    }
    // What was read stands even when the file cannot be rewritten in its normal form: a read
    // needs no write access, and the next save reports its own failure.
    return {path, {}};
}

} // namespace App
