// Sends the recovery mail through an SMTP server.
#pragma once

#include <string>

namespace Cloud {

struct Mailer {
    // smtp://host:port or smtps://host:port. Empty when no mail server is set up.
    std::string Server;
    std::string Sender;
    std::string User;
    std::string Password;

    // Both addresses must have passed CheckedEmail. False when the server did not take the mail.
    bool SendRecoveryLink(const std::string& recipient, const std::string& link) const;
};

} // namespace Cloud
