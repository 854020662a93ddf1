/*
 * Fills a VersionInfo from a file's version resource. The constructor and setFileName both store
 * the name and then call read, which first clears every field so that nothing of an earlier file
 * remains. On Windows, read asks for the resource size, loads the block, copies the fixed root
 * record, takes the first language and code page pair, and looks up each named text under that
 * translation. Elsewhere only a name equal to the running executable's path gets texts, taken from
 * the compiled identity.
 */
#include "Utils/VersionInfo.h"

#include "Utils/Platform.h"
#include "Utils/ProgramIdentity.h"

#include <cstdio>
#include <cstring>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace Utils {

namespace {

// The order must match the Text enum, because read looks up textNames[i] and stores the result in
// texts_[i].
constexpr const char* textNames[VersionInfo::TextCount] = {
    "ProductName",  "ProductVersion", "OriginalFilename", "FileDescription",
    "FileVersion",  "CompanyName",    "LegalCopyright",   "LegalTrademarks",
    "InternalName", "PrivateBuild",   "SpecialBuild",     "Comments"};

} // namespace

VersionInfo::VersionInfo() : fileName_(Platform::runningExecutablePath()) {
    read();
}

void VersionInfo::setFileName(const std::string& fileName) {
    fileName_ = fileName;
    read();
}

void VersionInfo::read() {
    fixedInfo_.fill(0);
    language_ = 0;
    codePage_ = 0;
    for (std::string& text : texts_)
        text.clear();
    lastError_ = 0;
#ifdef _WIN32
    const std::wstring file = Platform::toPath(fileName_).native();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    // A size of zero means there is no resource or the file can't be read; lastError_ keeps the
    // reason and every other field stays cleared.
    if (size == 0) {
        lastError_ = GetLastError();
        return;
    }
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) {
        lastError_ = GetLastError();
        return;
    }
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block.data(), L"\\", &value, &length) && length >= fixedInfo_.size())
        std::memcpy(fixedInfo_.data(), value, fixedInfo_.size());
    if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) &&
        length >= 4) {
        const auto* pair = static_cast<const WORD*>(value);
        language_ = pair[0];
        codePage_ = pair[1];
    }
    wchar_t translation[16];
    // This builds eight hex digits, language then code page; without a Translation entry both are
    // zero.
    std::swprintf(translation, 16, L"%04X%04X", language_, codePage_);
    for (int i = 0; i < TextCount; ++i) {
        std::wstring query = L"\\StringFileInfo\\" + std::wstring(translation) + L"\\";
        for (const char* c = textNames[i]; *c; ++c)
            query.push_back(static_cast<wchar_t>(*c));
        if (VerQueryValueW(block.data(), query.c_str(), &value, &length) && length > 0)
            texts_[i] =
                Platform::fromPath(std::filesystem::path(static_cast<const wchar_t*>(value)));
    }
    lastError_ = GetLastError();
#else
    (void)textNames;
    if (fileName_ != Platform::runningExecutablePath())
        return;
    texts_[ProductName] = productName();
    texts_[ProductVersion] = programVersion();
    texts_[FileVersion] = programVersion();
    texts_[CompanyName] = makerName;
    texts_[LegalCopyright] = "2026 QARN";
    texts_[FileDescription] = productName() + " project manager";
#endif
}

} // namespace Utils
