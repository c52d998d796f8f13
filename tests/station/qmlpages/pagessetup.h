#pragma once
#include "qmltestsetup.h"

#include <QObject>

class QQmlEngine;
class QTranslator;

// The shell's fakes, and `catalogue`: catalogue.use("ja_JP") puts the shipped catalogue of that
// language in force for the documents loaded next, as the program's language at start; use("")
// goes back to the source texts.
class PagesSetup : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE bool use(const QString &locale);

public slots:
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    QmlTestSetup m_shell;
    QTranslator *m_translator = nullptr;
};
