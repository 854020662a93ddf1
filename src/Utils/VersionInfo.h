#ifndef TALLYPORT_UTILS_VERSIONINFO_H
#define TALLYPORT_UTILS_VERSIONINFO_H

#include <array>
#include <cstdint>
#include <string>

namespace Utils {

// The version resource of an executable. Off Windows there are no resources: the running
// program answers with the identity compiled into it, any other file with nothing.
class VersionInfo {
public:
    enum Text {
        ProductName,
        ProductVersion,
        OriginalFilename,
        FileDescription,
        FileVersion,
        CompanyName,
        LegalCopyright,
        LegalTrademarks,
        InternalName,
        PrivateBuild,
        SpecialBuild,
        Comments,
        TextCount
    };

    VersionInfo();
    void setFileName(const std::string& fileName);

    const std::string& fileName() const { return fileName_; }
    const std::array<std::uint8_t, 52>& fixedInfo() const { return fixedInfo_; }
    std::uint16_t language() const { return language_; }
    std::uint16_t codePage() const { return codePage_; }
    const std::string& text(Text which) const { return texts_[which]; }
    std::uint32_t lastError() const { return lastError_; }

    const std::string& productVersion() const { return texts_[ProductVersion]; }
    const std::string& legalCopyright() const { return texts_[LegalCopyright]; }

private:
    void read();

    std::string fileName_;
    std::array<std::uint8_t, 52> fixedInfo_{};
    std::uint16_t language_ = 0;
    std::uint16_t codePage_ = 0;
    std::array<std::string, TextCount> texts_;
    std::uint32_t lastError_ = 0;
};

} // namespace Utils

#endif
