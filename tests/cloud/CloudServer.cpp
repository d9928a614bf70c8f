/*
 * Starts the cloud server as a child process and learns its address from the first line it prints,
 * and plays a mail server for a single connection on a background thread. Both let the system
 * choose the port, so tests can run side by side.
 */
#include "cloud/CloudServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/TestFiles.h"

namespace {

// Reads single bytes so that nothing after the newline is lost to the next reader. The newline is
// kept, so an empty result means the end of the input or an error.
std::string ReadLine(int file) {
    std::string line;
    for (char c = 0; c != '\n' && read(file, &c, 1) == 1;) line += c;
    return line;
}

std::string TakeMail(int listener) {
    const int client = accept(listener, nullptr, nullptr);
    const auto say = [client](std::string_view reply) { send(client, reply.data(), reply.size(), MSG_NOSIGNAL); };
    std::string transcript;
    bool isInBody = false;
    say("220 sink\r\n");
    for (std::string line; !(line = ReadLine(client)).empty(); transcript += line) {
        if (line == "DATA\r\n") say("354 go on\r\n");
        // From DATA to the lone dot the sender expects no replies; the dot itself ends the body
        // and gets its 250.
        isInBody = line == "DATA\r\n" || (isInBody && line != ".\r\n");
        if (!isInBody) say(line == "QUIT\r\n" ? "221 bye\r\n" : "250 ok\r\n");
    }
    close(client);
    return transcript;
}

} // namespace

CloudServer::CloudServer(const std::filesystem::path& database, std::vector<std::string> options) {
    options.insert(options.begin(), {BuiltFile("palvoria-cloud"), "--db", database, "--port", "0"});
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    if (_Process = fork(); _Process == 0) {
        // Ties the child to this process, so a crashed test leaves no server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        _exit(execv(arguments[0], arguments.data()));
    }
    // With this end still open here, a child that died before its greeting would leave ReadLine
    // waiting forever.
    close(output[1]);
    const std::string greeting = ReadLine(output[0]);
    close(output[0]);
    Address = greeting.substr(greeting.find("http://"));
    Address.pop_back();
}

void CloudServer::Kill() {
    if (_Process <= 0) return;
    kill(_Process, SIGKILL);
    // Zeroing the id makes a second call harmless, and the wait ensures that the process is gone
    // before another one opens its database.
    waitpid(std::exchange(_Process, 0), nullptr, 0);
}

MailSink::MailSink() : _Listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    if (bind(_Listener, generic, size) != 0 || listen(_Listener, 1) != 0) throw std::runtime_error("cannot listen");
    // The port was left at zero for bind to choose, so the real one has to be asked for.
    getsockname(_Listener, generic, &size);
    Address = "smtp://127.0.0.1:" + std::to_string(ntohs(place.sin_port));
    _Transcript = std::async(std::launch::async, TakeMail, _Listener);
}

MailSink::~MailSink() {
    // Wakes a thread still waiting in accept, which would otherwise block the wait below when no
    // mail has come. After Transcript the future is no longer valid, and there is nothing to wait
    // for.
    shutdown(_Listener, SHUT_RDWR);
    if (_Transcript.valid()) _Transcript.wait();
    close(_Listener);
}
