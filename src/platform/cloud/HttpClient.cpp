/*
 * Carries each request on a thread of its own and brings the reply back to the thread that polls.
 * Send lists a Transfer and starts its worker, which runs the blocking Perform, stores the reply
 * and then raises HasEnded. Poll looks for a raised flag, takes that transfer off the list and
 * calls its handler. The list has no lock, so Send, Poll and the destructor belong on one thread;
 * a worker touches its own Transfer and not the list.
 */
#include "platform/cloud/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <atomic>
#include <thread>

#include "platform/cloud/CloudProtocol.h"

namespace Platform {
namespace {

constexpr long ConnectSeconds = 10;
// Counts the whole request, connecting included, so the ten seconds above are part of these sixty.
constexpr long TransferSeconds = 60;

std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* text = nullptr;
    // An address that cannot be parsed gives an empty part, which IsSafeAddress refuses.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
    return std::unique_ptr<char, decltype(&curl_free)>(text, &curl_free).get();
}

bool IsLoopback(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::size_t Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // Taking fewer bytes than offered makes curl end the transfer with an error. A body of exactly
    // LargestCloudFile still passes.
    if (body.size() + count > LargestCloudFile) return 0;
    body.append(bytes, count);
    return count;
}

int AbortIfStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

HttpReply Perform(const HttpRequest& request, std::stop_token stop) {
    if (!IsSafeAddress(request.Url)) return {.Failure = "The cloud service's address must begin with https://"};

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), &curl_slist_free_all);
    const auto set = [&curl](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };

    HttpReply reply;
    set(CURLOPT_URL, request.Url.c_str());
    set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    set(CURLOPT_TIMEOUT, TransferSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, &reply.Body);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &AbortIfStopped);
    set(CURLOPT_XFERINFODATA, &stop);
    // Through a proxy, what is meant for this machine would leave it unencrypted.
    if (IsLoopback(request.Url)) set(CURLOPT_PROXY, "");
    if (!request.Ticket.empty()) {
        set(CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        set(CURLOPT_XOAUTH2_BEARER, request.Ticket.c_str());
    }
    // curl does not copy the body, so the request must outlive the transfer. With the size given,
    // zero bytes inside are sent too.
    if (request.Method != "GET") {
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.Body.size()));
        set(CURLOPT_POSTFIELDS, request.Body.data());
    }

    // An HTTP error such as 404 is no failure here: it comes back in Status with its body.
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
        return {.Failure = curl_easy_strerror(result)};
    }
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &reply.Status);
    return reply;
}

} // namespace

bool IsSafeAddress(const std::string& url) {
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

struct HttpClient::Transfer {
    std::function<void(const HttpReply&)> OnReply;
    HttpReply Reply;
    std::atomic<bool> HasEnded = false;
    // Last, so that it is stopped and joined before what it writes to is destroyed.
    std::jthread Worker;
};

HttpClient::HttpClient() = default;
// Defined here, where Transfer is complete. Destroying a transfer asks its worker to stop and
// waits for it.
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, std::function<void(const HttpReply&)> onReply) {
    Transfer& transfer = *_Transfers.emplace_back(std::make_unique<Transfer>(std::move(onReply)));
    transfer.Worker = std::jthread([&transfer, request = std::move(request)](const std::stop_token& stop) {
        transfer.Reply = Perform(request, stop);
        // Raised last: the atomic store makes the finished Reply visible to the thread that sees
        // the flag.
        transfer.HasEnded = true;
    });
}

void HttpClient::Poll() {
    // One a call: its handler may send more, or be the end of this client.
    const auto ended = std::ranges::find_if(_Transfers, [](const auto& transfer) { return transfer->HasEnded.load(); });
    if (ended == _Transfers.end()) return;
    // Taken out before the handler runs, as nothing of the client may be used afterwards.
    const auto transfer = std::move(*ended);
    _Transfers.erase(ended);
    transfer->OnReply(transfer->Reply);
}

} // namespace Platform
