/*
 * Puts an INI file on disk behind typed reads and writes, with the text held in an IniDocument.
 * open() checks the path, optionally creates the folder and takes a lock beside the file, then
 * reads and decodes the bytes and loads them into the document. Writers turn values into text and
 * store them in the document; readers find the text and parse it, falling back to a default. Two
 * change counts steer the disk: savedChangeCount_ tells updateFile() (called by close() and the
 * destructor) whether anything needs saving, and bytesChangeCount_ tells fileBytes() whether its
 * cached rendering is current. Lists are stored as key_Count plus key_0, key_1 and so on.
 */
#include "Ini/IniSettings.h"

#include "Ini/IniDocument.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/StringUtils.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>

namespace Ini {

namespace {

// The key under which a list keeps its length, e.g. "Width" gives "Width_Count".
std::string countKey(const std::string& key) {
    return key + "_Count";
}

// Negative values print as their 32-bit two's complement in eight upper-case digits: 255 gives
// "0x000000FF" and -1 gives "0xFFFFFFFF". Ten characters and the NUL fit in the buffer.
std::string hexText(std::int32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<std::uint32_t>(value));
    return buffer;
}

// Far above any file the program reads or writes, a Quayline project of many thousand lines
// included; a larger file is refused rather than read whole into memory.
constexpr std::size_t maxFileSize = 128 * 1024 * 1024;
// Shown in the refusal message, so it must name the same bound as maxFileSize.
constexpr const char* maxFileSizeText = "128 MiB";

// The file's whole content into `content`.
Utils::FileResult readWholeFile(const std::string& path, std::string& content) {
    // Opened at its end, so that tellg() gives the size; binary, so that no line ends are
    // translated.
    std::ifstream file(Utils::Platform::toPath(path), std::ios::binary | std::ios::ate);
    if (!file)
        return {path, "Cannot open file \"" + path + "\"."};
    const Utils::FileResult tooLarge{path, "Cannot open file \"" + path + "\". It is larger than " +
                                               maxFileSizeText + ", the most this program reads."};
    // tellg() answers -1 when it cannot tell; that becomes 0, and the loop below then reads
    // whatever the file holds.
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0));
    if (size > maxFileSize)
        return tooLarge;
    // One buffer of the file's size, read at once; a file that grows meanwhile is read on, up to
    // the bound.
    content.assign(size, '\0');
    file.seekg(0);
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    // gcount() shrinks the buffer when the file has become shorter since its size was taken.
    content.resize(static_cast<std::size_t>(file.gcount()));
    std::array<char, 64 * 1024> block;
    // Each pass adds at most 64 KiB, so once the content passes the bound it stops and is refused
    // below. The loop also ends when a read meets the end of the file, after that read's bytes are
    // appended.
    while (file && content.size() <= maxFileSize) {
        file.read(block.data(), block.size());
        content.append(block.data(), static_cast<std::size_t>(file.gcount()));
    }
    // Meeting the end of the file sets failbit, which ends the loop normally; only badbit means
    // the read itself failed.
    if (file.bad())
        return {path, "Cannot read file \"" + path + "\"."};
    return content.size() > maxFileSize ? tooLarge : Utils::FileResult{path, {}};
}

// The full path of a file, and why the store may not open it (no file system could hold it, or
// its drive is missing).
Utils::FileResult checkedPath(const std::string& fileName) {
    // An empty name is refused here, before fullPathOf() could turn it into the current folder.
    if (fileName.empty() || !Utils::isValidPath(fileName))
        return {{}, "Invalid characters in path"};
    std::string path = Utils::fullPathOf(fileName);
    const std::string root = Utils::Platform::pathRoot(path);
    // A path whose root is missing, such as a drive that is not there, is refused before anything
    // is created or read.
    if (root.empty() || !Utils::folderExists(root))
        return {path, "cannot find drive " + root};
    return {path, {}};
}

// Answers the folder as its path. A file name with no folder part, or a folder that exists
// already, needs nothing done.
Utils::FileResult createFolderOf(const std::string& path) {
    const std::string folder = Utils::directoryOf(path);
    if (folder.empty() || Utils::folderExists(folder))
        return {folder, {}};
    std::error_code code;
    std::filesystem::create_directories(Utils::Platform::toPath(folder), code);
    // Success requires that the folder exists afterwards, not only that create_directories()
    // reported no error.
    if (code || !Utils::folderExists(folder))
        return {folder, "Unable to create folder \"" + folder + "\"" +
                            (code ? ". " + code.message() : std::string())};
    return {folder, {}};
}

// The bytes of the file at `path`, or nothing when there is no file.
Utils::FileResult readExisting(const std::string& path, std::optional<std::string>& bytes) {
    bytes.reset();
    std::error_code code;
    const auto file = Utils::Platform::toPath(path);
    // The error_code overloads answer false instead of throwing, so a path that cannot be examined
    // counts as missing here.
    if (!std::filesystem::exists(file, code)) {
        // No file can ever be there when the nearest existing folder above is a file.
        auto above = file.parent_path();
        // Walks up to the nearest ancestor that exists, stopping at the root, where parent_path()
        // returns the path itself.
        while (!above.empty() && !std::filesystem::exists(above, code) &&
               above != above.parent_path())
            above = above.parent_path();
        if (!above.empty() && std::filesystem::exists(above, code) &&
            !std::filesystem::is_directory(above, code))
            return {path, "Cannot open file \"" + path + "\". \"" +
                              Utils::Platform::fromPath(above) + "\" is not a folder."};
        // No file and nothing in the way: bytes stays empty and the result is a success.
        return {path, {}};
    }
    // Folders and other entries that are not regular files are refused rather than read.
    if (!std::filesystem::is_regular_file(file, code))
        return {path, "Cannot open file \"" + path + "\". It is not a file."};
    std::string content;
    if (Utils::FileResult read = readWholeFile(path, content); !read.ok())
        return read;
    bytes = std::move(content);
    return {path, {}};
}

} // namespace

// Reports the caller's path, not the full one; the error comes from the check or from the read,
// whichever fails.
Utils::FileResult readStoreFile(const std::string& path, std::optional<std::string>& bytes) {
    const Utils::FileResult checked = checkedPath(path);
    if (!checked.ok())
        return {path, checked.error};
    return {path, readExisting(checked.path, bytes).error};
}

// Each step runs only while the previous ones succeeded, so the result carries the caller's path
// and the first error met.
Utils::FileResult saveStoreFile(const std::string& path, std::string_view bytes) {
    const Utils::FileResult checked = checkedPath(path);
    Utils::FileResult done = checked;
    if (done.ok())
        done = createFolderOf(checked.path);
    if (done.ok())
        done = Utils::Platform::writeFileAtomically(checked.path, bytes);
    return {path, done.error};
}

// The name of one list entry, e.g. "Colour" and 3 give "Colour_3".
std::string indexedKey(const std::string& key, std::size_t index) {
    return key + "_" + std::to_string(index);
}

// A failure in open() is kept in error_ and is read through result().
IniSettings::IniSettings(const std::string& fileName, Access access)
    : document_(std::make_unique<IniDocument>()) {
    open(fileName, access);
}

// open() is not called here, so no file name is set and no lock is taken; fileOpened_ is set only
// by open(), so updateFile() never saves a store made from bytes.
IniSettings::IniSettings(FileBytes contents) : document_(std::make_unique<IniDocument>()) {
    Utils::DecodedText decoded = Utils::decodeText(std::string(contents.bytes));
    encoding_ = decoded.encoding;
    if (const Utils::FileResult loaded = document_->load(std::move(decoded.text)); !loaded.ok())
        fail(loaded.error);
}

// Saves changes still pending; a failure can only be recorded in error_.
IniSettings::~IniSettings() {
    updateFile();
}

void IniSettings::open(const std::string& fileName, Access access) {
    // Set even when the check fails, so that result() names the path that was refused.
    const Utils::FileResult checked = checkedPath(fileName);
    fileName_ = checked.path;
    if (!checked.ok()) {
        fail(checked.error);
        return;
    }
    if (access == Access::Update) {
        // The lock lies beside the file, so its folder is made now: the store is opened to
        // write there.
        lock_ = std::make_unique<Utils::Platform::FileLock>();
        if (const Utils::FileResult folder = createFolderOf(fileName_); !folder.ok()) {
            fail(folder.error);
            return;
        }
        if (const Utils::FileResult locked = lock_->lock(fileName_, std::chrono::seconds(30));
            !locked.ok()) {
            fail(locked.error);
            return;
        }
    }
    // A missing file leaves bytes empty and the document empty: the store opens as a new file.
    std::optional<std::string> bytes;
    if (const Utils::FileResult read = readExisting(fileName_, bytes); !read.ok()) {
        fail(read.error);
        return;
    }
    if (bytes) {
        // The detected encoding is kept so that a save writes the file back in it.
        Utils::DecodedText decoded = Utils::decodeText(std::move(*bytes));
        encoding_ = decoded.encoding;
        if (const Utils::FileResult loaded = document_->load(std::move(decoded.text));
            !loaded.ok()) {
            fail(loaded.error);
            return;
        }
    }
    // Reading never writes: neither the file nor its folder appears, and an existing file keeps
    // its bytes, until a change is saved. A file that can be read but not written still opens:
    // the save that must change it reports the failure.
    fileOpened_ = true;
    // Taken after the load, so that a store just opened counts as saved and is written only after
    // a change.
    savedChangeCount_ = document_->changeCount();
}

// Keeps only the latest reason; an earlier one is overwritten.
void IniSettings::fail(const std::string& reason) {
    error_ = reason;
}

Utils::FileResult IniSettings::result() const {
    return {fileName_, error_};
}

void IniSettings::store(std::string_view section, std::string_view key, std::string_view value) {
    // A file saved without one of its values would lose it: nothing is written instead.
    if (const Utils::FileResult stored = document_->set(section, key, value); !stored.ok()) {
        fail(stored.error);
        // Clearing fileOpened_ stops updateFile() from ever writing a file that lacks the refused
        // value.
        fileOpened_ = false;
    }
}

bool IniSettings::close() {
    // Saves before unlocking, so the write happens while the lock is still held.
    updateFile();
    if (lock_)
        lock_->unlock();
    fileOpened_ = false;
    bytesChangeCount_.reset();
    bytes_ = {};
    // Swapping with an empty string releases the buffer's capacity, which clear() would keep.
    std::string().swap(rendered_);
    // True only when no error has been recorded since the store was made, not just by this save.
    return error_.empty();
}

Utils::TextEncoding IniSettings::encoding() const {
    return encoding_;
}

void IniSettings::setEncoding(Utils::TextEncoding encoding) {
    // A new encoding changes the bytes on disk without changing the document: resetting the saved
    // count makes updateFile() save anyway.
    if (encoding != encoding_)
        savedChangeCount_.reset();
    encoding_ = encoding;
    bytesChangeCount_.reset();
}

std::string IniSettings::text() const {
    return std::string(fileBytes());
}

// bytes_ views either the document's loaded text, when that is already the normal form, or
// rendered_. It is rendered again only when the document's change count differs from the one it
// was made for.
std::string_view IniSettings::fileBytes() const {
    // A store that has not changed since its last save has the same bytes: no need to render
    // them again.
    if (!bytesChangeCount_ || *bytesChangeCount_ != document_->changeCount()) {
        bytes_ = document_->save(rendered_, Utils::lineEnding);
        // Text that is its own encoding is kept as it is; any other text is encoded into
        // rendered_, which bytes_ then views.
        if (!Utils::encodesAsItself(bytes_, encoding_)) {
            rendered_ = Utils::encodeText(bytes_, encoding_);
            bytes_ = rendered_;
        }
        bytesChangeCount_ = document_->changeCount();
    }
    return bytes_;
}

// Refuses once any error has been recorded, passing that error on instead of text.
Utils::FileResult IniSettings::render(std::string& text) const {
    if (!error_.empty())
        return result();
    text = this->text();
    return {fileName_, {}};
}

Utils::FileResult IniSettings::saveFile() const {
    // The folder is made again here, since it may have gone since open() or was never made for a
    // store opened only to read.
    if (const Utils::FileResult folder = createFolderOf(fileName_); !folder.ok())
        return {fileName_, folder.error};
    const bool rendered = bytesChangeCount_ && *bytesChangeCount_ == document_->changeCount();
    // Bytes already rendered for this change count, or any encoding other than the system code
    // page, go out as one buffer.
    if (rendered || encoding_ != Utils::TextEncoding::SystemCodePage)
        return Utils::Platform::writeFileAtomically(fileName_, fileBytes());
    // A text that needs no encoding goes from the document to the disk in pieces: a large file
    // then costs no second buffer of its size. Where the system code page is UTF-8 every text
    // needs none; elsewhere a pass over the pieces tells.
    bool asItself = true;
    if (!Utils::systemCodePageIsUtf8) {
        // One pass over the pieces without writing anything, only to learn whether every piece
        // encodes as itself.
        document_->save(Utils::lineEnding, [this, &asItself](std::string_view piece) {
            asItself = asItself && Utils::encodesAsItself(piece, encoding_);
        });
    }
    if (!asItself)
        return Utils::Platform::writeFileAtomically(fileName_, fileBytes());
    // The writer receives the total size and a function that replays the document's pieces, so no
    // buffer of the file's size is built.
    return Utils::Platform::writeFileAtomically(
        fileName_, Utils::Platform::PiecewiseBytes{
                       document_->savedSize(Utils::lineEnding),
                       [this](const auto& put) { document_->save(Utils::lineEnding, put); }});
}

void IniSettings::updateFile() {
    // Only a change is saved; a store that was only read leaves the disk as it found it.
    if (!fileOpened_ || savedChangeCount_ == document_->changeCount())
        return;
    // After a failure the saved count stays behind, so a later call tries the save again.
    if (const Utils::FileResult saved = saveFile(); saved.ok())
        savedChangeCount_ = document_->changeCount();
    else
        fail(saved.error);
}

void IniSettings::writeString(const std::string& section, const std::string& key,
                              const std::string& value, bool wrap) {
    // A line break would end the value and let the rest pose as keys or sections of its own.
    // Callers check their input; should one fail to, the file is not written at all.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        fail("The value of " + key + " in section " + section +
             " holds a line break or a NUL character and cannot be written.");
        fileOpened_ = false;
        return;
    }
    // Wrapping keeps blanks at either end of the value, which the load trims: " a " is stored as
    // "<< a >>".
    store(section, key, wrap ? "<<" + value + ">>" : value);
}

std::string IniSettings::readString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, bool unwrap) const {
    const auto stored = document_->find(section, key);
    if (!stored)
        return defaultValue;
    std::string_view value = *stored;
    // Each marker is removed on its own, so "<<abc" reads as "abc" and a value without markers is
    // returned whole.
    if (unwrap) {
        if (value.starts_with("<<"))
            value.remove_prefix(2);
        if (value.ends_with(">>"))
            value.remove_suffix(2);
    }
    return std::string(value);
}

void IniSettings::writeCString(const std::string& section, const std::string& key,
                               const char* value, std::size_t capacity, bool wrap) {
    // Stops at the first NUL, or after `capacity` characters when there is none: with capacity 8
    // and no NUL, all eight are written.
    const char* end = std::find(value, value + capacity, '\0');
    writeString(section, key, std::string(value, end), wrap);
}

void IniSettings::writeChar(const std::string& section, const std::string& key, char value) {
    // A NUL character is written as an empty value, since writeString() refuses a NUL.
    writeString(section, key, value == '\0' ? std::string() : std::string(1, value));
}

void IniSettings::writeInteger(const std::string& section, const std::string& key,
                               std::int32_t value) {
    store(section, key, std::to_string(value));
}

void IniSettings::writeShort(const std::string& section, const std::string& key,
                             std::int16_t value) {
    writeInteger(section, key, value);
}

std::int32_t IniSettings::readInteger(const std::string& section, const std::string& key,
                                      std::int32_t defaultValue) const {
    const auto stored = document_->find(section, key);
    return stored ? Utils::toIntDef(*stored, defaultValue) : defaultValue;
}

void IniSettings::writeHex(const std::string& section, const std::string& key, std::int32_t value) {
    store(section, key, hexText(value));
}

void IniSettings::writeColour(const std::string& section, const std::string& key,
                              std::int32_t colour) {
    writeHex(section, key, colour);
}

void IniSettings::writeBool(const std::string& section, const std::string& key, bool value) {
    // Written as "1" or "0"; readBool() accepts any integer, and any other text gives the default.
    store(section, key, value ? "1" : "0");
}

bool IniSettings::readBool(const std::string& section, const std::string& key,
                           bool defaultValue) const {
    const auto stored = document_->find(section, key);
    if (!stored)
        return defaultValue;
    const auto number = Utils::parseInt(*stored);
    // Any nonzero number reads as true, e.g. "2" or "-1"; text that is not a number gives the
    // default.
    return number ? *number != 0 : defaultValue;
}

void IniSettings::writeFloat(const std::string& section, const std::string& key, float value,
                             int decimals) {
    // The float is widened to double and formatted by the same routine as writeDouble().
    store(section, key, Utils::formatFixed(static_cast<double>(value), decimals));
}

void IniSettings::writeDouble(const std::string& section, const std::string& key, double value,
                              int decimals) {
    store(section, key, Utils::formatFixed(value, decimals));
}

void IniSettings::writeDateTime(const std::string& section, const std::string& key,
                                Utils::DateTime value) {
    store(section, key, Utils::toIso8601(value));
}

Utils::DateTime IniSettings::readDateTime(const std::string& section, const std::string& key,
                                          Utils::DateTime defaultValue) const {
    const auto stored = document_->find(section, key);
    if (!stored)
        return defaultValue;
    return Utils::fromIso8601(*stored).value_or(defaultValue);
}

void IniSettings::eraseList(const std::string& section, const std::string& key, std::size_t first) {
    // The stored length, or defaultListLength_ when that is larger, bounds the entries removed:
    // entries from `first` up to it go.
    const long long count =
        std::max<long long>(readInteger(section, countKey(key), 0), defaultListLength_);
    const auto removeAll = [&](const std::string& name) {
        // A repeated entry goes with its repetitions: no stale copy may answer later.
        while (document_->find(section, name))
            document_->remove(section, name);
    };
    // Counting through the numbers is done only while the count is near the number of keys in the
    // section; a stored count of 1000000000 in a section of ten keys takes the scan below.
    if (static_cast<std::size_t>(count) <=
        document_->keyCount(section) + static_cast<std::size_t>(defaultListLength_)) {
        for (long long i = static_cast<long long>(first); i < count; ++i)
            removeAll(indexedKey(key, static_cast<std::size_t>(i)));
        return;
    }
    // A huge stored count must not cost a loop over every number up to it: look at the keys
    // the section really has.
    const std::string prefix = key + "_";
    std::vector<std::string> entries;
    // Names are gathered first and removed afterwards, since the section must not change while
    // forEachKey() visits it.
    document_->forEachKey(section, [&](std::string_view name, std::string_view) {
        const std::optional<std::int64_t> index = Utils::indexAfterPrefix(name, prefix);
        if (index && *index >= static_cast<std::int64_t>(first) && *index < count)
            entries.emplace_back(name);
    });
    for (const std::string& name : entries)
        removeAll(name);
}

void IniSettings::writeStringList(const std::string& section, const std::string& key,
                                  const std::vector<std::string>& values) {
    // Entries from the new length on are removed first, so that a shorter list leaves none of its
    // old tail; entries below it are overwritten.
    eraseList(section, key, values.size());
    writeInteger(section, countKey(key), static_cast<std::int32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        writeString(section, indexedKey(key, i), values[i]);
}

std::vector<std::string> IniSettings::readStringList(const std::string& section,
                                                     const std::string& key) const {
    // Entries are collected by their numbers, and any number missing from the file is skipped:
    // with a count of 3 and keys X_0 and X_2, the list has two values.
    const std::int32_t count = readInteger(section, countKey(key), defaultListLength_);
    std::vector<std::string> values;
    if (count <= 0)
        return values;
    std::vector<std::pair<long long, std::string>> found;
    const std::string prefix = key + "_";
    document_->forEachKey(section, [&](std::string_view name, std::string_view value) {
        const std::optional<std::int64_t> index = Utils::indexAfterPrefix(name, prefix);
        if (index && *index < count)
            found.emplace_back(*index, value);
    });
    // A stable sort keeps equal numbers in file order, so unique() below keeps the first line of
    // each.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A key repeated in other letter case names the same entry; the first one counts.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                found.end());
    values.reserve(found.size());
    for (auto& entry : found)
        values.push_back(std::move(entry.second));
    return values;
}

void IniSettings::writeIntegerList(const std::string& section, const std::string& key,
                                   std::span<const std::int32_t> values) {
    eraseList(section, key, values.size());
    writeInteger(section, countKey(key), static_cast<std::int32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        writeInteger(section, indexedKey(key, i), values[i]);
}

// The array writers store no count key, but remove entries up to the stored count as the list
// writers do.
void IniSettings::writeIntegerArray(const std::string& section, const std::string& key,
                                    std::span<const std::int32_t> values) {
    eraseList(section, key, values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        writeInteger(section, indexedKey(key, i), values[i]);
}

void IniSettings::writeHexList(const std::string& section, const std::string& key,
                               std::span<const std::int32_t> values) {
    eraseList(section, key, values.size());
    writeInteger(section, countKey(key), static_cast<std::int32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        writeHex(section, indexedKey(key, i), values[i]);
}

void IniSettings::writeColourList(const std::string& section, const std::string& key,
                                  std::span<const std::int32_t> colours) {
    writeHexList(section, key, colours);
}

void IniSettings::writeBoolList(const std::string& section, const std::string& key,
                                std::span<const bool> values) {
    eraseList(section, key, values.size());
    writeInteger(section, countKey(key), static_cast<std::int32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        writeBool(section, indexedKey(key, i), values[i]);
}

void IniSettings::writeBoolList(const std::string& section, const std::string& key,
                                const std::vector<bool>& values) {
    // std::vector<bool> packs its values into bits, so no span can view it.
    const auto copy = std::make_unique<bool[]>(values.size());
    std::copy(values.begin(), values.end(), copy.get());
    writeBoolList(section, key, std::span<const bool>(copy.get(), values.size()));
}

void IniSettings::writeBoolArray(const std::string& section, const std::string& key,
                                 std::span<const bool> values) {
    eraseList(section, key, values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        writeBool(section, indexedKey(key, i), values[i]);
}

void IniSettings::writeDoubleArray(const std::string& section, const std::string& key,
                                   std::span<const double> values, int decimals) {
    eraseList(section, key, values.size());
    // Each value is narrowed to float and written through writeFloat().
    for (std::size_t i = 0; i < values.size(); ++i)
        writeFloat(section, indexedKey(key, i), static_cast<float>(values[i]), decimals);
}

void IniSettings::writeGraphicsFileList(const std::string& section, const std::string& key,
                                        const std::vector<GraphicsFileAttributes>& files) {
    writeInteger(section, countKey(key), static_cast<std::int32_t>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Each file takes three keys, e.g. "Files_0_Filename", "Files_0_Plot" and
        // "Files_0_Colour".
        const std::string entry = indexedKey(key, i);
        writeString(section, entry + "_Filename", files[i].filename);
        writeBool(section, entry + "_Plot", files[i].plot);
        writeInteger(section, entry + "_Colour", files[i].colour);
    }
}

void IniSettings::writeWindowPlacement(const std::string& section, const std::string& prefix,
                                       const WindowPlacement& placement) {
    writeInteger(section, prefix + "_Top", placement.top);
    writeInteger(section, prefix + "_Left", placement.left);
    writeInteger(section, prefix + "_Height", placement.height);
    writeInteger(section, prefix + "_Width", placement.width);
    writeInteger(section, prefix + "_State", placement.state);
    writeBool(section, prefix + "_Visible", placement.visible);
}

WindowPlacement IniSettings::readWindowPlacement(const std::string& section,
                                                 const std::string& prefix,
                                                 const WindowPlacement& defaults) const {
    // Reads the six keys that writeWindowPlacement() writes, each falling back to the matching
    // field of `defaults`.
    return {readInteger(section, prefix + "_Top", defaults.top),
            readInteger(section, prefix + "_Left", defaults.left),
            readInteger(section, prefix + "_Height", defaults.height),
            readInteger(section, prefix + "_Width", defaults.width),
            readInteger(section, prefix + "_State", defaults.state),
            readBool(section, prefix + "_Visible", defaults.visible)};
}

bool IniSettings::sectionExists(const std::string& section) const {
    return document_->hasSection(section);
}

bool IniSettings::keyExists(const std::string& section, const std::string& key) const {
    return document_->find(section, key).has_value();
}

void IniSettings::deleteKey(const std::string& section, const std::string& key) {
    // Removes only the first line of that name; a later line of the same name then answers for the
    // key.
    document_->remove(section, key);
}

void IniSettings::eraseSection(const std::string& section) {
    document_->removeSection(section);
}

std::vector<std::string> IniSettings::sectionNames() const {
    return document_->sectionNames();
}

std::vector<std::string> IniSettings::keyNames(const std::string& section) const {
    return document_->keyNames(section);
}

} // namespace Ini
