/*
 * Checks App::Registry::installedPath against keys that the test creates under HKEY_LOCAL_MACHINE.
 * Nothing is found before any key exists, a key written only in the 32-bit view is found, and once
 * the 64-bit view holds one too, its value is returned instead. SiblingKey creates each key and
 * deletes it on destruction, and the test is skipped when the first key cannot be created.
 */
#include "App/Registry.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

// A sibling key of its own under HKEY_LOCAL_MACHINE\Software\QARN in one registry view,
// removed again at the end; writing there needs an administrator (always so under Wine).
class SiblingKey {
public:
    SiblingKey(const std::wstring& name, REGSAM view)
        : name_(L"Software\\QARN\\" + name), view_(view) {
        // created_ is set only on ERROR_SUCCESS, so the destructor never touches a key it did not
        // create.
        created_ = RegCreateKeyExW(HKEY_LOCAL_MACHINE, name_.c_str(), 0, nullptr, 0,
                                   KEY_WRITE | view_, nullptr, &handle_, nullptr) == ERROR_SUCCESS;
    }
    ~SiblingKey() {
        if (!created_)
            return;
        RegCloseKey(handle_);
        // The delete names the same view flag, so the key is removed from the view it was created
        // in.
        RegDeleteKeyExW(HKEY_LOCAL_MACHINE, name_.c_str(), view_, 0);
    }
    SiblingKey(const SiblingKey&) = delete;
    SiblingKey& operator=(const SiblingKey&) = delete;

    bool created() const { return created_; }
    void setInstalledPath(const std::wstring& path) const {
        // The byte count includes the terminating wide NUL that REG_SZ data carries.
        RegSetValueExW(handle_, L"InstalledPath", 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(path.c_str()),
                       static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
    }

private:
    std::wstring name_;
    REGSAM view_;
    HKEY handle_ = nullptr;
    bool created_ = false;
};

// The process id keeps runs that go side by side apart. The narrow copy converts each character
// directly, which works because the name is ASCII.
const std::wstring testSibling = L"TallyportRegistryTest" + std::to_wstring(GetCurrentProcessId());
const std::string testSiblingName(testSibling.begin(), testSibling.end());

TEST(RegistryOnWindows, FindsAnEntryOfA32BitSetupAndPrefersTheProgramsOwnView) {
    EXPECT_EQ(App::Registry().installedPath(testSiblingName), "");

    SiblingKey setup32(testSibling, KEY_WOW64_32KEY);
    if (!setup32.created())
        GTEST_SKIP() << "writing under HKEY_LOCAL_MACHINE needs an administrator";
    setup32.setInstalledPath(L"C:\\Program Files (x86)\\QARN\\Corrie");
    EXPECT_EQ(App::Registry().installedPath(testSiblingName),
              "C:\\Program Files (x86)\\QARN\\Corrie");

    SiblingKey setup64(testSibling, KEY_WOW64_64KEY);
    ASSERT_TRUE(setup64.created());
    setup64.setInstalledPath(L"D:\\Surveys\\Corrie \u00e9");
    EXPECT_EQ(App::Registry().installedPath(testSiblingName), "D:\\Surveys\\Corrie \u00e9");
}

} // namespace
