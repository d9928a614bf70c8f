// Each account's files. An upload is kept aside until it is finalized, so a stored file is always a whole one.
#pragma once

#include <string>
#include <vector>

#include "Database.h"

namespace Cloud {

struct StoredFile {
    std::string Name;
    // The part of the file's address that cannot be guessed.
    std::string Key;
};

class FileStore {
public:
    explicit FileStore(Database& database);

    StoredFile InitiateUpload(const std::string& account, const std::string& name);
    void Put(const std::string& account, const std::string& key, const std::string& body);
    void FinalizeUpload(const std::string& account, const std::string& name);
    void AbortUpload(const std::string& account);
    std::vector<StoredFile> List(const std::string& account);
    std::string Get(const std::string& account, const std::string& key);

private:
    Database& _Database;
};

} // namespace Cloud
