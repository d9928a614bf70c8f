// The client of the cloud service: an account by e-mail address, and that account's few files.
// Each request ends in exactly one of its two handlers, called from Poll.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/cloud/CloudProtocol.h"
#include "platform/cloud/HttpClient.h"

namespace Platform {

struct CloudError {
    CloudErrorCode Code = CloudErrorCode::Transport;
    // For the player.
    std::string Message;
    // For the log. It holds no password, ticket or file address.
    std::string Report;
};

// Whose files a request means.
struct EntityKey {
    std::string Id;
    std::string Type;
};

struct CloudFile {
    std::string Name;
    // Where to put or get it, on the service's own host.
    std::string Address;
};

class CloudClient {
public:
    template <class... Result>
    using OnSuccess = std::function<void(const Result&...)>;
    using OnError = std::function<void(const CloudError&)>;

    explicit CloudClient(std::string serviceAddress);

    bool HasService() const { return !_Service.empty(); }
    // Until the service refuses the ticket.
    bool IsLoggedIn() const { return !_Ticket.empty(); }
    void LogOut() { _Ticket.clear(); }
    void Poll() { _Http.Poll(); }

    void Register(const std::string& email, const std::string& password, OnSuccess<EntityKey> done, OnError failed);
    void LogIn(const std::string& email, const std::string& password, OnSuccess<EntityKey> done, OnError failed);
    void SendRecoveryMail(const std::string& email, OnSuccess<> done, OnError failed);

    void InitiateUpload(const EntityKey& entity, const std::string& name, OnSuccess<std::vector<CloudFile>> done,
                        OnError failed);
    void Put(const std::string& address, std::string body, OnSuccess<> done, OnError failed);
    void FinalizeUpload(const EntityKey& entity, const std::string& name, OnSuccess<> done, OnError failed);
    void AbortUpload(const EntityKey& entity, const std::string& name, OnSuccess<> done, OnError failed);
    void ListFiles(const EntityKey& entity, OnSuccess<std::vector<CloudFile>> done, OnError failed);
    void Get(const std::string& address, OnSuccess<std::string> done, OnError failed);

private:
    // Turns a reply's body into the call that ends the request. Throws if the body makes no sense.
    using Reader = std::function<std::function<void()>(const std::string& body)>;

    void Send(const char* method, const std::string& path, std::string body, Reader read, OnError failed);
    Reader ReadLogin(OnSuccess<EntityKey> done);

    std::string _Service;
    std::string _Ticket;
    HttpClient _Http;
};

} // namespace Platform
