#ifndef TALLYPORT_APP_REGISTRY_H
#define TALLYPORT_APP_REGISTRY_H

#include <string>

namespace App {

// Read-only access to the entries that the siblings' installers leave in
// HKEY_LOCAL_MACHINE\Software\QARN\<name>, 64-bit or 32-bit setups alike. Elsewhere there is no
// registry and every lookup answers the empty text.
class Registry {
public:
    // The InstalledPath value of the sibling's key; empty when the key or value is missing.
    std::string installedPath(const std::string& siblingName) const;
};

} // namespace App

#endif
