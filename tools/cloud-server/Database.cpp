/*
 * Runs SQL on one SQLite connection that all callers share, with a recursive mutex to keep them
 * apart. Run holds it for a single statement; a Transaction holds it from BEGIN to COMMIT or
 * ROLLBACK, and the Run calls inside lock it again on the same thread.
 */
#include "Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Cloud {
namespace {

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // A NULL column becomes an empty string, and zero bytes in a blob are kept.
        row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::string& file) : _Connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Taken over before the check, so a failed open can still report its message and be closed.
    _Connection.reset(connection);
    Check(result == SQLITE_OK);
}

void Database::Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_Connection.get()));
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<std::string_view> values) {
    const std::lock_guard lock(_Mutex);
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_Connection.get(), sql.data(), int(sql.size()), &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);
    for (int index = 1; const std::string_view value : values) {
        // SQLITE_STATIC makes no copy; the caller's values outlive the statement, which ends with
        // this call.
        Check(sqlite3_bind_text(statement, index++, value.data(), int(value.size()), SQLITE_STATIC) == SQLITE_OK);
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(result == SQLITE_DONE);
    return rows;
}

Database::Transaction::Transaction(Database& database) : _Database(database), _Lock(database._Mutex) {
    _Database.Run("BEGIN IMMEDIATE");
}

// May throw, since a COMMIT can fail and the caller must not take that for success. While an
// exception is already passing through, it only rolls back, as a second one would end the program.
Database::Transaction::~Transaction() noexcept(false) {
    sqlite3* connection = _Database._Connection.get();
    const bool isUnwinding = std::uncaught_exceptions() > _ExceptionsAtStart;
    if (!isUnwinding && sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!isUnwinding) throw std::runtime_error("database: could not commit");
}

} // namespace Cloud
