#include "App/Registry.h"

#include "Utils/Platform.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace App {

#ifdef _WIN32
namespace {

// The InstalledPath value of the key in one view of the registry; empty when it is missing.
std::wstring installedPathIn(const std::wstring& key, REGSAM view) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ | view, &handle) !=
        ERROR_SUCCESS)
        return {};
    std::wstring value;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(handle, L"InstalledPath", nullptr, &type, nullptr, &size) ==
            ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ) && size > 0) {
        value.resize(size / sizeof(wchar_t) + 1);
        if (RegQueryValueExW(handle, L"InstalledPath", nullptr, nullptr,
                             reinterpret_cast<BYTE*>(value.data()), &size) == ERROR_SUCCESS)
            value.resize(wcsnlen(value.c_str(), value.size()));
        else
            value.clear();
    }
    RegCloseKey(handle);
    return value;
}

} // namespace
#endif

std::string Registry::installedPath(const std::string& siblingName) const {
#ifdef _WIN32
    // A 32-bit setup writes its entry into the 32-bit view (Wow6432Node), which a 64-bit
    // program does not see by default: after the program's own view, look there.
    const std::wstring key = Utils::Platform::toPath("Software\\QARN\\" + siblingName).native();
    std::wstring value = installedPathIn(key, 0);
    if (value.empty())
        value = installedPathIn(key, KEY_WOW64_32KEY);
    return Utils::Platform::fromPath(std::filesystem::path(value));
#else
    (void)siblingName;
    return {};
#endif
}

} // namespace App
