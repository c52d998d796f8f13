#pragma once

#include "platform/os/multicastsocketoptions.h"

#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QString>

// Records every call and, unless told to refuse it, passes it on to the system's implementation so
// that traffic still flows. Safe to call from any thread.
class FakeMulticastSocketOptions : public MulticastSocketOptions
{
public:
    struct Call {
        QString option; // "IP_MULTICAST_IF" or "IP_ADD_MEMBERSHIP"
        QHostAddress group;
        QHostAddress interfaceAddress;
        bool result = false;
    };

    // Calls for these interface addresses fail without reaching the system.
    void refuseInterface(const QHostAddress &address)
    {
        QMutexLocker lock(&mutex_);
        refused_.insert(address.toString());
    }

    // With passThrough off, every call that is not refused succeeds without reaching the system.
    void setPassThrough(bool on)
    {
        QMutexLocker lock(&mutex_);
        passThrough_ = on;
    }

    QList<Call> calls() const
    {
        QMutexLocker lock(&mutex_);
        return calls_;
    }

    QList<Call> calls(const QString &option) const
    {
        QList<Call> result;
        for (const Call &call : calls())
            if (call.option == option)
                result.append(call);
        return result;
    }

    bool setMulticastInterface(qintptr socketDescriptor, const QHostAddress &interfaceAddress) override
    {
        bool result = true;
        if (isRefused(interfaceAddress))
            result = false;
        else if (passThrough())
            result = system_->setMulticastInterface(socketDescriptor, interfaceAddress);
        record({QStringLiteral("IP_MULTICAST_IF"), QHostAddress(), interfaceAddress, result});
        return result;
    }

    bool addMembership(qintptr socketDescriptor, const QHostAddress &group,
                       const QHostAddress &interfaceAddress) override
    {
        bool result = true;
        if (isRefused(interfaceAddress))
            result = false;
        else if (passThrough())
            result = system_->addMembership(socketDescriptor, group, interfaceAddress);
        record({QStringLiteral("IP_ADD_MEMBERSHIP"), group, interfaceAddress, result});
        return result;
    }

private:
    bool isRefused(const QHostAddress &address) const
    {
        QMutexLocker lock(&mutex_);
        return refused_.contains(address.toString());
    }

    bool passThrough() const
    {
        QMutexLocker lock(&mutex_);
        return passThrough_;
    }

    void record(const Call &call)
    {
        QMutexLocker lock(&mutex_);
        calls_.append(call);
    }

    mutable QMutex mutex_;
    QSharedPointer<MulticastSocketOptions> system_ = MulticastSocketOptions::system();
    QSet<QString> refused_;
    QList<Call> calls_;
    bool passThrough_ = true;
};
