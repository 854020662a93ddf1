#ifndef TALLYPORT_INI_INISETTINGS_H
#define TALLYPORT_INI_INISETTINGS_H

// The typed INI store through which every file of the program is read and written. One object
// lives for one load or one save: it loads the file when constructed and, when its content was
// changed, saves it when closed or destroyed; a store that was only read never writes. Failures
// never throw; the last one is kept as the store's result. A file that can be read but not
// written opens all the same; only a later save that fails makes the result a failure.

#include "Utils/DateTime.h"
#include "Utils/FileResult.h"
#include "Utils/TextCodec.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Utils::Platform {
class FileLock;
}

namespace Ini {

// How a store in file mode opens its file: to read it, or to change it. A change holds the
// file's lock from before the read until the store is closed, so that a read-change-write by
// another process waits for it and keeps this one's edits, and this one keeps theirs.
enum class Access { Read, Update };

struct WindowPlacement {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t state = 0;
    bool visible = false;

    bool operator==(const WindowPlacement&) const = default;
};

struct GraphicsFileAttributes {
    std::string filename;
    bool plot = false;
    std::int32_t colour = 0;
};

class IniDocument;

// The file mode's rules for one file, for callers that render its text in memory. What the file
// at `path` holds now (nothing when there is no file), and a save of new bytes over it: the
// folder is created and the bytes written atomically, as a store in file mode saves.
Utils::FileResult readStoreFile(const std::string& path, std::optional<std::string>& bytes);
Utils::FileResult saveStoreFile(const std::string& path, std::string_view bytes);

// The key of entry i of a list or array named K: K, "_" and i in decimal.
std::string indexedKey(const std::string& key, std::size_t index);

class IniSettings {
public:
    // Where a file lies is its opener's choice; the store opens the name it is given.
    explicit IniSettings(const std::string& fileName, Access access = Access::Read);
    // A store over the bytes of a file that never touches the disk: text() gives the bytes a
    // save would write.
    struct FileBytes {
        std::string_view bytes;
    };
    explicit IniSettings(FileBytes contents);
    virtual ~IniSettings();
    IniSettings(const IniSettings&) = delete;
    IniSettings& operator=(const IniSettings&) = delete;

    // The file's path and the store's last failure, if any.
    Utils::FileResult result() const;
    const std::string& fileName() const { return fileName_; }
    std::int32_t defaultListLength() const { return defaultListLength_; }
    Utils::TextEncoding encoding() const;
    // The encoding the file is saved in; a file read keeps its own unless this changes it.
    void setEncoding(Utils::TextEncoding encoding);

    void writeString(const std::string& section, const std::string& key, const std::string& value,
                     bool wrap = false);
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& defaultValue = {}, bool unwrap = false) const;
    // An 8-bit character array, taken up to its first NUL.
    void writeCString(const std::string& section, const std::string& key, const char* value,
                      std::size_t capacity, bool wrap = false);
    void writeChar(const std::string& section, const std::string& key, char value);
    void writeInteger(const std::string& section, const std::string& key, std::int32_t value);
    void writeShort(const std::string& section, const std::string& key, std::int16_t value);
    std::int32_t readInteger(const std::string& section, const std::string& key,
                             std::int32_t defaultValue) const;
    void writeHex(const std::string& section, const std::string& key, std::int32_t value);
    void writeColour(const std::string& section, const std::string& key, std::int32_t colour);
    void writeBool(const std::string& section, const std::string& key, bool value);
    bool readBool(const std::string& section, const std::string& key, bool defaultValue) const;
    void writeFloat(const std::string& section, const std::string& key, float value, int decimals);
    void writeDouble(const std::string& section, const std::string& key, double value,
                     int decimals);
    void writeDateTime(const std::string& section, const std::string& key, Utils::DateTime value);
    Utils::DateTime readDateTime(const std::string& section, const std::string& key,
                                 Utils::DateTime defaultValue) const;

    void writeStringList(const std::string& section, const std::string& key,
                         const std::vector<std::string>& values);
    std::vector<std::string> readStringList(const std::string& section,
                                            const std::string& key) const;
    void writeIntegerList(const std::string& section, const std::string& key,
                          std::span<const std::int32_t> values);
    void writeIntegerArray(const std::string& section, const std::string& key,
                           std::span<const std::int32_t> values);
    void writeHexList(const std::string& section, const std::string& key,
                      std::span<const std::int32_t> values);
    void writeColourList(const std::string& section, const std::string& key,
                         std::span<const std::int32_t> colours);
    void writeBoolList(const std::string& section, const std::string& key,
                       std::span<const bool> values);
    void writeBoolList(const std::string& section, const std::string& key,
                       const std::vector<bool>& values);
    void writeBoolArray(const std::string& section, const std::string& key,
                        std::span<const bool> values);
    void writeDoubleArray(const std::string& section, const std::string& key,
                          std::span<const double> values, int decimals);
    void writeGraphicsFileList(const std::string& section, const std::string& key,
                               const std::vector<GraphicsFileAttributes>& files);

    // `prefix` followed by _Top, _Left, _Height, _Width, _State and _Visible.
    void writeWindowPlacement(const std::string& section, const std::string& prefix,
                              const WindowPlacement& placement);
    WindowPlacement readWindowPlacement(const std::string& section, const std::string& prefix,
                                        const WindowPlacement& defaults) const;

    bool sectionExists(const std::string& section) const;
    bool keyExists(const std::string& section, const std::string& key) const;
    void deleteKey(const std::string& section, const std::string& key);
    void eraseSection(const std::string& section);
    // Section names in file order, and a section's key names in order.
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(const std::string& section) const;

    // The whole file as a save writes it, in its encoding.
    std::string text() const;
    // text(), or why the store refuses to write it (a value it cannot hold).
    Utils::FileResult render(std::string& text) const;

    // Saves the whole file now, atomically, when its content changed since it was read or last
    // saved: the old file stays whole when this fails.
    void updateFile();
    // Saves now and releases the file, so that the caller can learn whether the last save
    // worked; the destructor then saves nothing more. Returns whether the result is a success.
    [[nodiscard]] bool close();

protected:
    // Deletes K_first ... K_(m-1), m the larger of the stored K_Count and defaultListLength, with
    // any repetitions. A list written again overwrites its first entries in place, so that a
    // rewrite with the same values leaves the text as it was.
    void eraseList(const std::string& section, const std::string& key, std::size_t first);

private:
    void open(const std::string& fileName, Access access);
    // The bytes a save writes, valid until the next change.
    std::string_view fileBytes() const;
    Utils::FileResult saveFile() const;
    void fail(const std::string& reason);
    // Sets a value; a value the document cannot hold fails the store, which then saves nothing.
    void store(std::string_view section, std::string_view key, std::string_view value);

    std::string fileName_;
    // Always present, so that a caller who ignores the result reads defaults instead of crashing;
    // only a file that was opened is ever saved.
    std::unique_ptr<IniDocument> document_;
    bool fileOpened_ = false;
    std::unique_ptr<Utils::Platform::FileLock> lock_;
    // The document's change count when it was read or last saved; nothing when the encoding
    // changed since.
    std::optional<std::size_t> savedChangeCount_;
    // The bytes fileBytes() gave last (the loaded text itself, or rendered_) and the document's
    // change count when they were made; a cache, kept by the const operations too. A save that
    // needs no encoding writes from the document without filling it.
    mutable std::string rendered_;
    mutable std::string_view bytes_;
    mutable std::optional<std::size_t> bytesChangeCount_;
    Utils::TextEncoding encoding_ = Utils::TextEncoding::SystemCodePage;
    std::string error_; // the last failure; empty while all is well
    std::int32_t defaultListLength_ = 100;
};

} // namespace Ini

#endif
