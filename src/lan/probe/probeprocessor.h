#pragma once

#include "lan/network/jqnetworkprocessor.h"

#include <QFileInfo>

// The probe server's actions. notListed is a public slot that is deliberately not an action.
class ProbeProcessor : public JQNetworkProcessor
{
    Q_OBJECT

public:
    ProbeProcessor();

    // Until enabled the processor offers no action (serve without --strict routes packages itself).
    void setActionsEnabled(bool enabled) { actionsEnabled_ = enabled; }

public slots:
    void echo(const QByteArray &received, QByteArray &send);
    void echoMap(const QVariantMap &received, QVariantMap &send);
    void fileSha256(const QFileInfo &received, QVariantMap &send);
    void emptyMap(const QVariantMap &received, QVariantMap &send);
    void emptyBytes(const QByteArray &received, QByteArray &send);
    void emptyFile(const QByteArray &received, QFileInfo &send);
    void callBack(const QByteArray &received, QByteArray &send);
    void notListed(const QByteArray &received, QByteArray &send);

protected:
    QStringList allowedActions() const override;

private:
    bool actionsEnabled_ = true;
};
