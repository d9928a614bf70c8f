// The mails and pages that the game opens.
#include "app/SceneCoordinator.h"
#include "app/report/LinkSettings.h"
#include "core/Utils.h"
#include "core/content/ContentLibrary.h"
#include "engine/host/Application.h"

namespace Vesk {

namespace {

void OpenPage(const std::string& address) {
    if (!address.empty()) Application::OpenUrl(address);
}

bool NeedsNoEscape(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.~").find(c) != std::string_view::npos;
}

} // namespace

// Calls front() on the list, so the content must hold at least one LinkSettings; with several, the
// first is used.
LinkSettings* LinkSettings::Instance() { return Content().All<LinkSettings>().front(); }

// Works byte by byte, so a UTF-8 letter becomes several escapes: "é" is the bytes C3 A9 and gives
// "%C3%A9", while "a b" gives "a%20b".
std::string SceneCoordinator::MyEscapeURL(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        // Looks at the end of the escaped text, so "\r\n" gets no second CR: both "\n" and "\r\n"
        // end up as "%0D%0A".
        if (c == '\n' && !escaped.ends_with("%0D")) escaped += "%0D"; // mail breaks its lines with CR LF
        // Without the cast, a byte above 127 would be negative where char is signed, and would not
        // format as two hex digits.
        escaped += NeedsNoEscape(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

void SceneCoordinator::OpenEmail(std::string_view body, std::string_view subject) {
    const std::string& address = LinkSettings::Instance()->ContactAddress;
    if (!address.empty())
        OpenPage("mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body));
}

void SceneCoordinator::OpenSteam() {
    const std::string& page = LinkSettings::Instance()->Steam;
    // The query is added with "?", so the configured page must not carry a query of its own.
    if (page.empty() || !Utils::IsMobile()) return;
    OpenPage(
        fmt::format("{}?utm_source=platform_{}&utm_campaign=mobile_link", page, Utils::IsIOS() ? "ios" : "android"));
}

void SceneCoordinator::OpenDiscord() { OpenPage(LinkSettings::Instance()->Discord); }
void SceneCoordinator::OpenGooglePlay() { OpenPage(LinkSettings::Instance()->GooglePlay); }
void SceneCoordinator::OpenAppStore() { OpenPage(LinkSettings::Instance()->AppStore); }
void SceneCoordinator::OpenPatchNotes() { OpenPage(LinkSettings::Instance()->PatchNotes); }

} // namespace Vesk
