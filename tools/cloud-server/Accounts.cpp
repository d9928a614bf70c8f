/*
 * Keeps accounts in the shared Database and turns a right password into a ticket. Register and
 * LogIn both end in IssueTicket, and OwnerOf leads a ticket back to its account. Recovery runs
 * beside that: BeginRecovery makes a token, which FinishRecovery trades for a new password and
 * CancelRecovery withdraws. Tickets and tokens are stored only as hashes, and several steps learn
 * from the rows a statement returns whether it applied.
 */
#include "Accounts.h"

#include <algorithm>
#include <cctype>

#include "Refusal.h"
#include "Secrets.h"

namespace Cloud {
namespace {

constexpr std::size_t LongestEmail = 254;
constexpr std::size_t ShortestPassword = 6;
constexpr std::size_t LongestPassword = 256;

std::string CheckedPassword(std::string password) {
    if (password.size() < ShortestPassword || password.size() > LongestPassword) {
        throw Refusal(Code::InvalidInput, "A password has 6 to 256 characters.");
    }
    return password;
}

// Takes unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold.
bool FitsInEmail(unsigned char c) {
    return std::isalnum(c) || std::string_view("@.+-_'").find(char(c)) != std::string::npos;
}

Refusal WrongLogin() { return {Code::WrongLogin, "Wrong e-mail address or password."}; }

} // namespace

std::string CheckedEmail(std::string email) {
    const bool hasBothHalves = std::ranges::count(email, '@') == 1 && !email.starts_with('@') && !email.ends_with('@');
    if (!hasBothHalves || email.size() > LongestEmail || !std::ranges::all_of(email, FitsInEmail)) {
        throw Refusal(Code::InvalidInput, "That is not an e-mail address.");
    }
    // The email column compares by case, so this makes Ann@host and ann@host one account.
    // BeginRecovery looks up its argument as given and relies on its caller for this step.
    std::ranges::transform(email, email.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return email;
}

Accounts::Accounts(Database& database) : _Database(database) {
    _Database.Run(R"(CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, email TEXT UNIQUE, password TEXT,
                     attempts INTEGER DEFAULT 0, next_attempt INTEGER DEFAULT 0))");
    _Database.Run("CREATE TABLE IF NOT EXISTS tickets (hash TEXT PRIMARY KEY, account TEXT, expires INTEGER)");
    _Database.Run("CREATE TABLE IF NOT EXISTS recoveries (account TEXT PRIMARY KEY, hash TEXT, sent INTEGER)");
}

Login Accounts::Register(const std::string& email, const std::string& password) {
    const std::string address = CheckedEmail(email);
    const auto created = _Database.Run(
        "INSERT INTO accounts (id, email, password) VALUES (?, ?, ?) ON CONFLICT (email) DO NOTHING RETURNING id",
        {NewToken(), address, HashPassword(CheckedPassword(password))});
    if (created.empty()) throw Refusal(Code::AddressTaken, "That address already has an account.");
    return IssueTicket(created[0][0]);
}

Login Accounts::LogIn(const std::string& email, const std::string& password) {
    const std::string address = CheckedEmail(email);
    // Tells an unknown address from a paused one; the UPDATE below returns no row for either.
    if (_Database.Run("SELECT 1 FROM accounts WHERE email = ?", {address}).empty()) throw WrongLogin();

    // Counted before the slow check, so that guesses sent side by side are slowed too. Three are free; then the pause
    // doubles, up to about a quarter of an hour.
    const auto admitted = _Database.Run(R"(UPDATE accounts SET attempts = attempts + 1,
        next_attempt = unixepoch() + iif(attempts < 2, 0, 1 << min(attempts + 1, 10))
        WHERE email = ? AND next_attempt <= unixepoch() RETURNING id, password)",
                                        {address});
    // Attempts 0 and 1 set no pause; the third try finds 2 and sets 1 << 3, 8 seconds, the next
    // 16, up to 1 << 10, 1024. A try during the pause changes nothing, and even the right password
    // must wait it out.
    if (admitted.empty()) throw Refusal(Code::TooSoon, "Too many wrong passwords. Wait a little and try again.");
    if (!IsPasswordOf(admitted[0][1], password)) throw WrongLogin();
    return IssueTicket(admitted[0][0]);
}

// Opens its own transaction, so it must not be called inside another: SQLite refuses a nested
// BEGIN. A login clears the counted attempts and gains its ticket together, or not at all.
Login Accounts::IssueTicket(const std::string& account) {
    const std::string ticket = NewToken();
    const Database::Transaction transaction(_Database);
    _Database.Run("UPDATE accounts SET attempts = 0, next_attempt = 0 WHERE id = ?", {account});
    _Database.Run("DELETE FROM tickets WHERE expires <= unixepoch()");
    _Database.Run("INSERT INTO tickets VALUES (?, ?, unixepoch('now', '+1 day'))", {HashToken(ticket), account});
    return {account, ticket};
}

std::string Accounts::OwnerOf(const std::string& ticket) {
    const auto owners =
        _Database.Run("SELECT account FROM tickets WHERE hash = ? AND expires > unixepoch()", {HashToken(ticket)});
    if (owners.empty()) throw Refusal(Code::TicketRefused, "Your login has expired. Please log in again.");
    return owners[0][0];
}

std::optional<std::string> Accounts::BeginRecovery(const std::string& email) {
    const std::string token = NewToken();
    // An unknown address selects nothing, and a first request inserts a row. A repeat replaces the
    // hash, ending the earlier link, but only after a minute: one after 30 seconds returns no row,
    // and the first link still works.
    const auto begun = _Database.Run(R"(INSERT INTO recoveries SELECT id, ?1, unixepoch() FROM accounts WHERE email = ?2
        ON CONFLICT (account) DO UPDATE SET hash = ?1, sent = unixepoch() WHERE sent < unixepoch('now', '-1 minute')
        RETURNING account)",
                                     {HashToken(token), email});
    return begun.empty() ? std::nullopt : std::optional(token);
}

void Accounts::CancelRecovery(const std::string& token) {
    _Database.Run("DELETE FROM recoveries WHERE hash = ?", {HashToken(token)});
}

void Accounts::FinishRecovery(const std::string& token, const std::string& password) {
    // Done before the transaction, so a refused password leaves the token unused and the slow hash
    // does not hold the database lock.
    const std::string passwordHash = HashPassword(CheckedPassword(password));
    const Database::Transaction transaction(_Database);
    const auto recovered =
        _Database.Run("DELETE FROM recoveries WHERE hash = ? AND sent > unixepoch('now', '-1 hour') RETURNING account",
                      {HashToken(token)});
    if (recovered.empty()) throw Refusal(Code::NotFound, "This link has expired or has already been used.");

    const std::string& account = recovered[0][0];
    _Database.Run("UPDATE accounts SET password = ?, attempts = 0, next_attempt = 0 WHERE id = ?",
                  {passwordHash, account});
    _Database.Run("DELETE FROM tickets WHERE account = ?", {account});
}

} // namespace Cloud
