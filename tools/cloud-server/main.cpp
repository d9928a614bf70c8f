/*
 * Reads the command line and environment into ServiceOptions, prepares the libraries and hands
 * over to Cloud::Serve. A mistake in the options ends the program with status 2, another failure
 * with 1; both are explained on stderr.
 */
#include <curl/curl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <map>
#include <span>

#include "Accounts.h"
#include "Refusal.h"
#include "Service.h"

namespace {

constexpr const char* Usage = R"(Usage: palvoria-cloud --db FILE --port N [options]
Keeps Palvoria players' accounts and the cloud copies of their profiles.

  --db FILE            the SQLite database; made if it is not there
  --port N             0 takes any free port
  --host ADDRESS       where to listen (default 127.0.0.1)
  --public-url URL     where players reach the service, for the links in mails
  --smtp URL           smtp://host:port or smtps://host:port; without it no recovery mail is sent
  --mail-from ADDRESS  the sender of that mail

A login to the mail server is read from PALVORIA_SMTP_USER and PALVORIA_SMTP_PASSWORD.
)";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

int ParsePort(const std::string& text) {
    std::uint16_t port = 0;
    // Parsing into 16 bits rejects 65536 as out of range. The end pointer stands at the string's
    // closing zero unless something is left over, like the x in 80x. An omitted --port arrives as
    // empty text and fails too.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (failure != std::errc() || *end) throw std::invalid_argument("--port needs a number from 0 to 65535");
    return port;
}

Cloud::ServiceOptions ParseOptions(std::span<char*> words) {
    Cloud::ServiceOptions options;
    std::string port;
    const std::map<std::string_view, std::string*> fields{
        {"--db", &options.DatabaseFile},  {"--port", &port},
        {"--host", &options.Host},        {"--public-url", &options.PublicAddress},
        {"--smtp", &options.Mail.Server}, {"--mail-from", &options.Mail.Sender}};
    // Words are taken in pairs, so a value missing at the end leaves a single last word. An option
    // given twice keeps its later value.
    for (; !words.empty(); words = words.subspan(2)) {
        const auto field = fields.find(words[0]);
        if (field == fields.end()) throw std::invalid_argument(fmt::format("unknown option {}", words[0]));
        if (words.size() < 2) throw std::invalid_argument(fmt::format("{} needs a value", words[0]));
        *field->second = words[1];
    }

    if (options.DatabaseFile.empty()) throw std::invalid_argument("--db needs a file");
    options.Port = ParsePort(port);
    // Read from the environment, so the password does not appear in the arguments that process
    // listings show.
    options.Mail.User = Environment("PALVORIA_SMTP_USER");
    options.Mail.Password = Environment("PALVORIA_SMTP_PASSWORD");
    try {
        // The sender matters only with a mail server. An omitted --mail-from fails this check too,
        // and the Refusal becomes a usage error.
        if (!options.Mail.Server.empty()) options.Mail.Sender = Cloud::CheckedEmail(options.Mail.Sender);
    } catch (const Cloud::Refusal&) {
        throw std::invalid_argument("--smtp needs --mail-from with an e-mail address");
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        fmt::print("{}", Usage);
        return 0;
    }
    try {
        auto options = ParseOptions({argv + 1, argv + argc});
        // Both must succeed before Serve: they set up state for the whole process, and the
        // server's handlers run on several threads.
        if (sodium_init() < 0 || curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("cannot start");
        // Has to precede Serve, which creates the file; a umask does not narrow one that exists
        // already.
        umask(S_IRWXG | S_IRWXO); // the database is for this user alone
        Cloud::Serve(std::move(options));
    } catch (const std::invalid_argument& mistake) {
        fmt::print(stderr, "palvoria-cloud: {} (see --help)\n", mistake.what());
        return 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "palvoria-cloud: {}\n", failure.what());
        return 1;
    }
}
