// Sends HTTP requests from other threads, and hands the replies back on the thread that polls.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace Platform {

struct HttpRequest {
    std::string Method;
    std::string Url;
    std::string Body;
    // Sent as a bearer token unless empty.
    std::string Ticket;
};

struct HttpReply {
    long Status = 0;
    std::string Body;
    // Why there was no reply; empty when there was one.
    std::string Failure;
};

// HTTPS may go anywhere; plain HTTP only to this machine.
bool IsSafeAddress(const std::string& url);

class HttpClient {
public:
    HttpClient();
    // Abandons the requests under way; their handlers are never called.
    ~HttpClient();

    void Send(HttpRequest request, std::function<void(const HttpReply&)> onReply);
    // Calls the handlers of the requests that have ended. Never waits.
    void Poll();

private:
    struct Transfer;

    std::list<std::unique_ptr<Transfer>> _Transfers;
};

} // namespace Platform
