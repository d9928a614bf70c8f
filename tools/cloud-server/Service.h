// The cloud service's requests, as docs/cloud.md lists them.
#pragma once

#include <string>

#include "Mailer.h"

namespace Cloud {

struct ServiceOptions {
    std::string DatabaseFile;
    std::string Host = "127.0.0.1";
    // 0 takes any free port.
    int Port = -1;
    // Where players reach the service, for the links in mails. By default, where it listens.
    std::string PublicAddress;
    Mailer Mail;
};

// Prints where it listens, then serves until the process is ended.
void Serve(ServiceOptions options);

} // namespace Cloud
