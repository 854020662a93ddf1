#ifndef TALLYPORT_GUI_MAKERADDRESSES_H
#define TALLYPORT_GUI_MAKERADDRESSES_H

// Where users reach the maker: the one place that names these addresses.

namespace Gui {

inline constexpr const char* makerWebSite = "https://www.qarn.example";
inline constexpr const char* makerProductsPage = "https://www.qarn.example/products";
inline constexpr const char* supportEmail = "support@qarn.example";

} // namespace Gui

#endif
