/*
 * Stores files in two steps: one uploads row per account gathers the name, key and body, and
 * FinalizeUpload moves it into files. The order is InitiateUpload, Put, then FinalizeUpload, or
 * AbortUpload to give up. Put and Get ask for the account as well as the key, so a key alone opens
 * nothing.
 */
#include "FileStore.h"

#include "Refusal.h"
#include "Secrets.h"

namespace Cloud {
namespace {

constexpr std::size_t LongestName = 64;
constexpr std::size_t MostFiles = 4;

Refusal NoUpload() { return {Code::NotFound, "There is no such upload."}; }

} // namespace

FileStore::FileStore(Database& database) : _Database(database) {
    _Database.Run("CREATE TABLE IF NOT EXISTS uploads (account TEXT PRIMARY KEY, name TEXT, key TEXT, body BLOB)");
    _Database.Run(
        "CREATE TABLE IF NOT EXISTS files (account TEXT, name TEXT, key TEXT, body BLOB, PRIMARY KEY (account, name))");
}

StoredFile FileStore::InitiateUpload(const std::string& account, const std::string& name) {
    if (name.empty() || name.size() > LongestName) throw Refusal(Code::InvalidInput, "That is not a file name.");
    // Only files under other names count. With four stored, replacing one of them finds three and
    // passes, while a fifth name finds four and is refused.
    if (_Database.Run("SELECT 1 FROM files WHERE account = ? AND name != ?", {account, name}).size() >= MostFiles) {
        throw Refusal(Code::TooLarge, "This account has no room for another file.");
    }
    // The account is the primary key, so a pending upload, even of the same name, makes this
    // insert nothing until it is finalized or aborted.
    const auto begun = _Database.Run("INSERT INTO uploads VALUES (?, ?, ?, NULL) ON CONFLICT DO NOTHING RETURNING key",
                                     {account, name, NewToken()});
    if (begun.empty()) throw Refusal(Code::UploadPending, "Another upload is still pending.");
    return {name, begun[0][0]};
}

void FileStore::Put(const std::string& account, const std::string& key, const std::string& body) {
    // Run binds values as text, hence the CAST.
    const auto written = _Database.Run(
        "UPDATE uploads SET body = CAST(? AS BLOB) WHERE account = ? AND key = ? RETURNING 1", {body, account, key});
    if (written.empty()) throw NoUpload();
}

void FileStore::FinalizeUpload(const std::string& account, const std::string& name) {
    const Database::Transaction transaction(_Database);
    // The new key replaces that of an older file with this name, so its old download address stops
    // working. An upload without a body yet is refused like a missing one.
    const auto stored = _Database.Run(R"(INSERT OR REPLACE INTO files SELECT account, name, ?, body FROM uploads
        WHERE account = ? AND name = ? AND body IS NOT NULL RETURNING 1)",
                                      {NewToken(), account, name});
    if (stored.empty()) throw NoUpload();
    // Inside the transaction, so the upload disappears exactly when the file appears.
    AbortUpload(account);
}

void FileStore::AbortUpload(const std::string& account) {
    _Database.Run("DELETE FROM uploads WHERE account = ?", {account});
}

std::vector<StoredFile> FileStore::List(const std::string& account) {
    std::vector<StoredFile> files;
    for (const auto& row : _Database.Run("SELECT name, key FROM files WHERE account = ? ORDER BY name", {account})) {
        files.push_back({row[0], row[1]});
    }
    return files;
}

std::string FileStore::Get(const std::string& account, const std::string& key) {
    const auto found = _Database.Run("SELECT body FROM files WHERE account = ? AND key = ?", {account, key});
    if (found.empty()) throw Refusal(Code::NotFound, "There is no such file.");
    return found[0][0];
}

} // namespace Cloud
