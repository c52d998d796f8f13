#pragma once
#include "core/languagemodel.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

class ConfigEngine;
class LanguageHandler;
class QQmlEngine;

// The UI language as QML sees it (lang_HL): the list of languages, the current one, and the
// re-translation of the main scene after a change.
class LanguageManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LanguageModel *langModel READ langModel WRITE setLangModel NOTIFY langModelChanged)
    Q_PROPERTY(QString optLanguageName READ optLanguageName NOTIFY optLanguageNameChanged)
public:
    // retranslated: the main scene's engine, retranslated after every change; may be null.
    LanguageManager(QQmlEngine *retranslated, ConfigEngine *configEngine, QObject *parent = nullptr);
    ~LanguageManager() override;

    LanguageModel *langModel() const { return m_langModel; }
    void setLangModel(LanguageModel *model);

    Q_INVOKABLE void setOptLanguageIndex(int index);
    Q_INVOKABLE int optLanguageIndex() const;
    Q_INVOKABLE QString optLanguageName() const;

    void loadLanguage();

    LanguageHandler *handler() const { return m_handler; }
    // The engine a language change retranslates; null when none.
    QQmlEngine *retranslated() const { return m_retranslated; }

signals:
    void langModelChanged();
    void languageChange(QString langName);
    void optLanguageNameChanged();

private:
    void onHandlerLanguageChange(const QString &name);
    void updateLangModel();

    QPointer<QQmlEngine> m_retranslated;
    LanguageModel *m_ownModel;
    LanguageModel *m_langModel;
    LanguageHandler *m_handler;
};
