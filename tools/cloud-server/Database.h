// A small face on SQLite. Values reach a statement only as bound parameters.
#pragma once

#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Cloud {

class Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const std::string& file);

    // Runs one statement and returns its rows.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<std::string_view> values = {});

    // Has the database to itself, and undoes what it did if its scope is left by an exception.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction() noexcept(false);

    private:
        Database& _Database;
        std::lock_guard<std::recursive_mutex> _Lock;
        int _ExceptionsAtStart = std::uncaught_exceptions();
    };

private:
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _Connection;
    std::recursive_mutex _Mutex;
};

} // namespace Cloud
