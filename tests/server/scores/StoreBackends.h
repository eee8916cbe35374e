#pragma once

#include <memory>
#include <string>

#include "server/scores/ScoreStore.h"

namespace tests {

/// A fresh, empty store of one kind for one test. `Where()` is what `--db` takes.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    /// Why this backend cannot run here; empty when it can.
    virtual std::string Unavailable() const { return {}; }
    virtual std::string Where() const = 0;
    /// Every stored value of every player, as text, for checks of what is kept.
    virtual std::string Dump() const = 0;
    std::unique_ptr<server::scores::ScoreStore> Open() const { return server::scores::ScoreStore::Open(Where()); }
};

class SqliteBackend : public StoreBackend {
public:
    SqliteBackend();
    ~SqliteBackend() override;
    std::string Where() const override { return path; }
    std::string Dump() const override;

private:
    std::string folder;
    std::string path;
};

class PostgresBackend : public StoreBackend {
public:
    PostgresBackend();
    std::string Unavailable() const override;
    std::string Where() const override;
    std::string Dump() const override;
};

}  // namespace tests
