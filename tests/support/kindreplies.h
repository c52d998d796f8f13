#pragma once
#include "tasks/readdatahandler.h"

#include <QList>
#include <QObject>
#include <QTest>
#include <QVariantList>

namespace orvane::test
{

// The replies of one kind of the task engine as they reach this thread, kept like a QSignalSpy's
// list (one argument per reply), for tests that wait for a read to come back.
class KindReplies : public QList<QVariantList>
{
public:
    KindReplies(ReadDataHandler *tasks, const TaskKind &kind)
    {
        tasks->replyWith<QVariant>(kind, &m_context, [this](const QVariant &reply) { append({reply}); });
    }

    bool wait(int timeoutMs = 5000)
    {
        const int before = size();
        return QTest::qWaitFor([&] { return size() > before; }, timeoutMs);
    }

private:
    QObject m_context;
};

} // namespace orvane::test
