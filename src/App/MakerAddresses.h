#ifndef TALLYPORT_APP_MAKERADDRESSES_H
#define TALLYPORT_APP_MAKERADDRESSES_H

// Where users reach the maker: the one place that names these addresses.

namespace App {

inline constexpr const char* makerWebSite = "https://www.qarn.example";
inline constexpr const char* makerProductsPage = "https://www.qarn.example/products";
inline constexpr const char* supportEmail = "support@qarn.example";
// The maker's code server, probed before the update check reads anything from the site.
inline constexpr const char* makerCodeServer = "https://code.qarn.example/";

} // namespace App

#endif
