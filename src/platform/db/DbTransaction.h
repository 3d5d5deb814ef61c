#pragma once
#include "DbConnection.h"

#include <optional>

namespace Db {

// Work that writes several rows as one action: all or nothing. Rolls back
// unless commit() was reached.
class Transaction {
public:
    explicit Transaction(Connection& c) : m_c(c) { m_c.startTransaction(); }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_c.rollback();
            } catch (const Error&) {
                // The connection is gone; nothing was committed anyway.
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit()
    {
        m_c.commit();
        m_done = true;
    }

private:
    Connection& m_c;
    bool m_done = false;
};

// Work that is one action on its own and part of a larger one when the
// connection is already in a transaction: it joins that transaction (whose
// owner commits), else it runs one of its own as Transaction does.
class JoinedTransaction {
public:
    explicit JoinedTransaction(Connection& c)
    {
        if (!c.inTransaction())
            m_own.emplace(c);
    }
    void commit()
    {
        if (m_own)
            m_own->commit();
    }

private:
    std::optional<Transaction> m_own;
};

} // namespace Db
