// Accounts, the tickets that prove a login, and password recovery.
#pragma once

#include <optional>
#include <string>

#include "Database.h"

namespace Cloud {

struct Login {
    std::string Account;
    std::string Ticket;
};

// The address in lower case. Refuses one that could not stand safely in a mail header.
std::string CheckedEmail(std::string email);

class Accounts {
public:
    explicit Accounts(Database& database);

    Login Register(const std::string& email, const std::string& password);
    Login LogIn(const std::string& email, const std::string& password);
    // Refuses a ticket that is unknown or has expired.
    std::string OwnerOf(const std::string& ticket);

    // A token for one change of password. None for an unknown address, or one that has only just been sent a token.
    std::optional<std::string> BeginRecovery(const std::string& email);
    void CancelRecovery(const std::string& token);
    // Sets the password, uses up the token, and logs the account out everywhere.
    void FinishRecovery(const std::string& token, const std::string& password);

private:
    Login IssueTicket(const std::string& account);

    Database& _Database;
};

} // namespace Cloud
