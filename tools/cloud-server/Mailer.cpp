/*
 * Writes the recovery mail as one string and lets libcurl send it over SMTP, blocking the caller
 * until the server answers or the timeout ends it. Each call has its own curl handle, so calls on
 * different threads share nothing but the settings.
 */
#include "Mailer.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <cstdio>
#include <memory>

namespace Cloud {
namespace {

constexpr long TimeoutSeconds = 20;

} // namespace

bool Mailer::SendRecoveryLink(const std::string& recipient, const std::string& link) const {
    std::string mail = fmt::format(
        "Date: {:%a, %d %b %Y %T} +0000\r\nFrom: Palvoria <{}>\r\nTo: <{}>\r\nSubject: Your Palvoria password\r\n\r\n"
        "Open this link to choose a new password. It works once, for an hour.\r\n\r\n{}\r\n\r\n"
        "If you did not ask for it, nothing has changed and you can ignore this mail.\r\n",
        fmt::gmtime(std::time(nullptr)), Sender, recipient, link);

    // Reads straight from mail, so that string must stay unchanged until the transfer is over.
    // libcurl's default read callback expects a FILE.
    const std::unique_ptr<FILE, int (*)(FILE*)> text(fmemopen(mail.data(), mail.size(), "r"), &std::fclose);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, recipient.c_str()), &curl_slist_free_all);
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
    // libcurl expects; numbers are long, hence 1L.
    const auto set = [&curl](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };

    set(CURLOPT_URL, Server.c_str());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    set(CURLOPT_PROXY, "");
    set(CURLOPT_MAIL_FROM, Sender.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READDATA, text.get());
    set(CURLOPT_TIMEOUT, TimeoutSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    // A login to the mail server never travels in the clear.
    set(CURLOPT_USE_SSL, long(User.empty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    // Without a user name no login is attempted, and an unencrypted connection is accepted as a
    // fallback.
    if (!User.empty()) {
        set(CURLOPT_USERNAME, User.c_str());
        set(CURLOPT_PASSWORD, Password.c_str());
    }

    const CURLcode result = curl_easy_perform(curl.get());
    if (result != CURLE_OK) fmt::print(stderr, "palvoria-cloud: mail: {}\n", curl_easy_strerror(result));
    return result == CURLE_OK;
}

} // namespace Cloud
