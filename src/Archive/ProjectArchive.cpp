/*
 * Packs a project (its master project file, each sibling's project file and its folders) into an
 * in-memory zip archive with an INI manifest, and unpacks and checks such an archive before
 * anything is written. Packing goes localPackage, filled by the caller, then archiveEntries with
 * manifestText, then packEntries. Unpacking goes readProjectArchive into unpackProject, which runs
 * readEntries for limits and entry names, parses the manifest, then runs readManifest and
 * checkFiles, and hands over the package only when every step passes. remapPath, remapProject and
 * remapSiblingFile move paths from the exporting machine's project folder to a new one, and
 * toLocalText adapts a file's text to this machine's code page.
 */
#include "Archive/ProjectArchive.h"

#include "App/MasterProjectFields.h"
#include "Ini/IniSettings.h"
#include "Update/UpdateInformation.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/ProgramIdentity.h"
#include "Utils/Sha256.h"
#include "Utils/StringUtils.h"
#include "Utils/TextCodec.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <system_error>
#include <zip.h>

namespace Archive {

namespace {

// Entry names and manifest sections shared by packing and unpacking; masterFolder and
// foldersFolder end in '/' so they prefix an entry name directly.
constexpr const char* manifestName = "manifest.ini";
constexpr const char* masterFolder = "Tallyport/";
constexpr const char* foldersFolder = "Folders/";
constexpr const char* archiveSection = "ARCHIVE";
constexpr const char* programFoldersSection = "PROGRAM FOLDERS";
constexpr const char* projectFilesSection = "PROJECT FILES";
constexpr const char* outOfDateSection = "OUT OF DATE";
constexpr const char* foldersSection = "FOLDERS";
constexpr const char* checksumSection = "SHA-256";

// Whole mebibytes, rounded down by the shift: 3,500,000 bytes gives "3 MiB", and a bound under 1
// MiB shows as "0 MiB".
std::string mebibytes(std::uint64_t bytes) {
    return std::to_string(bytes >> 20) + " MiB";
}

// Holds a libzip error for the calls that report through a zip_error_t. It cannot be copied,
// because zip_error_fini on both copies would free one message twice.
struct ZipError {
    zip_error_t error;
    ZipError() { zip_error_init(&error); }
    ~ZipError() { zip_error_fini(&error); }
    ZipError(const ZipError&) = delete;
    ZipError& operator=(const ZipError&) = delete;
    std::string text() { return zip_error_strerror(&error); }
};

// Deleters for unique_ptr: a source is freed, an archive is closed without writing anything, and
// an opened entry is closed.
struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// A sibling's project file travels in a folder named after the sibling, and readManifest refuses
// any further '/' after that folder name.
std::string siblingEntryName(const SiblingFile& file) {
    return App::siblingName(file.sibling) + "/" + file.fileName;
}

// An empty relative path gives "Folders/" itself, and "a/b" gives "Folders/a/b/". The closing '/'
// is how packEntries and readEntries tell a folder entry from a file.
std::string folderEntryName(const std::string& relative) {
    return relative.empty() ? foldersFolder : foldersFolder + relative + "/";
}

// Sibling files are keyed by sibling name in PROJECT FILES. OUT OF DATE holds only the flagged
// ones, and readManifest looks only at whether the key is there. Only the master file and the
// sibling files get a SHA-256 line, because the manifest is skipped by checkFiles and folders
// carry no bytes.
std::string manifestText(const ProjectPackage& package) {
    Ini::IniSettings manifest(Ini::IniSettings::FileBytes{});
    // Paths of any language read alike on every machine.
    manifest.setEncoding(Utils::TextEncoding::Utf8Bom);
    // The import compares this case-insensitively against its own product name.
    manifest.writeString(archiveSection, "Program", Utils::productName());
    manifest.writeString(archiveSection, "Version", package.version);
    manifest.writeString(archiveSection, "ProjectFolder", package.projectFolder);
    manifest.writeString(archiveSection, "PathDelimiter", std::string(1, package.pathDelimiter));
    manifest.writeString(archiveSection, "CodePage", package.utf8CodePage ? "UTF-8" : "ANSI");
    manifest.writeString(archiveSection, "MasterProject", masterFolder + package.masterFileName);
    // Sibling numbers run from 1 to siblingCount, and every sibling's program folder is written,
    // even an empty one.
    for (std::size_t i = 0; i < App::siblingCount; ++i) {
        const auto sibling = static_cast<App::SiblingNumber>(i + 1);
        manifest.writeString(programFoldersSection, App::siblingName(sibling),
                             package.programFolders.of(sibling));
    }
    for (const SiblingFile& file : package.siblingFiles)
        manifest.writeString(projectFilesSection, App::siblingName(file.sibling),
                             siblingEntryName(file));
    for (const SiblingFile& file : package.siblingFiles) {
        if (file.outOfDate)
            manifest.writeString(outOfDateSection, App::siblingName(file.sibling),
                                 siblingEntryName(file));
    }
    manifest.writeStringList(foldersSection, "Folder", package.folders);
    manifest.writeString(checksumSection, masterFolder + package.masterFileName,
                         Utils::Sha256::hexOf(package.masterBytes));
    for (const SiblingFile& file : package.siblingFiles)
        manifest.writeString(checksumSection, siblingEntryName(file),
                             Utils::Sha256::hexOf(file.bytes));
    return manifest.text();
}

constexpr const char* controlCharacterFault = "its name holds a control character";

// A control character is a byte below 0x20 or 0x7F. Bytes from 0x80 up pass, so UTF-8 names in any
// language are allowed.
bool hasControlCharacter(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F;
    });
}

// Why an entry's name could land outside its folder or cannot be a file name anywhere; empty
// when it is sound.
std::string nameFault(const std::string& name) {
    // Each check answers the first fault found, so a name with several faults reports the earliest
    // one in this order.
    if (name.empty())
        return "it has no name";
    if (name.front() == '/' || name.front() == '\\')
        return "its name is an absolute path";
    if (name.find(':') != std::string::npos)
        return "its name names a drive";
    if (name.find('\\') != std::string::npos)
        return "its name holds a backslash";
    if (hasControlCharacter(name))
        return controlCharacterFault;
    // Drops one closing '/' so "a/b/" splits as "a" and "b". A name such as "a//b" or "a//" still
    // leaves an empty part and is refused.
    const std::string_view body =
        name.back() == '/' ? std::string_view(name).substr(0, name.size() - 1) : name;
    for (const std::string& part : Utils::splitText(body, '/', false)) {
        if (part == "..")
            return "its name climbs out of its folder (\"..\")";
        if (part.empty() || part == ".")
            return "its name has an empty part";
    }
    return {};
}

// Exact, case-sensitive match against each sibling's name; an unknown name gives nothing.
std::optional<App::SiblingNumber> siblingOfName(const std::string& name) {
    for (std::size_t i = 0; i < App::siblingCount; ++i) {
        const auto sibling = static_cast<App::SiblingNumber>(i + 1);
        if (App::siblingName(sibling) == name)
            return sibling;
    }
    return std::nullopt;
}

// A result with an empty path; readProjectArchive sets the path afterwards.
Utils::FileResult fail(std::string error) {
    return {{}, std::move(error)};
}

Utils::FileResult entryFault(const std::string& name, const std::string& why) {
    return fail("The archive entry \"" + name + "\" is refused: " + why + ".");
}

Utils::FileResult damagedManifest(const std::string& why) {
    return fail("The archive's manifest is damaged: " + why + ".");
}

// Digits and dots only, with no dot at either end: "2.14.1" passes, while "2.", ".2" and "2a"
// fail.
bool isVersion(const std::string& text) {
    if (text.empty() || text.front() == '.' || text.back() == '.')
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// Every entry of the archive, checked; directories end in '/'.
Utils::FileResult readEntries(zip_t* zip, const ArchiveLimits& limits,
                              std::vector<std::pair<std::string, std::string>>& files,
                              std::set<std::string>& directories) {
    // A negative count, which libzip answers when it fails, is refused with the same message.
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.entries)
        return fail("The archive holds more than " + std::to_string(limits.entries) +
                    " entries, the most this program imports.");
    // Catches a name that appears twice.
    std::set<std::string> seen;
    // Small entries add up too: what the archive unpacks to is bounded as a whole, so that a
    // small archive of many well-packed entries cannot fill the memory.
    std::uint64_t unpacked = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        // Without a readable name, none of the checks below can run.
        if (zip_stat_index(zip, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return fail("The archive is damaged: entry " + std::to_string(i + 1) +
                        " cannot be read.");
        const std::string name = stat.name;
        // A name without the UTF-8 flag is read as code page 437, which shows a control
        // character as a picture: the stored bytes are checked too.
        const char* raw = zip_get_name(zip, i, ZIP_FL_ENC_RAW);
        std::string fault = nameFault(name);
        if (fault.empty() && raw && hasControlCharacter(raw))
            fault = controlCharacterFault;
        if (!fault.empty())
            return entryFault(name, fault);
        // Compares names byte for byte, as libzip decodes them.
        if (!seen.insert(name).second)
            return entryFault(name, "it appears twice");
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // Only entries marked as made on Unix are tested. The high 16 bits hold the Unix mode, the
        // 0170000 mask keeps its file type, and 0120000 is a symbolic link.
        if (zip_file_get_external_attributes(zip, i, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000)
            return entryFault(name, "it is a link");
        // Encrypted entries could not be read without a password, so they are refused.
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return entryFault(name, "it is encrypted");
        // The size is checked before the buffer below is made, so one entry never takes more than
        // entryBytes + 1 bytes.
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > limits.entryBytes)
            return entryFault(name, "it is larger than " + mebibytes(limits.entryBytes) +
                                        ", the most this program imports");
        // Sums the sizes the headers state, folder entries included at zero, across the entries
        // read so far.
        unpacked += stat.size;
        if (unpacked > limits.archiveBytes)
            return fail("The archive unpacks to more than " + mebibytes(limits.archiveBytes) +
                        ", the most this program imports.");
        // Folder entries are only recorded, and readManifest later demands that the manifest lists
        // each one.
        if (name.back() == '/') {
            if (stat.size != 0)
                return entryFault(name, "a folder holds data");
            directories.insert(name);
            continue;
        }
        const std::unique_ptr<zip_file_t, FileClose> file(zip_fopen_index(zip, i, 0));
        if (!file)
            return entryFault(name, zip_error_strerror(zip_get_error(zip)));
        // One byte more than stated, so that an entry longer than its header says is caught
        // before it can grow past the bound.
        std::string bytes(static_cast<std::size_t>(stat.size) + 1, '\0');
        std::size_t got = 0;
        // Each read asks for what is left of the buffer, and a read of 0 ends the entry. With a
        // stated size of 10 the buffer holds 11, so an 11th byte makes got 11, which is more than
        // 10, and the entry is refused.
        for (;;) {
            const zip_int64_t read = zip_fread(file.get(), bytes.data() + got, bytes.size() - got);
            if (read < 0)
                return entryFault(name, std::string("it is damaged (") +
                                            zip_error_strerror(zip_file_get_error(file.get())) +
                                            ")");
            if (read == 0)
                break;
            got += static_cast<std::size_t>(read);
            if (got > stat.size)
                return entryFault(name, "it holds more than its header states");
        }
        // An entry shorter than its header is kept at the length it actually gave.
        bytes.resize(got);
        // Files keep their order in the archive, and their names are unique by the check above.
        files.emplace_back(name, std::move(bytes));
    }
    return {};
}

// The [SHA-256] digest of every file matches, and nothing unlisted travels along.
Utils::FileResult checkFiles(const Ini::IniSettings& manifest,
                             const std::vector<std::pair<std::string, std::string>>& files) {
    // Every file but the manifest must be listed, and its digest is compared as hex in any letter
    // case. After that, every listed name must be a file the archive holds, so the two sets are
    // equal. Both searches are linear and are bounded by limits.entries.
    const std::vector<std::string> listed = manifest.keyNames(checksumSection);
    for (const auto& [name, bytes] : files) {
        if (name == manifestName)
            continue;
        if (std::find(listed.begin(), listed.end(), name) == listed.end())
            return entryFault(name, "the manifest does not list it");
        if (!Utils::equalsIgnoreCase(manifest.readString(checksumSection, name),
                                     Utils::Sha256::hexOf(bytes)))
            return fail("The archive entry \"" + name +
                        "\" is damaged: its SHA-256 does not match the manifest.");
    }
    for (const std::string& name : listed) {
        if (std::none_of(files.begin(), files.end(),
                         [&name](const auto& file) { return file.first == name; }))
            return damagedManifest("it lists \"" + name + "\", which the archive does not hold");
    }
    return {};
}

// The first match is the only one, since readEntries refuses duplicate names. The pointer is valid
// only while `files` is left unchanged.
const std::string* fileBytes(const std::vector<std::pair<std::string, std::string>>& files,
                             const std::string& name) {
    for (const auto& file : files) {
        if (file.first == name)
            return &file.second;
    }
    return nullptr;
}

// The package the manifest describes, over the files checked against it.
Utils::FileResult readManifest(const Ini::IniSettings& manifest,
                               const std::vector<std::pair<std::string, std::string>>& files,
                               const std::set<std::string>& directories, ProjectPackage& package) {
    // The package is filled as the checks pass. On a failure it is left part-filled, and
    // unpackProject then discards it.
    if (!Utils::equalsIgnoreCase(manifest.readString(archiveSection, "Program"),
                                 Utils::productName()))
        return damagedManifest("it does not name " + Utils::productName());
    package.version = manifest.readString(archiveSection, "Version");
    if (!isVersion(package.version))
        return damagedManifest("its version \"" + package.version + "\" is no version");
    // A version that passes isVersion but is newer than this program is refused, with a hint to
    // update instead of a damage message.
    if (Update::isNewerVersion(package.version, Utils::programVersion()))
        return fail("The archive was made by " + Utils::productName() + " " + package.version +
                    ", which is newer than this version (" + Utils::programVersion() +
                    "). Please update " + Utils::productName() + " to import it.");
    package.projectFolder = manifest.readString(archiveSection, "ProjectFolder");
    const std::string delimiter = manifest.readString(archiveSection, "PathDelimiter");
    const std::string codePage = manifest.readString(archiveSection, "CodePage");
    // All three values are checked before use, so delimiter.front() below always reads "/" or "\".
    if (package.projectFolder.empty())
        return damagedManifest("it names no project folder");
    if (delimiter != "/" && delimiter != "\\")
        return damagedManifest("its path delimiter \"" + delimiter + "\" is neither / nor \\");
    if (codePage != "UTF-8" && codePage != "ANSI")
        return damagedManifest("its code page \"" + codePage + "\" is neither UTF-8 nor ANSI");
    package.pathDelimiter = delimiter.front();
    package.utf8CodePage = codePage == "UTF-8";
    // A sibling missing from the section reads as an empty program folder.
    for (std::size_t i = 0; i < App::siblingCount; ++i) {
        const auto sibling = static_cast<App::SiblingNumber>(i + 1);
        package.programFolders.set(
            sibling, manifest.readString(programFoldersSection, App::siblingName(sibling)));
    }
    // The master entry must sit directly under "Tallyport/" and be held by the archive, and
    // masterFileName is what follows that prefix.
    const std::string master = manifest.readString(archiveSection, "MasterProject");
    const std::string* masterBytes = fileBytes(files, master);
    if (!master.starts_with(masterFolder) || !masterBytes)
        return damagedManifest("it names no master project file the archive holds");
    package.masterFileName = master.substr(std::string_view(masterFolder).size());
    package.masterBytes = *masterBytes;
    for (const std::string& key : manifest.keyNames(projectFilesSection)) {
        const std::optional<App::SiblingNumber> sibling = siblingOfName(key);
        const std::string name = manifest.readString(projectFilesSection, key);
        const std::string prefix = key + "/";
        const std::string* bytes = fileBytes(files, name);
        if (!sibling || !name.starts_with(prefix) || !bytes ||
            name.find('/', prefix.size()) != std::string::npos)
            return damagedManifest("its project file of \"" + key + "\" is not in the archive");
        package.siblingFiles.push_back({*sibling, name.substr(prefix.size()), *bytes,
                                        manifest.keyExists(outOfDateSection, key)});
    }
    package.folders = manifest.readStringList(foldersSection, "Folder");
    // Each folder is checked as its entry name would be: "../x" becomes "Folders/../x/" and is
    // refused as climbing out.
    for (const std::string& folder : package.folders) {
        if (!nameFault(folderEntryName(folder)).empty())
            return damagedManifest("its folder \"" + folder + "\" leaves the project folder");
    }
    // Every folder entry in the archive must be listed. A listed folder does not need a folder
    // entry of its own.
    for (const std::string& directory : directories) {
        if (std::none_of(package.folders.begin(), package.folders.end(),
                         [&directory](const std::string& folder) {
                             return folderEntryName(folder) == directory;
                         }))
            return entryFault(directory, "the manifest does not list it");
    }
    return {};
}

// The part of `path` below `root`, '/' between its names, in the given delimiter and case rule;
// nothing when it is not below.
std::optional<std::string> relativeTo(const std::string& root, const std::string& path,
                                      char delimiter, bool ignoreCase) {
    // Example with root "C:\P" and delimiter '\': "C:\P\a\b" gives start 5 and rest "a\b",
    // answered as "a/b". "C:\P" itself gives "". "C:\Px" gives nothing, because 'x' is not the
    // delimiter. A root that ends in its delimiter already holds the separator, so the rest starts
    // right after it.
    if (root.empty() || path.size() < root.size())
        return std::nullopt;
    const std::string head = path.substr(0, root.size());
    if (ignoreCase ? !Utils::equalsIgnoreCase(head, root) : head != root)
        return std::nullopt;
    if (path.size() == root.size())
        return std::string();
    const std::size_t start = root.back() == delimiter ? root.size() : root.size() + 1;
    if (root.back() != delimiter && path[root.size()] != delimiter)
        return std::nullopt;
    std::string rest = path.substr(start);
    std::replace(rest.begin(), rest.end(), delimiter, '/');
    return rest;
}

// Windows-1252, the ANSI code page of the western Windows installations the suite runs on, for
// the characters it does not share with Latin-1.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Bytes from 0x80 to 0x9F are looked up in the table, and every other byte is its own code point.
// For example, 0xE9 is below 0x800, so it becomes 0xC0|3 = 0xC3 and then 0x80|0x29 = 0xA9. Table
// entries are 16-bit, so no byte needs more than three UTF-8 bytes.
std::string windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    // UTF-8 never takes fewer bytes than the source, so the input size is the least the output
    // needs.
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t code = byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : byte;
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

} // namespace

// Only this machine's version, delimiter and code page are set; the caller fills the project's
// folders and files.
ProjectPackage localPackage() {
    ProjectPackage package;
    package.version = Utils::programVersion();
    package.pathDelimiter = Utils::pathDelimiter;
    package.utf8CodePage = Utils::systemCodePageIsUtf8;
    return package;
}

// The manifest comes first, then the master file, the sibling files and the folder entries, which
// carry no bytes.
std::vector<ArchiveEntry> archiveEntries(const ProjectPackage& package) {
    std::vector<ArchiveEntry> entries{{manifestName, manifestText(package)},
                                      {masterFolder + package.masterFileName, package.masterBytes}};
    for (const SiblingFile& file : package.siblingFiles)
        entries.push_back({siblingEntryName(file), file.bytes});
    for (const std::string& folder : package.folders)
        entries.push_back({folderEntryName(folder), {}});
    return entries;
}

Utils::FileResult packProject(const ProjectPackage& package, std::string& archive) {
    return packEntries(archiveEntries(package), archive);
}

// Builds the archive in a growable memory buffer instead of a file and copies the finished bytes
// into `archive`.
Utils::FileResult packEntries(const std::vector<ArchiveEntry>& entries, std::string& archive) {
    ZipError error;
    std::unique_ptr<zip_source_t, SourceFree> source(
        zip_source_buffer_create(nullptr, 0, 0, &error.error));
    if (!source)
        return fail("Unable to make the archive: " + error.text());
    zip_t* zip = zip_open_from_source(source.get(), ZIP_TRUNCATE, &error.error);
    if (!zip)
        return fail("Unable to make the archive: " + error.text());
    // The archive is written into the buffer source when it is closed: the source must outlive it.
    zip_source_keep(source.get());
    bool added = true;
    for (const ArchiveEntry& entry : entries) {
        if (entry.name.ends_with('/')) {
            added = added && zip_dir_add(zip, entry.name.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
            continue;
        }
        // With freep 0, libzip reads the entry's bytes from `entries` when zip_close writes the
        // archive, so `entries` must not change before then.
        zip_source_t* data = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        if (!data || zip_file_add(zip, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) {
            // On a failed add libzip leaves the data source with the caller, and zip_source_free
            // of a null source does nothing.
            zip_source_free(data);
            added = false;
        }
    }
    // When zip_close fails the archive stays open, so its error is read and it is discarded here.
    if (!added || zip_close(zip) != 0) {
        const std::string why = zip_error_strerror(zip_get_error(zip));
        zip_discard(zip);
        return fail("Unable to make the archive: " + why);
    }
    // After the close, the buffer source holds the whole archive. Its size comes from the stat,
    // and one read copies it out.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source.get(), &stat) != 0 || zip_source_open(source.get()) != 0)
        return fail("Unable to make the archive: " +
                    std::string(zip_error_strerror(zip_source_error(source.get()))));
    archive.assign(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_source_read(source.get(), archive.data(), archive.size());
    zip_source_close(source.get());
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        return fail("Unable to make the archive: it could not be read back.");
    return {};
}

Utils::FileResult unpackProject(std::string_view archive, ProjectPackage& package,
                                const ArchiveLimits& limits) {
    // Refuses an oversized archive before libzip sees a byte; readEntries bounds what it unpacks
    // to.
    if (archive.size() > limits.archiveBytes)
        return fail("The archive is larger than " + mebibytes(limits.archiveBytes) +
                    ", the most this program imports.");
    ZipError error;
    // The buffer reads the caller's bytes in place, so `archive` must outlive the zip opened over
    // it.
    std::unique_ptr<zip_source_t, SourceFree> source(
        zip_source_buffer_create(archive.data(), archive.size(), 0, &error.error));
    if (!source)
        return fail("The archive cannot be read: " + error.text());
    // ZIP_CHECKCONS makes libzip check the central directory against the local headers when it
    // opens the archive.
    const std::unique_ptr<zip_t, ArchiveDiscard> zip(
        zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &error.error));
    if (!zip)
        return fail("The file is no zip archive that can be read: " + error.text() + ".");
    // The archive owns the source from here on.
    source.release();
    std::vector<std::pair<std::string, std::string>> files;
    std::set<std::string> directories;
    if (Utils::FileResult read = readEntries(zip.get(), limits, files, directories); !read.ok())
        return read;
    const std::string* manifestBytes = fileBytes(files, manifestName);
    if (!manifestBytes)
        return fail(std::string("The archive holds no manifest (") + manifestName +
                    "): it was not made by " + Utils::productName() + "'s Export Project.");
    const Ini::IniSettings manifest(Ini::IniSettings::FileBytes{*manifestBytes});
    if (const Utils::FileResult read = manifest.result(); !read.ok())
        return damagedManifest(read.error);
    // The package is filled in a local first, so on any failure the caller's `package` stays as it
    // was.
    ProjectPackage unpacked;
    // readManifest runs before checkFiles, so a manifest that names no product or a newer version
    // is reported ahead of any digest mismatch.
    if (Utils::FileResult read = readManifest(manifest, files, directories, unpacked); !read.ok())
        return read;
    if (Utils::FileResult checked = checkFiles(manifest, files); !checked.ok())
        return checked;
    package = std::move(unpacked);
    return {};
}

Utils::FileResult readProjectArchive(const std::string& path, ProjectPackage& package,
                                     const ArchiveLimits& limits) {
    std::error_code code;
    const auto file = Utils::Platform::toPath(path);
    // is_regular_file follows a link to its target, and a missing path fails here with `code` set
    // instead of throwing.
    if (!std::filesystem::is_regular_file(file, code))
        return {path, "The archive \"" + path + "\" does not exist or is not a file."};
    // The size is bounded before the file is read into memory.
    const auto size = std::filesystem::file_size(file, code);
    if (code || size > limits.archiveBytes)
        return {path, "The archive is larger than " + mebibytes(limits.archiveBytes) +
                          ", the most this program imports."};
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return {path, "The archive \"" + path + "\" cannot be read."};
    // The path is set on success as well as on failure.
    Utils::FileResult result = unpackProject(bytes, package, limits);
    result.path = path;
    return result;
}

// Four cases: a byte-order mark, or the same code page kind on both machines, keeps the bytes.
// ANSI text arriving on a UTF-8 machine is read as Windows-1252. UTF-8 text arriving on an ANSI
// machine is converted to the system code page when every character fits, and otherwise keeps its
// UTF-8 bytes behind a mark.
std::string toLocalText(const std::string& bytes, const ProjectPackage& package) {
    // A byte-order mark says the encoding on every machine.
    if (bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
        bytes.starts_with("\xFE\xFF") || package.utf8CodePage == Utils::systemCodePageIsUtf8)
        return bytes;
    if (!package.utf8CodePage)
        return windows1252ToUtf8(bytes);
    // A text this code page cannot hold keeps every character as UTF-8 with its mark.
    if (!Utils::Platform::fitsSystemCodePage(bytes))
        return "\xEF\xBB\xBF" + bytes;
    return Utils::Platform::utf8ToSystemCodePage(bytes);
}

// Example: projectFolder "C:\Old" with '\' as delimiter, and path "c:\old\Data\". Case is ignored,
// so rest is "Data", which is joined below newFolder, and the closing delimiter is restored in
// this machine's form. A path outside the old folder gives nothing. `path` cannot be empty by
// then, because relativeTo needs it at least as long as a non-empty root.
std::optional<std::string> remapPath(const std::string& path, const ProjectPackage& package,
                                     const std::string& newFolder) {
    // Windows paths name one folder in any letter case.
    const bool ignoreCase = package.pathDelimiter == '\\';
    const auto rest = relativeTo(package.projectFolder, path, package.pathDelimiter, ignoreCase);
    if (!rest)
        return std::nullopt;
    std::string moved = folderBelow(newFolder, *rest);
    // A folder written with its closing delimiter keeps one.
    if (path.back() == package.pathDelimiter && !moved.ends_with(Utils::pathDelimiter))
        moved += Utils::pathDelimiter;
    return moved;
}

// Only Folder and File fields are touched; a path outside the old project folder stays as it was.
App::ProjectParms remapProject(const App::ProjectParms& project, const ProjectPackage& package,
                               const std::string& newFolder) {
    App::ProjectParms remapped = project;
    for (const App::MasterProjectField& field : App::masterProjectFields()) {
        if (field.kind != App::FieldKind::Folder && field.kind != App::FieldKind::File)
            continue;
        std::string& path = field.text(remapped);
        if (std::optional<std::string> moved = remapPath(path, package, newFolder))
            path = std::move(*moved);
    }
    return remapped;
}

// A key line has an '=', does not start with '=', ';' or '['. Its value runs from the first
// non-blank after '=' to the last non-blank, so surrounding blanks and a kept "\r\n" stay in
// place.
std::string remapSiblingFile(const std::string& text, const ProjectPackage& package,
                             const std::string& newFolder) {
    // Line by line over the decoded text, so that comments, blanks and the order stay as the
    // sibling or the user left them; only the values themselves change.
    const Utils::DecodedText decoded = Utils::decodeText(text);
    // A file from the other platform takes this one's line ends, as a sibling here writes them.
    const bool otherPlatform = package.pathDelimiter != Utils::pathDelimiter;
    std::string remapped;
    remapped.reserve(decoded.text.size());
    bool moved = false;
    for (std::string_view rest = decoded.text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        std::string_view line =
            rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
        rest.remove_prefix(line.size());
        std::string_view ending;
        // `was` is "\r\n" or "\n". `moved` turns true when that differs from this machine's line
        // ending, so a file whose only change is its line ends is still written anew.
        if (otherPlatform && line.ends_with('\n')) {
            const std::string_view was =
                line.substr(line.ends_with("\r\n") ? line.size() - 2 : line.size() - 1);
            line.remove_suffix(was.size());
            ending = Utils::lineEnding;
            moved = moved || was != ending;
        }
        const std::size_t equals = line.find('=');
        const std::size_t first = line.find_first_not_of(" \t");
        const std::size_t valueStart = equals == std::string_view::npos
                                           ? std::string_view::npos
                                           : line.find_first_not_of(" \t", equals + 1);
        // A key line always holds a non-blank '=', so this never wraps to 0 on it. The valueStart
        // < valueEnd test below skips a line with an empty value.
        const std::size_t valueEnd = line.find_last_not_of(" \t\r\n") + 1;
        const bool keyLine = equals != std::string_view::npos && first != equals &&
                             line[first] != ';' && line[first] != '[';
        const std::optional<std::string> path =
            keyLine && valueStart < valueEnd
                ? remapPath(std::string(line.substr(valueStart, valueEnd - valueStart)), package,
                            newFolder)
                : std::nullopt;
        if (path) {
            // Example: "Folder=C:\Old\In" with projectFolder "C:\Old" gives valueStart 7. The key
            // and '=' are kept, "In" is joined below newFolder, and the line's tail follows.
            remapped.append(line.substr(0, valueStart)).append(*path).append(line.substr(valueEnd));
            moved = true;
        } else {
            remapped += line;
        }
        remapped += ending;
    }
    // A file without a path to move keeps its bytes as they are.
    return moved ? Utils::encodeText(remapped, decoded.encoding) : text;
}

// Empty names are skipped, so "" gives projectFolder itself and "a//b" joins only "a" and "b".
std::string folderBelow(const std::string& projectFolder, const std::string& relative) {
    std::string path = projectFolder;
    for (const std::string& name : Utils::splitText(relative, '/', false)) {
        if (!name.empty())
            path = Utils::joinPath(path, name);
    }
    return path;
}

// Uses this machine's delimiter and ignores case only where that delimiter is a backslash.
std::optional<std::string> relativeFolder(const std::string& projectFolder,
                                          const std::string& path) {
    return relativeTo(projectFolder, path, Utils::pathDelimiter, Utils::pathDelimiter == '\\');
}

} // namespace Archive
