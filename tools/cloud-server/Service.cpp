/*
 * Answers HTTP requests by turning them into calls on Accounts, FileStore and the Mailer.
 * RequirePlainBody sees a request first, then its route runs; OnJson parses the body for the JSON
 * routes, and OnFiles adds the ticket check for those on files. Handlers turn a request down by
 * throwing a Refusal, which ReportFailure makes into a status and a JSON message. Service sets up
 * the routes in its constructor, and Listen then binds the port and blocks while serving.
 */
#include "Service.h"

#include <fmt/format.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "Accounts.h"
#include "FileStore.h"
#include "Refusal.h"

namespace Cloud {
namespace {

using httplib::Request;
using httplib::Response;
using Json = nlohmann::json;

constexpr const char* JsonType = "application/json";
constexpr const char* EntityType = "account";
constexpr std::size_t LargestRequest = 4096;
// Matches what NewToken makes: 64 lower-case hexadecimal digits.
const std::string KeyPattern = "([0-9a-f]{64})";

// With no action given, the form posts back to its own address, which carries the recovery token.
constexpr const char* PasswordForm = R"(<form method="post"><label>New password
<input type="password" name="password" minlength="6" autocomplete="new-password" required></label>
<button>Set password</button></form>)";

// Statuses are shared, as WrongLogin and TicketRefused both give 401, so only the code in the body
// tells such refusals apart.
int HttpStatus(Code code) {
    switch (code) {
        case Code::WrongLogin:
        case Code::TicketRefused: return 401;
        case Code::NotFound: return 404;
        case Code::AddressTaken:
        case Code::UploadPending: return 409;
        case Code::TooLarge: return 413;
        case Code::TooSoon: return 429;
        case Code::ServerFault: return 500;
        case Code::MailUnavailable: return 503;
        default: return 400;
    }
}

void Refuse(Response& response, const Refusal& refusal) {
    response.status = HttpStatus(refusal.Why);
    response.set_content(Json{{"code", refusal.Why}, {"message", refusal.what()}}.dump(), JsonType);
}

// Refusal and Json::exception are themselves std::exceptions, so they must be caught before the
// general case. Only that last one is written to stderr, and the client gets a fixed text instead
// of its details.
void ReportFailure(const Request& /*request*/, Response& response, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal& refusal) {
        Refuse(response, refusal);
    } catch (const Json::exception&) {
        // Its text quotes the request, which may hold a password, so it goes nowhere.
        Refuse(response, {Code::InvalidInput, "The request could not be read."});
    } catch (const std::exception& fault) {
        fmt::print(stderr, "palvoria-cloud: {}\n", fault.what());
        Refuse(response, {Code::ServerFault, "The cloud service has a fault. Try again later."});
    }
}

// Explains the refusals that the HTTP library makes by itself.
void ExplainStatus(const Request& /*request*/, Response& response) {
    // The library may call this after a handler's own error status too. A body means that Refuse
    // or ShowPage has already answered, and must not be overwritten.
    if (!response.body.empty()) return;
    if (response.status == HttpStatus(Code::TooLarge))
        return Refuse(response, {Code::TooLarge, "That is too large to store."});
    Refuse(response, {Code::NotFound, "The cloud service does not know that request."});
}

// The size limit can only hold for a body that states its length and is not packed.
httplib::Server::HandlerResponse RequirePlainBody(const Request& request, Response& response) {
    const bool isEncoded = request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding");
    if (!isEncoded && (request.method == "GET" || request.has_header("Content-Length"))) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    Refuse(response, {Code::InvalidInput, "A request must state its length."});
    return httplib::Server::HandlerResponse::Handled;
}

// The body goes into the page unescaped, so callers may pass only markup or fixed text. The
// address of a recovery page holds its token, and no-referrer keeps the browser from passing it
// on.
void ShowPage(Response& response, std::string_view body) {
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_content(
        fmt::format(R"(<!doctype html><meta name="viewport" content="width=device-width"><title>Palvoria</title>)"
                    "<h1>Palvoria</h1>{}",
                    body),
        "text/html; charset=utf-8");
}

Json Describe(const Login& login) {
    return {{"ticket", login.Ticket}, {"entity", {{"id", login.Account}, {"type", EntityType}}}};
}

Json Describe(const std::vector<StoredFile>& files, const std::string& folder) {
    Json list = Json::array();
    for (const StoredFile& file : files) list.push_back({{"name", file.Name}, {"address", folder + file.Key}});
    return {{"files", list}};
}

class Service {
public:
    explicit Service(ServiceOptions options) : _Options(std::move(options)), _Database(_Options.DatabaseFile) {
        _Http.set_payload_max_length(Platform::LargestCloudFile);
        // One request per connection, so what remains unread of a refused body cannot be taken for
        // a next request.
        _Http.set_keep_alive_max_count(1);
        _Http.set_default_headers({{"Cache-Control", "no-store"}});
        _Http.set_pre_routing_handler(RequirePlainBody);
        _Http.set_exception_handler(ReportFailure);
        _Http.set_error_handler(ExplainStatus);
        RouteAccounts();
        RouteRecovery();
        RouteFiles();
    }

    void Listen() {
        int port = _Options.Port;
        if (port == 0) {
            port = _Http.bind_to_any_port(_Options.Host);
        } else if (!_Http.bind_to_port(_Options.Host, port)) {
            port = -1;
        }
        if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", _Options.Host, _Options.Port));

        const std::string address = fmt::format("http://{}:{}", _Options.Host, port);
        // Set only after binding, since port 0 becomes a real port there, and before serving,
        // since recovery links are built from it.
        if (_Options.PublicAddress.empty()) _Options.PublicAddress = address;
        fmt::print("Listening on {}\n", address);
        // The call below blocks, and output to a pipe would otherwise sit in the buffer while
        // someone waits for the port.
        std::fflush(stdout);
        _Http.listen_after_bind();
    }

private:
    // The handler's null stands for a plain success.
    void OnJson(const std::string& path, std::function<Json(const Request&, const Json&)> handle) {
        _Http.Post(path, [handle = std::move(handle)](const Request& request, Response& response) {
            // The server's own limit leaves room for whole files; this lower one is checked before
            // parsing.
            if (request.body.size() > LargestRequest) throw Refusal(Code::TooLarge, "That request is too large.");
            // A body that does not parse, or a missing or mistyped field in a handler, throws a
            // Json::exception, which ReportFailure answers as InvalidInput.
            const Json reply = handle(request, Json::parse(request.body));
            response.set_content(reply.is_null() ? "{}" : reply.dump(), JsonType);
        });
    }

    void OnFiles(const std::string& path, std::function<Json(const std::string&, const std::string&)> handle) {
        OnJson(path, [this, handle = std::move(handle)](const Request& request, const Json& body) {
            const std::string account = AccountOf(request);
            // The ticket decides the account. The entity must name the same one, with exactly
            // these two fields, so a client that mixes up two logins is told instead of changing
            // the wrong files.
            if (body.at("entity") != Json{{"id", account}, {"type", EntityType}}) {
                throw Refusal(Code::NotFound, "Those files belong to another account.");
            }
            return handle(account, body.value("name", ""));
        });
    }

    // A header that is missing or has another scheme goes the same way as an unknown ticket and
    // ends in OwnerOf's refusal.
    std::string AccountOf(const Request& request) {
        constexpr std::string_view Scheme = "Bearer ";
        const std::string header = request.get_header_value("Authorization");
        return _Accounts.OwnerOf(header.starts_with(Scheme) ? header.substr(Scheme.size()) : "");
    }

    void RouteAccounts() {
        OnJson("/accounts/register", [this](const Request&, const Json& body) {
            return Describe(_Accounts.Register(body.at("email"), body.at("password")));
        });
        OnJson("/accounts/login", [this](const Request&, const Json& body) {
            return Describe(_Accounts.LogIn(body.at("email"), body.at("password")));
        });
    }

    void SendRecoveryMail(const std::string& email) {
        if (_Options.Mail.Server.empty())
            throw Refusal(Code::MailUnavailable, "This cloud service has no mail server.");
        const auto token = _Accounts.BeginRecovery(email);
        // No token means an unknown address or one mailed within the last minute. Both return just
        // as a sent mail does.
        if (!token || _Options.Mail.SendRecoveryLink(email, _Options.PublicAddress + "/recovery/" + *token)) return;
        // Without this, the one-minute pause in BeginRecovery would make the next try look
        // successful while no mail went out.
        _Accounts.CancelRecovery(*token);
        throw Refusal(Code::MailUnavailable, "The mail could not be sent. Try again later.");
    }

    void RouteRecovery() {
        OnJson("/accounts/recover", [this](const Request&, const Json& body) {
            SendRecoveryMail(CheckedEmail(body.at("email")));
            return Json();
        });
        _Http.Get("/recovery/" + KeyPattern, [](const Request&, Response& page) { ShowPage(page, PasswordForm); });
        _Http.Post("/recovery/" + KeyPattern, [this](const Request& request, Response& page) {
            // Caught here so that a person in a browser gets a page rather than JSON. A password
            // of the wrong length leaves the link usable.
            try {
                _Accounts.FinishRecovery(request.matches[1], request.get_param_value("password"));
                ShowPage(page, "<p>Your new password is set. You can log in from the game.</p>");
            } catch (const Refusal& refusal) {
                page.status = HttpStatus(refusal.Why);
                ShowPage(page, fmt::format("<p>{}</p>", refusal.what()));
            }
        });
    }

    void RouteFiles() {
        OnFiles("/files/initiate", [this](const std::string& account, const std::string& name) {
            return Describe({_Files.InitiateUpload(account, name)}, "/uploads/");
        });
        OnFiles("/files/finalize", [this](const std::string& account, const std::string& name) {
            _Files.FinalizeUpload(account, name);
            return Json();
        });
        OnFiles("/files/abort", [this](const std::string& account, const std::string&) {
            _Files.AbortUpload(account);
            return Json();
        });
        OnFiles("/files/list", [this](const std::string& account, const std::string&) {
            return Describe(_Files.List(account), "/downloads/");
        });
        _Http.Put("/uploads/" + KeyPattern, [this](const Request& request, Response& response) {
            _Files.Put(AccountOf(request), request.matches[1], request.body);
            response.set_content("{}", JsonType);
        });
        _Http.Get("/downloads/" + KeyPattern, [this](const Request& request, Response& response) {
            response.set_content(_Files.Get(AccountOf(request), request.matches[1]), "application/octet-stream");
        });
    }

    // The order matters: the database needs the options, and Accounts and FileStore run statements
    // on it while they are built. In destruction the server goes first, while what its handlers
    // use still exists.
    ServiceOptions _Options;
    Database _Database;
    Accounts _Accounts{_Database};
    FileStore _Files{_Database};
    httplib::Server _Http;
};

} // namespace

void Serve(ServiceOptions options) { Service(std::move(options)).Listen(); }

} // namespace Cloud
