// The servers that the cloud tests talk to, all on loopback: the real one, and a mail sink.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <future>
#include <string>
#include <vector>

// Runs palvoria-cloud on a free port until it is killed or goes out of scope.
class CloudServer {
public:
    explicit CloudServer(const std::filesystem::path& database, std::vector<std::string> options = {});
    CloudServer(const CloudServer&) = delete;
    ~CloudServer() { Kill(); }

    void Kill();

    std::string Address;

private:
    pid_t _Process = 0;
};

// Takes one mail by SMTP.
class MailSink {
public:
    MailSink();
    MailSink(const MailSink&) = delete;
    ~MailSink();

    // Waits for the mail, and returns all that its sender said.
    std::string Transcript() { return _Transcript.get(); }

    std::string Address;

private:
    int _Listener;
    std::future<std::string> _Transcript;
};
