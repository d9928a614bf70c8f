/*
 * Sends account and file requests to the cloud service over HTTP and turns each reply into a call
 * of the success or the error handler. A public method builds the body and picks a reader, and
 * Send adds the service address and the present ticket. When the reply comes, the reader checks
 * the body and returns the closing call without making it, and Send then makes that call or
 * reports an error. Logging in or registering stores the ticket that later requests carry.
 */
#include "platform/cloud/CloudClient.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using Json = nlohmann::json;
using Ending = std::function<void()>;

constexpr long HttpOk = 200;
constexpr const char* Unreadable = "The cloud service sent a reply that could not be read.";

// By default the library throws on invalid UTF-8 when dumping; here such bytes are replaced, so
// odd input still gives a body to send.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Credentials(const std::string& email, const std::string& password) {
    return Dump({{"email", email}, {"password", password}});
}

// Without a name, the field is still sent, as an empty string.
std::string About(const EntityKey& entity, const std::string& name = {}) {
    return Dump({{"entity", {{"id", entity.Id}, {"type", entity.Type}}}, {"name", name}});
}

// The handler must hold a function, because Send takes an empty Ending for a failure.
auto ReadSuccess(CloudClient::OnSuccess<> done) {
    return [done = std::move(done)](const std::string& body) -> Ending {
        if (!Json::parse(body).is_object()) throw std::invalid_argument("not an object");
        return done;
    };
}

auto ReadFiles(CloudClient::OnSuccess<std::vector<CloudFile>> done) {
    return [done = std::move(done)](const std::string& body) -> Ending {
        std::vector<CloudFile> files;
        // The reply is a named variable so that it outlives the loop over its files. One entry
        // without a name or address fails the whole list, while an empty list succeeds.
        for (const Json reply = Json::parse(body); const Json& file : reply.at("files")) {
            files.push_back({file.at("name"), file.at("address")});
            // Anything but a path, put behind the service's address, could send the ticket to another host.
            if (!files.back().Address.starts_with('/')) throw std::invalid_argument("not a path");
        }
        return [done, files] { done(files); };
    };
}

// A failure of the transport has no body worth reading, so it comes first. A body without a whole
// number as code and a string as message gives the Unreadable text and leaves the code at
// Transport. That also covers a reply with status 200 whose reader threw.
CloudError ReadError(const HttpReply& reply) {
    if (!reply.Failure.empty()) return {.Message = reply.Failure};
    try {
        const Json error = Json::parse(reply.Body);
        return {CloudErrorCode(error.at("code").get<int>()), error.at("message")};
    } catch (const Json::exception&) {
        return {.Message = Unreadable};
    }
}

} // namespace

// The paths begin with a slash, so the address must not end in one; an address ending in two loses
// both.
CloudClient::CloudClient(std::string serviceAddress) : _Service(std::move(serviceAddress)) {
    while (_Service.ends_with('/')) _Service.pop_back();
}

void CloudClient::Send(const char* method, const std::string& path, std::string body, Reader read, OnError failed) {
    // The handler keeps a pointer to this client, which must therefore neither move nor go away
    // while a request is pending.
    const auto onReply = [this, read = std::move(read), failed = std::move(failed)](const HttpReply& reply) {
        Ending ending;
        try {
            // Any other status leaves the ending empty and so leads to the error path.
            if (reply.Status == HttpOk) ending = read(reply.Body);
        } catch (const std::exception&) {
            ending = nullptr;
        }
        // Called outside the try block, so an exception from the caller's own handler is not taken
        // for an unreadable reply.
        if (ending) return ending();

        CloudError error = ReadError(reply);
        error.Report = fmt::format("Cloud error {} (HTTP {}): {}", int(error.Code), reply.Status, error.Message);
        // Logging out before the handler runs lets it see IsLoggedIn as false.
        if (error.Code == CloudErrorCode::TicketRefused) LogOut();
        failed(error);
    };
    _Http.Send({method, _Service + path, std::move(body), _Ticket}, onReply);
}

CloudClient::Reader CloudClient::ReadLogin(OnSuccess<EntityKey> done) {
    return [this, done = std::move(done)](const std::string& body) -> Ending {
        const Json login = Json::parse(body);
        const EntityKey entity{login.at("entity").at("id"), login.at("entity").at("type")};
        // Stored last, so a reply without a proper entity or ticket leaves the old ticket in
        // place, and before the ending runs, so the handler can send requests with the new one at
        // once.
        _Ticket = login.at("ticket");
        return [done, entity] { done(entity); };
    };
}

void CloudClient::Register(const std::string& email, const std::string& password, OnSuccess<EntityKey> done,
                           OnError failed) {
    Send("POST", "/accounts/register", Credentials(email, password), ReadLogin(std::move(done)), std::move(failed));
}

void CloudClient::LogIn(const std::string& email, const std::string& password, OnSuccess<EntityKey> done,
                        OnError failed) {
    Send("POST", "/accounts/login", Credentials(email, password), ReadLogin(std::move(done)), std::move(failed));
}

void CloudClient::SendRecoveryMail(const std::string& email, OnSuccess<> done, OnError failed) {
    Send("POST", "/accounts/recover", Dump({{"email", email}}), ReadSuccess(std::move(done)), std::move(failed));
}

void CloudClient::InitiateUpload(const EntityKey& entity, const std::string& name,
                                 OnSuccess<std::vector<CloudFile>> done, OnError failed) {
    Send("POST", "/files/initiate", About(entity, name), ReadFiles(std::move(done)), std::move(failed));
}

// The address is a path such as ReadFiles accepts, as it is put straight behind the service's
// address.
void CloudClient::Put(const std::string& address, std::string body, OnSuccess<> done, OnError failed) {
    Send("PUT", address, std::move(body), ReadSuccess(std::move(done)), std::move(failed));
}

void CloudClient::FinalizeUpload(const EntityKey& entity, const std::string& name, OnSuccess<> done, OnError failed) {
    Send("POST", "/files/finalize", About(entity, name), ReadSuccess(std::move(done)), std::move(failed));
}

void CloudClient::AbortUpload(const EntityKey& entity, const std::string& name, OnSuccess<> done, OnError failed) {
    Send("POST", "/files/abort", About(entity, name), ReadSuccess(std::move(done)), std::move(failed));
}

void CloudClient::ListFiles(const EntityKey& entity, OnSuccess<std::vector<CloudFile>> done, OnError failed) {
    Send("POST", "/files/list", About(entity), ReadFiles(std::move(done)), std::move(failed));
}

void CloudClient::Get(const std::string& address, OnSuccess<std::string> done, OnError failed) {
    // The bytes are passed on unparsed, so with status 200 even an empty body is a success.
    const auto readBytes = [done = std::move(done)](const std::string& body) -> Ending {
        return [done, body] { done(body); };
    };
    Send("GET", address, {}, readBytes, std::move(failed));
}

} // namespace Platform
