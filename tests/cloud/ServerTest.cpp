/*
 * Tests the cloud client against a real server process, request by request and without the game's
 * menus. A small wrapper turns the client's callbacks into return values: it sends a request,
 * polls until one of the two callbacks has run, and hands back the error code or nothing. What a
 * request yields, such as a key, a file list or a body, stays in the wrapper for the next one, so
 * the order of calls matters. Tests also copy these values from one player to another, to try one
 * account's keys and addresses with another's ticket.
 */
#include <httplib.h>

#include <fstream>

#include "cloud/CloudServer.h"
#include "engine/host/Application.h"
#include "platform/cloud/CloudClient.h"
#include "support/SceneTest.h"

using namespace Platform;
using testing::HasSubstr;
using testing::Not;

namespace {

using Code = CloudErrorCode;
using Outcome = std::optional<Code>;
// Success is the empty value, so an Outcome counts as true when the request has failed.
constexpr Outcome Success;

// A client whose requests wait for their ends.
class Player {
public:
    explicit Player(const std::string& service) : Client(service) {}

    Outcome Register(const std::string& email, const std::string& password = "hunter22") {
        return Ask(&CloudClient::Register, Keep(Key), email, password);
    }
    Outcome LogIn(const std::string& email, const std::string& password) {
        return Ask(&CloudClient::LogIn, Keep(Key), email, password);
    }
    Outcome Recover(const std::string& email) { return Ask(&CloudClient::SendRecoveryMail, Done(), email); }
    // Initiate and List both overwrite Files, so Put and Get go to the address that came last.
    Outcome Initiate() { return Ask(&CloudClient::InitiateUpload, Keep(Files), Key, "SaveData"); }
    Outcome Put(const std::string& body) { return Ask(&CloudClient::Put, Done(), Files.at(0).Address, body); }
    Outcome Finalize() { return Ask(&CloudClient::FinalizeUpload, Done(), Key, "SaveData"); }
    Outcome Abort() { return Ask(&CloudClient::AbortUpload, Done(), Key, "SaveData"); }
    Outcome List() { return Ask(&CloudClient::ListFiles, Keep(Files), Key); }
    Outcome Get() { return Ask(&CloudClient::Get, Keep(Body), Files.at(0).Address); }

    // Failures count as true, so the chain stops at the first step that fails.
    void Upload(const std::string& body) { ASSERT_FALSE(Initiate() || Put(body) || Finalize()); }
    std::string Download() { return List() || Get() ? "failed" : Body; }

    CloudClient Client;
    EntityKey Key;
    std::vector<CloudFile> Files;
    std::string Body;

private:
    CloudClient::OnSuccess<> Done() {
        return [this] { _Ending = Success; };
    }

    template <class T>
    CloudClient::OnSuccess<T> Keep(T& place) {
        // Holds a reference to the player's own field, which is sound because Ask does not return
        // before a callback has run.
        return [this, &place](const T& result) {
            place = result;
            _Ending = Success;
        };
    }

    Outcome Ask(auto request, auto done, const auto&... arguments) {
        // Has to be cleared first, or the result of the previous request would end the wait at
        // once.
        _Ending.reset();
        (Client.*request)(arguments..., done, [this](const CloudError& error) { _Ending = error.Code; });
        for (; !_Ending; std::this_thread::sleep_for(std::chrono::milliseconds(1))) Client.Poll();
        return *_Ending;
    }

    // Two layers: the outer one is empty while the request is under way, the inner one is empty
    // when it succeeded.
    std::optional<Outcome> _Ending;
};

class Server : public SceneTest {
protected:
    std::filesystem::path Database = Engine::Application::DataFolder() / "cloud.sqlite";
    // The order matters: the server is given the sink's address, and the players are given the
    // server's.
    MailSink Mail;
    CloudServer Cloud{Database, {"--smtp", Mail.Address, "--mail-from", "game@example.org"}};
    Player Ann{Cloud.Address};
    Player Bob{Cloud.Address};
};

TEST_F(Server, ChecksAddressesAndPasswordsAndSlowsGuessing) {
    // The last of these carries a line break, which would add a header of its own to a mail.
    for (const char* email : {"", "ann", "@x", "a@b@c", "ann@x\r\nBcc: b"})
        EXPECT_EQ(Ann.Register(email), Code::InvalidInput);
    EXPECT_EQ(Ann.Register("ann@example.org", "short"), Code::InvalidInput);
    EXPECT_EQ(Ann.Register("ann@example.org"), Success);
    // Upper and lower case make no difference to who owns an address.
    EXPECT_EQ(Bob.Register("ANN@example.org"), Code::AddressTaken);

    for (int guess = 0; guess < 3; ++guess) EXPECT_EQ(Bob.LogIn("ann@example.org", "guessed"), Code::WrongLogin);
    // The right password, so the refusal can only come from the three wrong guesses before it.
    EXPECT_EQ(Bob.LogIn("ann@example.org", "hunter22"), Code::TooSoon);
    EXPECT_FALSE(Bob.Client.IsLoggedIn());

    // Reads the raw database file, to see that a hash is stored and the password itself is not.
    const std::string stored(std::istreambuf_iterator<char>(std::ifstream(Database).rdbuf()), {});
    EXPECT_THAT(stored, AllOf(HasSubstr("$argon2id$"), Not(HasSubstr("hunter22"))));
}

TEST_F(Server, KeepsAnAccountsFilesFromEveryOtherTicket) {
    Ann.Register("ann@example.org");
    Bob.Register("bob@example.org");
    Ann.Upload("Ann's");

    Ann.List();
    // Borrows the download address, then further down the upload address and the account's key.
    // With a ticket of another account each of them is answered as if there were nothing there.
    Bob.Files = Ann.Files;
    EXPECT_EQ(Bob.Get(), Code::NotFound);
    Ann.Initiate();
    Bob.Files = Ann.Files;
    EXPECT_EQ(Bob.Put("Bob's"), Code::NotFound);
    Bob.Key = Ann.Key;
    for (const auto request : {&Player::List, &Player::Initiate, &Player::Finalize, &Player::Abort}) {
        EXPECT_EQ((Bob.*request)(), Code::NotFound);
    }

    // Has never logged in, so it is the missing ticket that is refused, before any question of
    // what exists.
    Player stranger(Cloud.Address);
    stranger.Key = Ann.Key;
    EXPECT_EQ(stranger.List(), Code::TicketRefused);
    EXPECT_EQ(Ann.Download(), "Ann's");
}

TEST_F(Server, ReplacesTheCopyOnlyWhenAWholeUploadIsFinalized) {
    Ann.Register("ann@example.org");
    Ann.Upload("old");
    EXPECT_EQ(Ann.Initiate(), Success);
    EXPECT_EQ(Ann.Put(std::string(LargestCloudFile + 1, 'x')), Code::TooLarge);
    // The oversized body was not kept, so there is nothing to finalize although the upload is
    // still open.
    EXPECT_EQ(Ann.Finalize(), Code::NotFound);
    EXPECT_EQ(Ann.Put("unfinished"), Success);
    EXPECT_EQ(Ann.Initiate(), Code::UploadPending);
    EXPECT_EQ(Ann.Download(), "old");

    EXPECT_EQ(Ann.Abort(), Success);
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // three letters and two bytes make five.
    Ann.Upload(std::string("new\0\xff", 5));
    EXPECT_EQ(Ann.Download(), std::string("new\0\xff", 5));
}

TEST_F(Server, MailsALinkThatSetsANewPasswordOnce) {
    Ann.Register("ann@example.org");
    // An unknown address gets the same answer as a known one. The sink takes a single mail, so
    // finding the known address in it also shows that none went out for this request.
    EXPECT_EQ(Bob.Recover("nobody@example.org"), Success);
    EXPECT_EQ(Bob.Recover("ann@example.org"), Success);
    const std::string mail = Mail.Transcript();
    EXPECT_THAT(mail, HasSubstr("RCPT TO:<ann@example.org>"));
    // Cuts out the path with the 64 characters that follow its prefix.
    const std::string link = mail.substr(mail.find("/recovery/"), std::strlen("/recovery/") + 64);

    httplib::Client browser(Cloud.Address);
    EXPECT_THAT(browser.Get(link)->body, HasSubstr("<form"));
    EXPECT_EQ(browser.Post(link, httplib::Params{{"password", "brand new"}})->status, 200);
    EXPECT_EQ(browser.Post(link, httplib::Params{{"password", "once more"}})->status, 404);

    // The new password has also ended the ticket from before, and the client forgets its login on
    // being refused.
    EXPECT_EQ(Ann.List(), Code::TicketRefused);
    EXPECT_FALSE(Ann.Client.IsLoggedIn());
    EXPECT_EQ(Ann.LogIn("ann@example.org", "hunter22"), Code::WrongLogin);
    EXPECT_EQ(Ann.LogIn("ann@example.org", "brand new"), Success);
}

TEST_F(Server, WithoutAMailServerRecoveryFails) {
    // Changes the path in place, which gives this server a database apart from the one already
    // running. No mail options are passed.
    const CloudServer mute(Database.replace_filename("mute.sqlite"));
    EXPECT_EQ(Player(mute.Address).Recover("ann@example.org"), Code::MailUnavailable);
}

TEST(CloudAddresses, PlainHttpIsForThisMachineOnly) {
    for (const char* safe :
         {"https://cloud.example.org", "http://127.0.0.1:80/x", "http://localhost", "http://[::1]:1"}) {
        EXPECT_TRUE(IsSafeAddress(safe)) << safe;
    }
    // Among these are hosts that merely begin with a loopback address, or carry one as the user
    // name before the @.
    for (const char* unsafe : {"http://cloud.example.org", "http://127.0.0.1.example.org",
                               "http://localhost@example.org", "file:///etc/passwd", "localhost", ""}) {
        EXPECT_FALSE(IsSafeAddress(unsafe)) << unsafe;
    }
}

} // namespace
