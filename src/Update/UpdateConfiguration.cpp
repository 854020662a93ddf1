/*
 * Builds the update information address and decides whether an update URL may be used. An https
 * address passes when something follows the scheme. Plain http passes only when loopback HTTP is
 * allowed and the host is localhost, [::1] or a strict 127 dotted quad.
 */
#include "Update/UpdateConfiguration.h"

#include "Utils/StringUtils.h"

#include <string_view>

namespace Update {

namespace {

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           Utils::equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// A dotted quad in 127.0.0.0/8, written strictly, so that "127.0.0.1.example.com" is no match.
bool isLoopbackIpv4(std::string_view host) {
    const std::vector<std::string> fields = Utils::splitText(host, '.', false);
    if (fields.size() != 4 || fields[0] != "127")
        return false;
    for (const std::string& field : fields) {
        if (field.empty() || field.size() > 3 ||
            field.find_first_not_of("0123456789") != std::string::npos ||
            Utils::toIntDef(field, 256) > 255)
            return false;
    }
    return true;
}

bool isLoopbackHost(std::string_view authority) {
    // A backslash is read as a path separator by some URL parsers and as part of the host by
    // others; an address that depends on the difference is refused.
    if (authority.find('\\') != std::string_view::npos)
        return false;
    const std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        // Only exactly "[::1]" passes, followed by nothing or by a port.
        return close != std::string_view::npos && host.substr(0, close + 1) == "[::1]" &&
               (close + 1 == host.size() || host[close + 1] == ':');
    }
    // Drops the port: "localhost:8080" becomes "localhost".
    host = host.substr(0, host.find(':'));
    return Utils::equalsIgnoreCase(host, "localhost") || isLoopbackIpv4(host);
}

} // namespace

std::string updateInformationAddress(const std::string& siteAddress,
                                     const std::string& productName) {
    return siteAddress + "/media/software/" + Utils::lowerCase(productName) + "/" + productName +
           ".inf";
}

bool isSecureUpdateAddress(const std::string& url, bool allowLoopbackHttp) {
    constexpr std::string_view https = "https://";
    constexpr std::string_view http = "http://";
    if (startsWithIgnoreCase(url, https))
        return url.size() > https.size();
    if (!allowLoopbackHttp || !startsWithIgnoreCase(url, http))
        return false;
    const std::string_view rest = std::string_view(url).substr(http.size());
    return isLoopbackHost(rest.substr(0, rest.find_first_of("/?#")));
}

std::string tooLargeText(std::int64_t maxSize) {
    return "The update server sent more than the " + std::to_string(maxSize) + " bytes expected";
}

} // namespace Update
